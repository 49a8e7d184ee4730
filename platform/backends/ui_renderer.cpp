/*
 * Turns canvas items into textured quads appended to the shared batch. DrawBatch walks the items
 * in order and sets the clip and the texture before adding an item's geometry, as both apply to
 * what follows. Texts go on to DrawText, which takes size and place from LayoutUiText and the
 * picture from the text cache; the layout builds its request with RequestFor and DrawText reuses
 * it, so measuring and drawing agree.
 */
#include "platform/backends/ui_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/backends/image_geometry.h"
#include "platform/backends/ui_text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace eng {

namespace {

// Canvas units per sprite pixel: the canvas's 100 reference pixels per unit over the sprite's.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0.0f ? 100.0f / s.pixelsPerUnit : 1.0f; }

// Relies on anchors numbered row by row, three to a row: 5 gives 2, the right column.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right

}  // namespace

TextLayoutRequest UiRenderer::RequestFor(const Text& text, float pixelsPerUnit, float rectWidth) {
  TextLayoutRequest r;
  r.pixelSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(text.GetFontSize()) * pixelsPerUnit)));
  const FontStyle style = text.GetFontStyle();
  r.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  r.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  // The 0.01 absorbs rounding error, so a product of 127.995 still gives 128 pixels. The wrap
  // width stays at 1 or more, because 0 would turn wrapping off.
  r.wrapWidth = text.GetHorizontalOverflow() == HorizontalWrapMode::Wrap
                    ? std::max(1, static_cast<int>(std::floor(rectWidth * pixelsPerUnit + 0.01f)))
                    : 0;
  const int col = Column(text.GetAlignment());
  r.align = col == 0 ? TextHAlign::Left : (col == 1 ? TextHAlign::Center : TextHAlign::Right);
  r.lineSpacing = text.GetLineSpacing();
  return r;
}

void UiRenderer::DrawText(const UiDrawItem& item, const Text& text, float canvasScale, FlatBatch& batch,
                          long long frame) {
  if (!drawTexts_ || text.GetText().empty()) return;
  const glm::mat4& m = item.localToScreen;
  // The length of the transformed x axis gives the scale even when the text is rotated.
  const float screenScale = glm::length(glm::vec2(m[0]));
  // A collapsed or non-finite scale is refused here, since the layout and the snapping below
  // divide by it.
  if (!(screenScale > 1e-6f) || !std::isfinite(screenScale)) return;
  const UiTextLayout layout = LayoutUiText(texts_, text, item.rect, screenScale, canvasScale, frame);
  if (layout.Empty() || layout.shownPixels <= 0) return;
  const TextTexture* tex = texts_.Get(text.GetText(), layout.request, frame);
  if (!tex || tex->size.x <= 0 || tex->size.y <= 0) return;

  glm::vec2 lo = layout.local.min;
  const glm::vec2 size = layout.local.size;
  // Unrotated text at its exact size lands on whole pixels, so glyphs stay sharp.
  if (layout.exact && std::fabs(m[0][1]) < 1e-6f && std::fabs(m[1][0]) < 1e-6f) {
    const glm::vec2 screen = glm::vec2(m * glm::vec4(lo, 0.0f, 1.0f));
    // The shift is found in screen pixels and divided back to canvas units: at scale 2, x = 10.3
    // moves by -0.3 pixels, or -0.15 units.
    lo += (glm::round(screen) - screen) / screenScale;
  }
  // The picture's top is at v = 1, so truncation raises the lower edge: 80 of 120 pixels shown
  // gives v from 0.333 to 1.
  const float vCut = 1.0f - static_cast<float>(layout.shownPixels) / static_cast<float>(tex->size.y);
  batch.SetTexture(tex->texture);
  AppendQuad(lo, lo + size, {0.0f, vCut}, {1.0f, 1.0f}, item.color, m, batch.Vertices(), batch.Indices());
}

void UiRenderer::DrawBatch(const UiCanvasBatch& canvas, FlatBatch& batch, long long frame) {
  // Without a canvas, the 0 makes LayoutUiText rasterise at the screen scale itself.
  const float canvasScale = canvas.canvas ? canvas.canvas->GetScaleFactor() : 0.0f;
  for (const UiDrawItem& item : canvas.items) {
    if (!item.visible || !item.graphic || item.color.a <= 0.0f) continue;
    if (item.clipped && (item.clipRect.size.x <= 0.0f || item.clipRect.size.y <= 0.0f)) continue;
    // Set for unclipped items too, otherwise the previous item's clip would stay in force.
    batch.SetClip(item.clipped ? std::optional<UiRect>(item.clipRect) : std::nullopt);
    Graphic* g = item.graphic;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      ImageGeometryInput in;
      in.rect = item.rect;
      in.type = image->GetType();
      in.fillMethod = image->GetFillMethod();
      in.fillOrigin = image->GetFillOrigin();
      in.fillClockwise = image->GetFillClockwise();
      in.fillAmount = image->GetFillAmount();
      in.preserveAspect = image->GetPreserveAspect();
      in.color = item.color;
      if (const SpriteHandle& sprite = image->GetSprite()) {
        in.hasSprite = true;
        in.spritePixels = sprite->size;
        in.border = sprite->border;
        in.unitsPerPixel = UnitsPerPixel(*sprite);
        // ForSprite also fills in.uv, so it has to run before BuildImageGeometry.
        batch.SetTexture(textures_.ForSprite(*sprite, in.uv));
      } else {
        batch.SetTexture(textures_.White());
      }
      BuildImageGeometry(in, item.localToScreen, batch.Vertices(), batch.Indices());
    } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
      const auto& t = raw->GetTexture();
      batch.SetTexture(t ? textures_.ForName(t->name, t->size) : textures_.White());
      const UiRect uv = raw->GetUvRect();
      AppendQuad(item.rect.min, item.rect.Max(), uv.min, uv.Max(), item.color, item.localToScreen,
                 batch.Vertices(), batch.Indices());
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      DrawText(item, *text, canvasScale, batch, frame);
    }
  }
}

}  // namespace eng
