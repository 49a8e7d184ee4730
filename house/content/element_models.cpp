/*
 * Builds the visible geometry of the house's elements out of simple boxes, cylinders, spheres and
 * turned profiles. ElementModel is the way in: it picks the builder for an element id, which
 * returns one or more named pieces, and then mirrors furniture for rooms that are turned. Walls,
 * paint, curtains and the facade take their openings from HouseLayout, so that holes, frames and
 * doors agree with one another. Room elements are laid out around the room's centre with the back
 * at positive z, while exterior elements use the home's own space. Many accessories repeat the
 * positions and heights of the furniture under them, so the two must be changed together.
 */
#include "house/content/element_models.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

using HouseLayout::kFrontWallHeight;
using HouseLayout::kInner;
using HouseLayout::kRoomHalf;
using HouseLayout::kWallHeight;
using HouseLayout::kWallThickness;
using HouseLayout::Opening;
using HouseLayout::RoomStyle;
using HouseLayout::Side;
using Axis = DissolveShaderBase::Axis;
using V = glm::vec3;

namespace {

constexpr float H = kRoomHalf;
constexpr float I = kInner;
constexpr float WH = kWallHeight;
constexpr float WT = kWallThickness;
// The top of the finished floor.
constexpr float F = 0.09f;

const glm::vec4 kWhite = Rgb(245, 245, 240);
const glm::vec4 kDark = Rgb(40, 40, 46);
const glm::vec4 kSteel = Rgb(160, 165, 170);
const glm::vec4 kGlass = Rgb(160, 205, 230);
const glm::vec4 kFrame = Rgb(250, 250, 246);
const glm::vec4 kLeaf = Rgb(70, 140, 70);
const glm::vec4 kLeafLight = Rgb(100, 170, 80);
const glm::vec4 kPot = Rgb(180, 100, 70);
const glm::vec4 kDoor = Rgb(150, 100, 62);

// The name and shape are taken by value and moved in, so a caller's shape stays usable when it is
// passed as a variable. A caller that wants another scale has to spell out the axis too, even when
// it is the default Y.
PieceModel Piece(std::string name, Shape shape, Axis axis = Axis::Y, float scale = -1.0f) {
  PieceModel p;
  p.name = std::move(name);
  p.shape = std::move(shape);
  p.axis = axis;
  p.scale = scale;
  return p;
}

// ---------------------------------------------------------------- walls and their openings

// A point `along` the wall, `y` up and `into` the room from the wall's plane.
V OnWall(Side side, float plane, float along, float y, float into) {
  // Back and Right lie on the positive side of the room, so going into the room subtracts from the
  // plane; Front and Left add. Along means x for Back and Front and z for the two side walls,
  // whichever way the wall faces.
  switch (side) {
    case Side::Back:
      return {along, y, plane - into};
    case Side::Front:
      return {along, y, plane + into};
    case Side::Left:
      return {plane + into, y, along};
    case Side::Right:
      return {plane - into, y, along};
  }
  return {};
}

V SizeOnWall(Side side, float along, float height, float depth) {
  // Goes with OnWall: a box sized here and placed there keeps its length along the wall and its
  // depth through it on all four sides.
  return side == Side::Back || side == Side::Front ? V(along, height, depth) : V(depth, height, along);
}

// Four legs under a top whose underside is at `height`, inset from the footprint's corners.
Shape& Legs(Shape& s, const V& centre, float width, float depth, float height, const glm::vec4& color) {
  // The height is measured from zero, not from the floor. The legs start at F, so a height of 0.44
  // gives legs of 0.35. The y of centre is not used, which is why callers can pass 0 for it.
  const float x = width * 0.5f - 0.05f, z = depth * 0.5f - 0.05f;
  for (float sx : {-x, x})
    for (float sz : {-z, z})
      s.Box({0.05f, height - F, 0.05f}, {centre.x + sx, F + (height - F) * 0.5f, centre.z + sz}, color);
  return s;
}

// A chair whose back is on the -facing side: facing +x when `facingX` is 1.
Shape& Chair(Shape& s, const V& at, float facingX, const glm::vec4& wood, const glm::vec4& seat) {
  // The seat is 0.06 thick around 0.47, so its underside is at 0.44, the height given to Legs
  // below. The y of the position is ignored; the chair's heights are fixed for a floor at F.
  s.Box({0.42f, 0.06f, 0.42f}, {at.x, 0.47f, at.z}, seat);
  s.Box({0.04f, 0.5f, 0.42f}, {at.x - facingX * 0.2f, 0.74f, at.z}, wood);
  s.Box({0.05f, 0.04f, 0.3f}, {at.x - facingX * 0.2f, 0.85f, at.z}, seat);
  return Legs(s, at, 0.42f, 0.42f, 0.44f, wood);
}

// Here the y of the position does count: it is the foot of the pot, so a caller passes the floor
// or the top of a piece of furniture. The size is a factor and not the height: the highest leaves
// end at 0.86 times it, which makes a plant of size 1.2 about 1.03 tall.
Shape& Plant(Shape& s, const V& at, float size) {
  s.Revolved({{0.1f * size, 0.0f}, {0.16f * size, 0.3f * size}, {0.17f * size, 0.32f * size}}, at, kPot);
  s.Disc(0.15f * size, at + V(0, 0.29f * size, 0), Rgb(90, 60, 40));
  s.Sphere(0.22f * size, at + V(0, 0.5f * size, 0), kLeaf);
  s.Sphere(0.16f * size, at + V(0.12f * size, 0.68f * size, 0.05f * size), kLeafLight);
  s.Sphere(0.14f * size, at + V(-0.1f * size, 0.72f * size, -0.06f * size), kLeaf);
  return s;
}

// A book row standing on a surface at height `y`, from `x0` to `x1` at depth `z`.
Shape& Books(Shape& s, float x0, float x1, float y, float z, int seed) {
  const glm::vec4 colors[] = {Rgb(170, 50, 50),  Rgb(50, 90, 160),  Rgb(60, 130, 70),
                              Rgb(200, 170, 60), Rgb(120, 70, 140), Rgb(230, 230, 220)};
  float x = x0;
  // Sizes and colours come from the counter and the seed, so a row looks the same each time it is
  // built. With seed 0 the widths run 0.05, 0.07, 0.09 and then repeat, with heights 0.24, 0.27
  // and 0.30. A new book is begun only while more than 0.06 of the row is left.
  for (int k = 0; x < x1 - 0.06f; ++k) {
    const float w = 0.05f + 0.02f * static_cast<float>((k + seed) % 3);
    const float h = 0.24f + 0.03f * static_cast<float>((k * 7 + seed) % 3);
    // The box is 0.006 narrower than the step to the next book, which leaves a thin gap between
    // neighbours.
    s.Box({w - 0.006f, h, 0.24f}, {x + w / 2, y + h / 2, z}, colors[(k + seed * 2) % 6]);
    x += w;
  }
  return s;
}

}  // namespace

namespace HouseWalls {

// Builds a wall as plain boxes around its openings, since no shape is cut. Openings of other sides
// are skipped, so a room's full list can be passed. Bottom and height are both y positions: height
// is where the wall ends, not how tall it is. The openings of one side must not overlap, because
// the sweep below goes on from the end of the last one.
void Add(Shape& s, Side side, const std::vector<Opening>& openings, float plane, float thickness,
         float bottom, float height, float halfLength, float grow, const glm::vec4& color) {
  std::vector<Opening> holes;
  // Taken by copy, so growing the hole leaves the caller's openings as they were.
  for (Opening o : openings) {
    if (o.side != side) continue;
    o.from -= grow;
    o.to += grow;
    // A door's hole starts at the foot of the wall whatever its own bottom says, so no strip is
    // left across the doorway. A window's hole grows downwards like its other edges.
    o.bottom = o.door ? bottom : o.bottom - grow;
    o.top += grow;
    holes.push_back(o);
  }
  std::sort(holes.begin(), holes.end(), [](const Opening& a, const Opening& b) { return a.from < b.from; });
  const auto box = [&](float a, float b, float y0, float y1) {
    a = std::max(a, -halfLength);
    b = std::min(b, halfLength);
    y0 = std::max(y0, bottom);
    y1 = std::min(y1, height);
    // Drops pieces that clamping has made empty or inverted, such as the strip under a door or the
    // part above an opening that reaches over the top of a low wall.
    if (b - a < 1e-3f || y1 - y0 < 1e-3f) return;
    s.Box(SizeOnWall(side, b - a, y1 - y0, thickness),
          OnWall(side, plane, (a + b) * 0.5f, (y0 + y1) * 0.5f, 0.0f), color);
  };
  float at = -halfLength;
  // Each opening adds the full-height wall before it, the strip below and the strip above. For a
  // wall from -2 to 2 and 2 high with a window from -0.5 to 0.5 between 0.9 and 1.6, that gives -2
  // to -0.5 in full, 0 to 0.9 below and 1.6 to 2 above. The last call after the loop adds 0.5 to
  // 2.
  for (const Opening& o : holes) {
    box(at, o.from, bottom, height);
    box(o.from, o.to, bottom, o.bottom);
    box(o.from, o.to, o.top, height);
    at = o.to;
  }
  box(at, halfLength, bottom, height);
}

void Fittings(Shape& s, const Opening& o, float plane, float depth) {
  const float w = o.to - o.from, mid = (o.from + o.to) * 0.5f, h = o.top - o.bottom;
  // The frame is 0.02 deeper than the wall and centred in it, so it stands out 0.01 on both faces
  // and does not share a surface with them.
  const float bar = 0.05f, d = depth + 0.02f;
  const Side side = o.side;
  // The frame round the hole.
  s.Box(SizeOnWall(side, bar, h, d), OnWall(side, plane, o.from + bar / 2, o.bottom + h / 2, 0.0f), kFrame);
  s.Box(SizeOnWall(side, bar, h, d), OnWall(side, plane, o.to - bar / 2, o.bottom + h / 2, 0.0f), kFrame);
  s.Box(SizeOnWall(side, w, bar, d), OnWall(side, plane, mid, o.top - bar / 2, 0.0f), kFrame);
  // A door gets just its two jambs and the head. The lower rail, the crossbars, the glass and the
  // sill that follow are for windows.
  if (o.door) return;
  s.Box(SizeOnWall(side, w, bar, d), OnWall(side, plane, mid, o.bottom + bar / 2, 0.0f), kFrame);
  s.Box(SizeOnWall(side, bar * 0.6f, h, 0.04f), OnWall(side, plane, mid, o.bottom + h / 2, 0.0f), kFrame);
  s.Box(SizeOnWall(side, w, bar * 0.6f, 0.04f), OnWall(side, plane, mid, o.bottom + h * 0.55f, 0.0f), kFrame);
  s.Box(SizeOnWall(side, w - bar, h - bar, 0.02f), OnWall(side, plane, mid, o.bottom + h / 2, 0.0f), kGlass);
  // The sill, standing out into the room.
  s.Box(SizeOnWall(side, w + 0.12f, 0.04f, 0.12f),
        OnWall(side, plane, mid, o.bottom - 0.02f, depth * 0.5f + 0.04f), kFrame);
}

}  // namespace HouseWalls

namespace {

using HouseWalls::Add;
using HouseWalls::Fittings;

// The plane of a wall's middle, in room space.
float WallPlane(Side side) {
  // The plane is half a thickness inside H, so a wall of thickness WT centred on it ends exactly
  // at H. Callers then reach the inner face by going WT / 2 into the room.
  switch (side) {
    case Side::Back:
    case Side::Right:
      return H - WT / 2;
    case Side::Front:
    case Side::Left:
      return -H + WT / 2;
  }
  return 0.0f;
}

// ---------------------------------------------------------------- shared interior elements

std::vector<PieceModel> Walls(const RoomStyle& st) {
  // The walls, the paint and the fittings ask for the same openings of the same room, which keeps
  // their holes in line without passing anything between the builders.
  const std::vector<Opening> openings = HouseLayout::OpeningsOf(st.room);
  std::vector<PieceModel> pieces;
  for (Side side : {Side::Back, Side::Left, Side::Right}) {
    Shape s;
    const float plane = WallPlane(side);
    Add(s, side, openings, plane, WT, 0.0f, WH, H, 0.0f, st.wall);
    // A cap along the top and a skirting board along the foot, broken where a door is.
    s.Box(SizeOnWall(side, 2 * H, 0.04f, WT + 0.03f), OnWall(side, plane, 0.0f, WH + 0.02f, 0.0f),
          st.skirting);
    std::vector<Opening> doors;
    for (const Opening& o : openings)
      if (o.side == side && o.door) doors.push_back(o);
    // The skirting is a second, very low wall, 0.02 thick, whose plane is moved just past the
    // inner face. The sign differs for Left because the room lies on its positive side. Passing
    // the doors alone breaks the board at doorways and lets it run on unbroken under windows.
    Add(s, side, doors, plane - (side == Side::Left ? -1.0f : 1.0f) * (WT / 2 + 0.01f), 0.02f, 0.0f, F + 0.1f,
        I, 0.0f, st.skirting);
    for (const Opening& o : openings) {
      if (o.side != side) continue;
      Fittings(s, o, plane, WT);
      if (o.door && side == Side::Right) {
        // The door leaf, hung at the back jamb and standing open into the room, towards the front.
        const float width = o.to - o.from - 0.1f, height = o.top - 0.06f;
        const V hinge(plane - WT / 2, 0.0f, o.to - 0.05f);
        // The direction of the open leaf, 70 degrees from the closed one, which would point
        // straight to the front. It comes to about (-0.94, 0, -0.34). The box is long in z, and
        // its turn of -110 degrees brings that length onto the same direction, so the two angles
        // must be changed together.
        const V along(-std::sin(glm::radians(70.0f)), 0.0f, -std::cos(glm::radians(70.0f)));
        s.Box({0.04f, height, width}, hinge + along * (width / 2) + V(0, height / 2 + 0.01f, 0), kDoor,
              {0.0f, -110.0f, 0.0f});
        s.Sphere(0.035f, hinge + along * (width - 0.08f) + V(0.0f, 0.95f, 0.0f), Rgb(220, 190, 90));
      }
    }
    // Indexed by the number behind Side, so the names have to stay in the order of that enum. The
    // loop does not visit Front, whose piece is made separately below.
    const char* names[] = {"BackWall", "FrontWall", "LeftWall", "RightWall"};
    pieces.push_back(Piece(names[static_cast<int>(side)], s));
  }
  // The front wall stays low so that both cameras see into the room.
  Shape front;
  front.Box({2 * H, kFrontWallHeight, WT}, {0, kFrontWallHeight / 2, -H + WT / 2}, st.wall)
      .Box({2 * H + 0.02f, 0.04f, WT + 0.04f}, {0, kFrontWallHeight + 0.02f, -H + WT / 2}, st.skirting);
  pieces.push_back(Piece("FrontWall", front));
  return pieces;
}

std::vector<PieceModel> Floor(const RoomStyle& st) {
  std::vector<PieceModel> pieces;
  // The floor comes as two pieces, left and right of x = 0, which can then appear separately.
  // Planks and tiles are both 0.05 thick around 0.065, so their tops lie at 0.09, the level F on
  // which the furniture stands.
  for (int half = 0; half < 2; ++half) {
    Shape s;
    const float x0 = half == 0 ? -I : 0.0f;
    if (st.floor == HouseLayout::FloorKind::Planks) {
      const float w = I / 6.0f;
      for (int k = 0; k < 6; ++k) {
        // Staggered plank ends.
        const float split = -I + (0.6f + 0.45f * static_cast<float>((k * 5 + half * 3) % 6));
        const glm::vec4 c = (k + half) % 2 ? st.floorB : st.floorA;
        const float x = x0 + w * (static_cast<float>(k) + 0.5f);
        // Two boards make up one plank, in front of the cut and behind it. The small amounts taken
        // off the width and length leave the joints visible, and the rear board is made slightly
        // paler.
        s.Box({w - 0.012f, 0.05f, split + I - 0.008f}, {x, 0.065f, (-I + split) / 2}, c);
        s.Box({w - 0.012f, 0.05f, I - split - 0.008f}, {x, 0.065f, (split + I) / 2},
              glm::mix(c, kWhite, 0.06f));
      }
    } else {
      // Both sizes come to a quarter of I, so the tiles are square, four by eight in each half.
      // The half adds an even number to the colour test, so the chequered pattern goes on across
      // the middle.
      const float w = I / 4.0f, d = 2 * I / 8.0f;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
          s.Box({w - 0.012f, 0.05f, d - 0.012f}, {x0 + w * (i + 0.5f), 0.065f, -I + d * (j + 0.5f)},
                (i + j + half * 4) % 2 ? st.floorB : st.floorA);
    }
    pieces.push_back(Piece(half == 0 ? "FloorLeft" : "FloorRight", s, Axis::Z, -1.0f));
  }
  return pieces;
}

std::vector<PieceModel> Paint(const RoomStyle& st) {
  // White: the chosen version's colour is the paint. A thin layer on the inner faces, with the openings.
  const std::vector<Opening> openings = HouseLayout::OpeningsOf(st.room);
  Shape s;
  // The layer is 0.02 thick and its centre is 0.011 inside I, so it ends 0.001 short of that
  // plane. It begins at F + 0.1, where the skirting stops, and is shortened to I - 0.03 so that
  // the layers of two walls do not cross in the corner. The front wall gets no paint.
  Add(s, Side::Back, openings, I - 0.011f, 0.02f, F + 0.1f, WH - 0.02f, I - 0.03f, 0.0f, glm::vec4(1.0f));
  Add(s, Side::Left, openings, -I + 0.011f, 0.02f, F + 0.1f, WH - 0.02f, I - 0.03f, 0.0f, glm::vec4(1.0f));
  Add(s, Side::Right, openings, I - 0.011f, 0.02f, F + 0.1f, WH - 0.02f, I - 0.03f, 0.0f, glm::vec4(1.0f));
  PieceModel p = Piece("PaintLayer", s, Axis::Y, 1.0f);
  p.paint = true;
  return {p};
}

std::vector<PieceModel> Curtains(const RoomStyle& st) {
  // Either side of the back window; they drop from the rod.
  const Opening w = HouseLayout::BackWindowOf(st.room);
  const float z = I - 0.13f;
  Shape left, right;
  // The rod is turned to lie along x and is 0.8 longer than the window is wide, so its ends fall
  // where the two knobs are set, 0.4 beyond either side. It belongs to the left piece, and the
  // right one holds cloth alone.
  left.Cylinder(0.02f, w.to - w.from + 0.8f, {(w.from + w.to) / 2, w.top + 0.12f, z}, st.wood, {0, 0, 90}, 8);
  for (float x : {w.from - 0.4f, w.to + 0.4f}) left.Sphere(0.04f, {x, w.top + 0.12f, z}, st.wood);
  const float top = w.top + 0.1f, bottom = w.bottom - 0.25f, h = top - bottom;
  // Four upright cylinders stand for the folds. They are 0.1 wide but just 0.075 apart, so they
  // run into one another and leave no gaps, and every second one is set 0.02 back to give a wavy
  // front. The right curtain uses the same offsets from the other side.
  for (int k = 0; k < 4; ++k) {
    const float fold = 0.075f * static_cast<float>(k);
    left.Cylinder(0.05f, h, {w.from - 0.3f + fold, bottom + h / 2, z + (k % 2) * 0.02f}, st.curtain, {}, 10);
    right.Cylinder(0.05f, h, {w.to + 0.3f - fold, bottom + h / 2, z + (k % 2) * 0.02f}, st.curtain, {}, 10);
  }
  // Tie-backs.
  left.Box({0.3f, 0.04f, 0.1f}, {w.from - 0.19f, bottom + h * 0.4f, z}, glm::mix(st.curtain, kWhite, 0.5f));
  right.Box({0.3f, 0.04f, 0.1f}, {w.to + 0.19f, bottom + h * 0.4f, z}, glm::mix(st.curtain, kWhite, 0.5f));
  return {Piece("CurtainLeft", left, Axis::Y, 1.0f), Piece("CurtainRight", right, Axis::Y, 1.0f)};
}

// ---------------------------------------------------------------- bedroom

std::vector<PieceModel> Bed(const RoomStyle& st) {
  // Against the back wall: the frame with its mattress and duvet, then the headboard with the pillows.
  const float x = 0.2f, z0 = -0.25f, z1 = 1.8f, w = 1.5f, zc = (z0 + z1) / 2, len = z1 - z0;
  // The heights stack up from the floor: the feet end at F + 0.14, where the frame begins; the
  // mattress ends at F + 0.52 and the duvet starts 0.005 lower, so that no gap shows. The duvet
  // covers 62 percent of the length from the foot end, which leaves the pillows at z1 clear.
  Shape frame, head;
  for (float sx : {-w / 2 + 0.06f, w / 2 - 0.06f})
    for (float sz : {z0 + 0.06f, z1 - 0.06f})
      frame.Box({0.08f, 0.14f, 0.08f}, {x + sx, F + 0.07f, sz}, st.wood);
  frame.Box({w, 0.18f, len}, {x, F + 0.23f, zc}, st.wood)
      .Box({w - 0.08f, 0.2f, len - 0.1f}, {x, F + 0.42f, zc + 0.02f}, kWhite)
      .Box({w - 0.02f, 0.07f, len * 0.62f}, {x, F + 0.55f, z0 + len * 0.31f + 0.03f}, st.fabric)
      .Box({w - 0.02f, 0.26f, 0.04f}, {x, F + 0.4f, z0 + 0.02f}, st.fabric)
      .Box({w + 0.04f, 0.16f, 0.04f}, {x, F + 0.47f, z0 + 0.015f}, glm::mix(st.fabric, kWhite, 0.55f))
      .Box({w, 0.5f, 0.07f}, {x, F + 0.25f, z0 - 0.03f}, st.wood);
  head.Box({w + 0.1f, 1.05f, 0.09f}, {x, F + 0.52f, z1 + 0.02f}, st.wood)
      .Box({w - 0.1f, 0.55f, 0.03f}, {x, F + 0.72f, z1 - 0.03f}, glm::mix(st.fabric, kWhite, 0.3f))
      .Box({w + 0.16f, 0.06f, 0.12f}, {x, F + 1.07f, z1 + 0.02f}, st.wood);
  // Two pillows, each a wide box with a smaller one sunk into its top, which gives a rounder
  // outline. They go with the headboard and so appear with it and not with the mattress.
  for (float px : {x - 0.36f, x + 0.36f}) {
    head.Box({0.6f, 0.14f, 0.36f}, {px, F + 0.6f, z1 - 0.28f}, kWhite)
        .Box({0.5f, 0.1f, 0.3f}, {px, F + 0.66f, z1 - 0.28f}, kWhite);
  }
  return {Piece("BedFrame", frame), Piece("Headboard", head)};
}

// The wardrobe's front is its -x face at wx - 0.3, so the door line and the handles are set just
// beyond that. The nightstand's right edge is at -0.625 and the bed begins at -0.55, which leaves
// 0.075 between them.
std::vector<PieceModel> BedroomFurniture(const RoomStyle& st) {
  Shape wardrobe, stand;
  // The wardrobe by the right wall, its doors facing the room.
  const float wx = 1.52f, wz = 0.1f;
  wardrobe.Box({0.6f, 1.85f, 1.2f}, {wx, F + 0.95f, wz}, st.wood)
      .Box({0.64f, 0.06f, 1.24f}, {wx, F + 1.9f, wz}, glm::mix(st.wood, kDark, 0.3f))
      .Box({0.01f, 1.7f, 0.02f}, {wx - 0.305f, F + 0.95f, wz}, kDark)
      .Box({0.02f, 0.04f, 1.1f}, {wx - 0.305f, F + 0.18f, wz}, kDark)
      .Box({0.03f, 0.25f, 0.03f}, {wx - 0.32f, F + 1.0f, wz - 0.07f}, kSteel)
      .Box({0.03f, 0.25f, 0.03f}, {wx - 0.32f, F + 1.0f, wz + 0.07f}, kSteel);
  // The wardrobe's body starts at F + 0.025, so these short legs reach 0.005 into it.
  Legs(wardrobe, {wx, 0, wz}, 0.6f, 1.2f, F + 0.03f, kDark);
  // The nightstand by the bed, with a drawer.
  stand.Box({0.45f, 0.48f, 0.4f}, {-0.85f, F + 0.26f, 1.6f}, st.wood)
      .Box({0.47f, 0.03f, 0.42f}, {-0.85f, F + 0.51f, 1.6f}, glm::mix(st.wood, kDark, 0.3f))
      .Box({0.38f, 0.16f, 0.02f}, {-0.85f, F + 0.36f, 1.395f}, glm::mix(st.wood, kWhite, 0.2f))
      .Sphere(0.025f, {-0.85f, F + 0.36f, 1.38f}, kSteel);
  return {Piece("Wardrobe", wardrobe), Piece("Nightstand", stand)};
}

std::vector<PieceModel> BedroomAccessories(const RoomStyle& st) {
  Shape lamp, rug;
  // This is the top of the nightstand: its cover is 0.03 thick around F + 0.51 and so ends at F +
  // 0.525. If the nightstand is moved or made taller, this point has to follow.
  const V base(-0.85f, F + 0.525f, 1.6f);
  lamp.Disc(0.08f, base + V(0, 0.005f, 0), kSteel)
      .Cylinder(0.018f, 0.3f, base + V(0, 0.15f, 0), kSteel, {}, 8)
      .Revolved({{0.16f, 0.0f}, {0.1f, 0.24f}}, base + V(0, 0.26f, 0), Rgb(250, 236, 200))
      .Box({0.12f, 0.16f, 0.02f}, base + V(0.14f, 0.08f, -0.05f), Rgb(200, 170, 120));  // a photo frame
  // The inner field of the rug ends at F + 0.015, 0.003 above the border. Two tops at one level
  // would flicker where they overlap. The other rugs are layered in the same way.
  rug.Box({1.9f, 0.012f, 1.2f}, {0.2f, F + 0.006f, -0.95f}, st.curtain)
      .Box({1.6f, 0.014f, 0.9f}, {0.2f, F + 0.008f, -0.95f}, Rgb(240, 220, 200));
  return {Piece("Lamp", lamp), Piece("Rug", rug, Axis::X, -1.0f)};
}

std::vector<PieceModel> Electronics(const RoomStyle&) {
  // A low stand against the left wall, the screen on it facing the bed.
  Shape stand, tv;
  const float x = -1.66f, z = -0.85f;
  // The drawer fronts and the screen are on the +x side, towards the room. The stand's top is at F
  // + 0.42, and the television's foot, neck and casing are stacked upwards from there.
  stand.Box({0.4f, 0.42f, 1.2f}, {x, F + 0.21f, z}, Rgb(90, 70, 60))
      .Box({0.02f, 0.3f, 0.55f}, {x + 0.2f, F + 0.21f, z - 0.29f}, Rgb(70, 54, 46))
      .Box({0.02f, 0.3f, 0.55f}, {x + 0.2f, F + 0.21f, z + 0.29f}, Rgb(70, 54, 46));
  tv.Box({0.2f, 0.03f, 0.3f}, {x, F + 0.44f, z}, kDark)
      .Box({0.04f, 0.14f, 0.06f}, {x, F + 0.52f, z}, kDark)
      .Box({0.05f, 0.62f, 1.05f}, {x, F + 0.9f, z}, Rgb(25, 25, 30))
      .Box({0.01f, 0.54f, 0.97f}, {x + 0.03f, F + 0.9f, z}, Rgb(60, 90, 130));
  return {Piece("TVStand", stand), Piece("TV", tv)};
}

// ---------------------------------------------------------------- bathroom

std::vector<PieceModel> Basin(const RoomStyle&) {
  // The bowl starts at F + 0.6 while the pedestal goes up to F + 0.62, so the two overlap and no
  // gap shows between the pieces. The profiles list a radius and then a height, measured from the
  // point where they are placed.
  Shape pedestal, bowl;
  const float x = -1.3f, z = 1.6f;
  pedestal.Revolved({{0.16f, 0.0f}, {0.09f, 0.12f}, {0.08f, 0.55f}, {0.12f, 0.62f}}, {x, F, z}, kWhite);
  bowl.Revolved({{0.06f, 0.0f}, {0.22f, 0.06f}, {0.3f, 0.16f}, {0.31f, 0.19f}}, {x, F + 0.6f, z}, kWhite)
      .Disc(0.24f, {x, F + 0.76f, z}, Rgb(205, 225, 235))
      .Cylinder(0.02f, 0.18f, {x, F + 0.86f, z + 0.22f}, kSteel, {}, 8)
      .Cylinder(0.015f, 0.12f, {x, F + 0.94f, z + 0.16f}, kSteel, {90, 0, 0}, 8);
  return {Piece("Pedestal", pedestal), Piece("Bowl", bowl)};
}

// The cabinet's doors and handles are on its front at z - 0.21, facing the room. The bin's lid
// rests on the rim at F + 0.32 and is 0.01 wider in radius, so it covers the edge.
std::vector<PieceModel> WasteCabinet(const RoomStyle&) {
  Shape cabinet, bin;
  const float x = -0.35f, z = 1.64f;
  cabinet.Box({0.55f, 0.7f, 0.42f}, {x, F + 0.35f, z}, Rgb(205, 205, 215))
      .Box({0.58f, 0.03f, 0.45f}, {x, F + 0.715f, z}, Rgb(120, 120, 130))
      .Box({0.01f, 0.6f, 0.02f}, {x, F + 0.35f, z - 0.215f}, kDark)
      .Box({0.02f, 0.12f, 0.02f}, {x - 0.05f, F + 0.5f, z - 0.225f}, kSteel)
      .Box({0.02f, 0.12f, 0.02f}, {x + 0.05f, F + 0.5f, z - 0.225f}, kSteel);
  bin.Revolved({{0.12f, 0.0f}, {0.14f, 0.32f}}, {0.3f, F, 1.55f}, kSteel)
      .Revolved({{0.15f, 0.0f}, {0.13f, 0.04f}, {0.02f, 0.06f}}, {0.3f, F + 0.32f, 1.55f}, kDark);
  return {Piece("Cabinet", cabinet), Piece("Bin", bin)};
}

std::vector<PieceModel> Bathtub(const RoomStyle&) {
  // A rounded tub along the right wall, and the water in it.
  Shape tub, water;
  const float x = 1.45f;
  // One box with a cylinder of half its width at both ends gives the rounded outline: 0.8 wide and
  // 0.9 + 2 * 0.4 = 1.7 long.
  tub.Box({0.8f, 0.55f, 0.9f}, {x, F + 0.275f, 0.0f}, kWhite)
      .Cylinder(0.4f, 0.55f, {x, F + 0.275f, -0.45f}, kWhite, {}, 20)
      .Cylinder(0.4f, 0.55f, {x, F + 0.275f, 0.45f}, kWhite, {}, 20)
      .Box({0.9f, 0.04f, 1.0f}, {x, F + 0.57f, 0.0f}, Rgb(235, 235, 232))
      .Cylinder(0.02f, 0.3f, {x + 0.3f, F + 0.7f, 0.78f}, kSteel, {}, 8)
      .Cylinder(0.015f, 0.18f, {x + 0.3f, F + 0.84f, 0.7f}, kSteel, {90, 0, 0}, 8);
  const glm::vec4 blue = Rgb(110, 180, 225);
  // The tub is solid, so the water is a thin layer on top and not a filling. Its underside is at F
  // + 0.594, just over the rim at F + 0.59, and a smaller box and discs repeat the tub's outline.
  // White spheres half sunk in it serve as foam.
  water.Box({0.62f, 0.012f, 0.9f}, {x, F + 0.6f, 0.0f}, blue)
      .Disc(0.31f, {x, F + 0.601f, -0.45f}, blue)
      .Disc(0.31f, {x, F + 0.601f, 0.45f}, blue)
      .Sphere(0.06f, {x - 0.1f, F + 0.62f, -0.3f}, Rgb(255, 255, 255))
      .Sphere(0.05f, {x + 0.08f, F + 0.62f, -0.2f}, Rgb(255, 255, 255));
  return {Piece("Tub", tub), Piece("Water", water, Axis::Z, -1.0f)};
}

// It stands at the left wall, so its doors, the shelf line and the handles are on the +x face.
// They sit a little beyond x + 0.225, where the body ends.
std::vector<PieceModel> BathroomWardrobe(const RoomStyle&) {
  Shape s;
  const float x = -1.62f, z = 0.3f;
  s.Box({0.45f, 1.7f, 0.9f}, {x, F + 0.85f, z}, Rgb(228, 228, 234))
      .Box({0.01f, 1.6f, 0.02f}, {x + 0.226f, F + 0.85f, z}, kDark)
      .Box({0.01f, 0.02f, 0.86f}, {x + 0.226f, F + 0.45f, z}, kDark)
      .Box({0.03f, 0.2f, 0.03f}, {x + 0.24f, F + 1.0f, z - 0.06f}, kSteel)
      .Box({0.03f, 0.2f, 0.03f}, {x + 0.24f, F + 1.0f, z + 0.06f}, kSteel);
  return {Piece("Cupboard", s)};
}

// The tray fills the back right corner from 0.97 to 1.87 in both directions. Glass is needed on
// the two sides that face the room, as the walls close the others.
std::vector<PieceModel> Shower(const RoomStyle&) {
  Shape tray, glass;
  tray.Box({0.9f, 0.08f, 0.9f}, {1.42f, F + 0.04f, 1.42f}, kWhite)
      .Disc(0.05f, {1.42f, F + 0.085f, 1.42f}, kSteel)
      .Cylinder(0.02f, 1.9f, {1.8f, F + 1.0f, 1.8f}, kSteel, {}, 8)
      .Cylinder(0.12f, 0.03f, {1.62f, F + 1.95f, 1.62f}, kSteel, {}, 16)
      .Box({0.3f, 0.02f, 0.02f}, {1.7f, F + 1.95f, 1.7f}, kSteel, {0, 45, 0});
  const glm::vec4 pane = glm::mix(kGlass, kWhite, 0.35f);
  // The panes are 1.8 high around F + 0.98, so they stand on the tray's top at F + 0.08 and end at
  // F + 1.88, where the rails are placed.
  glass.Box({0.02f, 1.8f, 0.9f}, {0.97f, F + 0.98f, 1.42f}, pane)
      .Box({0.9f, 1.8f, 0.02f}, {1.42f, F + 0.98f, 0.97f}, pane)
      .Box({0.04f, 1.8f, 0.04f}, {0.97f, F + 0.98f, 0.97f}, kSteel)
      .Box({0.9f, 0.03f, 0.03f}, {1.42f, F + 1.88f, 0.97f}, kSteel)
      .Box({0.03f, 0.03f, 0.9f}, {0.97f, F + 1.88f, 1.42f}, kSteel);
  return {Piece("ShowerTray", tray), Piece("ShowerGlass", glass)};
}

std::vector<PieceModel> BathroomAccessories(const RoomStyle& st) {
  Shape mirror, towels;
  // The mirror shares the basin's x of -1.3 and has to move with it. Its heights are plain room
  // heights, not counted from F. The glass stands 0.01 before its frame so that the frame shows as
  // a border.
  mirror.Box({0.62f, 0.82f, 0.03f}, {-1.3f, 1.45f, I - 0.02f}, kSteel)
      .Box({0.56f, 0.76f, 0.02f}, {-1.3f, 1.45f, I - 0.035f}, Rgb(215, 235, 245))
      .Box({0.5f, 0.03f, 0.1f}, {-1.3f, 0.98f, I - 0.05f}, kWhite);
  // The rail is turned to lie along x, and the two towels hang from it with different lengths.
  towels.Cylinder(0.015f, 0.5f, {0.62f, 1.32f, I - 0.07f}, kSteel, {0, 0, 90}, 8)
      .Box({0.2f, 0.5f, 0.04f}, {0.5f, 1.08f, I - 0.08f}, st.curtain)
      .Box({0.2f, 0.42f, 0.04f}, {0.74f, 1.12f, I - 0.08f}, kWhite)
      .Box({0.5f, 0.012f, 0.35f}, {-1.3f, F + 0.006f, 1.1f}, st.curtain);  // a bath mat
  return {Piece("Mirror", mirror), Piece("Towels", towels, Axis::Y, 1.0f)};
}

// ---------------------------------------------------------------- study

std::vector<PieceModel> BookShelves(const RoomStyle& st) {
  Shape frame, books;
  // Three uprights make two bays, from -1.62 to -0.81 and from there to 0. The back panel and the
  // boards are 1.66 wide and span both.
  for (float x : {-1.62f, -0.81f, 0.0f}) frame.Box({0.04f, 1.8f, 0.35f}, {x, F + 0.9f, 1.68f}, st.wood);
  frame.Box({1.66f, 1.8f, 0.02f}, {-0.81f, F + 0.9f, 1.86f}, glm::mix(st.wood, kDark, 0.3f));
  for (int k = 0; k < 5; ++k)
    frame.Box({1.66f, 0.03f, 0.35f}, {-0.81f, F + 0.02f + 0.44f * k, 1.68f}, st.wood);
  // Four shelves are filled although there are five boards, as the topmost one closes the case.
  // The start height is the upper face of a board: its centre at F + 0.02 plus half of its 0.03
  // thickness.
  for (int shelf = 0; shelf < 4; ++shelf) {
    const float y = F + 0.035f + 0.44f * static_cast<float>(shelf);
    // Odd shelves end their left row 0.2 earlier and begin the right row 0.15 later, so the
    // shelves are not all equally full.
    Books(books, -1.6f, -0.83f - 0.2f * static_cast<float>(shelf % 2), y, 1.7f, shelf);
    Books(books, -0.79f + 0.15f * static_cast<float>(shelf % 2), -0.02f, y, 1.7f, shelf + 3);
  }
  return {Piece("ShelfFrame", frame), Piece("Books", books, Axis::X, -1.0f)};
}

std::vector<PieceModel> StudyFurniture(const RoomStyle& st) {
  Shape desk, chair;
  const float x = 1.5f;
  // The desk stands by the right wall and its drawer fronts are on the -x side, where the chair
  // is. Its top ends at F + 0.755, the height from which StudyAccessories builds.
  desk.Box({0.65f, 0.05f, 1.3f}, {x, F + 0.73f, 0.05f}, st.wood)
      .Box({0.6f, 0.55f, 0.4f}, {x, F + 0.43f, -0.38f}, st.wood)
      .Box({0.02f, 0.16f, 0.34f}, {x - 0.31f, F + 0.58f, -0.38f}, glm::mix(st.wood, kWhite, 0.2f))
      .Box({0.02f, 0.16f, 0.34f}, {x - 0.31f, F + 0.36f, -0.38f}, glm::mix(st.wood, kWhite, 0.2f));
  for (float z : {0.62f}) desk.Box({0.6f, 0.7f, 0.04f}, {x, F + 0.36f, z}, st.wood);
  desk.Box({0.6f, 0.7f, 0.04f}, {x, F + 0.36f, -0.6f}, st.wood);
  // An office chair facing the desk.
  const float cx = 0.85f, cz = 0.1f;
  chair.Box({0.46f, 0.08f, 0.46f}, {cx, F + 0.45f, cz}, st.fabric)
      .Box({0.06f, 0.55f, 0.42f}, {cx - 0.22f, F + 0.78f, cz}, st.fabric)
      .Cylinder(0.03f, 0.38f, {cx, F + 0.22f, cz}, kSteel, {}, 8);
  // Five feet, 72 degrees apart. Each is 0.24 long with its centre 0.12 out, so it runs from the
  // column outwards. The turn has the opposite sign of the angle because a positive turn about y
  // takes +x towards -z, while the position uses +z for a positive sine.
  for (int k = 0; k < 5; ++k) {
    const float a = glm::radians(72.0f * static_cast<float>(k));
    chair.Box({0.24f, 0.03f, 0.04f}, {cx + 0.12f * std::cos(a), F + 0.03f, cz + 0.12f * std::sin(a)}, kDark,
              {0.0f, -72.0f * static_cast<float>(k), 0.0f});
  }
  return {Piece("Desk", desk), Piece("Chair", chair)};
}

std::vector<PieceModel> StudyAccessories(const RoomStyle& st) {
  Shape things, rug;
  // The top of the desk from StudyFurniture. Everything in the first piece is stacked from this
  // height, so a change to the desk has to be made here as well.
  const float y = F + 0.755f;
  things.Cylinder(0.06f, 0.03f, {1.55f, y + 0.015f, 0.5f}, kDark, {}, 10)
      .Cylinder(0.012f, 0.3f, {1.55f, y + 0.17f, 0.5f}, kDark, {}, 8)
      .Sphere(0.14f, {1.55f, y + 0.44f, 0.5f}, Rgb(70, 130, 190))
      .Box({0.22f, 0.06f, 0.3f}, {1.5f, y + 0.03f, -0.05f}, Rgb(170, 50, 50))
      .Box({0.2f, 0.05f, 0.28f}, {1.5f, y + 0.085f, -0.05f}, Rgb(50, 90, 160))
      .Box({0.26f, 0.01f, 0.36f}, {1.42f, y + 0.005f, 0.2f}, kWhite)
      .Cylinder(0.015f, 0.38f, {1.7f, y + 0.19f, -0.45f}, kDark, {}, 8)
      .Revolved({{0.12f, 0.0f}, {0.06f, 0.14f}}, {1.7f, y + 0.36f, -0.45f}, Rgb(240, 220, 150));
  rug.Box({1.6f, 0.012f, 1.2f}, {-0.5f, F + 0.006f, -0.6f}, st.fabric)
      .Box({1.3f, 0.014f, 0.9f}, {-0.5f, F + 0.008f, -0.6f}, Rgb(220, 200, 160));
  return {Piece("DeskThings", things), Piece("Rug", rug, Axis::X, -1.0f)};
}

// ---------------------------------------------------------------- living room

std::vector<PieceModel> LivingFurniture(const RoomStyle& st) {
  // A sofa with its back to the back wall, arms at both ends, cushions; a coffee table before it.
  Shape sofa, table;
  const glm::vec4 cushion = glm::mix(st.fabric, kWhite, 0.25f);
  const float x = -0.2f, z = 1.3f;
  // The seat block starts at F + 0.05 and the feet go up to F + 0.06, so they are joined. The
  // backrest is on the +z side, so the sofa looks to the front of the room. The paler cushions are
  // narrower than half the seat and leave a seam in the middle.
  sofa.Box({1.9f, 0.3f, 0.8f}, {x, F + 0.2f, z}, st.fabric)
      .Box({0.72f, 0.14f, 0.62f}, {x - 0.37f, F + 0.42f, z - 0.06f}, cushion)
      .Box({0.72f, 0.14f, 0.62f}, {x + 0.37f, F + 0.42f, z - 0.06f}, cushion)
      .Box({1.9f, 0.5f, 0.2f}, {x, F + 0.6f, z + 0.3f}, st.fabric)
      .Box({0.7f, 0.36f, 0.12f}, {x - 0.37f, F + 0.62f, z + 0.16f}, cushion)
      .Box({0.7f, 0.36f, 0.12f}, {x + 0.37f, F + 0.62f, z + 0.16f}, cushion)
      .Box({0.2f, 0.5f, 0.8f}, {x - 0.85f, F + 0.3f, z}, st.fabric)
      .Box({0.2f, 0.5f, 0.8f}, {x + 0.85f, F + 0.3f, z}, st.fabric);
  for (float sx : {x - 0.85f, x + 0.85f})
    for (float sz : {z - 0.33f, z + 0.33f}) sofa.Box({0.06f, 0.06f, 0.06f}, {sx, F + 0.03f, sz}, kDark);
  // The table shares the sofa's x, and its rear edge at 0.375 leaves about half a unit free before
  // the sofa's front at 0.9. The legs reach 0.005 into the top.
  table.Box({1.0f, 0.05f, 0.55f}, {x, F + 0.4f, 0.1f}, st.wood)
      .Box({0.9f, 0.03f, 0.45f}, {x, F + 0.12f, 0.1f}, st.wood);
  Legs(table, {x, 0, 0.1f}, 1.0f, 0.55f, F + 0.38f, st.wood);
  return {Piece("Sofa", sofa), Piece("CoffeeTable", table)};
}

std::vector<PieceModel> LivingAccessories(const RoomStyle& st) {
  Shape rug, decor;
  rug.Box({2.2f, 0.012f, 1.5f}, {-0.2f, F + 0.006f, 0.2f}, st.curtain)
      .Box({1.9f, 0.014f, 1.2f}, {-0.2f, F + 0.008f, 0.2f}, Rgb(240, 228, 200));
  // A floor lamp in the back corner, a plant in the front one, a vase on the table.
  decor.Disc(0.15f, {1.4f, F + 0.01f, 1.5f}, kDark)
      .Cylinder(0.02f, 1.4f, {1.4f, F + 0.7f, 1.5f}, kDark, {}, 8)
      .Revolved({{0.22f, 0.0f}, {0.14f, 0.3f}}, {1.4f, F + 1.35f, 1.5f}, Rgb(250, 236, 200))
      .Revolved({{0.04f, 0.0f}, {0.08f, 0.1f}, {0.03f, 0.22f}}, {-0.2f, F + 0.425f, 0.1f}, Rgb(60, 120, 170));
  // Plant takes its foot from the position, so the floor level F has to be passed in.
  Plant(decor, {-1.5f, F, 1.55f}, 1.2f);
  return {Piece("Rug", rug, Axis::X, -1.0f), Piece("Decor", decor)};
}

// ---------------------------------------------------------------- kitchen

std::vector<PieceModel> KitchenPlatform(const RoomStyle&) {
  // Base cabinets along the back wall (sink under the window, hob) and the right wall, wall cupboards.
  const glm::vec4 cabinet = Rgb(236, 236, 228), top = Rgb(90, 90, 96), handle = kSteel;
  Shape back, side;
  // The back run goes from x0, right of the fridge, to the inner side of the right wall. All its
  // parts are set from these four values, and the worktop ends at F + 0.85.
  const float x0 = -1.05f, x1 = I, zc = 1.6f, y = F + 0.4f;
  back.Box({x1 - x0, 0.8f, 0.55f}, {(x0 + x1) / 2, y, zc}, cabinet)
      .Box({x1 - x0 + 0.02f, 0.05f, 0.6f}, {(x0 + x1) / 2, F + 0.825f, zc - 0.02f}, top)
      .Box({0.5f, 0.02f, 0.36f}, {-0.3f, F + 0.85f, zc}, Rgb(170, 180, 190))
      .Box({0.42f, 0.022f, 0.3f}, {-0.3f, F + 0.851f, zc}, Rgb(120, 130, 140))
      .Cylinder(0.015f, 0.25f, {-0.3f, F + 0.97f, zc + 0.2f}, kSteel, {}, 8)
      .Box({0.55f, 0.02f, 0.45f}, {0.65f, F + 0.86f, zc}, kDark);
  for (float hx : {0.52f, 0.78f})
    for (float hz : {zc - 0.1f, zc + 0.12f}) back.Disc(0.08f, {hx, F + 0.872f, hz}, Rgb(70, 70, 76));
  // Marks a door each 0.6 units, with the handle in its middle and the joint 0.29 to the right.
  // The loop ends 0.2 before the wall, so no handle is centred closer than that to the end of the
  // run.
  for (float x = x0 + 0.3f; x < x1 - 0.2f; x += 0.6f) {
    back.Box({0.01f, 0.7f, 0.01f}, {x + 0.29f, y, zc - 0.28f}, Rgb(200, 200, 195))
        .Box({0.2f, 0.02f, 0.03f}, {x, F + 0.7f, zc - 0.29f}, handle);
  }
  // Wall cupboards right of the window.
  back.Box({1.3f, 0.6f, 0.35f}, {1.22f, 1.6f, 1.7f}, cabinet)
      .Box({0.01f, 0.56f, 0.01f}, {1.22f, 1.6f, 1.52f}, Rgb(200, 200, 195))
      .Box({0.03f, 0.12f, 0.03f}, {1.15f, 1.42f, 1.51f}, handle)
      .Box({0.03f, 0.12f, 0.03f}, {1.29f, 1.42f, 1.51f}, handle);
  // The side run stops at 1.3, short of the back cabinets, whose front is at 1.325. The bodies do
  // not overlap in the corner, while the worktops, which are a little larger, do meet there.
  const float sz0 = -0.35f, sz1 = zc - 0.3f;
  side.Box({0.55f, 0.8f, sz1 - sz0}, {1.6f, y, (sz0 + sz1) / 2}, cabinet)
      .Box({0.6f, 0.05f, sz1 - sz0 + 0.02f}, {1.58f, F + 0.825f, (sz0 + sz1) / 2}, top)
      .Box({0.03f, 0.02f, 0.2f}, {1.31f, F + 0.7f, 0.1f}, handle)
      .Box({0.03f, 0.02f, 0.2f}, {1.31f, F + 0.7f, 0.7f}, handle)
      .Box({0.4f, 0.02f, 0.3f}, {1.6f, F + 0.86f, 0.3f}, Rgb(170, 120, 70));  // a chopping board
  return {Piece("BackCounter", back), Piece("SideCounter", side)};
}

std::vector<PieceModel> KitchenFurniture(const RoomStyle& st) {
  Shape fridge, table;
  // The fridge in the back-left corner, its doors towards the room.
  const float fx = -1.5f, fz = 1.5f;
  // The dark line at F + 1.25 divides the front into an upper and a lower door, with one handle
  // for each. The right side ends at -1.16, which leaves 0.11 to the counter starting at -1.05.
  fridge.Box({0.68f, 1.85f, 0.65f}, {fx, F + 0.925f, fz}, Rgb(245, 245, 250))
      .Box({0.66f, 0.015f, 0.01f}, {fx, F + 1.25f, fz - 0.33f}, kSteel)
      .Box({0.03f, 0.35f, 0.03f}, {fx + 0.25f, F + 1.5f, fz - 0.35f}, kSteel)
      .Box({0.03f, 0.5f, 0.03f}, {fx + 0.25f, F + 0.8f, fz - 0.35f}, kSteel);
  table.Cylinder(0.45f, 0.04f, {-0.3f, F + 0.74f, -0.5f}, st.wood, {}, 24)
      .Cylinder(0.04f, 0.72f, {-0.3f, F + 0.37f, -0.5f}, kDark, {}, 8)
      .Cylinder(0.22f, 0.02f, {-0.3f, F + 0.01f, -0.5f}, kDark, {}, 16);
  // A stool on either side of the table, 0.65 from its centre at -0.3. With a seat radius of 0.17
  // against the table's 0.45 that leaves 0.03 between them.
  for (float x : {-0.95f, 0.35f}) {
    table.Cylinder(0.17f, 0.06f, {x, F + 0.5f, -0.5f}, st.curtain, {}, 14)
        .Cylinder(0.025f, 0.47f, {x, F + 0.24f, -0.5f}, kSteel, {}, 8)
        .Cylinder(0.13f, 0.02f, {x, F + 0.01f, -0.5f}, kSteel, {}, 12);
  }
  return {Piece("Fridge", fridge), Piece("Table", table)};
}

std::vector<PieceModel> KitchenAccessories(const RoomStyle& st) {
  Shape pots, fruit;
  // The pots start at F + 0.88, a little above the hob plates at F + 0.872, so they cover the
  // plates without sharing a surface.
  const float y = F + 0.88f, zc = 1.5f;
  pots.Revolved({{0.09f, 0.0f}, {0.1f, 0.13f}}, {0.52f, y, zc - 0.1f}, kSteel)
      .Cylinder(0.012f, 0.18f, {0.52f, y + 0.1f, zc - 0.27f}, kDark, {90, 0, 0}, 6)
      .Revolved({{0.1f, 0.0f}, {0.11f, 0.05f}}, {0.78f, y, zc + 0.12f}, st.curtain)
      .Revolved({{0.08f, 0.0f}, {0.1f, 0.1f}, {0.05f, 0.2f}, {0.02f, 0.22f}}, {1.1f, y, zc}, Rgb(200, 60, 50))
      .Box({0.16f, 0.24f, 0.08f}, {1.6f, y + 0.1f, 1.05f}, Rgb(150, 100, 60));  // a knife block
  // The bowl stands in the middle of the round table from KitchenFurniture, whose top is at F +
  // 0.76. The three lower fruits lie side by side and the fourth rests on them.
  fruit.Revolved({{0.07f, 0.0f}, {0.2f, 0.08f}}, {-0.3f, F + 0.76f, -0.5f}, kWhite)
      .Sphere(0.06f, {-0.35f, F + 0.86f, -0.5f}, Rgb(220, 60, 40))
      .Sphere(0.06f, {-0.24f, F + 0.86f, -0.46f}, Rgb(240, 180, 40))
      .Sphere(0.06f, {-0.3f, F + 0.86f, -0.58f}, Rgb(120, 180, 50))
      .Sphere(0.055f, {-0.3f, F + 0.95f, -0.5f}, Rgb(200, 40, 60));
  return {Piece("Pots", pots), Piece("FruitBowl", fruit)};
}

// ---------------------------------------------------------------- dining room

std::vector<PieceModel> DiningFurniture(const RoomStyle& st) {
  Shape table, chairs;
  table.Box({1.0f, 0.06f, 2.0f}, {0.0f, F + 0.74f, 0.1f}, st.wood)
      .Box({0.3f, 0.01f, 1.8f}, {0.0f, F + 0.775f, 0.1f}, Rgb(240, 235, 220));  // a runner
  // The top is 0.06 thick around F + 0.74, so its underside is F + 0.71, the height passed here.
  Legs(table, {0.0f, 0, 0.1f}, 1.0f, 2.0f, F + 0.71f, st.wood);
  // Three pairs of chairs, 0.65 apart, face each other across the table. The seats reach in to
  // 0.54 from the middle and the table ends at 0.5, so they stand just clear of it.
  for (float z : {-0.55f, 0.1f, 0.75f}) {
    Chair(chairs, {-0.75f, 0, z}, 1.0f, st.wood, st.fabric);
    Chair(chairs, {0.75f, 0, z}, -1.0f, st.wood, st.fabric);
  }
  return {Piece("Table", table), Piece("Chairs", chairs)};
}

std::vector<PieceModel> DiningAccessories(const RoomStyle& st) {
  Shape light, sideboard;
  // The lamp hangs over the middle of the dining table and uses its x and z. Its heights are room
  // heights, not counted from F. The rod goes down to 1.755 and the plate starts at 1.76, so they
  // touch.
  light.Cylinder(0.01f, 0.25f, {0.0f, 1.88f, 0.1f}, kDark, {}, 6)
      .Cylinder(0.35f, 0.04f, {0.0f, 1.74f, 0.1f}, Rgb(200, 170, 90), {}, 20);
  // Six bulbs, 60 degrees apart on a radius of 0.32, which keeps their centres under the plate of
  // radius 0.35.
  for (int k = 0; k < 6; ++k) {
    const float a = glm::radians(60.0f * k);
    light.Sphere(0.05f, {0.32f * std::cos(a), 1.7f, 0.1f + 0.32f * std::sin(a)}, Rgb(255, 240, 190));
  }
  sideboard.Box({1.6f, 0.7f, 0.42f}, {0.0f, F + 0.37f, 1.65f}, st.wood)
      .Box({1.64f, 0.03f, 0.45f}, {0.0f, F + 0.73f, 1.65f}, glm::mix(st.wood, kDark, 0.3f))
      .Box({0.01f, 0.6f, 0.01f}, {-0.4f, F + 0.37f, 1.435f}, kDark)
      .Box({0.01f, 0.6f, 0.01f}, {0.4f, F + 0.37f, 1.435f}, kDark)
      .Revolved({{0.06f, 0.0f}, {0.1f, 0.15f}, {0.04f, 0.3f}}, {0.45f, F + 0.745f, 1.65f}, st.curtain)
      .Revolved({{0.05f, 0.0f}, {0.12f, 0.05f}}, {0.0f, F + 0.745f, 1.65f}, kWhite);
  // The sideboard's cover ends at F + 0.745, and the plant, the vase and the bowl start from
  // there. At size 0.7 the plant is about 0.6 tall.
  Plant(sideboard, {-0.5f, F + 0.745f, 1.65f}, 0.7f);
  return {Piece("Chandelier", light, Axis::Y, 1.0f), Piece("Sideboard", sideboard)};
}

// ---------------------------------------------------------------- exterior (home space)

// The windows of the house's outer side walls (Left: x = -9, Right: x = +3), and its front door: those of
// the rooms behind them, in home space (z along the wall).
std::vector<Opening> OuterWindows(Side side) {
  std::vector<Opening> windows;
  for (RoomID room : {RoomID::BedRoom, RoomID::BathRoom, RoomID::StudyRoom, RoomID::LivingRoom,
                      RoomID::Kitchen, RoomID::DiningRoom}) {
    // The result is used without a test, so each room in the list above must have a centre.
    const V c = *HouseLayout::RoomCentre(room);
    // Any yaw other than zero is treated as a half turn: left and right change places and z runs
    // the other way.
    const bool turned = HouseLayout::RoomYaw(room) != 0.0f;
    for (Opening o : HouseLayout::OpeningsOf(room)) {
      if (o.side == Side::Back || o.side == Side::Front) continue;
      // Inner doors lead from room to room and have no place in the outer wall; the entrance
      // room's door is kept. Windows are sorted by side alone and not by where the room stands, so
      // a side window belongs in a wall that faces outside.
      if (o.door && room != HouseLayout::kEntranceRoom) continue;
      // An unturned room keeps its sides. In a turned one a Left opening gives true != true, which
      // is false, and so becomes Right.
      const Side world = (o.side == Side::Left) != turned ? Side::Left : Side::Right;
      if (world != side) continue;
      // A half turn also swaps the two ends, and taking the far end first keeps from below to. For
      // a room centred at z = 2, an opening from 0.2 to 1.0 becomes 2.2 to 3.0 unturned and 1.0 to
      // 1.8 turned.
      const float from = turned ? c.z - o.to : c.z + o.from, to = turned ? c.z - o.from : c.z + o.to;
      o.side = side;
      o.from = from;
      o.to = to;
      windows.push_back(o);
    }
  }
  return windows;
}

std::vector<PieceModel> Facade(const RoomStyle& st) {
  // The house's outer walls: rendered stone, the sides with the rooms' windows and the front door, a
  // cornice, corner pilasters and a plinth; the front and the back stay low (the cameras look in over
  // them).
  const glm::vec4 cap = glm::mix(st.wall, kDark, 0.25f), plinth = glm::mix(st.wall, kDark, 0.4f);
  const float h = 2.2f, t = 0.2f, x0 = -9.2f, x1 = 3.2f, z1 = 4.2f, z0 = -4.2f;
  const float cx = (x0 + x1) / 2, len = x1 - x0, depth = z1 - z0;
  Shape back, left, right, front;
  // The back is as low as the front: the cameras of the back rooms look in over it.
  const float fh = 0.6f;
  back.Box({len, fh, t}, {cx, fh / 2, z1 - t / 2}, st.wall)
      .Box({len + 0.06f, 0.08f, t + 0.08f}, {cx, fh + 0.04f, z1 - t / 2}, cap);
  // The two side walls differ only in their side: windows, fittings, cap and plinth alike.
  const auto sideWall = [&](Side side, const char* name) {
    Shape s;
    // The wall is built around x = 0 and moved to its place afterwards. Its z values are already
    // those of the home, since the depth is centred on zero. The holes are 0.02 larger than the
    // openings on their free edges.
    Add(s, side, OuterWindows(side), 0.0f, t, 0.0f, h, depth / 2, 0.02f, st.wall);
    for (const Opening& o : OuterWindows(side)) Fittings(s, o, 0.0f, t);
    s.Box({t + 0.12f, 0.12f, depth + 0.1f}, {0.0f, h + 0.06f, 0.0f}, cap)
        .Box({t + 0.04f, 0.3f, depth + 0.04f}, {0.0f, 0.15f, 0.0f}, plinth);
    return s.Build(name);
  };
  // The built mesh is put in with an offset of half a thickness inwards from the house's edge, so
  // the left wall fills -9.2 to -9.0 and the right one 3.0 to 3.2.
  left.Add(*sideWall(Side::Left, "l"), {x0 + t / 2, 0.0f, 0.0f});
  right.Add(*sideWall(Side::Right, "r"), {x1 - t / 2, 0.0f, 0.0f});
  front.Box({len, fh, t}, {cx, fh / 2, z0 + t / 2}, st.wall)
      .Box({len + 0.06f, 0.08f, t + 0.08f}, {cx, fh + 0.04f, z0 + t / 2}, cap);
  // The corner posts belong to the front and back pieces, two each. At 2.45 they stand 0.13 above
  // the side walls' cap, which ends at 2.32, and hide where the walls meet.
  for (float x : {x0 + 0.15f, x1 - 0.15f}) {
    back.Box({0.42f, h + 0.25f, 0.42f}, {x, (h + 0.25f) / 2, z1 - 0.15f}, cap);
    front.Box({0.42f, h + 0.25f, 0.42f}, {x, (h + 0.25f) / 2, z0 + 0.15f}, cap);
  }
  return {Piece("FacadeBack", back), Piece("FacadeLeft", left), Piece("FacadeRight", right),
          Piece("FacadeFront", front)};
}

std::vector<PieceModel> Porch(const RoomStyle& st) {
  // At the front door in the house's left wall (beside the rooms' cameras, which look in from the front and
  // the back): the door in its frame, the porch floor with its steps and a path, two columns and a roof.
  Opening door;
  // The porch takes its place and width from the entrance opening, so it moves with the door. If
  // the list held more than one door, the last would be used, and the porch needs one to be there.
  for (const Opening& o : OuterWindows(Side::Left))
    if (o.door) door = o;
  // The x is the middle of the facade's left wall, and the porch is built from it towards negative
  // x. The base is the height of the porch floor, on which the frame and the door stand.
  const float x = -9.1f, z = (door.from + door.to) / 2, w = door.to - door.from, base = 0.16f;
  Shape floor, roof;
  floor.Box({1.7f, base, 2.0f}, {x - 0.85f, base / 2, z}, st.floorA)
      .Box({0.35f, base / 2, 1.6f}, {x - 1.87f, base / 4, z}, st.floorB);
  // Three slabs lead away from the step at 0.75 apart, shifted to either side in turn so that the
  // path is not quite straight.
  for (int k = 0; k < 3; ++k)
    floor.Box({0.6f, 0.03f, 0.8f}, {x - 2.5f - 0.75f * k, 0.015f, z + (k % 2 ? 0.12f : -0.12f)}, st.floorB);
  // The door, closed, in its frame, with a lamp beside it.
  floor
      .Box({0.16f, door.top - base + 0.1f, 0.1f}, {x, (door.top + base + 0.1f) / 2, door.from - 0.05f},
           kFrame)
      .Box({0.16f, door.top - base + 0.1f, 0.1f}, {x, (door.top + base + 0.1f) / 2, door.to + 0.05f}, kFrame)
      .Box({0.16f, 0.1f, w + 0.2f}, {x, door.top + 0.1f, z}, kFrame)
      .Box({0.06f, door.top - base, w - 0.04f}, {x, (door.top + base) / 2, z}, Rgb(120, 60, 45))
      .Box({0.02f, 0.6f, w - 0.2f}, {x - 0.035f, base + 1.15f, z}, Rgb(140, 74, 56))
      .Box({0.02f, 0.6f, w - 0.2f}, {x - 0.035f, base + 0.4f, z}, Rgb(140, 74, 56))
      .Sphere(0.04f, {x - 0.07f, base + 0.95f, door.to - 0.12f}, Rgb(220, 190, 90))
      .Box({0.1f, 0.2f, 0.12f}, {x - 0.12f, 1.9f, door.to + 0.3f}, Rgb(250, 230, 160));
  // The columns rise from the porch floor to 2.26, and the beam above them begins at 2.24, so they
  // are joined.
  for (float pz : {z - 0.85f, z + 0.85f}) {
    roof.Cylinder(0.07f, 2.1f, {x - 1.55f, base + 1.05f, pz}, kWhite, {}, 12)
        .Box({0.2f, 0.1f, 0.2f}, {x - 1.55f, base + 0.05f, pz}, kWhite);
  }
  // The 10 degree tilt raises the side at the house and lowers the outer one. Above the columns,
  // 0.7 out from its middle, the roof is about 0.12 lower, which brings its underside down to
  // their tops.
  roof.Box({1.9f, 0.1f, 2.3f}, {x - 0.85f, 2.42f, z}, Rgb(150, 70, 55), {0.0f, 0.0f, 10.0f})
      .Box({0.1f, 0.06f, 2.3f}, {x - 1.7f, 2.27f, z}, kWhite);
  return {Piece("PorchFloor", floor, Axis::X, 1.0f), Piece("PorchRoof", roof)};
}

std::vector<PieceModel> Pool(const RoomStyle& st) {
  // The blue slab inside a stone rim, and two loungers beside it.
  Shape rim, water, loungers;
  // The strips along x are 3.6 long and include the corners; those along z fill the 3.9 between
  // them. This leaves an inner area of 3.1 by 3.9, the size of both the bottom and the water.
  rim.Box({3.6f, 0.3f, 0.25f}, {6.0f, 0.15f, 3.075f}, st.floorA)
      .Box({3.6f, 0.3f, 0.25f}, {6.0f, 0.15f, -1.075f}, st.floorA)
      .Box({0.25f, 0.3f, 3.9f}, {4.325f, 0.15f, 1.0f}, st.floorA)
      .Box({0.25f, 0.3f, 3.9f}, {7.675f, 0.15f, 1.0f}, st.floorA)
      .Box({3.1f, 0.05f, 3.9f}, {6.0f, 0.025f, 1.0f}, Rgb(40, 90, 150));
  // The water ends at 0.24, below the rim at 0.3, so the edge stays visible. As a piece of its own
  // it can appear after the rim.
  water.Box({3.1f, 0.04f, 3.9f}, {6.0f, 0.22f, 1.0f}, Rgb(70, 170, 230));
  for (float z : {0.2f, 1.8f}) {
    loungers.Box({1.5f, 0.25f, 0.6f}, {9.0f, 0.125f, z}, kWhite)
        .Box({0.5f, 0.4f, 0.6f}, {9.6f, 0.4f, z}, kWhite, {0, 0, -30});
  }
  return {Piece("PoolRim", rim), Piece("PoolWater", water, Axis::X, -1.0f), Piece("Loungers", loungers)};
}

std::vector<PieceModel> Gym(const RoomStyle&) {
  Shape mat, gear;
  // The mat ends at 0.06, and the lower edges of both the bench and the platform are set to that
  // height.
  mat.Box({3.0f, 0.06f, 3.2f}, {6.0f, 0.03f, -4.4f}, Rgb(60, 60, 70));
  gear.Box({0.35f, 0.4f, 1.2f}, {5.2f, 0.26f, -4.3f}, Rgb(40, 40, 40))
      .Cylinder(0.02f, 1.6f, {5.2f, 0.9f, -4.3f}, kSteel, {0, 0, 90}, 8)
      .Cylinder(0.18f, 0.06f, {4.45f, 0.9f, -4.3f}, kDark, {0, 0, 90}, 16)
      .Cylinder(0.18f, 0.06f, {5.95f, 0.9f, -4.3f}, kDark, {0, 0, 90}, 16)
      .Box({0.7f, 0.2f, 1.6f}, {6.9f, 0.16f, -4.5f}, Rgb(50, 50, 55))
      .Box({0.7f, 0.9f, 0.08f}, {6.9f, 0.7f, -3.7f}, Rgb(90, 90, 100));
  return {Piece("GymFloor", mat, Axis::X, -1.0f), Piece("GymGear", gear)};
}

std::vector<PieceModel> Garage(const RoomStyle& st) {
  // Beside the house, back from the porch.
  Shape building, door;
  const glm::vec4 walls = Rgb(212, 202, 190), roofColor = Rgb(120, 70, 60);
  // The front has no full wall, just a strip from 2.0 to 2.4 above the gateway. The door is 2.0
  // high and closes the space under it, so the strip and the door have to be changed together.
  building.Box({3.4f, 2.4f, 0.15f}, {-11.3f, 1.2f, 2.5f}, walls)
      .Box({0.15f, 2.4f, 4.0f}, {-12.925f, 1.2f, 0.5f}, walls)
      .Box({0.15f, 2.4f, 4.0f}, {-9.675f, 1.2f, 0.5f}, walls)
      .Box({3.4f, 0.4f, 0.15f}, {-11.3f, 2.2f, -1.425f}, walls)
      .Box({3.7f, 0.15f, 4.3f}, {-11.3f, 2.475f, 0.5f}, roofColor)
      .Box({3.2f, 0.02f, 3.8f}, {-11.3f, 0.01f, 0.5f}, st.floorB);
  door.Box({3.0f, 2.0f, 0.06f}, {-11.3f, 1.0f, -1.45f}, Rgb(182, 184, 192));
  // Four lines at 0.4, 0.8, 1.2 and 1.6 divide the door into five equal panels.
  for (int k = 1; k < 5; ++k) door.Box({2.96f, 0.02f, 0.02f}, {-11.3f, 0.4f * k, -1.49f}, Rgb(120, 122, 130));
  PieceModel doorPiece = Piece("GarageDoor", door, Axis::Y, 1.0f);
  doorPiece.slideFrom = V(0.0f, 1.9f, 0.0f);  // rolls down into place
  return {Piece("GarageBuilding", building), doorPiece};
}

std::vector<PieceModel> Barbecue(const RoomStyle& st) {
  Shape grill, table;
  grill.Revolved({{0.05f, 0.0f}, {0.3f, 0.12f}, {0.35f, 0.28f}}, {-7.5f, 0.6f, -6.8f}, kDark)
      .Disc(0.33f, {-7.5f, 0.86f, -6.8f}, kSteel);
  // Three legs, 120 degrees apart on a radius of 0.22, so they end under the bowl and not outside
  // it.
  for (int k = 0; k < 3; ++k) {
    const float a = glm::radians(120.0f * k);
    grill.Cylinder(0.025f, 0.65f, {-7.5f + 0.22f * std::cos(a), 0.32f, -6.8f + 0.22f * std::sin(a)}, kDark,
                   {}, 6);
  }
  table.Box({0.8f, 0.05f, 0.5f}, {-6.6f, 0.8f, -6.8f}, st.floorB)
      .Disc(0.1f, {-6.8f, 0.83f, -6.8f}, kWhite)
      .Disc(0.1f, {-6.45f, 0.83f, -6.8f}, kWhite);
  Legs(table, {-6.6f, 0, -6.8f}, 0.8f, 0.5f, 0.78f, st.floorB);
  return {Piece("Grill", grill), Piece("PrepTable", table)};
}

std::vector<PieceModel> Garden(const RoomStyle&) {
  // Behind the house: a lawn with flower beds, a low hedge at the far end, and trees at the two corners so
  // that nothing tall stands between the back rooms and their cameras.
  Shape lawn, hedge, trees;
  // Lawn, beds and flowers form one piece. The beds are 0.1 high against the lawn's 0.05, so their
  // soil shows above the grass.
  lawn.Box({12.5f, 0.05f, 3.0f}, {-3.0f, 0.025f, 5.9f}, Rgb(110, 170, 80));
  const glm::vec4 petals[] = {Rgb(230, 80, 90), Rgb(250, 210, 60), Rgb(200, 120, 220), Rgb(250, 250, 250)};
  // The counter runs on from bed to bed. With nine flowers and four colours the second bed starts
  // at colour 9 % 4 = 1 and the third at 18 % 4 = 2, so the beds do not repeat the same order.
  int n = 0;
  for (float x : {-6.5f, -3.0f, 0.5f}) {
    lawn.Box({2.2f, 0.1f, 0.8f}, {x, 0.05f, 5.2f}, Rgb(110, 80, 55));
    for (int k = 0; k < 9; ++k) {
      // The flowers stand 0.225 apart over 1.8 of the bed's 2.2 and alternate between two rows,
      // 0.2 before and behind its middle.
      const float fx = x - 0.9f + 0.225f * static_cast<float>(k), fz = 5.2f + (k % 2 ? 0.2f : -0.2f);
      lawn.Cylinder(0.01f, 0.2f, {fx, 0.2f, fz}, kLeaf, {}, 4)
          .Sphere(0.07f, {fx, 0.32f, fz}, petals[n++ % 4]);
    }
  }
  hedge.Box({12.5f, 0.6f, 0.5f}, {-3.0f, 0.3f, 7.3f}, Rgb(50, 110, 50))
      .Box({12.3f, 0.08f, 0.4f}, {-3.0f, 0.64f, 7.3f}, Rgb(70, 130, 60));
  for (float x : {-8.4f, 2.4f}) {
    trees.Cylinder(0.14f, 1.4f, {x, 0.7f, 6.3f}, Rgb(110, 80, 50), {}, 10)
        .Sphere(0.75f, {x, 1.75f, 6.3f}, kLeaf)
        .Sphere(0.5f, {x + 0.35f, 2.2f, 6.1f}, kLeafLight)
        .Sphere(0.45f, {x - 0.3f, 2.1f, 6.5f}, kLeaf);
  }
  // A bench on the lawn.
  trees.Box({1.2f, 0.05f, 0.4f}, {-3.0f, 0.45f, 6.6f}, Rgb(150, 105, 70))
      .Box({1.2f, 0.3f, 0.05f}, {-3.0f, 0.65f, 6.8f}, Rgb(150, 105, 70));
  // The bench is added to the trees' shape, so it appears together with them.
  Legs(trees, {-3.0f, 0, 6.6f}, 1.2f, 0.4f, 0.43f, kDark);
  return {Piece("Lawn", lawn, Axis::X, -1.0f), Piece("Hedge", hedge, Axis::X, -1.0f), Piece("Trees", trees)};
}

}  // namespace

namespace {

std::vector<PieceModel> Model(ElementID id, const RoomStyle& st) {
  // Rooms share one builder for walls, floors, paint and curtains; the style tells them apart
  // through its colours and its room. There is no default case, so an id without a builder falls
  // through to an empty list, and a new element needs a line here to be seen.
  switch (id) {
    case ElementID::BedRoom_Wall:
    case ElementID::Bathroom_WALL:
    case ElementID::Study_Room_WALL:
    case ElementID::LivingRoom_WALL:
    case ElementID::Kitchen_WALL:
    case ElementID::DiningRoom_WALL:
      return Walls(st);
    case ElementID::BedRoom_Flooring:
    case ElementID::Bathroom_FLOORING:
    case ElementID::Study_Room_FLOORING:
    case ElementID::LivingRoom_FLOORING:
    case ElementID::Kitchen_FLOORING:
    case ElementID::DiningRoom_FLOORING:
      return Floor(st);
    case ElementID::BedRoom_Paint:
    case ElementID::Bathroom_PAINT:
    case ElementID::Study_Room_PAINT:
    case ElementID::LivingRoom_PAINT:
    case ElementID::Kitchen_PAINT:
    case ElementID::DiningRoom_PAINT:
      return Paint(st);
    case ElementID::BedRoom_Curtains:
    case ElementID::Study_Room_CURTAINS:
    case ElementID::LivingRoom_CURTAINS:
    case ElementID::Kitchen_CURTAINS:
    case ElementID::DiningRoom_CURTAINS:
      return Curtains(st);
    case ElementID::BedRoom_Bed:
      return Bed(st);
    case ElementID::BedRoom_Furniture:
      return BedroomFurniture(st);
    case ElementID::BedRoom_Accessories:
      return BedroomAccessories(st);
    case ElementID::BedRoom_Electronics:
      return Electronics(st);
    case ElementID::Bathroom_BASIN:
      return Basin(st);
    case ElementID::Bathroom_WASTE_CABINET:
      return WasteCabinet(st);
    case ElementID::Bathroom_BATHTUB:
      return Bathtub(st);
    case ElementID::Bathroom_WORDROBE:
      return BathroomWardrobe(st);
    case ElementID::Bathroom_SHOWER_CUBICAL:
      return Shower(st);
    case ElementID::Bathroom_ACCESSORIES:
      return BathroomAccessories(st);
    case ElementID::Study_Room_BOOK_SELVES:
      return BookShelves(st);
    case ElementID::Study_Room_FURNITURE:
      return StudyFurniture(st);
    case ElementID::Study_Room_ACCESSORIES:
      return StudyAccessories(st);
    case ElementID::LivingRoom_FURNITURE:
      return LivingFurniture(st);
    case ElementID::LivingRoom_ACCESSORIES:
      return LivingAccessories(st);
    case ElementID::Kitchen_PLATFORM:
      return KitchenPlatform(st);
    case ElementID::Kitchen_FURNITURE:
      return KitchenFurniture(st);
    case ElementID::Kitchen_ACCESSORIES:
      return KitchenAccessories(st);
    case ElementID::DiningRoom_FURNITURE:
      return DiningFurniture(st);
    case ElementID::DiningRoom_ACCESSORIES:
      return DiningAccessories(st);
    case ElementID::Exterior_Wall:
      return Facade(st);
    case ElementID::Exterior_Porch:
      return Porch(st);
    case ElementID::Exterior_Pool:
      return Pool(st);
    case ElementID::Exterior_Gym:
      return Gym(st);
    case ElementID::Exterior_Garage:
      return Garage(st);
    case ElementID::Exterior_Barbecue:
      return Barbecue(st);
    case ElementID::Exterior_Garden:
      return Garden(st);
  }
  return {};
}

}  // namespace

// The style has to be that of the element's own room, because both the openings and the turn are
// read from its room. The id chooses the shape, while the kind only decides whether it may be
// mirrored.
std::vector<PieceModel> ElementModel(ElementID id, ElementType kind, const RoomStyle& st) {
  std::vector<PieceModel> pieces = Model(id, st);
  // These four kinds are placed by the room's openings, so mirroring them would move holes, frames
  // and curtains away from the windows and doors they belong to.
  const bool followsOpenings = kind == ElementType::Wall || kind == ElementType::Flooring ||
                               kind == ElementType::Paint || kind == ElementType::Curtains;
  // A turned room is rotated by half a turn, which would carry furniture to the opposite side in
  // x. Mirroring first cancels that: a wardrobe at x = 1.52 is built at -1.52 and comes out on the
  // positive side again.
  if (HouseLayout::RoomYaw(st.room) != 0.0f && !followsOpenings)
    for (PieceModel& p : pieces) p.shape.MirrorX();
  return pieces;
}
