#pragma once
// Where the rooms of the authored home stand and how each is dressed. Interior rooms are 4 x 4 boxes on a
// 3 x 2 grid (the back row farther from the outside camera, which looks towards +z); the Exterior's
// elements stand around the house in world space. Room spaces: the centre of the floor at the origin, the
// back wall at z = +2, the low front wall at z = -2.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

#include "house/data/house_ids.h"

namespace HouseLayout {

inline constexpr float kRoomHalf = 2.0f;
inline constexpr float kWallHeight = 2.0f;
inline constexpr float kWallThickness = 0.12f;
// The inner face of the walls.
inline constexpr float kInner = kRoomHalf - kWallThickness;
// The front wall stays this low so that the cameras see into the room over it.
inline constexpr float kFrontWallHeight = 0.45f;
// The room camera's resting place under its rig at the room centre: out over the low front wall and high
// enough to look over the side walls whichever way the rig turns, so it is never inside a wall.
inline constexpr glm::vec3 kRoomCameraRest{0.0f, 4.0f, -8.0f};
// The room cameras show what they look at this far above the middle of the screen: in the band between
// the element list over the bottom of the screen and the bar over its top.
inline constexpr float kCameraLensShift = 0.15f;
// The outside camera: rig at rest over the middle of the house, camera above and in front of it.
// The whole house fits across a portrait screen from there, its garden and porch included.
inline constexpr glm::vec3 kOuterRigRest{-3.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kOuterCameraOffset{0.0f, 22.0f, -17.0f};
// The whole-house view shows the house just below the middle of the screen: clear of the first-run
// prompt above it and of the element list below.
inline constexpr float kOuterLensShift = 0.03f;

// The four walls of an interior room, in its space: Back at z = +kRoomHalf, Front at z = -kRoomHalf, Left
// at x = -kRoomHalf, Right at x = +kRoomHalf.
enum class Side { Back, Front, Left, Right };

// A hole in a wall: `from` to `to` along the wall (x for Back and Front, z for Left and Right), `bottom`
// to `top` above the floor. A door reaches the floor.
struct Opening {
  Side side = Side::Back;
  float from = 0.0f, to = 0.0f, bottom = 0.0f, top = 0.0f;
  bool door = false;
};

// An interior room of the back row is turned round (180 degrees about the vertical): every room's low front
// wall faces out of the house, so that its camera looks in over it from outside, and the tall back walls
// of the two rows stand back to back in the middle.
float RoomYaw(RoomID room);

// The house's front door opens from the porch into this room, through its outer left wall.
inline constexpr RoomID kEntranceRoom = RoomID::LivingRoom;

// Every interior room has a window in its back wall; a side wall shared with a neighbour on the grid has
// a door (the same place in both rooms), an outer side wall a window (and the entrance room's also the
// front door).
std::vector<Opening> OpeningsOf(RoomID room);
// The back window of a room (the one its curtains hang at).
Opening BackWindowOf(RoomID room);

enum class FloorKind { Planks, Tiles };

struct RoomStyle {
  RoomID room = RoomID::Exterior;
  glm::vec4 wall, skirting, floorA, floorB, curtain, wood, fabric;
  FloorKind floor = FloorKind::Planks;
};

// The centre of the room's floor in the home's space; nothing for a room the layout does not place.
std::optional<glm::vec3> RoomCentre(RoomID room);
RoomStyle StyleOf(RoomID room);

}  // namespace HouseLayout
