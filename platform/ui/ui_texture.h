#pragma once
// What the UI knows of a texture: the name the back end draws it by and its size in pixels.
// Shared and compared by identity, like the sprites cut from it.
#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace eng {

struct UiTexture {
  std::string name;
  glm::ivec2 size{0};

  static std::shared_ptr<const UiTexture> Create(std::string name, glm::ivec2 pixelSize) {
    auto t = std::make_shared<UiTexture>();
    t->name = std::move(name);
    t->size = pixelSize;
    return t;
  }
};

}  // namespace eng
