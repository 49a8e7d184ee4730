#include "house/content/element_models.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

using HouseLayout::kInner;
using HouseLayout::kRoomHalf;
using HouseLayout::kWallHeight;
using HouseLayout::kWallThickness;
using HouseLayout::RoomStyle;
using Axis = DissolveShaderBase::Axis;
using V = glm::vec3;

namespace {

constexpr float H = kRoomHalf;
constexpr float I = kInner;
constexpr float WH = kWallHeight;
constexpr float WT = kWallThickness;

const glm::vec4 kWhite = Rgb(245, 245, 240);
const glm::vec4 kDark = Rgb(40, 40, 46);
const glm::vec4 kSteel = Rgb(160, 165, 170);
const glm::vec4 kGlass = Rgb(175, 212, 232);
const glm::vec4 kLeaf = Rgb(70, 140, 70);
const glm::vec4 kPot = Rgb(180, 100, 70);

PieceModel Piece(std::string name, Shape shape, Axis axis = Axis::Y, float scale = -1.0f) {
  PieceModel p;
  p.name = std::move(name);
  p.shape = std::move(shape);
  p.axis = axis;
  p.scale = scale;
  return p;
}

// Four legs under a top whose underside is at `height`, inset from the footprint's corners.
Shape& Legs(Shape& s, const V& centre, float width, float depth, float height, const glm::vec4& color) {
  const float x = width * 0.5f - 0.05f, z = depth * 0.5f - 0.05f;
  for (float sx : {-x, x})
    for (float sz : {-z, z})
      s.Box({0.05f, height, 0.05f}, {centre.x + sx, height * 0.5f, centre.z + sz}, color);
  return s;
}

Shape& Chair(Shape& s, const V& at, float facingX, const glm::vec4& wood, const glm::vec4& seat) {
  s.Box({0.42f, 0.05f, 0.42f}, {at.x, 0.45f, at.z}, seat);
  s.Box({0.04f, 0.5f, 0.42f}, {at.x - facingX * 0.2f, 0.72f, at.z}, wood);
  return Legs(s, at, 0.42f, 0.42f, 0.43f, wood);
}

Shape& Plant(Shape& s, const V& at, float size) {
  s.Revolved({{0.12f * size, 0.0f}, {0.16f * size, 0.3f * size}}, at, kPot);
  s.Sphere(0.22f * size, at + V(0, 0.45f * size, 0), kLeaf);
  s.Sphere(0.16f * size, at + V(0.1f * size, 0.62f * size, 0.05f * size), kLeaf);
  return s;
}

// ---------------------------------------------------------------- shared interior elements

std::vector<PieceModel> Walls(const RoomStyle& st) {
  Shape back, left, right, front;
  back.Box({2 * H, WH, WT}, {0, WH / 2, H - WT / 2}, st.wall)
      .Box({2 * I, 0.12f, 0.02f}, {0, 0.06f, I - 0.01f}, st.skirting);
  left.Box({WT, WH, 2 * H}, {-H + WT / 2, WH / 2, 0}, st.wall)
      .Box({0.02f, 0.12f, 2 * I}, {-I + 0.01f, 0.06f, 0}, st.skirting)
      .Box({0.02f, 1.02f, 1.32f}, {-I + 0.025f, 1.2f, 0.2f}, kWhite)  // window frame
      .Box({0.02f, 0.9f, 1.2f}, {-I + 0.035f, 1.2f, 0.2f}, kGlass);
  right.Box({WT, WH, 2 * H}, {H - WT / 2, WH / 2, 0}, st.wall)
      .Box({0.02f, 0.12f, 2 * I}, {I - 0.01f, 0.06f, 0}, st.skirting);
  // The front wall stays low so that both cameras see into the room.
  front.Box({2 * H, 0.5f, WT}, {0, 0.25f, -H + WT / 2}, st.wall);
  return {Piece("BackWall", back), Piece("LeftWall", left), Piece("RightWall", right),
          Piece("FrontWall", front)};
}

std::vector<PieceModel> Floor(const RoomStyle& st) {
  std::vector<PieceModel> pieces;
  for (int half = 0; half < 2; ++half) {
    Shape s;
    const float x0 = half == 0 ? -I : 0.0f;
    if (st.floor == HouseLayout::FloorKind::Planks) {
      const float w = I / 5.0f;
      for (int k = 0; k < 5; ++k)
        s.Box({w - 0.01f, 0.05f, 2 * I}, {x0 + w * (k + 0.5f), 0.065f, 0},
              (k + half) % 2 ? st.floorB : st.floorA);
    } else {
      const float w = I / 4.0f, d = 2 * I / 8.0f;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
          s.Box({w - 0.01f, 0.05f, d - 0.01f}, {x0 + w * (i + 0.5f), 0.065f, -I + d * (j + 0.5f)},
                (i + j + half * 4) % 2 ? st.floorB : st.floorA);
    }
    pieces.push_back(Piece(half == 0 ? "FloorLeft" : "FloorRight", s, Axis::Z, -1.0f));
  }
  return pieces;
}

std::vector<PieceModel> Paint() {
  // White: the chosen version's colour is the paint.
  const float h = 1.8f, y = 0.15f + h / 2;
  Shape s;
  s.Box({2 * I - 0.06f, h, 0.02f}, {0, y, I - 0.015f}, glm::vec4(1.0f))
      .Box({0.02f, h, 2 * I - 0.06f}, {-I + 0.015f, y, 0}, glm::vec4(1.0f))
      .Box({0.02f, h, 2 * I - 0.06f}, {I - 0.015f, y, 0}, glm::vec4(1.0f));
  PieceModel p = Piece("PaintLayer", s, Axis::Y, 1.0f);
  p.paint = true;
  return {p};
}

std::vector<PieceModel> Curtains(const RoomStyle& st) {
  // Around the window of the left wall; they drop from the rod.
  const float x = -I + 0.12f;
  Shape front, back;
  front.Cylinder(0.025f, 2.0f, {x, 1.85f, 0.2f}, st.wood, {90, 0, 0}, 8);
  for (int k = 0; k < 4; ++k) {
    front.Cylinder(0.075f, 1.45f, {x, 1.1f, -0.9f + 0.15f * k}, st.curtain, {}, 10);
    back.Cylinder(0.075f, 1.45f, {x, 1.1f, 0.85f + 0.15f * k}, st.curtain, {}, 10);
  }
  return {Piece("CurtainFront", front, Axis::Y, 1.0f), Piece("CurtainBack", back, Axis::Y, 1.0f)};
}

// ---------------------------------------------------------------- bedroom

std::vector<PieceModel> Bed(const RoomStyle& st) {
  Shape frame, head;
  frame.Box({1.5f, 0.28f, 2.0f}, {0.2f, 0.18f, 0.8f}, st.wood)
      .Box({1.4f, 0.2f, 1.9f}, {0.2f, 0.42f, 0.8f}, kWhite)
      .Box({1.44f, 0.06f, 1.25f}, {0.2f, 0.54f, 0.45f}, st.fabric);
  head.Box({1.6f, 1.0f, 0.1f}, {0.2f, 0.5f, 1.78f}, st.wood)
      .Box({0.55f, 0.14f, 0.32f}, {-0.12f, 0.59f, 1.5f}, kWhite)
      .Box({0.55f, 0.14f, 0.32f}, {0.52f, 0.59f, 1.5f}, kWhite);
  return {Piece("BedFrame", frame), Piece("Headboard", head)};
}

std::vector<PieceModel> BedroomFurniture(const RoomStyle& st) {
  Shape wardrobe, stand;
  wardrobe.Box({0.6f, 1.8f, 1.2f}, {1.5f, 0.9f, -0.7f}, st.wood)
      .Box({0.02f, 1.7f, 0.02f}, {1.19f, 0.9f, -0.7f}, kDark)
      .Sphere(0.03f, {1.18f, 0.95f, -0.8f}, kSteel)
      .Sphere(0.03f, {1.18f, 0.95f, -0.6f}, kSteel);
  stand.Box({0.45f, 0.5f, 0.4f}, {-0.9f, 0.25f, 1.6f}, st.wood)
      .Box({0.4f, 0.02f, 0.02f}, {-0.9f, 0.32f, 1.39f}, kDark);
  return {Piece("Wardrobe", wardrobe), Piece("Nightstand", stand)};
}

std::vector<PieceModel> BedroomAccessories(const RoomStyle& st) {
  Shape lamp, rug;
  lamp.Disc(0.08f, {-0.9f, 0.505f, 1.6f}, kSteel)
      .Cylinder(0.02f, 0.3f, {-0.9f, 0.65f, 1.6f}, kSteel, {}, 8)
      .Revolved({{0.16f, 0.0f}, {0.1f, 0.22f}}, {-0.9f, 0.75f, 1.6f}, Rgb(250, 236, 200));
  rug.Disc(0.8f, {0.2f, 0.1f, -0.7f}, st.curtain).Disc(0.55f, {0.2f, 0.105f, -0.7f}, Rgb(240, 220, 200));
  return {Piece("Lamp", lamp), Piece("Rug", rug, Axis::X, -1.0f)};
}

std::vector<PieceModel> Electronics(const RoomStyle& st) {
  Shape stand, tv;
  stand.Box({1.2f, 0.45f, 0.4f}, {0.2f, 0.225f, -1.6f}, Rgb(90, 70, 60));
  tv.Box({0.1f, 0.15f, 0.05f}, {0.2f, 0.52f, -1.62f}, kSteel)
      .Box({1.1f, 0.62f, 0.05f}, {0.2f, 0.9f, -1.62f}, Rgb(25, 25, 30))
      .Box({1.0f, 0.54f, 0.01f}, {0.2f, 0.9f, -1.59f}, Rgb(60, 80, 110));
  return {Piece("TVStand", stand), Piece("TV", tv)};
}

// ---------------------------------------------------------------- bathroom

std::vector<PieceModel> Basin(const RoomStyle&) {
  Shape pedestal, bowl;
  pedestal.Cylinder(0.1f, 0.7f, {-1.2f, 0.35f, 1.6f}, kWhite, {}, 12);
  bowl.Revolved({{0.05f, 0.0f}, {0.22f, 0.08f}, {0.28f, 0.18f}}, {-1.2f, 0.68f, 1.6f}, kWhite)
      .Cylinder(0.02f, 0.15f, {-1.2f, 0.93f, 1.8f}, kSteel, {}, 8);
  return {Piece("Pedestal", pedestal), Piece("Bowl", bowl)};
}

std::vector<PieceModel> WasteCabinet(const RoomStyle&) {
  Shape cabinet, bin;
  cabinet.Box({0.55f, 0.7f, 0.4f}, {-0.4f, 0.35f, 1.65f}, Rgb(205, 205, 215))
      .Box({0.58f, 0.03f, 0.43f}, {-0.4f, 0.715f, 1.65f}, Rgb(120, 120, 130))
      .Box({0.02f, 0.6f, 0.02f}, {-0.4f, 0.35f, 1.44f}, kDark);
  bin.Cylinder(0.14f, 0.32f, {0.3f, 0.16f, 1.6f}, kSteel, {}, 12).Disc(0.15f, {0.3f, 0.325f, 1.6f}, kDark);
  return {Piece("Cabinet", cabinet), Piece("Bin", bin)};
}

std::vector<PieceModel> Bathtub(const RoomStyle&) {
  // A rounded box along the right wall, and the water in it.
  Shape tub, water;
  tub.Box({0.8f, 0.55f, 0.9f}, {1.45f, 0.275f, 0.0f}, kWhite)
      .Cylinder(0.4f, 0.55f, {1.45f, 0.275f, -0.45f}, kWhite, {}, 16)
      .Cylinder(0.4f, 0.55f, {1.45f, 0.275f, 0.45f}, kWhite, {}, 16)
      .Cylinder(0.02f, 0.25f, {1.75f, 0.65f, 0.75f}, kSteel, {}, 8);
  const glm::vec4 blue = Rgb(110, 180, 225);
  water.Box({0.66f, 0.012f, 0.9f}, {1.45f, 0.556f, 0.0f}, blue)
      .Disc(0.33f, {1.45f, 0.557f, -0.45f}, blue)
      .Disc(0.33f, {1.45f, 0.557f, 0.45f}, blue);
  return {Piece("Tub", tub), Piece("Water", water, Axis::Z, -1.0f)};
}

std::vector<PieceModel> BathroomWardrobe(const RoomStyle&) {
  Shape s;
  s.Box({0.45f, 1.7f, 0.9f}, {-1.6f, 0.85f, -0.9f}, Rgb(228, 228, 234))
      .Box({0.02f, 1.6f, 0.02f}, {-1.37f, 0.85f, -0.9f}, kDark)
      .Sphere(0.03f, {-1.36f, 0.9f, -0.98f}, kSteel)
      .Sphere(0.03f, {-1.36f, 0.9f, -0.82f}, kSteel);
  return {Piece("Cupboard", s)};
}

std::vector<PieceModel> Shower(const RoomStyle&) {
  Shape tray, glass;
  tray.Box({0.9f, 0.08f, 0.9f}, {1.4f, 0.04f, 1.4f}, kWhite)
      .Cylinder(0.02f, 1.9f, {1.8f, 1.0f, 1.8f}, kSteel, {}, 8)
      .Disc(0.1f, {1.65f, 1.9f, 1.65f}, kSteel);
  glass.Box({0.02f, 1.8f, 0.9f}, {0.95f, 0.98f, 1.4f}, kGlass)
      .Box({0.9f, 1.8f, 0.02f}, {1.4f, 0.98f, 0.95f}, kGlass);
  return {Piece("ShowerTray", tray), Piece("ShowerGlass", glass)};
}

std::vector<PieceModel> BathroomAccessories(const RoomStyle& st) {
  Shape mirror, towels;
  mirror.Box({0.66f, 0.86f, 0.02f}, {-1.2f, 1.4f, I - 0.045f}, kSteel)
      .Box({0.6f, 0.8f, 0.02f}, {-1.2f, 1.4f, I - 0.06f}, Rgb(205, 228, 238));
  towels.Cylinder(0.015f, 0.8f, {-0.3f, 1.2f, I - 0.08f}, kSteel, {0, 0, 90}, 8)
      .Box({0.3f, 0.45f, 0.04f}, {-0.5f, 1.0f, I - 0.1f}, st.curtain)
      .Box({0.3f, 0.45f, 0.04f}, {-0.12f, 1.0f, I - 0.1f}, kWhite);
  return {Piece("Mirror", mirror), Piece("Towels", towels, Axis::Y, 1.0f)};
}

// ---------------------------------------------------------------- study

std::vector<PieceModel> BookShelves(const RoomStyle& st) {
  Shape frame, books;
  for (float x : {-1.6f, 0.0f}) frame.Box({0.04f, 1.8f, 0.35f}, {x, 0.9f, 1.68f}, st.wood);
  for (int k = 0; k < 5; ++k) frame.Box({1.64f, 0.03f, 0.35f}, {-0.8f, 0.05f + 0.4f * k, 1.68f}, st.wood);
  const glm::vec4 colors[] = {Rgb(170, 50, 50), Rgb(50, 90, 160), Rgb(60, 130, 70), Rgb(200, 170, 60),
                              Rgb(120, 70, 140)};
  for (int shelf = 0; shelf < 4; ++shelf) {
    float x = -1.55f;
    for (int k = 0; x < -0.15f; ++k) {
      const float w = 0.06f + 0.02f * static_cast<float>((k + shelf) % 3);
      const float h = 0.26f + 0.03f * static_cast<float>((k * 7 + shelf) % 3);
      books.Box({w - 0.005f, h, 0.25f}, {x + w / 2, 0.065f + 0.4f * shelf + h / 2, 1.7f},
                colors[(k + shelf * 2) % 5]);
      x += w;
    }
  }
  return {Piece("ShelfFrame", frame), Piece("Books", books, Axis::X, -1.0f)};
}

std::vector<PieceModel> StudyFurniture(const RoomStyle& st) {
  Shape desk, chair;
  desk.Box({0.6f, 0.05f, 1.2f}, {1.5f, 0.75f, 0.0f}, st.wood);
  Legs(desk, {1.5f, 0, 0.0f}, 0.6f, 1.2f, 0.73f, st.wood);
  Chair(chair, {0.95f, 0, 0.0f}, -1.0f, st.wood, st.fabric);
  return {Piece("Desk", desk), Piece("Chair", chair)};
}

std::vector<PieceModel> StudyAccessories(const RoomStyle& st) {
  Shape things, rug;
  things.Cylinder(0.05f, 0.1f, {1.55f, 0.83f, 0.35f}, kSteel, {}, 10)
      .Sphere(0.15f, {1.55f, 1.03f, 0.35f}, Rgb(70, 130, 190))
      .Box({0.2f, 0.08f, 0.28f}, {1.5f, 0.815f, -0.3f}, Rgb(170, 50, 50))
      .Cylinder(0.015f, 0.35f, {1.65f, 0.95f, -0.45f}, kDark, {}, 8)
      .Revolved({{0.12f, 0.0f}, {0.06f, 0.12f}}, {1.65f, 1.1f, -0.45f}, Rgb(240, 220, 150));
  rug.Disc(0.7f, {-0.5f, 0.1f, -0.5f}, st.fabric).Disc(0.45f, {-0.5f, 0.105f, -0.5f}, Rgb(220, 200, 160));
  return {Piece("DeskThings", things), Piece("Rug", rug, Axis::X, -1.0f)};
}

// ---------------------------------------------------------------- living room

std::vector<PieceModel> LivingFurniture(const RoomStyle& st) {
  Shape sofa, table;
  const glm::vec4 cushion = glm::mix(st.fabric, kWhite, 0.25f);
  sofa.Box({1.9f, 0.4f, 0.8f}, {-0.2f, 0.2f, 1.3f}, st.fabric)
      .Box({1.5f, 0.12f, 0.66f}, {-0.2f, 0.46f, 1.28f}, cushion)
      .Box({1.9f, 0.55f, 0.2f}, {-0.2f, 0.62f, 1.62f}, st.fabric)
      .Box({0.2f, 0.55f, 0.8f}, {-1.05f, 0.275f, 1.3f}, st.fabric)
      .Box({0.2f, 0.55f, 0.8f}, {0.65f, 0.275f, 1.3f}, st.fabric);
  table.Box({1.0f, 0.05f, 0.55f}, {-0.2f, 0.42f, 0.2f}, st.wood);
  Legs(table, {-0.2f, 0, 0.2f}, 1.0f, 0.55f, 0.4f, st.wood);
  return {Piece("Sofa", sofa), Piece("CoffeeTable", table)};
}

std::vector<PieceModel> LivingAccessories(const RoomStyle& st) {
  Shape rug, decor;
  rug.Disc(1.0f, {-0.2f, 0.1f, 0.2f}, st.curtain).Disc(0.75f, {-0.2f, 0.105f, 0.2f}, Rgb(240, 228, 200));
  decor.Disc(0.15f, {1.4f, 0.1f, 1.5f}, kDark)
      .Cylinder(0.02f, 1.4f, {1.4f, 0.8f, 1.5f}, kDark, {}, 8)
      .Revolved({{0.22f, 0.0f}, {0.14f, 0.28f}}, {1.4f, 1.45f, 1.5f}, Rgb(250, 236, 200));
  Plant(decor, {1.4f, 0.09f, -1.3f}, 1.2f);
  return {Piece("Rug", rug, Axis::X, -1.0f), Piece("Decor", decor)};
}

// ---------------------------------------------------------------- kitchen

std::vector<PieceModel> KitchenPlatform(const RoomStyle&) {
  const glm::vec4 cabinet = Rgb(236, 236, 228), top = Rgb(90, 90, 96);
  Shape back, side;
  back.Box({2.4f, 0.8f, 0.55f}, {0.1f, 0.4f, 1.6f}, cabinet)
      .Box({2.44f, 0.05f, 0.6f}, {0.1f, 0.825f, 1.6f}, top)
      .Disc(0.1f, {0.5f, 0.852f, 1.55f}, kDark)
      .Disc(0.1f, {0.8f, 0.852f, 1.55f}, kDark)
      .Box({0.5f, 0.01f, 0.35f}, {-0.6f, 0.852f, 1.58f}, Rgb(170, 180, 190));
  for (float x : {-0.7f, -0.1f, 0.5f, 1.1f}) back.Box({0.02f, 0.6f, 0.02f}, {x, 0.45f, 1.32f}, kDark);
  side.Box({0.55f, 0.8f, 1.5f}, {1.6f, 0.4f, 0.45f}, cabinet)
      .Box({0.6f, 0.05f, 1.54f}, {1.6f, 0.825f, 0.45f}, top);
  return {Piece("BackCounter", back), Piece("SideCounter", side)};
}

std::vector<PieceModel> KitchenFurniture(const RoomStyle& st) {
  Shape fridge, table;
  // In the front corner by the side counter, its door towards the room.
  fridge.Box({0.7f, 1.8f, 0.65f}, {1.5f, 0.9f, -1.35f}, Rgb(245, 245, 250))
      .Box({0.02f, 0.02f, 0.61f}, {1.14f, 1.2f, -1.35f}, kSteel)
      .Box({0.03f, 0.4f, 0.03f}, {1.13f, 1.45f, -1.12f}, kSteel);
  table.Cylinder(0.45f, 0.04f, {-0.3f, 0.74f, -0.5f}, st.wood, {}, 20)
      .Cylinder(0.04f, 0.72f, {-0.3f, 0.36f, -0.5f}, kDark, {}, 8)
      .Disc(0.2f, {-0.3f, 0.005f, -0.5f}, kDark);
  for (float x : {-0.95f, 0.35f}) table.Cylinder(0.16f, 0.5f, {x, 0.25f, -0.5f}, st.curtain, {}, 12);
  return {Piece("Fridge", fridge), Piece("Table", table)};
}

std::vector<PieceModel> KitchenAccessories(const RoomStyle& st) {
  Shape pots, fruit;
  pots.Cylinder(0.09f, 0.12f, {0.5f, 0.92f, 1.55f}, kSteel, {}, 12)
      .Cylinder(0.08f, 0.1f, {0.8f, 0.91f, 1.55f}, st.curtain, {}, 12)
      .Revolved({{0.09f, 0.0f}, {0.1f, 0.1f}, {0.05f, 0.2f}}, {-0.1f, 0.85f, 1.6f}, Rgb(200, 60, 50));
  fruit.Revolved({{0.08f, 0.0f}, {0.2f, 0.08f}}, {-0.3f, 0.76f, -0.5f}, kWhite)
      .Sphere(0.06f, {-0.35f, 0.86f, -0.5f}, Rgb(220, 60, 40))
      .Sphere(0.06f, {-0.24f, 0.86f, -0.46f}, Rgb(240, 180, 40))
      .Sphere(0.06f, {-0.3f, 0.86f, -0.58f}, Rgb(120, 180, 50));
  return {Piece("Pots", pots), Piece("FruitBowl", fruit)};
}

// ---------------------------------------------------------------- dining room

std::vector<PieceModel> DiningFurniture(const RoomStyle& st) {
  Shape table, chairs;
  table.Box({1.0f, 0.06f, 2.0f}, {0.0f, 0.75f, 0.2f}, st.wood);
  Legs(table, {0.0f, 0, 0.2f}, 1.0f, 2.0f, 0.72f, st.wood);
  for (float z : {-0.45f, 0.2f, 0.85f}) {
    Chair(chairs, {-0.75f, 0, z}, 1.0f, st.wood, st.fabric);
    Chair(chairs, {0.75f, 0, z}, -1.0f, st.wood, st.fabric);
  }
  return {Piece("Table", table), Piece("Chairs", chairs)};
}

std::vector<PieceModel> DiningAccessories(const RoomStyle& st) {
  Shape light, sideboard;
  light.Cylinder(0.01f, 0.3f, {0.0f, 1.85f, 0.2f}, kDark, {}, 6)
      .Cylinder(0.35f, 0.04f, {0.0f, 1.7f, 0.2f}, Rgb(200, 170, 90), {}, 20);
  for (int k = 0; k < 6; ++k) {
    const float a = glm::radians(60.0f * k);
    light.Sphere(0.05f, {0.32f * std::cos(a), 1.66f, 0.2f + 0.32f * std::sin(a)}, Rgb(255, 240, 190));
  }
  sideboard.Box({1.6f, 0.7f, 0.4f}, {0.0f, 0.35f, 1.66f}, st.wood)
      .Revolved({{0.06f, 0.0f}, {0.1f, 0.15f}, {0.04f, 0.3f}}, {0.4f, 0.7f, 1.66f}, st.curtain);
  Plant(sideboard, {-0.45f, 0.7f, 1.66f}, 0.7f);
  return {Piece("Chandelier", light, Axis::Y, 1.0f), Piece("Sideboard", sideboard)};
}

// ---------------------------------------------------------------- exterior (home space)

std::vector<PieceModel> Facade(const RoomStyle& st) {
  // A low stone wall round the house with tall corner posts; the front opens for the porch.
  const glm::vec4 cap = glm::mix(st.wall, kDark, 0.3f);
  const float h = 0.9f, t = 0.25f, y = h / 2;
  Shape back, left, right, front;
  back.Box({12.5f, h, t}, {-3.0f, y, 4.15f}, st.wall)
      .Box({12.6f, 0.06f, 0.3f}, {-3.0f, h + 0.03f, 4.15f}, cap);
  left.Box({t, h, 8.3f}, {-9.15f, y, 0.0f}, st.wall).Box({0.3f, 0.06f, 8.4f}, {-9.15f, h + 0.03f, 0.0f}, cap);
  right.Box({t, h, 8.3f}, {3.15f, y, 0.0f}, st.wall).Box({0.3f, 0.06f, 8.4f}, {3.15f, h + 0.03f, 0.0f}, cap);
  front.Box({5.1f, h, t}, {-6.75f, y, -4.15f}, st.wall).Box({5.1f, h, t}, {0.75f, y, -4.15f}, st.wall);
  for (float x : {-9.15f, 3.15f}) {
    back.Box({0.4f, 2.4f, 0.4f}, {x, 1.2f, 4.15f}, cap);
    front.Box({0.4f, 2.4f, 0.4f}, {x, 1.2f, -4.15f}, cap);
  }
  return {Piece("FacadeBack", back), Piece("FacadeLeft", left), Piece("FacadeRight", right),
          Piece("FacadeFront", front)};
}

std::vector<PieceModel> Porch(const RoomStyle& st) {
  Shape floor, roof;
  floor.Box({2.4f, 0.15f, 1.6f}, {-3.0f, 0.075f, -5.0f}, st.floorA)
      .Box({2.0f, 0.08f, 0.35f}, {-3.0f, 0.04f, -5.97f}, st.floorB);
  for (float x : {-4.05f, -1.95f}) roof.Cylinder(0.08f, 2.2f, {x, 1.25f, -5.6f}, kWhite, {}, 10);
  roof.Box({2.8f, 0.1f, 1.9f}, {-3.0f, 2.4f, -5.0f}, Rgb(150, 70, 55));
  return {Piece("PorchFloor", floor, Axis::Z, 1.0f), Piece("PorchRoof", roof)};
}

std::vector<PieceModel> Pool(const RoomStyle& st) {
  // The blue slab inside a stone rim, and two loungers beside it.
  Shape rim, water, loungers;
  rim.Box({3.6f, 0.3f, 0.25f}, {6.0f, 0.15f, 3.075f}, st.floorA)
      .Box({3.6f, 0.3f, 0.25f}, {6.0f, 0.15f, -1.075f}, st.floorA)
      .Box({0.25f, 0.3f, 3.9f}, {4.325f, 0.15f, 1.0f}, st.floorA)
      .Box({0.25f, 0.3f, 3.9f}, {7.675f, 0.15f, 1.0f}, st.floorA)
      .Box({3.1f, 0.05f, 3.9f}, {6.0f, 0.025f, 1.0f}, Rgb(40, 90, 150));
  water.Box({3.1f, 0.04f, 3.9f}, {6.0f, 0.22f, 1.0f}, Rgb(70, 170, 230));
  for (float z : {0.2f, 1.8f}) {
    loungers.Box({1.5f, 0.25f, 0.6f}, {9.0f, 0.125f, z}, kWhite)
        .Box({0.5f, 0.4f, 0.6f}, {9.6f, 0.4f, z}, kWhite, {0, 0, -30});
  }
  return {Piece("PoolRim", rim), Piece("PoolWater", water, Axis::X, -1.0f), Piece("Loungers", loungers)};
}

std::vector<PieceModel> Gym(const RoomStyle&) {
  Shape mat, gear;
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
  Shape building, door;
  const glm::vec4 walls = Rgb(212, 202, 190), roofColor = Rgb(120, 70, 60);
  building.Box({3.4f, 2.4f, 0.15f}, {-11.3f, 1.2f, 1.0f}, walls)
      .Box({0.15f, 2.4f, 4.0f}, {-12.925f, 1.2f, -1.0f}, walls)
      .Box({0.15f, 2.4f, 4.0f}, {-9.675f, 1.2f, -1.0f}, walls)
      .Box({3.4f, 0.4f, 0.15f}, {-11.3f, 2.2f, -2.925f}, walls)
      .Box({3.7f, 0.15f, 4.3f}, {-11.3f, 2.475f, -1.0f}, roofColor)
      .Box({3.2f, 0.02f, 3.8f}, {-11.3f, 0.01f, -1.0f}, st.floorB);
  door.Box({3.0f, 2.0f, 0.06f}, {-11.3f, 1.0f, -2.95f}, Rgb(182, 184, 192));
  for (int k = 1; k < 5; ++k) door.Box({2.96f, 0.02f, 0.02f}, {-11.3f, 0.4f * k, -2.99f}, Rgb(120, 122, 130));
  PieceModel doorPiece = Piece("GarageDoor", door, Axis::Y, 1.0f);
  doorPiece.slideFrom = V(0.0f, 1.9f, 0.0f);  // rolls down into place
  return {Piece("GarageBuilding", building), doorPiece};
}

std::vector<PieceModel> Barbecue(const RoomStyle& st) {
  Shape grill, table;
  grill.Revolved({{0.05f, 0.0f}, {0.3f, 0.12f}, {0.35f, 0.28f}}, {-7.5f, 0.6f, -6.8f}, kDark)
      .Disc(0.33f, {-7.5f, 0.86f, -6.8f}, kSteel);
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
  Shape lawn, hedge, trees;
  lawn.Box({12.5f, 0.05f, 3.0f}, {-3.0f, 0.025f, 5.9f}, Rgb(110, 170, 80));
  hedge.Box({12.5f, 0.6f, 0.5f}, {-3.0f, 0.3f, 7.3f}, Rgb(50, 110, 50));
  const glm::vec4 petals[] = {Rgb(230, 80, 90), Rgb(250, 210, 60), Rgb(200, 120, 220)};
  int n = 0;
  for (float x : {-8.0f, -4.5f, -1.0f, 2.0f}) {
    trees.Cylinder(0.12f, 1.2f, {x, 0.6f, 6.2f}, Rgb(110, 80, 50), {}, 8)
        .Sphere(0.6f, {x, 1.5f, 6.2f}, kLeaf)
        .Sphere(0.4f, {x + 0.3f, 1.9f, 6.1f}, glm::mix(kLeaf, glm::vec4(1.0f), 0.1f));
    trees.Disc(0.35f, {x + 1.5f, 0.06f, 5.2f}, petals[n++ % 3]);
  }
  return {Piece("Lawn", lawn, Axis::X, -1.0f), Piece("Hedge", hedge, Axis::X, -1.0f), Piece("Trees", trees)};
}

}  // namespace

std::vector<PieceModel> ElementModel(ElementID id, const RoomStyle& st) {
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
      return Paint();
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
