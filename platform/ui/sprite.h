#pragma once
// An image for Image components: a name the back end draws it by (generated sprites are drawn
// from their name alone), its size in pixels, the nine-slice border and, optionally, the part of
// a texture it is cut from. Sprites are shared and compared by identity (the game tells one
// button picture from another by comparing the handles), so make each one once and keep it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_texture.h"

namespace eng {

struct Sprite {
  std::string name;
  glm::vec2 size{100.0f, 100.0f};
  // Left, bottom, right, top, in pixels: the parts a sliced image keeps unscaled.
  glm::vec4 border{0.0f};
  std::shared_ptr<const UiTexture> texture;
  // Pixels of `texture` the sprite covers (the whole texture when empty).
  UiRect textureRect;
  float pixelsPerUnit = 100.0f;

  static std::shared_ptr<const Sprite> Create(std::string name, glm::vec2 pixelSize = {100.0f, 100.0f},
                                              glm::vec4 border = glm::vec4(0.0f),
                                              std::shared_ptr<const UiTexture> texture = nullptr) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->size = pixelSize;
    s->border = border;
    s->texture = std::move(texture);
    if (s->texture) s->textureRect = UiRect(glm::vec2(0.0f), glm::vec2(s->texture->size));
    NoteName(s->name);
    return s;
  }

  // Every distinct name Create has been given in this process, in first-use order: tests check
  // that each one has a picture.
  static std::vector<std::string> NamesMade();

 private:
  static void NoteName(const std::string& name);
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace eng
