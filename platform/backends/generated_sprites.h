#pragma once
// Placeholder pictures drawn in code. A sprite or texture that carries no pixels is drawn from
// its name: the first keyword among the name's words ("icon_star", "StarIcon" -> "star") picks a
// shape ("ring", "coin", "circle", "dot", "star", "heart", "check", "cross", "close", "plus",
// "arrow" with "left", "up" or "down", "play", "lock", "gear", "settings", "house", "home",
// "bolt", "soft" (a glow), "checker", "bar"); anything else is a rounded rectangle whose corner
// radius is the sprite's nine-slice border (so sliced panels keep round corners at any size).
// Shapes are white with smooth edges; the image colour tints them. Code can register an exact
// name to draw its own.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "platform/backends/image_rgba.h"

namespace eng {

class GeneratedSprites {
 public:
  using Generator = std::function<ImageRgba(glm::ivec2 size)>;

  // The picture for `name` at `size` pixels (clamped to 4..1024 per side). `border` is left,
  // bottom, right, top in pixels.
  static ImageRgba Generate(std::string_view name, glm::ivec2 size, glm::vec4 border = glm::vec4(0.0f));

  // Replaces the built-in picture for exactly this name; an empty generator removes it.
  static void Register(std::string name, Generator generator);

  // The shape keyword the name resolves to ("rounded" when none matches); for tests and tools.
  static std::string_view ShapeFor(std::string_view name);
};

}  // namespace eng
