/*
 * Does the colour arithmetic for the drawings and runs the two-pass painter that gives a picture
 * its dark rim. Shade and Turn change only the colour channels and hand alpha through. ForVersion
 * builds its finishes out of those two, and Outlined runs one drawing callback twice over a single
 * canvas.
 */
#include "scenes/art/paint_kit.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace GameArt {

glm::vec4 Hex(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

glm::vec4 Shade(glm::vec4 c, float k) {
  const glm::vec3 to = k < 0.0f ? glm::vec3(0.0f) : glm::vec3(1.0f);
  return glm::vec4(glm::mix(glm::vec3(c), to, std::min(std::abs(k), 1.0f)), c.a);
}

glm::vec4 Turn(glm::vec4 c, float degrees, float saturation) {
  // Through HSV: hue turned, saturation scaled, value kept.
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float delta = mx - mn;
  float h = 0.0f;
  if (delta > 1e-5f) {
    if (mx == c.r)
      h = std::fmod((c.g - c.b) / delta, 6.0f);
    else if (mx == c.g)
      h = (c.b - c.r) / delta + 2.0f;
    else
      h = (c.r - c.g) / delta + 4.0f;
  }
  // The red branch can give a negative hue and `degrees` may be negative too, so 720 is added
  // before the wrap: red turned by -80 becomes 640, then 280.
  h = std::fmod(h * 60.0f + degrees + 720.0f, 360.0f);
  const float s = std::clamp((mx > 0.0f ? delta / mx : 0.0f) * saturation, 0.0f, 1.0f);
  const float v = mx;
  const float cc = v * s, x = cc * (1.0f - std::abs(std::fmod(h / 60.0f, 2.0f) - 1.0f)), m = v - cc;
  glm::vec3 rgb;
  if (h < 60.0f)
    rgb = {cc, x, 0.0f};
  else if (h < 120.0f)
    rgb = {x, cc, 0.0f};
  else if (h < 180.0f)
    rgb = {0.0f, cc, x};
  else if (h < 240.0f)
    rgb = {0.0f, x, cc};
  else if (h < 300.0f)
    rgb = {x, 0.0f, cc};
  else
    rgb = {cc, 0.0f, x};
  return glm::vec4(rgb + glm::vec3(m), c.a);
}

Look ForVersion(Look base, int version) {
  switch (version) {
    case 1:
      // A cooler finish: the main colour to blue-green, a little richer.
      return {Turn(base.main, 150.0f, 1.2f), Turn(base.second, 40.0f), base.accent};
    case 2:
      // A warm, deep finish.
      return {Shade(Turn(base.main, -80.0f, 1.3f), -0.1f), Turn(base.second, -40.0f),
              Turn(base.accent, 60.0f)};
    default:
      return base;
  }
}

eng::ImageRgba Outlined(glm::ivec2 size, const std::function<void(Canvas&)>& draw, float width,
                        glm::vec4 outline) {
  Canvas canvas(size);
  // The grown pass has to come first and whole, so that the fills cover all of it but the rim. The
  // callback runs once for each pass and must paint the same shapes both times.
  canvas.SetGrow(width, outline);
  draw(canvas);
  canvas.SetGrow(0.0f, outline);
  draw(canvas);
  return canvas.Take();
}

}  // namespace GameArt
