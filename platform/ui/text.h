#pragma once
// A string drawn in the rectangle: "\n" breaks lines; rich-text tags are not interpreted (the
// game's texts are shown as written). The back end rasterises it with the named font; layouts
// that size to the text ask GetPreferredSize, which uses the measurer the back end installs
// (SetMeasurer) or, headless, an estimate from the font size.
//
// Best fit: the back end draws the text at the largest whole size from the font size down to the
// smallest fit size at which every line fits the rectangle's width and the lines its height; when
// even the smallest does not fit it is drawn at the smallest (and the rectangle shows the rest as
// its wrap and overflow modes say). The font size stays what was set.
#include <functional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
  DW_COMPONENT(Text)

 public:
  // Size of a text laid out within `wrapWidth` (<= 0: no wrapping), in canvas units.
  using Measurer = std::function<glm::vec2(const Text& text, float wrapWidth)>;
  static void SetMeasurer(Measurer measurer);
  static constexpr const char* kDefaultFont = "DejaVuSans";

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& GetFont() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  int GetFontSize() const { return fontSize_; }
  // At least 1.
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  float GetLineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  TextAnchor GetAlignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool GetSupportRichText() const { return richText_; }
  void SetSupportRichText(bool v) { richText_ = v; }
  HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }

  bool GetResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
  int GetResizeTextMinSize() const { return bestFitMin_; }
  // At least 1.
  void SetResizeTextMinSize(int size) { bestFitMin_ = size < 1 ? 1 : size; }
  // Best fit on, down to `minSize` (clamped to the font size).
  void FitWithin(int minSize) {
    bestFit_ = true;
    SetResizeTextMinSize(minSize);
  }

  glm::vec2 GetPreferredSize() const override;

 private:
  std::string text_;
  std::string font_ = kDefaultFont;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
};

}  // namespace eng
