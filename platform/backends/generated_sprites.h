#pragma once
// Pictures drawn in code. A sprite or texture that carries no pixels is drawn from
// its name: the first keyword among the name's words ("icon_star", "StarIcon" -> "star") picks a
// shape ("ring", "coin", "circle", "dot", "star", "heart", "check", "cross", "close", "plus",
// "arrow" with "left", "up" or "down", "play", "lock", "gear", "settings", "house", "home",
// "bolt", "soft" (a glow), "checker", "bar", ...); a name with a panel word ("panel", "button",
// "row", ...) is a rounded rectangle whose corner radius is the sprite's nine-slice border (so sliced
// panels keep round corners at any size). Shapes are white with smooth edges; the image colour tints
// them. Code registers its own pictures by exact name or by a name prefix (a family); a name that is
// none of these is logged as an error and drawn as a magenta check, never as a plain square.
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
  // The drawing for one name of a family, or an empty generator when the family has none for it.
  using Resolver = std::function<Generator(std::string_view name)>;

  // The picture for `name` at `size` pixels (clamped to 4..1024 per side). `border` is left,
  // bottom, right, top in pixels.
  static ImageRgba Generate(std::string_view name, glm::ivec2 size, glm::vec4 border = glm::vec4(0.0f));

  // Replaces the built-in picture for exactly this name; an empty generator removes it.
  static void Register(std::string name, Generator generator);

  // Every name starting with `prefix` is drawn by what `resolver` gives for it (the longest
  // matching prefix wins; an exact Register name wins over any family). An empty resolver removes it.
  static void RegisterFamily(std::string prefix, Resolver resolver);

  // True when the name has a picture: registered, a built-in shape, or a panel word ("panel",
  // "button", "row", "bar", "frame", "tile", ...). Any other name is an error: Generate logs it once
  // and draws a magenta check in its place.
  static bool Knows(std::string_view name);

  // The shape keyword the name resolves to ("rounded" when none matches); for tests and tools.
  static std::string_view ShapeFor(std::string_view name);
};

}  // namespace eng
