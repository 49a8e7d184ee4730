/*
 * Answers from fixed tables where each room stands, which way it is turned, what holes its walls
 * have and which colours it wears; nothing is stored between calls. The centres are the root of
 * the geometry: the turn follows from the sign of their z, and doors or side windows follow from
 * which centres lie one room apart. Moving a room therefore also changes its yaw, its openings and
 * those of its neighbours.
 */
#include "house/content/house_layout.h"

#include <cmath>

#include "house/content/shape.h"

namespace HouseLayout {

// Rooms of a row must stay exactly 2 * kRoomHalf = 4 apart in x with equal z, or OpeningsOf no
// longer sees them as neighbours and gives them windows instead of doors.
std::optional<glm::vec3> RoomCentre(RoomID room) {
  switch (room) {
    case RoomID::BedRoom:
      return glm::vec3(-7, 0, 2);
    case RoomID::BathRoom:
      return glm::vec3(-3, 0, 2);
    case RoomID::StudyRoom:
      return glm::vec3(1, 0, 2);
    case RoomID::LivingRoom:
      return glm::vec3(-7, 0, -2);
    case RoomID::Kitchen:
      return glm::vec3(-3, 0, -2);
    case RoomID::DiningRoom:
      return glm::vec3(1, 0, -2);
    case RoomID::Exterior:
      return glm::vec3(0, 0, 0);
  }
  return std::nullopt;
}

Opening BackWindowOf(RoomID room) {
  // Placed clear of what stands against each back wall.
  float centre = -1.0f;
  switch (room) {
    case RoomID::BathRoom:
      centre = -0.2f;
      break;
    case RoomID::StudyRoom:
      centre = 1.0f;
      break;
    case RoomID::LivingRoom:
      centre = -0.2f;
      break;
    case RoomID::Kitchen:
      centre = -0.3f;
      break;
    case RoomID::DiningRoom:
      centre = 0.0f;
      break;
    default:
      break;
  }
  // A turned room is furnished mirrored (see element_models.h), its window with it.
  if (RoomYaw(room) != 0.0f) centre = -centre;
  // The centre is mirrored before the width is added, so `from` stays below `to`: StudyRoom's 1.0
  // becomes -1.0 and the window spans -1.5 to -0.5.
  return {Side::Back, centre - 0.5f, centre + 0.5f, 0.9f, 1.7f, false};
}

float RoomYaw(RoomID room) {
  const std::optional<glm::vec3> centre = RoomCentre(room);
  return room != RoomID::Exterior && centre && centre->z > 0.0f ? 180.0f : 0.0f;
}

std::vector<Opening> OpeningsOf(RoomID room) {
  const std::optional<glm::vec3> centre = RoomCentre(room);
  if (!centre || room == RoomID::Exterior) return {};
  std::vector<Opening> openings{BackWindowOf(room)};
  const float step = 2.0f * kRoomHalf;
  // A turned room's left wall is on the house's right.
  const float flip = RoomYaw(room) != 0.0f ? -1.0f : 1.0f;
  for (Side side : {Side::Left, Side::Right}) {
    // x is where a neighbour's centre would be. BathRoom at x = -3 is turned, so its left side
    // looks at -3 + 4 = 1 and finds StudyRoom.
    const float x = centre->x + (side == Side::Left ? -step : step) * flip;
    bool neighbour = false;
    for (RoomID other : {RoomID::BedRoom, RoomID::BathRoom, RoomID::StudyRoom, RoomID::LivingRoom,
                         RoomID::Kitchen, RoomID::DiningRoom}) {
      // The dereference relies on RoomCentre placing every room in this list.
      const glm::vec3 c = *RoomCentre(other);
      if (std::abs(c.x - x) < 0.01f && std::abs(c.z - centre->z) < 0.01f) neighbour = true;
    }
    // Neighbours in a row share the same yaw, so one z range puts the door at the same spot in
    // both. The entrance room's left wall gets this door and the window below; they stay apart, as
    // the door ends at -0.9 and the window starts at -0.2.
    if (neighbour || (room == kEntranceRoom && side == Side::Left))
      openings.push_back({side, -1.7f, -0.9f, 0.0f, 1.75f, true});
    if (!neighbour) openings.push_back({side, -0.2f, 0.8f, 0.9f, 1.7f, false});
  }
  return openings;
}

// Skirting, wood, fabric and plank floors have common values that a case may override; wall,
// floorA, floorB and curtain have none, so each case must set them.
RoomStyle StyleOf(RoomID room) {
  RoomStyle s;
  s.room = room;
  s.skirting = Rgb(120, 96, 72);
  s.wood = Rgb(150, 105, 70);
  s.fabric = Rgb(90, 120, 170);
  switch (room) {
    case RoomID::BedRoom:
      s.wall = Rgb(236, 222, 204);
      s.floorA = Rgb(170, 120, 80);
      s.floorB = Rgb(150, 104, 68);
      s.curtain = Rgb(170, 80, 110);
      s.fabric = Rgb(120, 140, 200);
      break;
    case RoomID::BathRoom:
      s.wall = Rgb(214, 232, 236);
      s.floorA = Rgb(240, 240, 240);
      s.floorB = Rgb(80, 140, 180);
      s.curtain = Rgb(90, 170, 190);
      s.floor = FloorKind::Tiles;
      break;
    case RoomID::StudyRoom:
      s.wall = Rgb(222, 214, 190);
      s.floorA = Rgb(120, 82, 56);
      s.floorB = Rgb(104, 70, 48);
      s.curtain = Rgb(60, 100, 70);
      s.wood = Rgb(110, 72, 46);
      s.fabric = Rgb(140, 50, 50);
      break;
    case RoomID::LivingRoom:
      s.wall = Rgb(240, 228, 200);
      s.floorA = Rgb(186, 140, 96);
      s.floorB = Rgb(166, 122, 82);
      s.curtain = Rgb(200, 150, 60);
      s.fabric = Rgb(70, 110, 150);
      break;
    case RoomID::Kitchen:
      s.wall = Rgb(246, 236, 210);
      s.floorA = Rgb(200, 70, 60);
      s.floorB = Rgb(236, 230, 220);
      s.curtain = Rgb(220, 120, 70);
      s.floor = FloorKind::Tiles;
      break;
    case RoomID::DiningRoom:
      s.wall = Rgb(228, 210, 200);
      s.floorA = Rgb(140, 96, 70);
      s.floorB = Rgb(122, 82, 60);
      s.curtain = Rgb(120, 60, 90);
      s.wood = Rgb(96, 60, 40);
      s.fabric = Rgb(180, 160, 120);
      break;
    case RoomID::Exterior:
      s.wall = Rgb(200, 190, 176);
      s.floorA = Rgb(170, 160, 150);
      s.floorB = Rgb(150, 140, 130);
      s.curtain = Rgb(200, 200, 200);
      break;
  }
  return s;
}

}  // namespace HouseLayout
