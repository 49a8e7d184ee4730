/*
 * Collects a home's room views and sorts their standing points into outside and inside lists. Init
 * clears all three lists first, so a repeated call rebuilds them instead of adding duplicates.
 */
#include "house/views/home_view.h"

#include "platform/log/log.h"

void HomeView::Init() {
  roomViews.clear();
  for (RoomView* room : GetComponentsInChildren<RoomView>(true)) roomViews.emplace_back(room);
  navMeshPointsForExterior.clear();
  navMeshPointsForInterior.clear();
  bool exteriorFound = false;
  for (const auto& room : roomViews) {
    // The first Exterior room gives the outside points; every other room view the inside ones.
    const bool exterior = room->roomID == RoomID::Exterior && !exteriorFound;
    std::vector<glm::vec3> points = room->NavMeshPoints();
    auto& into = exterior ? navMeshPointsForExterior : navMeshPointsForInterior;
    into.insert(into.end(), points.begin(), points.end());
    exteriorFound = exteriorFound || exterior;
  }
  // The outside list stays empty in this case, and only this message tells of it.
  if (!exteriorFound) eng::Log::Error("HomeView {0}: no Exterior room view", ToName(homeID));
}
