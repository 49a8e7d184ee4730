#pragma once
// Where a UI text lands on screen: the size it is rasterised at (best fit applied), the lines it
// breaks into, how many of them the rectangle shows, and the block's place in the rectangle. The
// UI renderer draws by it and the text audit checks by it, so both see the same layout.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/backends/text_cache.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Text;

struct UiTextLayout {
  TextLayoutRequest request;
  // Screen pixels per local unit the text is rasterised at, and whether that is its exact
  // screen size (false while its own scale animates).
  float scale = 1.0f;
  bool exact = true;
  // The font size drawn (the text's own, or smaller under best fit).
  int fontSize = 0;
  TextBlock block;
  // The lines the rectangle shows (vertical truncation keeps whole lines) and their height.
  int shownLines = 0;
  int shownPixels = 0;
  // The shown block, in the graphic's local units.
  UiRect local;

  bool Empty() const { return block.size.x <= 0 || block.size.y <= 0; }
  // A line is wider than the wrap width (one word longer than the rectangle is wide).
  bool LineTooWide() const { return request.wrapWidth > 0 && block.size.x > request.wrapWidth; }
  bool LinesDropped() const { return shownLines < block.lineCount; }
};

// `screenScale`: screen pixels per local unit of the graphic; `canvasScale`: its root canvas's
// scale factor (0 when unknown).
UiTextLayout LayoutUiText(TextCache& texts, const Text& text, const UiRect& rect, float screenScale,
                          float canvasScale, long long frame);

// The local rectangle `r` through `localToScreen` as a screen rectangle (its bounding box).
UiRect ScreenBounds(const glm::mat4& localToScreen, const UiRect& r);

}  // namespace eng
