/*
 * Turns a string into lines, measures them and paints them into one picture. The public calls
 * fetch their face through Font, which opens it on first use and keeps it until destruction, and
 * Rasterize sizes its picture with Measure, so measured and drawn blocks agree. The constructor
 * decides whether the object is ready; without a font, sizes are zero and pictures empty, while
 * BreakLines still splits at line breaks.
 */
#include "platform/backends/text_rasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/log/log.h"

namespace eng {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

const char* FaceFile(bool bold, bool italic) {
  if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
  if (bold) return "DejaVuSans-Bold.ttf";
  if (italic) return "DejaVuSans-Oblique.ttf";
  return TextRasterizer::kRegularFace;
}

// Splits at spaces, keeping runs of several spaces inside the following word's gap.
std::vector<std::string> Words(std::string_view paragraph) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < paragraph.size()) {
    size_t j = paragraph.find(' ', i);
    if (j == std::string_view::npos) j = paragraph.size();
    // "a  b" gives "a", "" and "b"; BreakLines joins them with single spaces, which restores both
    // spaces.
    words.emplace_back(paragraph.substr(i, j - i));
    i = j + 1;
  }
  // The loop ends before it reaches the empty word after a final space; adding it keeps that space
  // in the joined line.
  if (!paragraph.empty() && paragraph.back() == ' ') words.emplace_back();
  return words;
}

}  // namespace

std::filesystem::path TextRasterizer::DefaultFontDir() {
  if (const char* dir = std::getenv("DW_FONT_DIR"); dir && *dir) return dir;
  return "/usr/share/fonts/truetype/dejavu";
}

TextRasterizer::TextRasterizer(std::filesystem::path fontDir) : fontDir_(std::move(fontDir)) {
  // The font library counts its starts, so every rasterizer starts and stops it once.
  if (TTF_Init() != 0) {
    Log::Error("Text: the font library did not start ({0}); texts are not drawn", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  const std::filesystem::path regular = fontDir_ / kRegularFace;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(regular, ec)) {
    Log::Error("Text: font {0} not found (install fonts-dejavu-core or set DW_FONT_DIR); texts are not drawn",
               regular.string());
    return;
  }
  TextLayoutRequest probe;
  // Font answers nullptr while ready_ is false, so the flag goes up before the probe and comes
  // down again if the regular face does not open.
  ready_ = true;
  if (!Font(probe)) ready_ = false;
}

TextRasterizer::~TextRasterizer() {
  // Fonts have to be closed before TTF_Quit shuts the library down; a failed open has left a null
  // here.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRasterizer::Font(const TextLayoutRequest& request) {
  if (!ready_) return nullptr;
  const int size = std::clamp(request.pixelSize, kMinPixelSize, kMaxPixelSize);
  // The two style bits fit below the size: 32 pixels bold gives 129, bold italic 131. The clamped
  // size is used, so requests for 1 and 4 pixels share a font.
  const int key = size * 4 + (request.bold ? 1 : 0) + (request.italic ? 2 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::filesystem::path file = fontDir_ / FaceFile(request.bold, request.italic);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) file = fontDir_ / kRegularFace;  // style falls back
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
  if (!font) Log::Error("Text: cannot open font {0} at size {1}: {2}", file.string(), size, TTF_GetError());
  // A failed open is stored as null too, so it is logged once for each size and style and not
  // tried again.
  fonts_[key] = font;
  return font;
}

int TextRasterizer::LineWidth(TTF_Font* font, const std::string& line) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextRasterizer::LineHeight(const TextLayoutRequest& request) {
  TTF_Font* font = Font(request);
  if (!font) return 0;
  const float spacing =
      std::isfinite(request.lineSpacing) && request.lineSpacing > 0.0f ? request.lineSpacing : 1.0f;
  // At least 1 pixel, however small the spacing; a line skip of 38 with spacing 1.5 gives 57.
  return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * spacing)));
}

std::vector<std::string> TextRasterizer::BreakLines(std::string_view text, const TextLayoutRequest& request) {
  std::vector<std::string> lines;
  TTF_Font* font = Font(request);
  size_t start = 0;
  // The test includes text.size() so that a final line break yields an empty last line: "a\n"
  // gives "a" and "". An empty text gives one empty line, so the result always has a line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (request.wrapWidth <= 0 || !font) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      bool lineHasWord = false;
      for (const std::string& word : Words(paragraph)) {
        std::string candidate = lineHasWord ? line + " " + word : word;
        // The first word is taken whatever its width, so a word wider than the wrap width stands
        // alone unsplit and the block can come out wider than asked. The space at a break is
        // dropped.
        if (lineHasWord && LineWidth(font, candidate) > request.wrapWidth) {
          lines.push_back(line);
          line = word;
        } else {
          line = std::move(candidate);
        }
        lineHasWord = true;
      }
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

glm::ivec2 TextRasterizer::Measure(std::string_view text, const TextLayoutRequest& request) {
  TTF_Font* font = Font(request);
  if (!font || text.empty()) return {0, 0};
  const std::vector<std::string> lines = BreakLines(text, request);
  int width = 0;
  for (const std::string& l : lines) width = std::max(width, LineWidth(font, l));
  const int lineHeight = LineHeight(request);
  // The last line takes the face's full height instead of the line step: 3 lines at a step of 38
  // with a face height of 37 give 2 * 38 + 37 = 113.
  const int height = lineHeight * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
  return {width, height};
}

ImageRgba TextRasterizer::Rasterize(std::string_view text, const TextLayoutRequest& request) {
  TTF_Font* font = Font(request);
  if (!font || text.empty()) return {};
  const std::vector<std::string> lines = BreakLines(text, request);
  const glm::ivec2 size = Measure(text, request);
  if (size.x <= 0 || size.y <= 0) return {};
  ImageRgba out(size.x, size.y);
  // White everywhere so that filtering at glyph edges never pulls in a dark rim.
  for (size_t i = 0; i < out.pixels.size(); i += 4)
    out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = 255;
  const int lineHeight = LineHeight(request);
  const SDL_Color white{255, 255, 255, 255};
  for (size_t li = 0; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    if (line.empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), white);
    if (!rendered) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) continue;
    int x0 = 0;
    if (request.align == TextHAlign::Center) x0 = (size.x - rgba->w) / 2;
    if (request.align == TextHAlign::Right) x0 = size.x - rgba->w;
    const int y0 = static_cast<int>(li) * lineHeight;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        // RGBA32 fixes the byte order on every platform, so alpha is the fourth byte.
        const std::uint8_t a = row[x * 4 + 3];
        if (a == 0 || !out.Contains(x0 + x, y0 + y)) continue;
        // Overlapping lines (tight spacing) keep the stronger coverage.
        std::uint8_t& dst = out.pixels[(static_cast<size_t>(y0 + y) * out.width + x0 + x) * 4 + 3];
        dst = std::max(dst, a);
      }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }
  return out;
}

}  // namespace eng
