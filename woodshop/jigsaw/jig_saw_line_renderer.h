#pragma once
// A drawing aid on a jigsaw board: the cut numbered currentPath as totalPoints straight segments
// along its cubic curve, so a board's author can see each curve. The step never uses it; Draw puts
// the segments into a line renderer on demand.
//
//   auto* aid = board->GetComponent<JIgSawLineRenderer>();
//   aid->currentPath = 2;
//   aid->Draw(*line);   // totalPoints + 1 points from the cut's start to its end
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class JIgSawLineRenderer : public eng::Component {
  DW_COMPONENT(JIgSawLineRenderer)

 public:
  int totalPoints = 50;
  // The cut to show, from 1.
  int currentPath = 1;
  eng::Ref<eng::Transform> point0, point1, point2, point3;

  // Takes the four nodes of cut currentPath from the board's "Point"; false (logged) when the board
  // has no such cut.
  bool FindPath();
  // P(i / totalPoints) for i = 0 ... totalPoints, world space; empty without a path.
  std::vector<glm::vec3> PathPoints() const;
  // The path into `line` (world space); false when there is nothing to draw.
  bool Draw(eng::LineRenderer& line);
};
