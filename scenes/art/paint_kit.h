#pragma once
// What the game's drawings share: colours by hex value, shades of them, the three looks a catalogue
// version can take, and a painter pass that draws a shape list twice (a dark outline grown around
// the silhouette, then the fills) so every picture reads against any background.
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <functional>

#include "platform/backends/image_rgba.h"
#include "platform/backends/sprite_canvas.h"

namespace GameArt {

using Canvas = eng::SpriteCanvas;
using eng::SdBox;
using eng::SdPolygon;
using eng::SdSegment;

glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);
// Towards black (k < 0) or white (k > 0), |k| in 0..1.
glm::vec4 Shade(glm::vec4 c, float k);
// The colour turned around the hue circle by `degrees`, its saturation scaled by `saturation`.
glm::vec4 Turn(glm::vec4 c, float degrees, float saturation = 1.0f);

// The colours one drawing is made in: its main material, a second one and a small accent.
struct Look {
  glm::vec4 main;
  glm::vec4 second;
  glm::vec4 accent;
};
// Version 0 keeps the look; versions 1 and 2 turn its main and second colours to other hues, so the
// catalogue's tiles show one object in three finishes.
Look ForVersion(Look base, int version);

inline const glm::vec4 kInk = Hex(0x3a2a20);
// Shared by the object and interface drawings.
inline const glm::vec4 kWhite = Hex(0xffffff);
inline const glm::vec4 kMetal = Hex(0xb8c0c8);

// Runs `draw` as an outline pass (every shape grown by `width` and painted in `outline`), then as the
// fill pass, into a new picture of `size`.
eng::ImageRgba Outlined(glm::ivec2 size, const std::function<void(Canvas&)>& draw, float width = 0.045f,
                        glm::vec4 outline = kInk);

}  // namespace GameArt
