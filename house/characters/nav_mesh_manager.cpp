/*
 * Turns a character kind into a live object in the house. Definition looks up the kind's data,
 * AreaPoints picks its list of points, and Spawn instantiates the template, ties it to this
 * manager and records it. The two generating methods differ in where the points come from and in
 * when the object is activated, while GetNewPath repeats the draw for a character that already
 * exists. Points are asked of CharactersHost at each call, so they follow the scene as it is at
 * that moment.
 */
#include "house/characters/nav_mesh_manager.h"

#include <glm/vec3.hpp>

#include "core/util/game_utility.h"
#include "house/characters/characters_host.h"
#include "house/views/room_view.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

const AnimatedModelDataWrpapper::AnimatedModelDataModel* NavMeshManager::Definition(
    AnimatedModelType type) const {
  const AnimatedModelDataWrpapper* models = animatedModelDataWrpapper.Get();
  const auto* d = models ? models->Find(type) : nullptr;
  if (!d) eng::Log::Error("NavMeshManager: no character definition of kind {0}", static_cast<int>(type));
  return d;
}

std::vector<glm::vec3> NavMeshManager::AreaPoints(
    const AnimatedModelDataWrpapper::AnimatedModelDataModel& d) const {
  ICharactersHost& host = CharactersHost::Get();
  return d.isInside ? host.InteriorPoints() : host.ExteriorPoints();
}

AnimatedModelView* NavMeshManager::Spawn(const AnimatedModelDataWrpapper::AnimatedModelDataModel& d,
                                         const glm::vec3& p, bool showFirst) {
  eng::GameObject* object = eng::Instantiate(d.modelTemplate, CharactersHost::Get().ModelParent());
  if (!object) return nullptr;
  auto* view = object->GetComponent<AnimatedModelView>();
  if (!view) {
    eng::Log::Error("NavMeshManager: the character template {0} has no AnimatedModelView",
                    d.modelTemplate.GetName());
    return nullptr;
  }
  // Just x and z of the point are used; the character is put at height 0.
  object->GetTransform()->SetPosition(glm::vec3(p.x, 0.0f, p.z));
  view->animatedModelType = d.modelType;
  view->manager = this;
  // An agent already set on the template is kept; otherwise the one on the object itself is taken.
  // The graph below is likewise filled in only where it is empty.
  if (!view->navMeshAgent) view->navMeshAgent = object->GetComponent<WaypointAgent>();
  WaypointAgent* agent = view->navMeshAgent.Get();
  if (agent && !agent->graph) agent->graph = graph;
  if (showFirst) object->SetActive(true);
  // It stands on its destination, so its first arrival check sends it on.
  if (agent) agent->SetDestination(glm::vec3(p.x, object->GetTransform()->GetPosition().y, p.z));
  // Entries are not removed here when a character goes away, so readers of the list must check the
  // reference, as ChangeScale does.
  navMeshAgents.emplace_back(view);
  view->RegisterForUpdate(true);
  object->SetActive(true);
  return view;
}

AnimatedModelView* NavMeshManager::GenerateAgent(AnimatedModelType animatedModelType) {
  const auto* d = Definition(animatedModelType);
  if (!d) return nullptr;
  std::vector<glm::vec3> points = AreaPoints(*d);
  if (points.empty()) {
    eng::Log::Error("NavMeshManager: no points for {0}; no character made", d->title);
    return nullptr;
  }
  return Spawn(*d, GameUtility::Random(points), false);
}

void NavMeshManager::GenerateUnlockedAgents() {
  const AnimatedModelDataWrpapper* models = animatedModelDataWrpapper.Get();
  if (!models) return;
  // Copied: creating characters must not disturb the walk over the definitions.
  const auto definitions = models->animatedModelDataModels;
  for (const auto& d : definitions) {
    if (d.IsUnlocked()) GenerateAgent(d.modelType);
  }
}

eng::Transform* NavMeshManager::GenerateAgentInCurrentArea(AnimatedModelType animatedModelType,
                                                           RoomView* roomView) {
  const auto* d = Definition(animatedModelType);
  if (!d) return nullptr;
  std::vector<glm::vec3> points;
  if (d->isInside && roomView) points = roomView->NavMeshPoints();
  // Reached by outside kinds, by calls without a room, and by a room that has no points of its
  // own.
  if (points.empty()) points = AreaPoints(*d);
  if (points.empty()) {
    eng::Log::Error("NavMeshManager: no points for {0}; no character made", d->title);
    return nullptr;
  }
  AnimatedModelView* view = Spawn(*d, GameUtility::Random(points), true);
  return view ? view->GetTransform() : nullptr;
}

void NavMeshManager::GetNewPath(AnimatedModelView& animatedModelVIew) {
  WaypointAgent* agent = animatedModelVIew.navMeshAgent.Get();
  if (!agent) return;
  const AnimatedModelDataWrpapper* models = animatedModelDataWrpapper.Get();
  // Looked up without Definition, so a missing kind ends the call without an error in the log.
  const auto* d = models ? models->Find(animatedModelVIew.animatedModelType) : nullptr;
  if (!d) return;
  std::vector<glm::vec3> points = AreaPoints(*d);
  if (points.empty()) return;
  // The draw does not leave out the point where the character already stands.
  const glm::vec3 p = GameUtility::Random(points);
  agent->SetDestination(glm::vec3(p.x, agent->GetTransform()->GetPosition().y, p.z));
}

void NavMeshManager::ChangeScale(float value) {
  for (const eng::Ref<AnimatedModelView>& view : navMeshAgents) {
    if (AnimatedModelView* v = view.Get()) v->GetTransform()->SetLocalScale(glm::vec3(value));
  }
}
