#pragma once
// Lays out and rasterises text with SDL2_ttf and the DejaVu Sans faces (from fonts-dejavu-core,
// found at run time). Lines break at '\n' and, with a wrap width, between words; each line is
// placed left, centred or right in the block. The result is white with coverage in alpha, so the
// drawing colour tints it.
//
// Without the font files every call answers an empty result and one error line names what is
// missing; the rest of the frame is drawn as usual.
#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/image_rgba.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextHAlign { Left, Center, Right };

struct TextLayoutRequest {
  int pixelSize = 32;
  bool bold = false;
  bool italic = false;
  // Pixels; 0 or less: lines break only at '\n'.
  int wrapWidth = 0;
  TextHAlign align = TextHAlign::Left;
  float lineSpacing = 1.0f;

  friend bool operator==(const TextLayoutRequest&, const TextLayoutRequest&) = default;
};

class TextRasterizer {
 public:
  // The folder searched for the faces: $DW_FONT_DIR, else /usr/share/fonts/truetype/dejavu.
  static std::filesystem::path DefaultFontDir();
  static constexpr const char* kRegularFace = "DejaVuSans.ttf";

  explicit TextRasterizer(std::filesystem::path fontDir = DefaultFontDir());
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // True when the regular face opened.
  bool Ready() const { return ready_; }

  // The lines the text breaks into under the request.
  std::vector<std::string> BreakLines(std::string_view text, const TextLayoutRequest& request);
  // The pixel size of the laid-out block, without rasterising.
  glm::ivec2 Measure(std::string_view text, const TextLayoutRequest& request);
  // The block as a picture (empty for an empty text or a missing font).
  ImageRgba Rasterize(std::string_view text, const TextLayoutRequest& request);
  // Height of one line at a size (the face's line skip times the spacing).
  int LineHeight(const TextLayoutRequest& request);

 private:
  TTF_Font* Font(const TextLayoutRequest& request);
  int LineWidth(TTF_Font* font, const std::string& line);

  std::filesystem::path fontDir_;
  bool ttfStarted_ = false;
  bool ready_ = false;
  std::map<int, TTF_Font*> fonts_;  // key: size * 4 + style bits
};

}  // namespace eng
