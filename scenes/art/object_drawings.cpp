/*
 * Draws the home elements and the room pictures built from them. A drawing function paints one
 * object in a square from -1 to 1 with y upward, using a Look's colours and some fixed ones. Later
 * shapes cover earlier ones, so call order decides what stands in front. Table ties an element
 * name to a drawing and a Look, which lets one function serve several elements in different
 * colours. ForElement looks names up there, and for an indoor room DrawRoom takes just the colours
 * of its wall and floor and sets one full drawing before them.
 */
#include "scenes/art/object_drawings.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace GameArt {

namespace {

using V = glm::vec2;

// Colours shared by several drawings and kept out of the Look, so leaves, water and glass stay the
// same whichever palette an element has. The shower's glass repeats this value with its own alpha,
// so a change here has to be made there too.
const glm::vec4 kGlass = Hex(0xbfe6f5);
const glm::vec4 kSky = Hex(0x9fd6f0);
const glm::vec4 kDark = Hex(0x4a4a55);
const glm::vec4 kLeaf = Hex(0x4caf50);
const glm::vec4 kWater = Hex(0x4fc3f7);

// ---------------------------------------------------------------- surfaces

void Bricks(Canvas& c, const Look& k) {
  // Painted first over the whole wall; the joints are simply the parts of it that the bricks leave
  // uncovered.
  c.Box({0.0f, 0.0f}, {0.85f, 0.7f}, 0.05f, k.second);  // mortar
  const int rows = 5;
  const float h = 1.4f / rows;
  for (int r = 0; r < rows; ++r) {
    const float y = -0.7f + h * (static_cast<float>(r) + 0.5f);
    // Odd rows start half a brick further left, so the upright joints do not line up from row to
    // row.
    const float shift = (r % 2) ? 0.2f : 0.0f;
    for (float x = -0.85f - shift; x < 0.85f; x += 0.4f) {
      // Each brick takes 0.34 of its 0.4 step and is clipped to 0.82 either side, which keeps a
      // mortar border. In row 0 the first brick runs from -0.82 to -0.48; in row 1 the shift cuts
      // the first one to -0.82 to -0.68.
      const float a = std::max(x + 0.03f, -0.82f), b = std::min(x + 0.37f, 0.82f);
      // Clipping can leave a sliver or even a negative width. In row 0 the last step starts at x =
      // 0.75 and leaves only 0.78 to 0.82, so it is dropped and stays mortar.
      if (b - a < 0.05f) continue;
      // Darkens every third brick in a row by a fixed rule, so the wall looks the same on each
      // draw. Adding 2 keeps the value positive (x is never below -1.05), and a step of 0.4 adds 2
      // to the index: row 0 gives 5, 7, 9, 11, and 9 is the dark one.
      const glm::vec4 brick =
          ((r + static_cast<int>((x + 2.0f) * 5.0f)) % 3 == 0) ? Shade(k.main, -0.12f) : k.main;
      c.Box({0.5f * (a + b), y}, {0.5f * (b - a), h * 0.5f - 0.03f}, 0.02f, brick);
    }
  }
}

void WallTiles(Canvas& c, const Look& k) {
  // The grout: tiles are 0.36 wide on a 0.42 step, so 0.06 of this colour shows between
  // neighbours.
  c.Box({0.0f, 0.0f}, {0.85f, 0.75f}, 0.05f, k.second);
  for (int r = 0; r < 4; ++r)
    for (int q = 0; q < 4; ++q) {
      const V centre(-0.63f + 0.42f * q, -0.53f + 0.355f * r);
      // The parity of row plus column gives a checkerboard of the main colour and a lighter tone
      // of it.
      c.Box(centre, {0.18f, 0.15f}, 0.03f, ((r + q) % 2) ? k.main : Shade(k.main, 0.25f));
      c.Box(centre + V(-0.08f, 0.07f), {0.05f, 0.02f}, 0.01f, Hex(0xffffff, 0.6f));
    }
}

// A floor seen from above at an angle: a trapezoid with its boards or tiles running to the back.
void FloorBase(Canvas& c, const Look& k, bool tiles) {
  // The front edge is 1.9 wide and the back edge 1.2. The formulas below repeat these corner
  // numbers, so moving a corner means changing them as well.
  const std::vector<V> floor = {{-0.95f, -0.65f}, {0.95f, -0.65f}, {0.6f, 0.45f}, {-0.6f, 0.45f}};
  c.Polygon(floor, k.main);
  for (int i = 1; i < 6; ++i) {
    const float t = static_cast<float>(i) / 6.0f;
    // Joins the same fraction t of the front and back edges, which makes the lines draw together
    // towards the back. The middle one, t = 0.5, stands upright at x = 0.
    c.Line({-0.95f + 1.9f * t, -0.65f}, {-0.6f + 1.2f * t, 0.45f}, 0.015f, Shade(k.main, -0.3f));
  }
  if (tiles) {
    for (int i = 1; i < 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      // Squeezes the rows together towards the back as perspective would: t = 0.25, 0.5 and 0.75
      // give y of about -0.17, 0.18 and 0.38 instead of even steps.
      const float y = -0.65f + 1.1f * (1.0f - (1.0f - t) * (1.0f - t));
      // Half the floor's width at this height, falling evenly from 0.95 at the front to 0.6 at the
      // back, so the cross line stops at the slanted sides. At y = 0.175 it is about 0.69.
      const float half = 0.95f - 0.35f * (y + 0.65f) / 1.1f;
      c.Line({-half, y}, {half, y}, 0.015f, Shade(k.main, -0.3f));
    }
  } else {
    // Board ends, staggered.
    for (int i = 0; i < 6; ++i) {
      // The half step puts t in the middle of a board, between two of the long lines drawn above.
      const float t = (static_cast<float>(i) + 0.5f) / 6.0f;
      const float y = (i % 2) ? -0.3f : 0.1f;
      // Follows the slant of the board to height y: the front position plus the share of the way
      // to the back position, whose distance is 0.35 - 0.7t. For the first board, t = 1/12 and y =
      // 0.1, the front x of -0.79 becomes about -0.59.
      const float x = (-0.95f + 1.9f * t) + (0.35f - 0.7f * t) * (y + 0.65f) / 1.1f;
      c.Line({x - 0.1f, y}, {x + 0.1f, y}, 0.012f, Shade(k.main, -0.3f));
    }
  }
  // The thickness of the floor seen from the front, a dark strip just below the front edge for
  // both boards and tiles.
  c.Polygon({{-0.95f, -0.65f}, {0.95f, -0.65f}, {0.95f, -0.75f}, {-0.95f, -0.75f}}, Shade(k.main, -0.35f));
}

void Planks(Canvas& c, const Look& k) { FloorBase(c, k, false); }
void FloorTiles(Canvas& c, const Look& k) { FloorBase(c, k, true); }

// Main is the paint, repeated in the opening, the drip and the bristles, and accent is the label.
// The six paint elements in Table differ only in these colours.
void PaintBucket(Canvas& c, const Look& k) {
  c.Polygon({{-0.5f, 0.3f}, {0.5f, 0.3f}, {0.42f, -0.75f}, {-0.42f, -0.75f}}, kMetal);
  c.Box({0.0f, -0.2f}, {0.46f, 0.22f}, 0.02f, k.accent);  // label
  // The darker, larger ellipse goes first so that a rim of it remains around the paint.
  c.Ellipse({0.0f, 0.3f}, {0.5f, 0.12f}, Shade(kMetal, -0.25f));
  c.Ellipse({0.0f, 0.3f}, {0.44f, 0.09f}, k.main);  // the paint inside
  // A drip running down the side.
  c.Box({-0.25f, 0.17f}, {0.06f, 0.14f}, 0.06f, k.main);
  c.Circle({-0.25f, 0.02f}, 0.07f, k.main);
  // The brush leaning on it.
  c.Line({0.35f, 0.35f}, {0.75f, 0.9f}, 0.05f, Hex(0x8d5a3b));
  c.Polygon({{0.2f, 0.45f}, {0.42f, 0.28f}, {0.3f, 0.05f}, {0.05f, 0.25f}}, k.main);
  c.Box({0.0f, -0.55f}, {0.3f, 0.05f}, 0.02f, Shade(kMetal, -0.15f));
}

// Draws a window of any size for Curtains, Facade and DrawRoom. The frame takes a fixed 0.06 from
// each side, so both halves must be larger than that; the smallest caller passes 0.12 and keeps a
// pane of 0.06.
void WindowPane(Canvas& c, V centre, V half) {
  c.Box(centre, half, 0.03f, kWhite);
  c.Box(centre, half - V(0.06f), 0.02f, kSky);
  c.Line(centre - V(0.0f, half.y), centre + V(0.0f, half.y), 0.03f, kWhite);
  c.Line(centre - V(half.x, 0.0f), centre + V(half.x, 0.0f), 0.03f, kWhite);
  // The glint is placed by fractions of the half size, so it stays in the upper left pane at any
  // window size.
  c.Line(centre + V(-half.x * 0.6f, half.y * 0.5f), centre + V(-half.x * 0.2f, half.y * 0.85f), 0.025f,
         Hex(0xffffff, 0.7f));
}

void Curtains(Canvas& c, const Look& k) {
  WindowPane(c, {0.0f, 0.0f}, {0.55f, 0.6f});
  c.Line({-0.9f, 0.72f}, {0.9f, 0.72f}, 0.04f, Hex(0x8d5a3b));
  // Multiplying x by -1 or 1 mirrors one curtain into the other. The two outlines therefore run in
  // opposite directions, and each bends inward at the tie, so the polygon fill has to cope with
  // either winding and with a concave shape.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<V> drape = {{side * 0.85f, 0.7f},
                            {side * 0.3f, 0.7f},
                            {side * 0.55f, 0.0f},
                            {side * 0.5f, -0.8f},
                            {side * 0.88f, -0.8f}};
    c.Polygon(drape, k.main);
    for (float f : {0.45f, 0.65f})
      c.Line({side * f, 0.66f}, {side * (f + 0.08f), -0.75f}, 0.02f, Shade(k.main, -0.25f));
    // Sits at the height where the drape narrows, y near 0, and comes last so that it crosses the
    // folds.
    c.Box({side * 0.62f, -0.05f}, {0.14f, 0.04f}, 0.03f, k.accent);  // the tie-back
  }
}

// ---------------------------------------------------------------- bedroom

void Bed(Canvas& c, const Look& k) {
  const glm::vec4 wood = k.second;
  c.Box({-0.78f, 0.05f}, {0.1f, 0.6f}, 0.06f, wood);   // headboard
  c.Box({0.8f, -0.22f}, {0.08f, 0.33f}, 0.05f, wood);  // footboard
  c.Box({0.0f, -0.2f}, {0.78f, 0.12f}, 0.04f, Shade(wood, -0.15f));
  c.Box({0.0f, -0.02f}, {0.72f, 0.1f}, 0.06f, kWhite);  // mattress
  // Starts at x = -0.43, to the right of the mattress end, which leaves white sheet showing where
  // the pillow lies.
  c.Box({0.15f, 0.0f}, {0.58f, 0.13f}, 0.07f, k.main);  // blanket
  c.Line({-0.43f, 0.1f}, {0.72f, 0.1f}, 0.02f, Shade(k.main, 0.3f));
  c.Ellipse({-0.52f, 0.18f}, {0.2f, 0.11f}, Hex(0xf5f5f0));  // pillow
  for (float x : {-0.75f, 0.75f}) c.Box({x, -0.45f}, {0.05f, 0.1f}, 0.02f, Shade(wood, -0.25f));
}

void Dresser(Canvas& c, const Look& k) {
  c.Box({0.0f, -0.05f}, {0.7f, 0.62f}, 0.06f, k.main);
  c.Box({0.0f, 0.6f}, {0.76f, 0.06f}, 0.03f, Shade(k.main, -0.2f));
  for (int i = 0; i < 3; ++i) {
    // Drawer centres at 0.33, -0.05 and -0.43; each is 0.3 high, so 0.08 of the darker body shows
    // between them.
    const float y = 0.33f - 0.38f * i;
    c.Box({0.0f, y}, {0.6f, 0.15f}, 0.04f, Shade(k.main, 0.15f));
    c.Circle({-0.2f, y}, 0.045f, k.accent);
    c.Circle({0.2f, y}, 0.045f, k.accent);
  }
  for (float x : {-0.58f, 0.58f}) c.Box({x, -0.75f}, {0.06f, 0.09f}, 0.02f, Shade(k.main, -0.3f));
}

void TableLamp(Canvas& c, const Look& k) {
  // Translucent and drawn first, so the light lies behind the stand and the shade instead of
  // tinting them.
  c.Circle({0.0f, 0.35f}, 0.6f, Hex(0xfff59d, 0.35f));  // the glow
  c.Ellipse({0.0f, -0.75f}, {0.35f, 0.09f}, k.second);
  c.Line({0.0f, -0.7f}, {0.0f, 0.05f}, 0.05f, k.second);
  c.Polygon({{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.3f, 0.6f}, {-0.3f, 0.6f}}, k.main);
  c.Line({-0.46f, 0.07f}, {0.46f, 0.07f}, 0.025f, Shade(k.main, -0.25f));
}

void Television(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.1f}, {0.85f, 0.55f}, 0.06f, k.second);  // bezel
  c.Box({0.0f, 0.12f}, {0.76f, 0.46f}, 0.03f, Hex(0x263238));
  c.Polygon({{-0.6f, 0.5f}, {-0.35f, 0.5f}, {-0.7f, -0.1f}, {-0.76f, -0.1f}, {-0.76f, 0.3f}},
            Hex(0xffffff, 0.18f));
  c.Polygon({{-0.2f, -0.45f}, {0.2f, -0.45f}, {0.35f, -0.75f}, {-0.35f, -0.75f}}, k.main);  // stand
  c.Circle({0.7f, -0.36f}, 0.03f, Hex(0x76ff03));
}

// ---------------------------------------------------------------- bathroom

void Basin(Canvas& c, const Look& k) {
  c.Polygon({{-0.15f, -0.05f}, {0.15f, -0.05f}, {0.22f, -0.85f}, {-0.22f, -0.85f}}, k.main);  // pedestal
  // Fills where the function is negative, within the given corners, which must enclose the shape.
  // The function is an ellipse cut off above y = 0.15 by taking the larger of the two values,
  // leaving the lower half as the bowl.
  c.Fill(
      [](V p) {
        // Dividing by the radii gives a value in units of the radius, so the factor 0.45, the
        // smaller radius, brings it back near to canvas distance. It does not move the edge: at
        // (0, -0.3) the length is exactly 1 and the result 0.
        return std::max(glm::length((p - V(0.0f, 0.15f)) / V(0.75f, 0.45f)) - 1.0f, p.y - 0.15f) * 0.45f;
      },
      {-0.75f, -0.3f}, {0.75f, 0.15f}, k.main);
  c.Box({0.0f, 0.17f}, {0.8f, 0.07f}, 0.05f, Shade(k.main, 0.2f));
  c.Ellipse({0.0f, 0.18f}, {0.55f, 0.04f}, Shade(kWater, 0.2f));
  c.Box({0.0f, 0.38f}, {0.05f, 0.16f}, 0.03f, kMetal);  // tap
  c.Box({0.1f, 0.52f}, {0.16f, 0.04f}, 0.03f, kMetal);
  c.Box({-0.12f, 0.56f}, {0.1f, 0.04f}, 0.03f, k.accent);
}

void PedalBin(Canvas& c, const Look& k) {
  c.Polygon({{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.38f, -0.8f}, {-0.38f, -0.8f}}, k.main);
  // The ribs lean inward by a tenth towards the bottom to follow the taper of the bin.
  for (float x : {-0.2f, 0.0f, 0.2f}) c.Line({x, 0.3f}, {x * 0.9f, -0.65f}, 0.025f, Shade(k.main, -0.2f));
  c.Box({0.0f, 0.52f}, {0.52f, 0.08f}, 0.06f, Shade(k.main, -0.15f));  // lid
  c.Box({0.0f, 0.64f}, {0.14f, 0.05f}, 0.04f, k.accent);
  c.Box({0.0f, -0.85f}, {0.2f, 0.05f}, 0.03f, kMetal);  // pedal
}

void Bathtub(Canvas& c, const Look& k) {
  // The foam comes before the tub, so the tub's body hides the lower part of the bubbles and they
  // seem to rise from inside it.
  for (int i = 0; i < 4; ++i)
    c.Circle({-0.35f + 0.22f * i, 0.32f + 0.1f * (i % 2)}, 0.1f + 0.02f * (i % 2), Hex(0xffffff, 0.9f));
  c.Fill([](V p) { return SdBox(p - V(0.0f, 0.0f), V(0.85f, 0.35f), 0.33f) * 1.0f; }, {-0.85f, -0.35f},
         {0.85f, 0.35f}, k.main);
  c.Box({0.0f, 0.2f}, {0.92f, 0.07f}, 0.06f, Shade(k.main, 0.2f));
  c.Box({-0.78f, 0.45f}, {0.04f, 0.2f}, 0.03f, kMetal);
  c.Box({-0.68f, 0.62f}, {0.12f, 0.04f}, 0.03f, kMetal);
  for (float x : {-0.6f, 0.6f}) c.Box({x, -0.45f}, {0.07f, 0.12f}, 0.05f, k.accent);  // feet
}

// With mirror set, the upper left door becomes glass with a glint; without it that area stays
// plain body colour. The other doors and the handles do not depend on it.
void TallCabinet(Canvas& c, const Look& k, bool mirror) {
  c.Box({0.0f, 0.0f}, {0.55f, 0.85f}, 0.05f, k.main);
  c.Line({0.0f, -0.8f}, {0.0f, 0.8f}, 0.02f, Shade(k.main, -0.3f));
  if (mirror) {
    c.Box({-0.27f, 0.3f}, {0.2f, 0.4f}, 0.03f, kGlass);
    c.Line({-0.38f, 0.45f}, {-0.2f, 0.62f}, 0.025f, Hex(0xffffff, 0.8f));
  }
  c.Box({0.27f, 0.3f}, {0.2f, 0.4f}, 0.03f, Shade(k.main, 0.15f));
  c.Box({0.0f, -0.45f}, {0.48f, 0.3f}, 0.03f, Shade(k.main, 0.1f));
  // Redraws the middle seam, because the lower door panel has just covered this part of the line
  // drawn earlier.
  c.Line({0.0f, -0.75f}, {0.0f, -0.15f}, 0.02f, Shade(k.main, -0.3f));
  for (float x : {-0.08f, 0.08f}) {
    c.Box({x, 0.2f}, {0.025f, 0.1f}, 0.02f, k.accent);
    c.Box({x, -0.45f}, {0.025f, 0.08f}, 0.02f, k.accent);
  }
}

void BathWardrobe(Canvas& c, const Look& k) { TallCabinet(c, k, true); }

void Shower(Canvas& c, const Look& k) {
  c.Box({0.0f, -0.78f}, {0.7f, 0.08f}, 0.04f, Shade(k.main, 0.2f));  // tray
  c.Box({0.0f, 0.05f}, {0.62f, 0.78f}, 0.04f, Hex(0xbfe6f5, 0.55f));
  for (float x : {-0.62f, 0.0f, 0.62f}) c.Line({x, -0.72f}, {x, 0.83f}, 0.03f, k.main);
  c.Line({-0.62f, 0.83f}, {0.62f, 0.83f}, 0.03f, k.main);
  c.Line({-0.3f, 0.8f}, {-0.3f, 0.55f}, 0.025f, kMetal);
  c.Ellipse({-0.3f, 0.52f}, {0.14f, 0.05f}, kMetal);  // head
  for (int i = 0; i < 5; ++i) {
    const float x = -0.42f + 0.06f * i;
    // Spreads the jets evenly around the shower head at x = -0.3. The lower end moves by -0.04 for
    // the first jet and +0.04 for the last, while the middle one falls straight.
    c.Line({x, 0.42f}, {x - 0.04f + 0.02f * i, -0.5f}, 0.012f, Hex(0x29b6f6, 0.8f));
  }
  c.Box({0.3f, 0.0f}, {0.025f, 0.14f}, 0.02f, kMetal);  // handle
}

void TowelRail(Canvas& c, const Look& k) {
  c.Line({-0.75f, 0.55f}, {0.75f, 0.55f}, 0.04f, kMetal);
  for (float x : {-0.75f, 0.75f}) c.Box({x, 0.55f}, {0.05f, 0.1f}, 0.03f, Shade(kMetal, -0.2f));
  c.Polygon({{-0.5f, 0.58f}, {0.3f, 0.58f}, {0.28f, -0.7f}, {-0.48f, -0.7f}}, k.main);
  for (float y : {-0.45f, -0.55f}) c.Line({-0.47f, y}, {0.28f, y}, 0.025f, k.accent);
  // A shorter, darker layer over the top of the towel, which reads as the end folded over the
  // rail.
  c.Polygon({{-0.5f, 0.58f}, {0.3f, 0.58f}, {0.28f, 0.35f}, {-0.48f, 0.35f}}, Shade(k.main, -0.15f));
  // A bottle on the shelf below.
  c.Box({0.55f, -0.5f}, {0.13f, 0.25f}, 0.06f, k.second);
  c.Box({0.55f, -0.18f}, {0.05f, 0.07f}, 0.02f, kWhite);
}

// ---------------------------------------------------------------- study

void Bookshelf(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.0f}, {0.72f, 0.88f}, 0.04f, k.second);
  const std::array<glm::vec4, 5> books = {Hex(0xe53935), Hex(0x1e88e5), Hex(0xfdd835), Hex(0x43a047),
                                          Hex(0x8e24aa)};
  for (int shelf = 0; shelf < 3; ++shelf) {
    // Shelf floors lie at -0.8, -0.24 and 0.32; books stand on this height and measure upward from
    // it.
    const float floorY = -0.8f + 0.56f * shelf;
    c.Box({0.0f, floorY + 0.24f}, {0.62f, 0.24f}, 0.01f, Shade(k.second, -0.35f));
    float x = -0.58f;
    // The row ends when x reaches 0.5, not after a fixed number of books, so each path through the
    // body must move x on.
    for (int b = 0; x < 0.5f; ++b) {
      // Half sizes, picked by remainders so that the books vary but stay the same on each draw.
      // Since 7 leaves remainder 1 when divided by 3, width and height vary together: half width
      // 0.07 goes with half height 0.16, and 0.13 with 0.26.
      const float w = 0.07f + 0.03f * ((b + shelf) % 3);
      const float h = 0.16f + 0.05f * ((b * 7 + shelf) % 3);
      if (b == 4 && shelf == 1) {  // one leaning book
        c.Polygon({{x, floorY}, {x + 0.1f, floorY}, {x + 0.28f, floorY + h}, {x + 0.18f, floorY + h + 0.02f}},
                  books[(b + shelf) % 5]);
        // Leaves room for the slant before going on, as the normal step below is skipped. On the
        // middle shelf this book starts at x = 0.3 and leans to 0.58; x then becomes 0.6 and ends
        // the row.
        x += 0.3f;
        continue;
      }
      // Box takes a centre and half sizes, so adding w and h puts the book's lower left corner at
      // (x, floorY).
      c.Box({x + w, floorY + h}, {w, h}, 0.01f,
            Turn(books[(b + shelf) % 5], static_cast<float>(shelf) * 10.0f));
      x += 2.0f * w + 0.02f;
    }
    // Comes after the books so the board's front edge covers their feet, and slightly overlaps the
    // back panel as well.
    c.Box({0.0f, floorY - 0.02f}, {0.66f, 0.03f}, 0.01f, k.main);
  }
}

void Desk(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.0f}, {0.9f, 0.07f}, 0.03f, k.main);  // top
  c.Box({0.52f, -0.45f}, {0.3f, 0.4f}, 0.03f, Shade(k.main, -0.1f));
  for (float y : {-0.25f, -0.6f}) {
    c.Line({0.27f, y + 0.15f}, {0.77f, y + 0.15f}, 0.015f, Shade(k.main, -0.35f));
    c.Box({0.52f, y}, {0.08f, 0.025f}, 0.02f, k.accent);
  }
  c.Box({-0.78f, -0.45f}, {0.06f, 0.4f}, 0.02f, Shade(k.main, -0.1f));
  // A laptop and a lamp on top.
  c.Polygon({{-0.55f, 0.08f}, {-0.05f, 0.08f}, {-0.1f, 0.48f}, {-0.5f, 0.48f}}, k.second);
  c.Polygon({{-0.5f, 0.13f}, {-0.1f, 0.13f}, {-0.14f, 0.43f}, {-0.46f, 0.43f}}, Hex(0x90caf9));
  c.Line({0.55f, 0.08f}, {0.4f, 0.45f}, 0.03f, kDark);
  c.Line({0.4f, 0.45f}, {0.62f, 0.62f}, 0.03f, kDark);
  c.Polygon({{0.52f, 0.62f}, {0.75f, 0.72f}, {0.78f, 0.5f}}, k.accent);
}

void Globe(Canvas& c, const Look& k) {
  c.Ellipse({0.0f, -0.8f}, {0.4f, 0.08f}, k.second);
  c.Line({0.0f, -0.75f}, {0.0f, -0.55f}, 0.05f, k.second);
  // The stand's ring has a radius of 0.7 against the sphere's 0.6, so a gap stays open between the
  // two.
  c.Ring({0.0f, 0.12f}, 0.7f, 0.04f, k.accent);
  c.Circle({0.0f, 0.12f}, 0.6f, Hex(0x42a5f5));
  c.Ellipse({-0.2f, 0.3f}, {0.22f, 0.18f}, k.main);
  c.Ellipse({0.25f, -0.1f}, {0.17f, 0.24f}, k.main);
  c.Ellipse({-0.25f, -0.2f}, {0.1f, 0.08f}, k.main);
}

// ---------------------------------------------------------------- living room

void Sofa(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.15f}, {0.72f, 0.35f}, 0.15f, Shade(k.main, -0.1f));                               // back
  c.Box({0.0f, -0.28f}, {0.75f, 0.2f}, 0.08f, k.main);                                             // seat
  for (float x : {-0.28f, 0.28f}) c.Box({x, -0.12f}, {0.3f, 0.09f}, 0.08f, Shade(k.main, 0.15f));  // cushions
  for (float x : {-0.8f, 0.8f}) c.Box({x, -0.15f}, {0.14f, 0.32f}, 0.12f, Shade(k.main, -0.2f));   // arms
  for (float x : {-0.7f, 0.7f}) c.Box({x, -0.6f}, {0.05f, 0.09f}, 0.02f, k.second);                // legs
  c.Box({0.45f, 0.12f}, {0.16f, 0.16f}, 0.08f, k.accent);  // a throw pillow
}

void PottedPlant(Canvas& c, const Look& k) {
  for (int i = 0; i < 7; ++i) {
    // Fans the leaves from 30 to 150 degrees, symmetrical about straight up at i = 3.
    const float a = glm::radians(30.0f + 20.0f * i);
    const V tip(std::cos(a) * 0.65f, -0.05f + std::sin(a) * 0.85f);
    // The stem stops at 0.6 of the tip and the leaf is centred at 0.85, so the leaf hides the
    // stem's end. For the upright leaf the stem ends at y = 0.43 and the leaf reaches down to
    // 0.39.
    c.Line({0.0f, -0.2f}, tip * 0.6f + V(0.0f, -0.05f), 0.02f, Shade(kLeaf, -0.3f));
    c.Ellipse(tip * 0.85f + V(0.0f, -0.05f), {0.16f, 0.24f}, i % 2 ? kLeaf : Shade(kLeaf, 0.2f));
  }
  // The pot follows the leaves because it has to hide the point at (0, -0.2) where the stems meet.
  c.Polygon({{-0.4f, -0.15f}, {0.4f, -0.15f}, {0.3f, -0.85f}, {-0.3f, -0.85f}}, k.main);
  c.Box({0.0f, -0.15f}, {0.45f, 0.07f}, 0.03f, Shade(k.main, -0.15f));
  c.Line({-0.35f, -0.45f}, {0.35f, -0.45f}, 0.03f, k.accent);
}

// ---------------------------------------------------------------- kitchen

void Counter(Canvas& c, const Look& k) {
  c.Box({0.0f, -0.35f}, {0.88f, 0.45f}, 0.03f, k.main);
  for (float x : {-0.44f, 0.44f}) {
    c.Box({x, -0.38f}, {0.38f, 0.36f}, 0.03f, Shade(k.main, 0.15f));
    // Puts each handle on the inner side of its door, at x = -0.16 and 0.16, as for a pair that
    // opens from the middle.
    c.Box({x + (x < 0 ? 0.28f : -0.28f), -0.2f}, {0.03f, 0.1f}, 0.02f, k.accent);
  }
  c.Box({0.0f, 0.12f}, {0.95f, 0.07f}, 0.02f, k.second);  // worktop
  c.Ellipse({0.35f, 0.17f}, {0.28f, 0.04f}, kMetal);      // sink
  c.Line({0.35f, 0.2f}, {0.35f, 0.45f}, 0.03f, kMetal);
  c.Line({0.35f, 0.45f}, {0.22f, 0.45f}, 0.03f, kMetal);
  // A pan on the hob.
  c.Ellipse({-0.45f, 0.26f}, {0.26f, 0.09f}, kDark);
  c.Line({-0.2f, 0.27f}, {0.05f, 0.32f}, 0.03f, kDark);
}

void WallCupboards(Canvas& c, const Look& k) {
  for (float x : {-0.45f, 0.45f}) {
    c.Box({x, 0.2f}, {0.4f, 0.55f}, 0.04f, k.main);
    for (float d : {-0.2f, 0.2f}) {
      c.Box({x + d, 0.2f}, {0.17f, 0.5f}, 0.03f, Shade(k.main, 0.15f));
      // A quarter of the door's offset places the handles 0.05 either side of the cupboard's
      // middle, where its two doors meet.
      c.Box({x + d * 0.25f, 0.0f}, {0.025f, 0.09f}, 0.02f, k.accent);
    }
  }
  c.Box({0.0f, 0.78f}, {0.92f, 0.05f}, 0.02f, Shade(k.main, -0.25f));
  c.Box({0.0f, -0.55f}, {0.92f, 0.06f}, 0.02f, k.second);       // the worktop below
  c.Box({-0.3f, -0.38f}, {0.1f, 0.12f}, 0.03f, Hex(0xef5350));  // a jar and a cup
  c.Box({0.25f, -0.42f}, {0.08f, 0.08f}, 0.03f, kWhite);
}

void Microwave(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.0f}, {0.88f, 0.55f}, 0.08f, k.main);
  c.Box({-0.2f, 0.0f}, {0.55f, 0.42f}, 0.05f, Hex(0x37474f));
  c.Box({-0.2f, 0.0f}, {0.45f, 0.32f}, 0.04f, Hex(0xffe082, 0.5f));
  c.Box({0.6f, 0.25f}, {0.16f, 0.1f}, 0.03f, Hex(0x263238));
  c.Circle({0.6f, -0.05f}, 0.1f, k.second);
  c.Circle({0.6f, -0.32f}, 0.1f, k.second);
  c.Line({0.6f, -0.05f}, {0.65f, 0.02f}, 0.02f, kDark);
  for (float x : {-0.7f, 0.7f}) c.Box({x, -0.6f}, {0.08f, 0.04f}, 0.02f, kDark);
}

// ---------------------------------------------------------------- dining room

void DiningTable(Canvas& c, const Look& k) {
  // The chairs are drawn before the table, so the table top covers the inner part of their seats.
  for (float side : {-1.0f, 1.0f}) {  // chairs
    c.Box({side * 0.72f, 0.1f}, {0.05f, 0.45f}, 0.03f, k.second);
    c.Box({side * 0.6f, -0.25f}, {0.17f, 0.05f}, 0.03f, k.second);
    c.Line({side * 0.48f, -0.3f}, {side * 0.48f, -0.75f}, 0.035f, Shade(k.second, -0.2f));
    c.Line({side * 0.72f, -0.3f}, {side * 0.72f, -0.75f}, 0.035f, Shade(k.second, -0.2f));
  }
  c.Box({0.0f, 0.02f}, {0.55f, 0.06f}, 0.03f, k.main);
  for (float x : {-0.42f, 0.42f}) c.Box({x, -0.38f}, {0.05f, 0.37f}, 0.02f, Shade(k.main, -0.2f));
  // A table cloth strip and a bowl of fruit.
  c.Box({0.0f, -0.06f}, {0.25f, 0.06f}, 0.02f, k.accent);
  c.Ellipse({0.0f, 0.13f}, {0.22f, 0.08f}, kWhite);
  c.Circle({-0.08f, 0.2f}, 0.07f, Hex(0xe53935));
  c.Circle({0.08f, 0.21f}, 0.07f, Hex(0xfb8c00));
}

void FlowerVase(Canvas& c, const Look& k) {
  const std::array<V, 5> heads = {V(-0.4f, 0.45f), V(-0.1f, 0.72f), V(0.25f, 0.62f), V(0.45f, 0.3f),
                                  V(0.05f, 0.35f)};
  for (size_t i = 0; i < heads.size(); ++i) {
    // The stems all start at one point inside the vase's neck, which is painted later and hides
    // where they join.
    c.Line({0.0f, -0.3f}, heads[i], 0.025f, Shade(kLeaf, -0.2f));
    // Turns the accent colour a further 40 for each flower, from 0 to 160, so one accent gives
    // five different blooms.
    const glm::vec4 petal = Turn(k.accent, static_cast<float>(i) * 40.0f);
    for (int p = 0; p < 5; ++p) {
      // Five petals 72 degrees apart make a full circle. They sit 0.09 from the middle with a
      // radius of 0.08, and the yellow heart drawn afterwards closes the small hole between them.
      const float a = glm::radians(72.0f * p);
      c.Circle(heads[i] + V(std::cos(a), std::sin(a)) * 0.09f, 0.08f, petal);
    }
    c.Circle(heads[i], 0.06f, Hex(0xffeb3b));
  }
  c.Fill([](V p) { return glm::length((p - V(0.0f, -0.55f)) / V(0.34f, 0.32f)) - 1.0f; }, {-0.34f, -0.87f},
         {0.34f, -0.23f}, k.main);
  c.Box({0.0f, -0.2f}, {0.14f, 0.12f}, 0.04f, k.main);
  c.Line({-0.3f, -0.55f}, {0.3f, -0.55f}, 0.03f, k.second);
}

// ---------------------------------------------------------------- outside

void Facade(Canvas& c, const Look& k) {
  // DrawRoom also uses this drawing, scaled down for the outdoor picture, where its base at y =
  // -0.8 has to land on the lawn.
  c.Box({0.0f, -0.3f}, {0.72f, 0.5f}, 0.02f, k.main);
  c.Polygon({{-0.88f, 0.18f}, {0.0f, 0.85f}, {0.88f, 0.18f}}, k.second);  // roof
  c.Box({0.5f, 0.6f}, {0.08f, 0.18f}, 0.01f, Shade(k.second, -0.2f));     // chimney
  c.Box({0.0f, -0.55f}, {0.16f, 0.25f}, 0.04f, k.accent);                 // door
  c.Circle({0.08f, -0.55f}, 0.025f, Hex(0xffd54f));
  for (float x : {-0.45f, 0.45f}) WindowPane(c, {x, -0.2f}, {0.16f, 0.16f});
  WindowPane(c, {0.0f, 0.33f}, {0.12f, 0.12f});
}

void Porch(Canvas& c, const Look& k) {
  c.Box({0.0f, 0.0f}, {0.7f, 0.55f}, 0.02f, Shade(k.main, 0.1f));                     // wall
  c.Box({0.0f, -0.1f}, {0.2f, 0.35f}, 0.04f, k.accent);                               // door
  c.Polygon({{-0.9f, 0.55f}, {0.9f, 0.55f}, {0.7f, 0.8f}, {-0.7f, 0.8f}}, k.second);  // canopy
  for (float x : {-0.7f, 0.7f}) c.Box({x, -0.05f}, {0.05f, 0.6f}, 0.02f, kWhite);     // posts
  // Each lower step is wider and darker than the one above: half widths 0.4, 0.52 and 0.64. The
  // 0.12 spacing equals the step height, so they meet without a gap.
  for (int i = 0; i < 3; ++i)
    c.Box({0.0f, -0.5f - 0.12f * i}, {0.4f + 0.12f * i, 0.06f}, 0.02f, Shade(kMetal, -0.1f * i));
  c.Circle({0.12f, -0.1f}, 0.025f, Hex(0xffd54f));
}

void Pool(Canvas& c, const Look& k) {
  // The paving is the same rounded shape as the water but 0.1 larger on each side, so an even
  // border remains once the water is painted over it.
  c.Fill([](V p) { return SdBox(p, V(0.88f, 0.52f), 0.35f); }, {-0.88f, -0.52f}, {0.88f, 0.52f}, k.second);
  c.Fill([](V p) { return SdBox(p, V(0.78f, 0.42f), 0.3f); }, {-0.78f, -0.42f}, {0.78f, 0.42f}, kWater);
  for (float y : {-0.15f, 0.15f}) {
    // Four ripples to a row, starting at x = -0.55, -0.25, 0.05 and 0.35. The lambda copies x and
    // y, so each ripple carries its own position.
    for (float x = -0.55f; x < 0.5f; x += 0.3f)
      c.Fill(
          [x, y](V p) {
            const V q = p - V(x + 0.12f, y);
            // A ring of radius 0.12 and half thickness 0.025, of which taking the larger value
            // with -q.y keeps the upper half. Straight above the centre the result is -0.025,
            // inside; straight below it is 0.12, outside.
            return std::max(std::abs(glm::length(q) - 0.12f) - 0.025f, -q.y);
          },
          {x - 0.05f, y - 0.05f}, {x + 0.3f, y + 0.2f}, Hex(0xffffff, 0.8f));
  }
  for (float x : {0.45f, 0.6f}) c.Line({x, 0.3f}, {x, 0.75f}, 0.03f, kMetal);  // ladder
  c.Fill(
      [](V p) {
        // The arch joining the two rails: its radius of 0.075 about x = 0.525 meets them at 0.45
        // and 0.6. Adding 1 below y = 0.75 pushes the lower half of the ring far outside the
        // shape, so it is not filled.
        return std::abs(glm::length(p - V(0.525f, 0.75f)) - 0.075f) - 0.03f + (p.y < 0.75f ? 1.0f : 0.0f);
      },
      {0.4f, 0.7f}, {0.65f, 0.9f}, kMetal);
  c.Line({0.45f, 0.5f}, {0.6f, 0.5f}, 0.025f, kMetal);
  c.Ring({-0.45f, -0.05f}, 0.14f, 0.06f, k.accent);  // a float ring
}

void Dumbbell(Canvas& c, const Look& k) {
  c.Line({-0.55f, 0.0f}, {0.55f, 0.0f}, 0.07f, kMetal);
  for (float side : {-1.0f, 1.0f}) {
    c.Box({side * 0.45f, 0.0f}, {0.09f, 0.42f}, 0.05f, k.main);
    c.Box({side * 0.66f, 0.0f}, {0.08f, 0.32f}, 0.05f, Shade(k.main, -0.15f));
    c.Box({side * 0.8f, 0.0f}, {0.05f, 0.08f}, 0.02f, kMetal);
  }
  c.Box({0.0f, -0.75f}, {0.7f, 0.06f}, 0.03f, k.second);  // the mat
}

void Garage(Canvas& c, const Look& k) {
  c.Box({0.0f, -0.15f}, {0.85f, 0.6f}, 0.02f, k.main);
  c.Polygon({{-0.95f, 0.42f}, {0.0f, 0.85f}, {0.95f, 0.42f}}, k.second);
  c.Box({0.0f, -0.3f}, {0.6f, 0.45f}, 0.02f, Shade(kMetal, 0.1f));
  // The slats run from y = 0.1 down to -0.6 in steps of 0.14, inside the door panel that ends at
  // -0.75.
  for (int i = 0; i < 6; ++i)
    c.Line({-0.58f, 0.1f - 0.14f * i}, {0.58f, 0.1f - 0.14f * i}, 0.018f, Shade(kMetal, -0.3f));
  c.Box({0.0f, -0.65f}, {0.12f, 0.03f}, 0.02f, k.accent);
  c.Circle({0.0f, 0.5f}, 0.09f, Hex(0xfff59d));
}

void Barbecue(Canvas& c, const Look& k) {
  for (int i = 0; i < 3; ++i) {
    const float x = -0.25f + 0.25f * i;
    c.Fill(
        [x](V p) {
          // A band of half width 0.025 around a sine curve that sways 0.05 to either side. The
          // sway and the band together need 0.075, which the 0.1 margin of the fill area covers.
          return std::abs(p.x - x - 0.05f * std::sin(p.y * 12.0f)) - 0.025f +
                 std::max(0.0f, std::abs(p.y - 0.65f) - 0.2f);
        },
        {x - 0.1f, 0.42f}, {x + 0.1f, 0.88f}, Hex(0xb0bec5, 0.8f));  // smoke
  }
  // The legs start at y = -0.2, inside the bowl, and are drawn before it so that their upper ends
  // stay hidden.
  for (float x : {-0.45f, 0.45f}) c.Line({x * 0.6f, -0.2f}, {x, -0.85f}, 0.035f, kDark);
  c.Line({0.0f, -0.2f}, {0.0f, -0.85f}, 0.035f, kDark);
  c.Fill(
      [](V p) {
        // The same cut ellipse as in Basin, flat at y = 0.05 and scaled by its smaller radius.
        return std::max(glm::length((p - V(0.0f, 0.05f)) / V(0.7f, 0.45f)) - 1.0f, p.y - 0.05f) * 0.45f;
      },
      {-0.7f, -0.4f}, {0.7f, 0.05f}, k.main);
  c.Line({-0.72f, 0.08f}, {0.72f, 0.08f}, 0.03f, kMetal);       // grill
  c.Box({-0.35f, 0.16f}, {0.2f, 0.06f}, 0.06f, Hex(0x8d3b2b));  // a sausage and a patty
  c.Ellipse({0.3f, 0.16f}, {0.2f, 0.07f}, Hex(0x6d3b22));
}

void GardenTree(Canvas& c, const Look& k) {
  c.Box({0.0f, -0.8f}, {0.95f, 0.1f}, 0.05f, Shade(kLeaf, 0.1f));  // lawn
  c.Box({-0.3f, -0.4f}, {0.08f, 0.35f}, 0.03f, Hex(0x795548));
  c.Circle({-0.3f, 0.15f}, 0.42f, k.main);
  c.Circle({-0.55f, 0.35f}, 0.25f, Shade(k.main, 0.12f));
  c.Circle({-0.05f, 0.42f}, 0.27f, Shade(k.main, -0.08f));
  for (V apple : {V(-0.4f, 0.2f), V(-0.1f, 0.05f), V(-0.2f, 0.45f)}) c.Circle(apple, 0.05f, Hex(0xe53935));
  for (int i = 0; i < 3; ++i) {  // flowers
    // The heads stand at x = 0.35, 0.55 and 0.75, the middle one 0.1 higher; the stems all end at
    // -0.75, within the lawn strip.
    const V head(0.35f + 0.2f * i, -0.45f + 0.1f * (i % 2));
    c.Line(head, {head.x, -0.75f}, 0.02f, Shade(kLeaf, -0.2f));
    for (int p = 0; p < 5; ++p) {
      const float a = glm::radians(72.0f * p);
      c.Circle(head + V(std::cos(a), std::sin(a)) * 0.07f, 0.06f, Turn(k.accent, 50.0f * i));
    }
    c.Circle(head, 0.04f, Hex(0xffeb3b));
  }
}

// ---------------------------------------------------------------- looks

struct Entry {
  // Called with the canvas and the entry's own look; the same function may appear in many entries.
  Drawing draw;
  // Lists the main, second and accent colours in that order. What each one paints is up to the
  // drawing: second is mortar for Bricks but the roof for Facade.
  Look look;
};

// Built once on the first call and then shared, so references into it stay valid. The transparent
// comparison lets a string_view be looked up without making a string. Names must match exactly,
// odd spellings and capitals included: tidying a key here makes ForElement return an empty result
// for the old name. A key entered twice keeps just one of its entries, without an error.
const std::map<std::string, Entry, std::less<>>& Table() {
  const Look brick = {Hex(0xc8694a), Hex(0xe8dcc8), Hex(0xffffff)};  // bricks and mortar
  const Look wood = {Hex(0xc69060), Hex(0x8d5a3b), Hex(0xf0d9b5)};
  const Look tile = {Hex(0xd7dee5), Hex(0x9aa7b3), Hex(0xffffff)};
  static const std::map<std::string, Entry, std::less<>> table = {
      // Bedroom
      {"BedRoom_Wall", {Bricks, brick}},
      {"BedRoom_Flooring", {Planks, wood}},
      {"BedRoom_Bed", {Bed, {Hex(0x5c8ddb), Hex(0x9c6b43), Hex(0xffffff)}}},
      {"BedRoom_Furniture", {Dresser, {Hex(0xb07a4f), Hex(0x7b4e2e), Hex(0xf2c14e)}}},
      {"BedRoom_Accessories", {TableLamp, {Hex(0xf6c36b), Hex(0x8d6e63), Hex(0xffffff)}}},
      {"BedRoom_Electronics", {Television, {Hex(0x546e7a), Hex(0x37474f), Hex(0xffffff)}}},
      {"BedRoom_Curtains", {Curtains, {Hex(0xd9677a), Hex(0xffffff), Hex(0xf2c14e)}}},
      {"BedRoom_Paint", {PaintBucket, {Hex(0x7e9fd8), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Bathroom
      {"Bathroom_WALL", {WallTiles, {Hex(0x7fc7d9), Hex(0xe7f3f6), Hex(0xffffff)}}},
      {"Bathroom_FLOORING", {FloorTiles, tile}},
      {"Bathroom_BASIN", {Basin, {Hex(0xf4f6f8), Hex(0xb8c0c8), Hex(0xe53935)}}},
      {"Bathroom_WASTE_CABINET", {PedalBin, {Hex(0x90a4ae), Hex(0x607d8b), Hex(0x37474f)}}},
      {"Bathroom_BATHTUB", {Bathtub, {Hex(0xf4f6f8), Hex(0xb8c0c8), Hex(0xd4af37)}}},
      {"Bathroom_WORDROBE", {BathWardrobe, {Hex(0xe9e4da), Hex(0xb8c0c8), Hex(0x8d6e63)}}},
      {"Bathroom_SHOWER_CUBICAL", {Shower, {Hex(0xb8c0c8), Hex(0xeceff1), Hex(0x29b6f6)}}},
      {"Bathroom_ACCESSORIES", {TowelRail, {Hex(0x4db6ac), Hex(0xf48fb1), Hex(0xffffff)}}},
      {"Bathroom_PAINT", {PaintBucket, {Hex(0x80cbc4), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Study
      {"Study_Room_WALL", {Bricks, {Hex(0xa1887f), Hex(0xd7ccc8), Hex(0xffffff)}}},
      {"Study_Room_FLOORING", {Planks, {Hex(0x9c6b43), Hex(0x6d4c41), Hex(0xf0d9b5)}}},
      {"Study_Room_BOOK_SELVES", {Bookshelf, {Hex(0x6d4c41), Hex(0x8d6e63), Hex(0xffffff)}}},
      {"Study_Room_FURNITURE", {Desk, {Hex(0xa1724e), Hex(0x607d8b), Hex(0xffca28)}}},
      {"Study_Room_ACCESSORIES", {Globe, {Hex(0x8bc34a), Hex(0x6d4c41), Hex(0xd4af37)}}},
      {"Study_Room_CURTAINS", {Curtains, {Hex(0x3f6e4e), Hex(0xffffff), Hex(0xd4af37)}}},
      {"Study_Room_PAINT", {PaintBucket, {Hex(0x8d9e6b), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Living room
      {"LivingRoom_WALL", {Bricks, {Hex(0xd08b5b), Hex(0xefe3d0), Hex(0xffffff)}}},
      {"LivingRoom_FLOORING", {Planks, {Hex(0xd4a373), Hex(0x8d5a3b), Hex(0xf0d9b5)}}},
      {"LivingRoom_FURNITURE", {Sofa, {Hex(0xe07a5f), Hex(0x5d4037), Hex(0xf2cc8f)}}},
      {"LivingRoom_ACCESSORIES", {PottedPlant, {Hex(0xd9825b), Hex(0x8d5a3b), Hex(0xf3efe6)}}},
      {"LivingRoom_CURTAINS", {Curtains, {Hex(0xe6b34a), Hex(0xffffff), Hex(0x8d5a3b)}}},
      {"LivingRoom_PAINT", {PaintBucket, {Hex(0xe9a07a), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Kitchen
      {"Kitchen_WALL", {WallTiles, {Hex(0xf3d36b), Hex(0xfaf3dc), Hex(0xffffff)}}},
      {"Kitchen_FLOORING", {FloorTiles, {Hex(0xb0b8a8), Hex(0x7d8a6f), Hex(0xffffff)}}},
      {"Kitchen_PLATFORM", {Counter, {Hex(0x81a98c), Hex(0xe0e0e0), Hex(0x455a64)}}},
      {"Kitchen_FURNITURE", {WallCupboards, {Hex(0xe9d9b6), Hex(0x9e9e9e), Hex(0x6d4c41)}}},
      {"Kitchen_ACCESSORIES", {Microwave, {Hex(0xeceff1), Hex(0x90a4ae), Hex(0xffffff)}}},
      {"Kitchen_CURTAINS", {Curtains, {Hex(0xef9a9a), Hex(0xffffff), Hex(0xffffff)}}},
      {"Kitchen_PAINT", {PaintBucket, {Hex(0xf0c75e), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Dining room
      {"DiningRoom_WALL", {Bricks, {Hex(0xb5654b), Hex(0xeadfcf), Hex(0xffffff)}}},
      {"DiningRoom_FLOORING", {Planks, {Hex(0xb98b5e), Hex(0x7b5436), Hex(0xf0d9b5)}}},
      {"DiningRoom_FURNITURE", {DiningTable, {Hex(0x9c6b43), Hex(0xc69060), Hex(0xe57373)}}},
      {"DiningRoom_ACCESSORIES", {FlowerVase, {Hex(0x5c6bc0), Hex(0xffffff), Hex(0xec407a)}}},
      {"DiningRoom_CURTAINS", {Curtains, {Hex(0x8e5a9e), Hex(0xffffff), Hex(0xf2c14e)}}},
      {"DiningRoom_PAINT", {PaintBucket, {Hex(0xc38d9e), Hex(0xffffff), Hex(0xf3efe6)}}},
      // Outside
      {"Exterior_Wall", {Facade, {Hex(0xf3e2c4), Hex(0xc0504d), Hex(0x8d5a3b)}}},
      {"Exterior_Porch", {Porch, {Hex(0xe8d3b0), Hex(0x8d5a3b), Hex(0x5d8c4e)}}},
      {"Exterior_Pool", {Pool, {Hex(0x4fc3f7), Hex(0xe0d6c2), Hex(0xff7043)}}},
      {"Exterior_Gym", {Dumbbell, {Hex(0x455a64), Hex(0x26a69a), Hex(0xffffff)}}},
      {"Exterior_Garage", {Garage, {Hex(0xe0cfb1), Hex(0x795548), Hex(0x455a64)}}},
      {"Exterior_Barbecue", {Barbecue, {Hex(0x37474f), Hex(0x607d8b), Hex(0xffffff)}}},
      {"Exterior_Garden", {GardenTree, {Hex(0x43a047), Hex(0x795548), Hex(0xec407a)}}},
  };
  return table;
}

// The wall, floor and signature piece of each room picture.
struct RoomArt {
  // These three are keys of Table. From the wall and floor entries DrawRoom uses only the main
  // colour, so the bricks, tiles or bucket they name are not drawn.
  const char* wall;
  const char* floor;
  // This one is drawn in full, so it must exist in Table; otherwise DrawRoom would call an empty
  // drawing.
  const char* piece;
};

// Room names are spelled differently from the element prefixes, such as BathRoom beside
// Bathroom_WALL, so one cannot be derived from the other and the pairs are written out. Exterior
// has no entry because DrawRoom handles it before looking here.
const std::map<std::string, RoomArt, std::less<>>& Rooms() {
  static const std::map<std::string, RoomArt, std::less<>> rooms = {
      {"BedRoom", {"BedRoom_Paint", "BedRoom_Flooring", "BedRoom_Bed"}},
      {"BathRoom", {"Bathroom_WALL", "Bathroom_FLOORING", "Bathroom_BATHTUB"}},
      {"StudyRoom", {"Study_Room_PAINT", "Study_Room_FLOORING", "Study_Room_BOOK_SELVES"}},
      {"LivingRoom", {"LivingRoom_PAINT", "LivingRoom_FLOORING", "LivingRoom_FURNITURE"}},
      {"Kitchen", {"Kitchen_WALL", "Kitchen_FLOORING", "Kitchen_PLATFORM"}},
      {"DiningRoom", {"DiningRoom_PAINT", "DiningRoom_FLOORING", "DiningRoom_FURNITURE"}},
  };
  return rooms;
}

}  // namespace

// An unknown name gives a default ObjectArt instead of an error, so callers should check for that
// before drawing. A known one gets copies of the table's drawing and look.
ObjectArt ForElement(std::string_view elementID) {
  const auto& table = Table();
  auto it = table.find(elementID);
  if (it == table.end()) return {};
  return {it->second.draw, it->second.look};
}

// Returns false for an unknown room before anything has been painted, so the canvas is left as it
// was.
bool DrawRoom(Canvas& c, std::string_view roomID) {
  if (roomID == "Exterior") {
    c.Box({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, Hex(0xaee3f5));   // sky
    c.Box({0.0f, -0.8f}, {1.0f, 0.2f}, 0.0f, Hex(0x7cc06a));  // lawn
    c.Circle({0.7f, 0.7f}, 0.15f, Hex(0xffe082));             // sun
    // Moves and shrinks the house's own square into the scene. Its base at -0.8 becomes -0.8 *
    // 0.75 - 0.05 = -0.65, just below the lawn's top edge at -0.6, so the house stands on the
    // grass.
    c.Push({-0.15f, -0.05f}, 0.75f);
    Facade(c, ForElement("Exterior_Wall").look);
    // Each Push needs its Pop before the next object; without this one the tree would be placed
    // and scaled relative to the house.
    c.Pop();
    c.Push({0.72f, -0.45f}, 0.4f);
    GardenTree(c, ForElement("Exterior_Garden").look);
    c.Pop();
    return true;
  }
  const auto& rooms = Rooms();
  auto it = rooms.find(roomID);
  if (it == rooms.end()) return false;
  const ObjectArt wall = ForElement(it->second.wall);
  const ObjectArt floor = ForElement(it->second.floor);
  const ObjectArt piece = ForElement(it->second.piece);
  // Reaches down to y = -0.6, further than needed; the floor painted next covers it from -0.3
  // down, so no gap can show between them.
  c.Box({0.0f, 0.2f}, {1.0f, 0.8f}, 0.0f, Shade(wall.look.main, 0.35f));  // back wall
  c.Polygon({{-1.0f, -0.3f}, {1.0f, -0.3f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}, floor.look.main);
  for (int i = 0; i < 7; ++i) {
    const float x = -1.0f + 2.0f * (static_cast<float>(i) + 0.5f) / 7.0f;
    // Fans the boards out towards the viewer: 0.8 of x at the back and 1.3 of x at the front. The
    // middle line at x = 0 stays upright, while the outermost go from about 0.69 to 1.11, past the
    // picture's edge.
    c.Line({x * 0.8f, -0.3f}, {x * 1.3f, -1.0f}, 0.012f, Shade(floor.look.main, -0.25f));
  }
  // Straddles the line y = -0.3, hiding the seam between wall and floor and the upper ends of the
  // board lines.
  c.Box({0.0f, -0.3f}, {1.0f, 0.03f}, 0.0f, Shade(wall.look.main, -0.2f));  // skirting
  WindowPane(c, {0.55f, 0.45f}, {0.25f, 0.25f});
  // The piece comes last, so it stands in front of the window, wall and floor. At 0.6 its square
  // covers x from -0.7 to 0.5 and y from -0.95 to 0.25, low enough to rest on the floor.
  c.Push({-0.1f, -0.35f}, 0.6f);
  piece.draw(c, piece.look);
  c.Pop();
  return true;
}

}  // namespace GameArt
