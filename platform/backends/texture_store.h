#pragma once
// GL textures by name, made on first use and kept for the life of the context.
//
// A texture name is looked up as a PNG in the assets folder ("<name>.png", then
// "textures/<name>.png"; names that could leave the folder are refused); without a file it is
// generated (generated_sprites.h): a named shape, or plain opaque white for any other name, so that
// an untextured material keeps its colour. Sprites without a texture are generated from their own
// name at their pixel size, their border giving the corner radius.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backends/gl_resources.h"
#include "platform/ui/sprite.h"

namespace eng {

class TextureStore {
 public:
  TextureStore();

  // 1 x 1 opaque white.
  const GlTexture& White() const { return *white_; }
  // The texture a sprite is drawn from, and the part of it the sprite covers (texture fractions).
  const GlTexture& ForSprite(const Sprite& sprite, UiRect& uv);
  // A texture by name ("" gives white). `pixelSize` sizes a generated picture (256 when zero).
  const GlTexture& ForName(std::string_view name, glm::ivec2 pixelSize = glm::ivec2(0));

  // How many textures were generated or loaded (a second lookup of the same one adds nothing).
  long long Creations() const { return creations_; }
  size_t Count() const { return textures_.size(); }

 private:
  const GlTexture& Make(const std::string& key, const ImageRgba& image, bool repeat);

  std::unique_ptr<GlTexture> white_;
  std::unordered_map<std::string, std::unique_ptr<GlTexture>> textures_;
  long long creations_ = 0;
};

// A PNG file as RGBA; empty (logged) when it cannot be read.
ImageRgba LoadPng(const std::string& path);
// Writes RGBA as PNG; false (logged) on failure.
bool WritePng(const std::string& path, const ImageRgba& image);

}  // namespace eng
