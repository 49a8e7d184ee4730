#pragma once
// Lifecycle plumbing shared by the scene module's sources. Not for game code.
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace eng {

struct Engine::Internal {
  // Brings a component's callbacks in line with its enabled flag and its object's state.
  static void Sync(Engine& e, Component* c);
  // Recomputes active-in-hierarchy under `o` (o included) and syncs what changed
  // (every component when `force`).
  static void Refresh(Engine& e, GameObject* o, bool force = false);
  static bool ComputeActive(const GameObject* o);
  static void AddToLists(Engine& e, Component* c);
  static void RemoveFromLists(Engine& e, Component* c);
  static void QueueStart(Engine& e, Component* c);
  // Runs OnDisable and OnDestroy for every object of the subtrees, then frees them.
  static void DestroyNow(Engine& e, const std::vector<GameObject*>& roots);
  static void DestroyComponentNow(Engine& e, Component* c);
  static void MarkDestroying(GameObject* o);
  // Creation of objects made while depth > 0 is held back until the outermost EndBatch.
  static void BeginBatch(Engine& e);
  static void EndBatch(Engine& e);
  static void NoteCreated(Engine& e, GameObject* o);
  // Takes `o` out of its parent or scene; the caller owns it.
  static std::unique_ptr<GameObject> Detach(GameObject* o);
  static void Place(Engine& e, std::unique_ptr<GameObject> o, GameObject* parent, Scene* scene,
                    int index = -1);
  static void Call(Component* c, const char* what, void (Component::*fn)());
  static long long NextSequence(Engine& e) { return e.nextSequence_++; }
  static void AddNamedCall(Engine& e, Component* c, std::string name, double delay, double period,
                           std::function<void()> fn);
  static int CancelNamedCalls(Engine& e, const Component* c, const std::string* name);
  static bool HasNamedCalls(const Engine& e, const Component* c, const std::string* name);
  static void DelayDestroy(Engine& e, GameObject* o, double seconds);
  static void QueueDestroy(Engine& e, GameObject* o);
  static void QueueDestroy(Engine& e, Component* c);
  static Scene* SceneForNewObjects(Engine& e);
};

}  // namespace eng
