/*
 * Polls for arrival: MyUpdate compares the agent's remaining distance with kArrivalDistance and
 * asks the manager for a new path.
 */
#include "house/characters/animated_model_view.h"

#include "house/characters/characters_host.h"
#include "house/characters/nav_mesh_manager.h"

void AnimatedModelView::RegisterForUpdate(bool update) {
  eng::Event<>* list = CharactersHost::Get().CustomUpdate();
  if (!list) return;
  // Made once and kept, so the delegate taken off the list is the one that was added.
  if (!update_) update_ = eng::Delegate<>(this, &AnimatedModelView::MyUpdate);
  if (update && !registered_) {
    *list += update_;
    registered_ = true;
  } else if (!update && registered_) {
    *list -= update_;
    registered_ = false;
  }
}

void AnimatedModelView::MyUpdate() {
  if (CharactersHost::Get().IsMiniGameActive()) return;
  WaypointAgent* agent = navMeshAgent.Get();
  if (!agent || isReachedToDestination) return;
  if (agent->RemainingDistance() > kArrivalDistance) return;
  // Blocks a nested MyUpdate from asking for a second path while GetNewPath runs.
  isReachedToDestination = true;
  if (NavMeshManager* m = manager.Get()) m->GetNewPath(*this);
  isReachedToDestination = false;
}

void AnimatedModelView::OnDestroy() { RegisterForUpdate(false); }
