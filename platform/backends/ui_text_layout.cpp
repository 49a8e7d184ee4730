#include "platform/backends/ui_text_layout.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

#include "platform/backends/ui_renderer.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

bool Fits(const TextBlock& b, const TextLayoutRequest& r, const UiRect& rect, float scale) {
  const float width = rect.size.x * scale + 0.5f;
  const float height = rect.size.y * scale + 0.5f;
  if (r.wrapWidth > 0 ? b.size.x > r.wrapWidth : static_cast<float>(b.size.x) > width) return false;
  return static_cast<float>(b.size.y) <= height;
}

}  // namespace

UiTextLayout LayoutUiText(TextCache& texts, const Text& text, const UiRect& rect, float screenScale,
                          float canvasScale, long long frame) {
  UiTextLayout out;
  // A text whose own scale is animated (a punch, a pop-in) is rasterised at the canvas scale times
  // its scale rounded to eighths, so the animation reuses a few cached sizes instead of making a
  // new one every frame; at rest (scale 1) it is rasterised at exactly its screen size.
  float scale = screenScale;
  if (canvasScale > 1e-6f && std::isfinite(canvasScale)) {
    const float steps = std::max(1.0f, std::round(screenScale / canvasScale * 8.0f));
    scale = canvasScale * steps / 8.0f;
  }
  out.scale = scale;
  out.exact = std::fabs(scale - screenScale) < 1e-4f * screenScale;
  out.request = UiRenderer::RequestFor(text, scale, rect.size.x);
  out.fontSize = text.GetFontSize();
  out.block = texts.Block(text.GetText(), out.request, frame);

  // Best fit: the largest size that fits, searched by halves (a smaller size never fits worse).
  if (text.GetResizeTextForBestFit() && !out.Empty() && !Fits(out.block, out.request, rect, scale)) {
    const int smallest = std::min(text.GetResizeTextMinSize(), text.GetFontSize());
    auto requestAt = [&](int size) {
      TextLayoutRequest r = out.request;
      r.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
      return r;
    };
    int lo = smallest, hi = text.GetFontSize() - 1;
    int best = smallest;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const TextLayoutRequest r = requestAt(mid);
      if (Fits(texts.Block(text.GetText(), r, frame), r, rect, scale)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    out.fontSize = best;
    out.request = requestAt(best);
    out.block = texts.Block(text.GetText(), out.request, frame);
  }
  if (out.Empty()) return out;

  // Truncation keeps the whole lines that fit in the rectangle.
  out.shownLines = out.block.lineCount;
  out.shownPixels = out.block.size.y;
  if (text.GetVerticalOverflow() == VerticalWrapMode::Truncate && out.block.lineHeight > 0) {
    const float room = rect.size.y * scale + 0.5f;
    if (static_cast<float>(out.block.size.y) > room) {
      const int lines =
          std::max(0, static_cast<int>(std::floor(room / static_cast<float>(out.block.lineHeight))));
      out.shownLines = std::min(out.block.lineCount, lines);
      out.shownPixels = std::min(out.block.size.y, lines * out.block.lineHeight);
    }
  }
  const glm::vec2 size(static_cast<float>(out.block.size.x) / scale,
                       static_cast<float>(out.shownPixels) / scale);
  const int col = Column(text.GetAlignment()), row = Row(text.GetAlignment());
  float x = rect.min.x;
  if (col == 1) x = rect.Center().x - size.x * 0.5f;
  if (col == 2) x = rect.Max().x - size.x;
  float top = rect.Max().y;
  if (row == 1) top = rect.Center().y + size.y * 0.5f;
  if (row == 2) top = rect.min.y + size.y;
  out.local = UiRect(glm::vec2(x, top - size.y), size);
  return out;
}

UiRect ScreenBounds(const glm::mat4& m, const UiRect& r) {
  const glm::vec2 corners[4] = {r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}};
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec2& c : corners) {
    const glm::vec2 p(m * glm::vec4(c, 0.0f, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return UiRect(lo, hi - lo);
}

}  // namespace eng
