#pragma once
// The 3D model of every element of the authored home: one to four pieces per element, each one mesh that
// is revealed on its own slice of the element's progress. Interior pieces are placed in their room's space
// (see house_layout.h), Exterior pieces in the home's space.
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "house/content/house_layout.h"
#include "house/content/shape.h"
#include "house/data/house_ids.h"
#include "house/views/dissolve_shader_base.h"

struct PieceModel {
  std::string name;
  Shape shape;
  // The reveal runs along this axis of the piece's box: a scale of -1 starts at its low end (a wall rises
  // from the floor), +1 at its high end (curtains drop from the rod).
  DissolveShaderBase::Axis axis = DissolveShaderBase::Axis::Y;
  float scale = -1.0f;
  // A painted surface: revealed as paint, looked at as a whole.
  bool paint = false;
  // Non-zero: the piece also slides from this offset into its place as it appears.
  glm::vec3 slideFrom{0.0f};
};

// Walls with holes, for the rooms' shells, their finished walls, their paint and the house's outer walls.
namespace HouseWalls {
// The wall on `side` whose middle is at `plane` across it, `thickness` thick, from `bottom` to `height`
// and from -halfLength to +halfLength along it, with the openings of that side cut out (each grown by
// `grow` all round, a door's foot excepted).
void Add(Shape& s, HouseLayout::Side side, const std::vector<HouseLayout::Opening>& openings, float plane,
         float thickness, float bottom, float height, float halfLength, float grow, const glm::vec4& color);
// The frame of an opening in that wall; a window also gets its glass and its sill.
void Fittings(Shape& s, const HouseLayout::Opening& opening, float plane, float depth);
}  // namespace HouseWalls

// Empty for an element the house has no model for. The furniture of a turned room (HouseLayout::RoomYaw) is
// mirrored left to right, so that it keeps clear of its doors, which the turn moves to the other side.
std::vector<PieceModel> ElementModel(ElementID id, ElementType type, const HouseLayout::RoomStyle& style);
