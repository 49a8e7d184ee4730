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

// Empty for an element the house has no model for.
std::vector<PieceModel> ElementModel(ElementID id, const HouseLayout::RoomStyle& style);
