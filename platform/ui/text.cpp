#include "platform/ui/text.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace eng {
namespace {

Text::Measurer& CurrentMeasurer() {
  static Text::Measurer m;
  return m;
}

// Headless estimate: an average glyph is a little over half the font size wide, and a line
// about 1.15 font sizes tall. Counts bytes of UTF-8 sequences once per code point.
glm::vec2 Estimate(const Text& t, float wrapWidth) {
  const float glyph = t.GetFontSize() * 0.55f;
  const float line = t.GetFontSize() * 1.15f * t.GetLineSpacing();
  float widest = 0.0f;
  int lines = 0;
  auto flush = [&](int glyphs) {
    float w = glyphs * glyph;
    if (wrapWidth > 0.0f && w > wrapWidth) {
      lines += static_cast<int>(w / wrapWidth);
      w = wrapWidth;
    }
    widest = std::max(widest, w);
    ++lines;
  };
  int glyphs = 0;
  for (unsigned char c : t.GetText()) {
    if (c == '\n') {
      flush(glyphs);
      glyphs = 0;
    } else if ((c & 0xC0) != 0x80) {
      ++glyphs;
    }
  }
  flush(glyphs);
  return glm::vec2(widest, lines * line);
}

}  // namespace

void Text::SetMeasurer(Measurer measurer) { CurrentMeasurer() = std::move(measurer); }

// Width as the unwrapped text; height as the text wraps in the current width.
glm::vec2 Text::GetPreferredSize() const {
  const Measurer& m = CurrentMeasurer();
  auto measure = [&](float wrap) { return m ? m(*this, wrap) : Estimate(*this, wrap); };
  const glm::vec2 natural = measure(-1.0f);
  if (horizontalOverflow_ == HorizontalWrapMode::Overflow) return natural;
  const float width = GetRectTransform()->GetSize().x;
  if (width <= 0.0f || natural.x <= width) return natural;
  return glm::vec2(natural.x, measure(width).y);
}

}  // namespace eng
