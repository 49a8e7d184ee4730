/*
 * Finds or makes a GL texture for a name or sprite, and moves pictures between PNG files and
 * memory. Lookups go to one map first; on a miss ForName tries files and then generation,
 * ForSprite goes straight to generation unless the sprite carries a texture, and Make uploads and
 * stores the result. Entries are not removed while the store lives, so returned references stay
 * valid that long.
 */
#include "platform/backends/texture_store.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/backends/generated_sprites.h"
#include "platform/log/log.h"

namespace eng {

ImageRgba LoadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // The last argument makes stb return four channels whatever the file holds, which the copy below
  // relies on.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    Log::Error("Texture: cannot read {0}: {1}", path,
               stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return {};
  }
  ImageRgba img(w, h);
  std::copy(data, data + static_cast<size_t>(w) * h * 4, img.pixels.begin());
  stbi_image_free(data);
  return img;
}

bool WritePng(const std::string& path, const ImageRgba& image) {
  if (image.Empty()) {
    Log::Error("Screenshot: nothing to write to {0}", path);
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    Log::Error("Screenshot: cannot write {0}", path);
    return false;
  }
  return true;
}

TextureStore::TextureStore() {
  ImageRgba white(1, 1);
  white.SetPixel(0, 0, {255, 255, 255, 255});
  white_ = std::make_unique<GlTexture>();
  white_->Upload(white, false, true);
}

const GlTexture& TextureStore::Make(const std::string& key, const ImageRgba& image, bool repeat) {
  auto tex = std::make_unique<GlTexture>();
  tex->Upload(image, true, repeat);
  ++creations_;
  const GlTexture& ref = *tex;
  textures_[key] = std::move(tex);
  return ref;
}

const GlTexture& TextureStore::ForName(std::string_view name, glm::ivec2 pixelSize) {
  if (name.empty()) return *white_;
  // The prefix keeps texture names apart from sprite keys, which start with "s:". The size is not
  // part of the key, so the first call for a name settles the size of a generated picture.
  std::string key = "t:" + std::string(name);
  if (auto it = textures_.find(key); it != textures_.end()) return *it->second;

  if (Assets::IsSafeName(name)) {
    const std::filesystem::path root = Assets::Root();
    for (const std::filesystem::path& candidate :
         {root / (std::string(name) + ".png"), root / "textures" / (std::string(name) + ".png")}) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        ImageRgba img = LoadPng(candidate.string());
        // An unreadable PNG does not end the search; the next candidate is tried, then generation.
        if (!img.Empty()) return Make(key, img, true);
      }
    }
  }
  const glm::ivec2 size = (pixelSize.x > 0 && pixelSize.y > 0) ? pixelSize : glm::ivec2(256);
  if (GeneratedSprites::ShapeFor(name) == "rounded") {
    // Unknown names: white, so that a material's colour shows as set.
    ImageRgba img(1, 1);
    img.SetPixel(0, 0, {255, 255, 255, 255});
    return Make(key, img, true);
  }
  return Make(key, GeneratedSprites::Generate(name, size), true);
}

const GlTexture& TextureStore::ForSprite(const Sprite& sprite, UiRect& uv) {
  if (sprite.texture) {
    const GlTexture& tex = ForName(sprite.texture->name, sprite.texture->size);
    const glm::vec2 full = glm::vec2(glm::max(sprite.texture->size, glm::ivec2(1)));
    // The sprite's pixel rectangle becomes fractions of the texture: a 32 x 32 part at (64, 0) of
    // a 128 x 64 texture gives min (0.5, 0) and size (0.25, 0.5). A rectangle without area means
    // the whole texture.
    if (sprite.textureRect.size.x > 0.0f && sprite.textureRect.size.y > 0.0f)
      uv = UiRect(sprite.textureRect.min / full, sprite.textureRect.size / full);
    else
      uv = UiRect(0.0f, 0.0f, 1.0f, 1.0f);
    return tex;
  }
  uv = UiRect(0.0f, 0.0f, 1.0f, 1.0f);
  if (sprite.name.empty()) return *white_;
  // An unsliced picture is drawn at twice its nominal size (up to 256 pixels a side): icons are
  // shown larger than their 100-pixel sprites and would blur when stretched. A sliced panel keeps its
  // size, its border being in those pixels.
  glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(sprite.size)), glm::ivec2(4), glm::ivec2(1024));
  // A side of 100 becomes 200, 200 becomes 256, and 300 stays 300 because the outer max does not
  // let it shrink.
  if (sprite.border == glm::vec4(0.0f)) size = glm::max(size, glm::min(size * 2, glm::ivec2(256)));
  std::string key = fmt::format("s:{}:{}x{}:{},{},{},{}", sprite.name, size.x, size.y, sprite.border.x,
                                sprite.border.y, sprite.border.z, sprite.border.w);
  if (auto it = textures_.find(key); it != textures_.end()) return *it->second;
  return Make(key, GeneratedSprites::Generate(sprite.name, size, sprite.border), false);
}

}  // namespace eng
