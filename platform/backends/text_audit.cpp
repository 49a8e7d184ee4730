/*
 * Checks the texts on screen for being cut, overflowing, overlapping or hard to read against their
 * background. It first lists the drawn texts and pictures from bottom to top, then keeps the texts
 * that are on screen and not hidden by a later picture, and finally tests each of those against
 * its rectangle, the screen, the other entries and a frame captured without texts. Position in
 * that list stands for depth throughout, so its order must be kept. The results are measurements
 * for each checked text plus a list of issues with readable details.
 */
#include "platform/backends/text_audit.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/backends/desktop_backend.h"
#include "platform/backends/ui_text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {

// Items at or below this alpha are left out of the audit altogether.
constexpr float kVisibleAlpha = 0.02f;
// A picture needs this alpha to count as covering a text completely; reporting a partial cover
// takes the higher kSolidAlpha.
constexpr float kCoverAlpha = 0.3f;
// A picture at least this opaque hides what lies below it.
constexpr float kSolidAlpha = 0.5f;
// Rectangles meeting by less than this many pixels on a side touch rather than overlap.
constexpr float kTouch = 1.0f;

// Undoes the sRGB curve, because luminance weights apply to linear light, not to stored colour
// values.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(float r, float g, float b) {
  return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

float Area(const UiRect& r) { return r.size.x * r.size.y; }

// The overlap of a and b, shrunk by the touch margin; empty when they only touch.
bool Overlaps(const UiRect& a, const UiRect& b) {
  const UiRect i = UiRect::Intersect(a, b);
  return i.size.x > kTouch && i.size.y > kTouch;
}

// The slack forgives rounding at the borders; pass 0 where the outer rectangle must really contain
// the inner one.
bool Inside(const UiRect& inner, const UiRect& outer, float slack = kTouch) {
  return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
         inner.Max().x <= outer.Max().x + slack && inner.Max().y <= outer.Max().y + slack;
}

// Builds the path from the object up to its root, giving for example "Canvas/Panel/Label".
std::string PathOf(const GameObject* o) {
  std::string path = o->GetName();
  for (const GameObject* p = o->GetParent(); p; p = p->GetParent()) path = p->GetName() + "/" + path;
  return path;
}

// An empty string counts as blank too, since all_of is true for an empty range.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// A filled image (a progress bar's fill, a cool-down ring) is a gauge: its value is written on it.
bool IsGauge(const UiDrawItem& item) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  return image && image->GetType() == ImageType::Filled;
}

// Tests only the off-diagonal terms, so a half turn or a mirror image still passes: its bounding
// box is still filled exactly.
bool Upright(const UiDrawItem& item) {
  return std::fabs(item.localToScreen[0][1]) < 1e-3f && std::fabs(item.localToScreen[1][0]) < 1e-3f;
}

// Points into the UI's batches, so those must not be rebuilt while an audit is using these
// entries.
struct Drawn {
  const UiDrawItem* item = nullptr;
  const Text* text = nullptr;
  UiRect screen;  // the rectangle (pictures) or the shown block (texts), clipped by the mask
  UiRect unclipped;
  float canvasScale = 0.0f;
};

// The ratio that nine in ten of the block's background pixels reach with the text's colour over them.
float BlockContrast(const ImageRgba& behind, const UiRect& ink, glm::vec4 color) {
  // Rounding outwards includes partly touched pixels, and clamping keeps the reads inside the
  // picture.
  const int x0 = std::max(0, static_cast<int>(std::floor(ink.min.x)));
  const int x1 = std::min(behind.width, static_cast<int>(std::ceil(ink.Max().x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(ink.min.y)));
  const int y1 = std::min(behind.height, static_cast<int>(std::ceil(ink.Max().y)));
  std::vector<float> ratios;
  ratios.reserve(static_cast<size_t>(std::max(0, x1 - x0)) * std::max(0, y1 - y0));
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const ColorRgba8 p = behind.PixelFromBottom(x, y);
      const float br = p.r / 255.0f, bg = p.g / 255.0f, bb = p.b / 255.0f;
      // The text colour is blended over the pixel before comparing, so transparency lowers the
      // ratio: white at alpha 0.5 on black scores about 5.3, not 21.
      ratios.push_back(ContrastRatio(color.r * a + br * (1.0f - a), color.g * a + bg * (1.0f - a),
                                     color.b * a + bb * (1.0f - a), br, bg, bb));
    }
  }
  // With no pixels to judge, the highest possible ratio is returned so that the text doesn't fail
  // for contrast.
  if (ratios.empty()) return 21.0f;
  // With 200 pixels k is 20, so 20 ratios may be lower than the result and the rest are at least
  // as high. A few bad pixels therefore don't decide the outcome, and nth_element finds the value
  // without a full sort.
  const size_t k = ratios.size() / 10;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
  return ratios[k];
}

}  // namespace

// Runs from 1 for equal luminance to 21 for black against white, (1 + 0.05) / (0 + 0.05). The
// order of the two colours doesn't matter.
float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2) {
  const float l1 = Luminance(r1, g1, b1), l2 = Luminance(r2, g2, b2);
  return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f);
}

const char* ToString(TextIssue::Kind kind) {
  switch (kind) {
    case TextIssue::Kind::Cut:
      return "cut";
    case TextIssue::Kind::Overflow:
      return "overflow";
    case TextIssue::Kind::Overlap:
      return "overlap";
    case TextIssue::Kind::Contrast:
      return "contrast";
  }
  return "?";
}

// One indented line per issue, and an empty string when there are none.
std::string TextAuditReport::Describe() const {
  std::string out;
  for (const TextIssue& i : issues)
    out += fmt::format("  {} \"{}\" ({}): {}\n", ToString(i.kind), i.text, i.path, i.detail);
  return out;
}

// Without a UI system the report comes back empty, which looks the same as a screen without texts.
TextAuditReport AuditUiTexts(DesktopBackend& backend, Engine& engine, const TextAuditOptions& options) {
  TextAuditReport report;
  UiSystem* ui = UiSystem::Find();
  if (!ui) return report;
  ui->UpdateCanvases();
  // Texts are left out of the capture so that the pixels under a text are its background and not
  // its own letters.
  const ImageRgba behind = backend.CaptureFrame(engine, /*drawTexts=*/false);
  const UiRect screen(glm::vec2(0.0f),
                      glm::vec2(static_cast<float>(behind.width), static_cast<float>(behind.height)));
  TextCache& cache = backend.UiTextCache();
  const long long frame = backend.Stats().framesPresented;

  // Everything drawn, bottom first.
  std::vector<Drawn> drawn;
  for (const UiCanvasBatch& b : ui->Batches()) {
    const float canvasScale = b.canvas ? b.canvas->GetScaleFactor() : 0.0f;
    for (const UiDrawItem& item : b.items) {
      if (!item.visible || !item.graphic || item.color.a <= kVisibleAlpha) continue;
      Drawn d;
      d.item = &item;
      d.canvasScale = canvasScale;
      if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        if (Blank(text->GetText())) continue;
        d.text = text;
        // The length of the first column is the horizontal scale whatever the rotation: a column
        // of (3, 4) means scale 5.
        const float screenScale = glm::length(glm::vec2(item.localToScreen[0]));
        // Written as a negation so that a NaN scale is skipped along with a zero one.
        if (!(screenScale > 1e-6f)) continue;
        const UiTextLayout layout = LayoutUiText(cache, *text, item.rect, screenScale, canvasScale, frame);
        if (layout.Empty()) continue;
        d.unclipped = ScreenBounds(item.localToScreen, layout.local);
      } else if (dynamic_cast<const Image*>(item.graphic) || dynamic_cast<const RawImage*>(item.graphic)) {
        d.unclipped = ScreenBounds(item.localToScreen, item.rect);
      } else {
        continue;
      }
      d.screen = item.clipped ? UiRect::Intersect(d.unclipped, item.clipRect) : d.unclipped;
      // Drops what the mask hides entirely, and guarantees that the division by this area further
      // down is never by zero.
      if (Area(d.screen) <= 0.0f) continue;
      drawn.push_back(d);
    }
  }

  struct Checked {
    size_t index;
    bool whole;                          // not cut by a scroll mask
    const Drawn* partlyUnder = nullptr;  // a picture drawn over part of it
  };
  // Holds indices and pointers into drawn, which must not grow from here on.
  std::vector<Checked> visible;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (!d.text) continue;
    if (Area(UiRect::Intersect(d.screen, screen)) <= 0.0f) continue;
    bool covered = false;
    const Drawn* partly = nullptr;
    // Only later entries can lie on top. Each picture is judged alone, so two that hide half of
    // the text each don't make it covered.
    for (size_t j = i + 1; j < drawn.size() && !covered; ++j) {
      const Drawn& above = drawn[j];
      if (above.text || above.item->color.a < kCoverAlpha) continue;
      const float share = Area(UiRect::Intersect(above.screen, d.screen)) / Area(d.screen);
      covered = share >= 0.95f;
      // A turned picture (rays, a spinner) fills less than its bounding box; only upright ones count.
      if (!partly && above.item->color.a >= kSolidAlpha && share > 0.05f && Upright(*above.item) &&
          Overlaps(above.screen, d.screen))
        partly = &above;
    }
    if (covered) continue;
    // A text that its mask trims by more than the touch margin is marked as not whole, which
    // exempts it from the fit checks below.
    visible.push_back({i, Inside(d.unclipped, d.screen), partly});
  }

  auto issue = [&](TextIssue::Kind kind, const Drawn& d, std::string detail) {
    report.issues.push_back({kind, PathOf(d.text->GetGameObject()), d.text->GetText(), std::move(detail)});
  };
  for (size_t v = 0; v < visible.size(); ++v) {
    const Drawn& d = drawn[visible[v].index];
    const Text& text = *d.text;
    const UiDrawItem& item = *d.item;
    const float screenScale = glm::length(glm::vec2(item.localToScreen[0]));
    const UiTextLayout layout = LayoutUiText(cache, text, item.rect, screenScale, d.canvasScale, frame);
    AuditedText audited{&text, PathOf(text.GetGameObject()), d.unclipped, 0.0f, layout.fontSize};

    // A text partly scrolled out of its mask is expected to look cut, so line count, size and
    // screen edge are only checked for whole ones.
    if (visible[v].whole) {
      if (layout.shownLines == 0)
        issue(TextIssue::Kind::Cut, d, "no line fits the rectangle's height");
      else if (layout.LinesDropped())
        issue(TextIssue::Kind::Cut, d,
              fmt::format("shows {} of {} lines at size {}", layout.shownLines, layout.block.lineCount,
                          layout.fontSize));
      const UiRect rect = ScreenBounds(item.localToScreen, item.rect);
      // The two overflow cases exclude each other, so a line that is too wide isn't reported again
      // for its block. The screen check after them is separate and can add a second issue.
      if (layout.LineTooWide())
        issue(TextIssue::Kind::Overflow, d,
              fmt::format("a line is {} px wide in a {} px wide rectangle at size {}", layout.block.size.x,
                          layout.request.wrapWidth, layout.fontSize));
      else if (!Inside(d.unclipped, rect))
        issue(TextIssue::Kind::Overflow, d,
              fmt::format("its {:.0f}x{:.0f} px block runs out of its {:.0f}x{:.0f} px rectangle at size {}",
                          d.unclipped.size.x, d.unclipped.size.y, rect.size.x, rect.size.y, layout.fontSize));
      if (!Inside(d.unclipped, screen)) issue(TextIssue::Kind::Cut, d, "runs off the screen");
    }
    if (const Drawn* over = visible[v].partlyUnder)
      issue(TextIssue::Kind::Cut, d,
            fmt::format("the picture {} is drawn over part of it",
                        PathOf(over->item->graphic->GetGameObject())));

    // Pictures drawn before it that it neither sits inside nor keeps clear of, unless a picture
    // drawn between them covers where they meet (the text's own panel over a screen below).
    for (size_t j = 0; j < visible[v].index; ++j) {
      const Drawn& below = drawn[j];
      if (below.text || below.item->color.a < kSolidAlpha || IsGauge(*below.item)) continue;
      // A picture that contains the text is taken as its panel. One spanning x 0 to 100 under a
      // text from 10 to 110 has its edge running through the letters and goes on to the next test.
      if (!Overlaps(below.screen, d.screen) || Inside(d.screen, below.screen)) continue;
      const UiRect meet = UiRect::Intersect(below.screen, d.screen);
      bool hidden = false;
      for (size_t k = j + 1; k < visible[v].index && !hidden; ++k) {
        const Drawn& between = drawn[k];
        // No slack here: a single picture in between must contain the whole meeting area, or some
        // of the lower picture would still show behind the text.
        hidden = !between.text && between.item->color.a >= kSolidAlpha && Inside(meet, between.screen, 0.0f);
      }
      if (hidden) continue;
      issue(TextIssue::Kind::Overlap, d,
            fmt::format("runs over the picture {}", PathOf(below.item->graphic->GetGameObject())));
    }
    // Starting at v + 1 reports each overlapping pair once, under the text drawn first.
    for (size_t w = v + 1; w < visible.size(); ++w) {
      const Drawn& other = drawn[visible[w].index];
      if (!Overlaps(other.screen, d.screen)) continue;
      issue(TextIssue::Kind::Overlap, d,
            fmt::format("overlaps \"{}\" ({})", other.text->GetText(), PathOf(other.text->GetGameObject())));
    }

    // Samples only the part that is both unmasked and on screen, since the rest has no pixels in
    // the capture that belong to this text.
    audited.contrast = BlockContrast(behind, UiRect::Intersect(d.screen, screen), item.color);
    if (audited.contrast < options.minContrast) {
      const glm::vec4 c = item.color;
      issue(TextIssue::Kind::Contrast, d,
            fmt::format("contrast {:.2f}:1 for colour ({:.2f}, {:.2f}, {:.2f}, {:.2f})", audited.contrast,
                        c.r, c.g, c.b, c.a));
    }
    // Texts without issues are recorded too, so the report also shows what was checked.
    report.texts.push_back(std::move(audited));
  }
  return report;
}

}  // namespace eng
