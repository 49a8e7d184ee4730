/*
 * Draws the guide line of one chosen cut: Draw looks up the cut's four points, samples the curve
 * between them and hands the samples to the line. A failed lookup or an empty sample list leaves
 * the line as it was.
 */
#include "woodshop/jigsaw/jig_saw_line_renderer.h"

#include <string>

#include "platform/log/log.h"
#include "woodshop/jigsaw/jig_saw_controller.h"

bool JIgSawLineRenderer::FindPath() {
  const std::string n = std::to_string(currentPath);
  eng::Ref<eng::Transform>* slots[] = {&point0, &point1, &point2, &point3};
  const char* names[] = {"Point_S", "Point_1M", "Point_2M", "Point_E"};
  bool found = true;
  // Goes on after a miss, so no slot keeps a point of the previous path.
  for (int i = 0; i < 4; ++i) {
    *slots[i] = GetTransform()->Find("Point/" + n + "/" + names[i] + n);
    found = found && *slots[i];
  }
  if (!found)
    eng::Log::Warning("The jigsaw board {0} has no cut {1}", GetGameObject()->GetName(), currentPath);
  return found;
}

std::vector<glm::vec3> JIgSawLineRenderer::PathPoints() const {
  std::vector<glm::vec3> points;
  if (!point0 || !point1 || !point2 || !point3 || totalPoints < 1) return points;
  points.reserve(static_cast<std::size_t>(totalPoints) + 1);
  // Both ends are included: a totalPoints of 4 gives five points, at t = 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= totalPoints; ++i)
    points.push_back(JigSawController::CalculateCubicBezierCurve(
        static_cast<float>(i) / static_cast<float>(totalPoints), point0->GetPosition(), point1->GetPosition(),
        point2->GetPosition(), point3->GetPosition()));
  return points;
}

bool JIgSawLineRenderer::Draw(eng::LineRenderer& line) {
  if (!FindPath()) return false;
  std::vector<glm::vec3> points = PathPoints();
  if (points.empty()) return false;
  line.useWorldSpace = true;
  line.SetPositions(std::move(points));
  return true;
}
