#pragma once
// Where the rooms of the authored home stand and how each is dressed. Interior rooms are 4 x 4 boxes on a
// 3 x 2 grid (the back row farther from the outside camera, which looks towards +z); the Exterior's
// elements stand around the house in world space. Room spaces: the centre of the floor at the origin, the
// back wall at z = +2, the low front wall at z = -2.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

#include "house/data/house_ids.h"

namespace HouseLayout {

inline constexpr float kRoomHalf = 2.0f;
inline constexpr float kWallHeight = 2.0f;
inline constexpr float kWallThickness = 0.12f;
// The inner face of the walls.
inline constexpr float kInner = kRoomHalf - kWallThickness;
// The room camera's resting place under its rig at the room centre.
inline constexpr glm::vec3 kRoomCameraRest{0.0f, 1.6f, -1.7f};
// The outside camera: rig at rest over the middle of the house, camera above and in front of it.
inline constexpr glm::vec3 kOuterRigRest{-3.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kOuterCameraOffset{0.0f, 20.0f, -15.0f};

enum class FloorKind { Planks, Tiles };

struct RoomStyle {
  glm::vec4 wall, skirting, floorA, floorB, curtain, wood, fabric;
  FloorKind floor = FloorKind::Planks;
};

// The centre of the room's floor in the home's space; nothing for a room the layout does not place.
std::optional<glm::vec3> RoomCentre(RoomID room);
RoomStyle StyleOf(RoomID room);

}  // namespace HouseLayout
