#pragma once
// Creates the wandering characters and gives them new destinations. Inside kinds walk between the
// rooms' points, outside kinds between the exterior's; each arrival picks the next point at random.
//
// The coordinator wires it (m: a Ref to this component):
//   gm->hooks.initAnimatedModels = [m] { if (m) m->GenerateUnlockedAgents(); };
//   gm->hooks.changeCharacterScale = [m](float s) { if (m) m->ChangeScale(s); };
#include <memory>
#include <vector>

#include "house/characters/animated_model_data_wrpapper.h"
#include "house/characters/animated_model_view.h"
#include "house/characters/waypoint_graph.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class RoomView;

namespace eng {
class Transform;
}

class NavMeshManager : public eng::Component {
  DW_COMPONENT(NavMeshManager)

 public:
  eng::Ref<AnimatedModelDataWrpapper> animatedModelDataWrpapper;
  // The walkable network handed to every character it creates.
  std::shared_ptr<const WaypointGraph> graph;
  std::vector<eng::Ref<AnimatedModelView>> navMeshAgents;

  // A character of that kind at a random point of its area. nullptr (logged) when the kind has no
  // definition or its area no points; the kind stays unlocked.
  AnimatedModelView* GenerateAgent(AnimatedModelType animatedModelType);
  // One character for every unlocked kind.
  void GenerateUnlockedAgents();
  // A character where the player is looking: an inside kind at a point of `roomView` (the home's inside
  // points when no room is shown), an outside kind at an exterior point. Returns its transform.
  eng::Transform* GenerateAgentInCurrentArea(AnimatedModelType animatedModelType, RoomView* roomView);
  void GetNewPath(AnimatedModelView& animatedModelVIew);
  // Every created character's local scale becomes (value, value, value).
  void ChangeScale(float value);

 private:
  std::vector<glm::vec3> AreaPoints(const AnimatedModelDataWrpapper::AnimatedModelDataModel& d) const;
  AnimatedModelView* Spawn(const AnimatedModelDataWrpapper::AnimatedModelDataModel& d, const glm::vec3& p,
                           bool showFirst);
  const AnimatedModelDataWrpapper::AnimatedModelDataModel* Definition(AnimatedModelType type) const;
};
