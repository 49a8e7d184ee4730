/*
 * Paints the interface art out of boxes, circles, lines, polygons and signed-distance lambdas.
 * Later calls cover earlier ones, so the order of calls inside a painter is its depth order from
 * back to front. In the lambdas a negative value lies inside the shape: the max of two shapes
 * keeps their overlap, and the max with a negated shape cuts that shape out. The two name tables
 * hand the painters out as callable values, InBubble wraps one painter in another, and
 * DrawCharacter chooses a portrait painter and its colours by number.
 */
#include "scenes/art/ui_pictures.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace GameArt {

namespace {

using V = glm::vec2;

const glm::vec4 kSteel = Hex(0x8a96a3);
const glm::vec4 kWood = Hex(0xc69060);
const glm::vec4 kDarkWood = Hex(0x8d5a3b);
const glm::vec4 kGold = Hex(0xffc83d);

// ---------------------------------------------------------------- hand

void PointingHand(Canvas& c) {
  const glm::vec4 skin = Hex(0xffd6b0);
  const glm::vec4 crease = Shade(skin, -0.3f);
  c.Box({0.1f, -0.86f}, {0.34f, 0.12f}, 0.05f, Hex(0x42a5f5));  // sleeve cuff
  c.Box({0.1f, -0.36f}, {0.34f, 0.42f}, 0.2f, skin);            // the fist
  c.Box({-0.1f, 0.42f}, {0.12f, 0.5f}, 0.12f, skin);            // index finger, up to the tip
  // The curled fingers' knuckles across the fist.
  for (int i = 0; i < 3; ++i) {
    const float y = -0.08f - 0.17f * static_cast<float>(i);
    c.Line({0.06f, y}, {0.43f, y}, 0.012f, crease);
  }
  // The thumb folded over the fingers, outlined on its own so it stands out of the fist.
  c.Line({-0.26f, -0.55f}, {0.12f, -0.25f}, 0.13f, kInk);
  // The same segment again but thinner, 0.1 over 0.13, so a rim of ink is left around the skin.
  c.Line({-0.26f, -0.55f}, {0.12f, -0.25f}, 0.1f, skin);
  c.Box({-0.1f, 0.78f}, {0.07f, 0.09f}, 0.06f, Shade(skin, 0.45f));  // nail
}

// ---------------------------------------------------------------- portraits

void Eyes(Canvas& c, float y, float spread, float size) {
  for (float s : {-1.0f, 1.0f}) {
    c.Circle({s * spread, y}, size, kWhite);
    c.Circle({s * spread, y - size * 0.15f}, size * 0.6f, Hex(0x3e2723));
    c.Circle({s * spread + size * 0.2f, y + size * 0.15f}, size * 0.2f, kWhite);
  }
}

void Smile(Canvas& c, V at, float width, glm::vec4 colour) {
  c.Fill(
      [=](V p) {
        const V q = p - (at + V(0.0f, width * 0.6f));
        // The first term is a ring reaching 0.025 to either side of the circle; the second keeps
        // only what lies at least 0.45 widths below the centre, which trims the ring to a smile.
        return std::max(std::abs(glm::length(q) - width) - 0.025f, q.y + width * 0.45f);
      },
      at - V(width * 1.1f, width * 0.6f), at + V(width * 1.1f, width * 0.3f), colour);
}

// Depth comes from the order: the back of the long hair is painted before the shirt and face and
// its side locks after them, so the hair seems to wrap around the head.
void Person(Canvas& c, glm::vec4 back, glm::vec4 skin, glm::vec4 hair, glm::vec4 shirt, bool longHair) {
  c.Circle({0.0f, 0.0f}, 0.98f, back);
  if (longHair) c.Box({0.0f, -0.1f}, {0.52f, 0.55f}, 0.3f, hair);
  // The shirt's box reaches down to y = -1.2, past the round backdrop; the max with the backdrop's
  // circle trims it to the same 0.98 edge.
  c.Fill(
      [](V p) { return std::max(glm::length(p) - 0.98f, SdBox(p - V(0.0f, -0.85f), V(0.72f, 0.35f), 0.3f)); },
      {-0.75f, -1.0f}, {0.75f, -0.5f}, shirt);
  c.Box({0.0f, -0.5f}, {0.12f, 0.15f}, 0.05f, Shade(skin, -0.1f));  // neck
  c.Ellipse({0.0f, 0.05f}, {0.44f, 0.5f}, skin);
  for (float s : {-1.0f, 1.0f}) c.Circle({s * 0.44f, 0.03f}, 0.08f, skin);  // ears
  // The hair is an ellipse cut straight at y = 0.32 for the fringe. Its top is at 0.62 against
  // 0.55 for the face, so it stands a little above the head. Dividing by the radii makes the first
  // term a ratio and not a canvas distance; only its zero marks the true edge.
  c.Fill([](V p) { return std::max(glm::length((p - V(0.0f, 0.12f)) / V(0.48f, 0.5f)) - 1.0f, 0.32f - p.y); },
         {-0.5f, 0.3f}, {0.5f, 0.65f}, hair);
  if (longHair)
    for (float s : {-1.0f, 1.0f}) c.Box({s * 0.42f, 0.05f}, {0.1f, 0.35f}, 0.1f, hair);
  Eyes(c, 0.08f, 0.17f, 0.08f);
  c.Circle({0.0f, -0.05f}, 0.04f, Shade(skin, -0.15f));
  Smile(c, {0.0f, -0.2f}, 0.14f, Hex(0xb23a48));
  for (float s : {-1.0f, 1.0f}) c.Circle({s * 0.27f, -0.12f}, 0.06f, Hex(0xff8a80, 0.45f));
}

void Baby(Canvas& c, glm::vec4 back, glm::vec4 wear, bool bow) {
  const glm::vec4 skin = Hex(0xffe0c4);
  c.Circle({0.0f, 0.0f}, 0.98f, back);
  c.Fill([](V p) { return std::max(glm::length(p) - 0.98f, SdBox(p - V(0.0f, -0.9f), V(0.6f, 0.3f), 0.3f)); },
         {-0.65f, -1.0f}, {0.65f, -0.55f}, wear);
  c.Circle({0.0f, -0.02f}, 0.52f, skin);
  for (float s : {-1.0f, 1.0f}) c.Circle({s * 0.52f, 0.0f}, 0.09f, skin);
  if (bow) {
    c.Line({-0.02f, 0.5f}, {0.1f, 0.62f}, 0.05f, Hex(0x8d6e63));  // a curl of hair
    for (float s : {-1.0f, 1.0f})
      c.Polygon({{0.25f, 0.48f}, {0.25f + s * 0.22f, 0.62f}, {0.25f + s * 0.22f, 0.34f}}, wear);
    c.Circle({0.25f, 0.48f}, 0.06f, Shade(wear, -0.2f));
  } else {
    // A circle slightly larger than the head, 0.56 against 0.52, cut off below y = 0.28, so the
    // cap overhangs the head and leaves the face open.
    c.Fill([](V p) { return std::max(glm::length(p - V(0.0f, 0.05f)) - 0.56f, 0.28f - p.y); },
           {-0.56f, 0.28f}, {0.56f, 0.62f}, wear);  // cap
    c.Box({0.35f, 0.3f}, {0.3f, 0.05f}, 0.05f, Shade(wear, -0.2f));
    c.Circle({0.0f, 0.63f}, 0.07f, kWhite);
  }
  Eyes(c, 0.02f, 0.2f, 0.09f);
  c.Circle({0.0f, -0.3f}, 0.1f, Hex(0x81d4fa));  // dummy
  c.Circle({0.0f, -0.3f}, 0.05f, Hex(0xffffff));
  for (float s : {-1.0f, 1.0f}) c.Circle({s * 0.3f, -0.15f}, 0.08f, Hex(0xff8a80, 0.5f));
}

void Dog(Canvas& c, glm::vec4 back, glm::vec4 fur, glm::vec4 ears, glm::vec4 collar, bool bow) {
  c.Circle({0.0f, 0.0f}, 0.98f, back);
  c.Box({0.0f, -0.68f}, {0.4f, 0.1f}, 0.08f, collar);
  c.Circle({0.0f, -0.77f}, 0.08f, kGold);
  c.Ellipse({0.0f, 0.05f}, {0.5f, 0.55f}, fur);
  // Mirroring with s = -1 also reverses the order in which the corners run around the ear, so
  // these calls rely on Polygon filling either winding. The halves of the bow do too.
  for (float s : {-1.0f, 1.0f})
    c.Polygon({{s * 0.35f, 0.5f}, {s * 0.62f, 0.32f}, {s * 0.6f, -0.25f}, {s * 0.4f, -0.05f}}, ears);
  c.Ellipse({0.0f, -0.2f}, {0.28f, 0.22f}, Shade(fur, 0.35f));  // muzzle
  Eyes(c, 0.15f, 0.18f, 0.08f);
  c.Ellipse({0.0f, -0.08f}, {0.1f, 0.07f}, Hex(0x212121));  // nose
  c.Line({0.0f, -0.14f}, {0.0f, -0.25f}, 0.015f, Hex(0x212121));
  Smile(c, {0.0f, -0.3f}, 0.1f, Hex(0x212121));
  c.Ellipse({0.05f, -0.4f}, {0.06f, 0.08f}, Hex(0xf48fb1));  // tongue
  if (bow) {
    for (float s : {-1.0f, 1.0f})
      c.Polygon({{0.3f, 0.55f}, {0.3f + s * 0.2f, 0.68f}, {0.3f + s * 0.2f, 0.42f}}, Hex(0xec407a));
    c.Circle({0.3f, 0.55f}, 0.05f, Hex(0xad1457));
  }
}

// ---------------------------------------------------------------- wood-shop tools

void HandSaw(Canvas& c) {
  c.Polygon({{-0.55f, 0.35f}, {0.85f, -0.05f}, {0.85f, -0.3f}, {-0.55f, -0.05f}}, kMetal);
  for (int i = 0; i < 12; ++i) {  // teeth along the lower edge
    const float t = static_cast<float>(i) / 12.0f;
    // The teeth follow the blade's lower edge, which runs 1.4 across and 0.25 down. With t = i /
    // 12 the first tooth starts at (-0.55, -0.05) and the last ends at (0.85, -0.3), the blade's
    // two lower corners; if the blade changes, these numbers must follow.
    const V a(-0.55f + 1.4f * t, -0.05f - 0.25f * t);
    const V b(-0.55f + 1.4f * (t + 1.0f / 12.0f), -0.05f - 0.25f * (t + 1.0f / 12.0f));
    c.Polygon({a, b, (a + b) * 0.5f + V(0.0f, -0.08f)}, kSteel);
  }
  c.Fill(
      [](V p) {
        const float outer = SdBox(p - V(-0.72f, 0.1f), V(0.25f, 0.32f), 0.15f);
        const float hole = SdBox(p - V(-0.72f, 0.12f), V(0.1f, 0.17f), 0.08f);
        return std::max(outer, -hole);
      },
      {-0.97f, -0.22f}, {-0.47f, 0.42f}, kDarkWood);
}

void Jigsaw(Canvas& c) {
  c.Box({0.0f, 0.2f}, {0.6f, 0.25f}, 0.2f, Hex(0x1e88e5));  // body
  c.Fill(
      [](V p) {
        return std::max(SdBox(p - V(0.05f, 0.45f), V(0.45f, 0.22f), 0.2f),
                        -SdBox(p - V(0.05f, 0.4f), V(0.3f, 0.1f), 0.08f));
      },
      {-0.4f, 0.23f}, {0.5f, 0.67f}, Hex(0x1565c0));      // handle loop
  c.Box({0.0f, -0.12f}, {0.65f, 0.07f}, 0.03f, kSteel);   // shoe
  c.Box({0.35f, -0.45f}, {0.04f, 0.28f}, 0.01f, kMetal);  // blade
  for (int i = 0; i < 4; ++i)
    c.Polygon({{0.39f, -0.2f - 0.12f * i}, {0.47f, -0.25f - 0.12f * i}, {0.39f, -0.3f - 0.12f * i}}, kSteel);
  c.Box({-0.42f, 0.2f}, {0.1f, 0.06f}, 0.03f, Hex(0xffa000));  // switch
  // The curved cut it leaves in a board.
  c.Box({0.0f, -0.82f}, {0.9f, 0.1f}, 0.02f, kWood);
}

void Drill(Canvas& c) {
  c.Box({0.0f, 0.3f}, {0.5f, 0.22f}, 0.15f, Hex(0xfb8c00));                                    // body
  c.Polygon({{-0.2f, 0.15f}, {0.1f, 0.15f}, {0.0f, -0.55f}, {-0.3f, -0.55f}}, Hex(0xef6c00));  // grip
  c.Box({-0.15f, -0.65f}, {0.3f, 0.14f}, 0.06f, Hex(0x424242));                                // battery
  c.Box({0.6f, 0.3f}, {0.12f, 0.1f}, 0.03f, Hex(0x424242));                                    // chuck
  c.Line({0.7f, 0.3f}, {0.98f, 0.3f}, 0.03f, kMetal);                                          // bit
  for (int i = 0; i < 3; ++i) c.Line({0.75f + 0.08f * i, 0.26f}, {0.79f + 0.08f * i, 0.34f}, 0.01f, kSteel);
  c.Box({0.02f, 0.05f}, {0.05f, 0.07f}, 0.03f, Hex(0x212121));  // trigger
}

void Lathe(Canvas& c) {
  c.Box({0.0f, -0.55f}, {0.9f, 0.1f}, 0.03f, kSteel);          // bed
  c.Box({-0.65f, -0.1f}, {0.2f, 0.4f}, 0.05f, Hex(0x546e7a));  // headstock
  c.Box({0.7f, -0.2f}, {0.13f, 0.3f}, 0.05f, Hex(0x546e7a));   // tailstock
  c.Fill(
      [](V p) {  // the turned piece: a spindle with beads
        // The radius swings between 0.08 and 0.2, with one bead for about 0.52 of x (a full turn
        // divided by 12), so the 1.04-long piece carries two waves. The bounds below reach 0.25
        // from the axis, enough for the widest part.
        const float r = 0.14f + 0.06f * std::cos(p.x * 12.0f);
        return std::max(std::abs(p.y - 0.05f) - r, std::abs(p.x - 0.05f) - 0.52f);
      },
      {-0.47f, -0.2f}, {0.57f, 0.3f}, kWood);
  c.Polygon({{0.05f, -0.35f}, {0.15f, -0.35f}, {0.1f, -0.15f}}, kMetal);  // the tool rest and chisel
  c.Box({-0.65f, -0.85f}, {0.1f, 0.2f}, 0.02f, Hex(0x37474f));
  c.Box({0.7f, -0.85f}, {0.1f, 0.2f}, 0.02f, Hex(0x37474f));
}

void SprayCan(Canvas& c) {
  c.Box({-0.1f, -0.25f}, {0.3f, 0.6f}, 0.12f, Hex(0xc0392b));
  c.Box({-0.1f, -0.25f}, {0.3f, 0.2f}, 0.02f, Hex(0xf5e6c8));  // label
  c.Box({-0.1f, 0.42f}, {0.18f, 0.08f}, 0.04f, kMetal);
  c.Box({-0.1f, 0.55f}, {0.08f, 0.07f}, 0.03f, Hex(0x424242));  // nozzle
  for (int i = 0; i < 9; ++i) {                                 // the mist
    // The nine dots fan from -25 to 23 degrees while i % 3 cycles their distance through 0.3, 0.42
    // and 0.54 and i % 2 alternates their size. The scatter uses no random numbers, so a painter
    // run twice by Outlined puts its dots in the same places.
    const float a = glm::radians(-25.0f + 6.0f * i);
    const float r = 0.3f + 0.12f * (i % 3);
    c.Circle(V(0.0f, 0.55f) + V(std::cos(a), std::sin(a)) * r, 0.04f + 0.01f * (i % 2), Hex(0xe57373, 0.8f));
  }
}

// ---------------------------------------------------------------- currencies and HUD

void Diamond(Canvas& c) {
  const glm::vec4 blue = Hex(0x4fc3f7);
  c.Polygon({{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.95f, 0.2f}, {0.0f, -0.9f}, {-0.95f, 0.2f}}, blue);
  c.Polygon({{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.95f, 0.2f}, {-0.95f, 0.2f}}, Shade(blue, 0.4f));
  c.Polygon({{-0.3f, 0.2f}, {0.3f, 0.2f}, {0.0f, -0.9f}}, Shade(blue, 0.2f));
  c.Polygon({{-0.2f, 0.6f}, {0.2f, 0.6f}, {0.3f, 0.2f}, {-0.3f, 0.2f}}, Shade(blue, 0.6f));
  c.Line({-0.45f, 0.45f}, {-0.2f, 0.45f}, 0.03f, Hex(0xffffff, 0.9f));
}

void Key(Canvas& c) {
  c.Ring({-0.45f, 0.0f}, 0.3f, 0.12f, kGold);
  c.Line({-0.15f, 0.0f}, {0.9f, 0.0f}, 0.1f, kGold);
  c.Box({0.62f, -0.22f}, {0.07f, 0.18f}, 0.03f, kGold);
  c.Box({0.84f, -0.18f}, {0.07f, 0.14f}, 0.03f, kGold);
  c.Line({-0.6f, 0.12f}, {-0.5f, 0.2f}, 0.03f, Shade(kGold, 0.6f));
}

void Cash(Canvas& c) {
  const glm::vec4 green = Hex(0x66bb6a);
  c.Box({0.08f, -0.08f}, {0.82f, 0.45f}, 0.08f, Shade(green, -0.2f));  // a second note behind
  c.Box({-0.05f, 0.05f}, {0.82f, 0.45f}, 0.08f, green);
  c.Box({-0.05f, 0.05f}, {0.7f, 0.34f}, 0.05f, Shade(green, 0.3f));
  c.Circle({-0.05f, 0.05f}, 0.25f, green);
  // A "$": an S as a run of strokes, and its bar.
  const glm::vec4 ink = Shade(green, -0.45f);
  const std::vector<V> s = {{0.1f, 0.15f}, {-0.02f, 0.2f},  {-0.14f, 0.13f},  {-0.1f, 0.05f},
                            {0.04f, 0.0f}, {0.09f, -0.08f}, {-0.03f, -0.14f}, {-0.17f, -0.1f}};
  // Testing i + 1 against the size joins each point to the next and stops before reading past the
  // end: eight points give seven strokes.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    c.Line(s[i] + V(-0.01f, 0.05f), s[i + 1] + V(-0.01f, 0.05f), 0.035f, ink);
  c.Line({-0.03f, -0.17f}, {-0.03f, 0.32f}, 0.025f, ink);
}

// ---------------------------------------------------------------- reward bubbles and the rest

// A soap bubble with `inside` drawn at its heart.
Painting InBubble(Painting inside) {
  // `inside` is captured by value because the returned painter is kept in a table long after this
  // call's argument is gone.
  return [inside](Canvas& c) {
    c.Circle({0.0f, 0.0f}, 0.95f, Hex(0xb3e5fc, 0.55f));
    c.Ring({0.0f, 0.0f}, 0.9f, 0.05f, Hex(0xffffff, 0.8f));
    // Scales the inner unit frame to 0.58, so even its corners, 1.41 from the centre, land about
    // 0.83 out and stay within the ring at 0.9.
    c.Push({0.0f, -0.02f}, 0.58f);
    inside(c);
    // Has to undo the Push before the shine is drawn, or the highlights would be shrunk and
    // shifted along with the picture.
    c.Pop();
    c.Ellipse({-0.45f, 0.5f}, {0.2f, 0.12f}, Hex(0xffffff, 0.85f));  // the shine
    c.Circle({-0.22f, 0.68f}, 0.06f, Hex(0xffffff, 0.85f));
  };
}

void Clock(Canvas& c) {
  c.Circle({0.0f, 0.0f}, 0.9f, kWhite);
  c.Ring({0.0f, 0.0f}, 0.85f, 0.1f, Hex(0xff7043));
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.0f * i);
    c.Line(V(std::cos(a), std::sin(a)) * 0.62f, V(std::cos(a), std::sin(a)) * 0.7f, 0.03f, Hex(0x5d4037));
  }
  c.Line({0.0f, 0.0f}, {0.0f, 0.55f}, 0.06f, Hex(0x3e2723));
  c.Line({0.0f, 0.0f}, {0.38f, -0.1f}, 0.06f, Hex(0x3e2723));
  c.Circle({0.0f, 0.0f}, 0.08f, Hex(0xff7043));
}

void QuestionMark(Canvas& c) {
  const glm::vec4 purple = Hex(0x8e24aa);
  c.Circle({0.0f, 0.0f}, 0.9f, Hex(0xf3e5f5));
  const V centre(0.0f, 0.25f);
  // Angles in radians: the hook starts at about 160 degrees on the left, passes over the top and
  // ends at about -83 degrees. Falling angles run clockwise.
  constexpr float kFrom = 2.8f, kTo = -1.45f;
  V prev = centre + V(std::cos(kFrom), std::sin(kFrom)) * 0.35f;
  for (int i = 1; i <= 12; ++i) {
    const float a = kFrom + (kTo - kFrom) * static_cast<float>(i) / 12.0f;
    const V next = centre + V(std::cos(a), std::sin(a)) * 0.35f;
    c.Line(prev, next, 0.11f, purple);
    prev = next;
  }
  // After the loop `prev` holds the end of the arc, near (0.04, -0.10), so the stem joins it
  // without a gap.
  c.Line(prev, {0.0f, -0.3f}, 0.11f, purple);
  c.Circle({0.0f, -0.6f}, 0.12f, purple);
}

// A wedge of cheese with its holes, in white for the recipe to tint.
void CheeseWedge(Canvas& c) {
  c.Fill(
      [](V p) {
        const float wedge =
            SdPolygon(p, {{-0.85f, -0.55f}, {0.85f, -0.55f}, {0.85f, 0.15f}, {-0.85f, 0.55f}});
        float holes = 1e6f;
        for (V h : {V(-0.4f, 0.05f), V(0.3f, -0.2f), V(0.55f, 0.02f), V(-0.1f, -0.35f)})
          holes = std::min(holes, glm::length(p - h) - 0.12f);
        // At the centre of a hole `holes` is -0.12, so the result is 0.12 and the point is left
        // unpainted, whatever the wedge gives there.
        return std::max(wedge, -holes);
      },
      {-0.85f, -0.55f}, {0.85f, 0.55f}, kWhite);
}

// ---------------------------------------------------------------- bottom-bar silhouettes

// White shapes for buttons that tint their icon; the disabled looks are the same shape faded.
void SawShape(Canvas& c, float alpha) {
  const glm::vec4 w = Hex(0xffffff, alpha);
  c.Polygon({{-0.45f, 0.3f}, {0.9f, -0.1f}, {0.9f, -0.35f}, {-0.45f, -0.1f}}, w);
  for (int i = 0; i < 10; ++i) {
    const float t = static_cast<float>(i) / 10.0f, u = t + 0.1f;
    const V a(-0.45f + 1.35f * t, -0.1f - 0.25f * t), b(-0.45f + 1.35f * u, -0.1f - 0.25f * u);
    c.Polygon({a, b, (a + b) * 0.5f + V(0.0f, -0.1f)}, w);
  }
  c.Fill(
      [](V p) {
        return std::max(SdBox(p - V(-0.65f, 0.1f), V(0.27f, 0.35f), 0.16f),
                        -SdBox(p - V(-0.65f, 0.12f), V(0.11f, 0.18f), 0.08f));
      },
      {-0.92f, -0.25f}, {-0.38f, 0.45f}, w);
}

void MopAndBucket(Canvas& c, float alpha) {
  const glm::vec4 w = Hex(0xffffff, alpha);
  c.Polygon({{-0.7f, 0.05f}, {0.2f, 0.05f}, {0.1f, -0.85f}, {-0.6f, -0.85f}}, w);  // bucket
  c.Fill(
      [](V p) {
        // The ring's values go no lower than -0.05, so adding 1 below y = 0.05 puts that half
        // outside the shape and leaves an arch standing on the bucket's rim.
        return std::abs(glm::length(p - V(-0.25f, 0.05f)) - 0.38f) - 0.05f + (p.y < 0.05f ? 1.0f : 0.0f);
      },
      {-0.7f, 0.0f}, {0.2f, 0.5f}, w);                // handle
  c.Line({0.75f, 0.95f}, {0.35f, -0.45f}, 0.06f, w);  // the mop's stick
  for (int i = 0; i < 5; ++i) c.Line({0.35f, -0.45f}, {0.12f + 0.12f * i, -0.88f}, 0.05f, w);
}

void Hourglass(Canvas& c, float alpha) {
  const glm::vec4 w = Hex(0xffffff, alpha);
  c.Box({0.0f, 0.82f}, {0.55f, 0.08f}, 0.04f, w);
  c.Box({0.0f, -0.82f}, {0.55f, 0.08f}, 0.04f, w);
  // One concave outline walked around once; the two middle corners at x = 0.06 and -0.06 leave a
  // neck 0.12 wide between the halves.
  c.Polygon(
      {{-0.42f, 0.72f}, {0.42f, 0.72f}, {0.06f, 0.0f}, {0.42f, -0.72f}, {-0.42f, -0.72f}, {-0.06f, 0.0f}}, w);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. std::less<> lets a caller look up by string_view or literal without making a
// std::string.
const std::map<std::string, Painting, std::less<>>& TintedPictures() {
  static const std::map<std::string, Painting, std::less<>> pictures = {
      {"gear_saw", [](Canvas& c) { SawShape(c, 1.0f); }},
      {"gear_saw_ready", [](Canvas& c) { SawShape(c, 1.0f); }},
      {"gear_saw_cross", [](Canvas& c) { SawShape(c, 0.45f); }},
      {"check_chores", [](Canvas& c) { MopAndBucket(c, 1.0f); }},
      {"check_chores_ready", [](Canvas& c) { MopAndBucket(c, 1.0f); }},
      {"check_chores_cross", [](Canvas& c) { MopAndBucket(c, 0.45f); }},
      {"play_time", [](Canvas& c) { Hourglass(c, 1.0f); }},
  };
  return pictures;
}

// The keys are matched exactly, so renaming one here detaches its picture from the sprite of that
// name. The bubble entries for the clock, diamond and key wrap the same painters as the plain
// icons, so a change to one of those shows in both.
const std::map<std::string, Painting, std::less<>>& InterfacePictures() {
  static const std::map<std::string, Painting, std::less<>> pictures = {
      {"ui/pointing_hand", PointingHand},
      {"icon_saw", HandSaw},
      {"icon_jigsaw", Jigsaw},
      {"icon_screw", Drill},
      {"icon_lathe", Lathe},
      {"icon_varnish", SprayCan},
      {"ui/diamond", Diamond},
      {"ui/key", Key},
      {"ui/clock", Clock},
      {"ui/cash", Cash},
      {"bubble_time_clock", InBubble(Clock)},
      {"bubble_diamond", InBubble(Diamond)},
      {"bubble_key", InBubble(Key)},
      {"bubble_trivia_question", InBubble(QuestionMark)},
      {"sandwich_cheese", CheeseWedge},
  };
  return pictures;
}

// The case numbers are the caller's kinds, so reordering them would swap portraits. For an unknown
// kind nothing is painted, and false tells the caller so.
bool DrawCharacter(Canvas& c, int kind) {
  switch (kind) {
    case 0:  // Male
      Person(c, Hex(0xbbdefb), Hex(0xf1c27d), Hex(0x5d4037), Hex(0x1e88e5), false);
      return true;
    case 1:  // Female
      Person(c, Hex(0xf8bbd0), Hex(0xe0ac69), Hex(0x3e2723), Hex(0xec407a), true);
      return true;
    case 2:  // a male dog
      Dog(c, Hex(0xc8e6c9), Hex(0xa1887f), Hex(0x6d4c41), Hex(0x1e88e5), false);
      return true;
    case 3:  // a female dog
      Dog(c, Hex(0xffe0b2), Hex(0xe6c29b), Hex(0xb07a4f), Hex(0xec407a), true);
      return true;
    case 4:  // a baby girl
      Baby(c, Hex(0xfce4ec), Hex(0xf06292), true);
      return true;
    case 5:  // a baby boy
      Baby(c, Hex(0xe1f5fe), Hex(0x29b6f6), false);
      return true;
    default:
      return false;
  }
}

}  // namespace GameArt
