#pragma once
// Rasterised texts as GL textures, keyed by the text and everything that shapes it (pixel size,
// style, wrap width, alignment, spacing). An unchanged text is never rasterised again; an entry
// unused for a while is dropped. Rasterizations() counts the texts actually rasterised, which is
// how tests and the benchmark see that the cache holds.
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backends/gl_resources.h"
#include "platform/backends/text_rasterizer.h"

namespace eng {

// How a text lays out under a request, without its picture.
struct TextBlock {
  glm::ivec2 size{0};  // pixels
  int lineHeight = 0;
  int lineCount = 0;
};

struct TextTexture {
  GlTexture texture;
  glm::ivec2 size{0};  // pixels
  int lineHeight = 0;
  int lineCount = 0;
  long long lastUsed = 0;
};

class TextCache {
 public:
  explicit TextCache(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // The texture for the text, rasterised on a miss; nullptr for an empty text or without a font.
  const TextTexture* Get(std::string_view text, const TextLayoutRequest& request, long long frame);
  // The text's layout under the request, measured on a miss; an empty block for an empty text or
  // without a font. Kept like the textures, so a steady screen measures nothing.
  TextBlock Block(std::string_view text, const TextLayoutRequest& request, long long frame);
  // Drops entries not used in the last `maxIdleFrames` frames.
  void Trim(long long frame, long long maxIdleFrames = 300);

  long long Rasterizations() const { return rasterizations_; }
  size_t Size() const { return entries_.size(); }
  TextRasterizer& Rasterizer() { return rasterizer_; }

 private:
  TextRasterizer& rasterizer_;
  struct MeasuredBlock {
    TextBlock block;
    long long lastUsed = 0;
  };
  std::unordered_map<std::string, std::unique_ptr<TextTexture>> entries_;
  std::unordered_map<std::string, MeasuredBlock> blocks_;
  long long rasterizations_ = 0;
};

}  // namespace eng
