/*
 * Keeps the loaded scenes and changes them on request. Load and unload requests are checked,
 * queued in pending_ and carried out by ApplyPending, while LoadSceneNow goes straight to DoLoad.
 * DoLoad and DoUnload fix the order of building, destruction and notifications. Both run outside
 * code (builders, object callbacks, event handlers) that may call back into the manager, so they
 * check afterwards what still exists. scenes_ owns the ordinary scenes in load order; survivors_
 * is held apart, so counts, lookups and Single loads pass over it.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {

// scene_ is only a life token, so scenePtr_ is handed out just while that token is live. An
// operation that has not loaded yet, or that unloads, holds an empty token, which counts as
// expired.
Scene* AsyncOperation::GetScene() const { return scene_.expired() ? nullptr : scenePtr_; }

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

// ---------------------------------------------------------------- registry

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  if (buildIndex < 0) {
    Log::Error("SceneManager: build index {0} refused; indices start at 0", buildIndex);
    return;
  }
  for (Entry& e : entries_) {
    if (e.buildIndex == buildIndex) {
      e.name = std::move(name);
      e.builder = std::move(builder);
      return;
    }
  }
  entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

// The result points into entries_, so it goes stale when RegisterScene makes the vector grow.
// Callers that go on to run a builder copy the entry first.
const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
  for (const Entry& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

bool SceneManager::IsRegistered(int buildIndex) const { return FindEntry(buildIndex) != nullptr; }

int SceneManager::BuildIndexOf(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.buildIndex;
  return -1;
}

int SceneManager::SceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }

void SceneManager::SetAsyncLoadFrames(int frames) { asyncFrames_ = std::max(0, frames); }

// ---------------------------------------------------------------- requests

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!FindEntry(buildIndex)) {
    Log::Error("Scene with build index {0} couldn't be loaded because it is not registered", buildIndex);
    return;
  }
  // No operation is attached, and ApplyPending makes only loads with one wait, so this load runs
  // at the next pass whatever the frame count.
  pending_.push_back({true, buildIndex, mode, nullptr, nullptr, {}, 0});
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '{0}' couldn't be loaded because it is not registered", name);
    return;
  }
  LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!FindEntry(buildIndex)) {
    Log::Error("Scene with build index {0} couldn't be loaded because it is not registered", buildIndex);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  pending_.push_back({true, buildIndex, mode, op, nullptr, {}, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  Scene* s = GetSceneByBuildIndex(buildIndex);
  if (!s) {
    Log::Error("Scene with build index {0} couldn't be unloaded because it is not loaded", buildIndex);
    return nullptr;
  }
  return UnloadSceneAsync(s);
}

// The pointer is read straight away, so it must still be live here. The request also stores the
// scene's life token, since the scene may be freed before the queue reaches it.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->buildIndex_ == Scene::kSurvivorsIndex) {
    Log::Error("SceneManager: that scene cannot be unloaded");
    return nullptr;
  }
  if (SceneCount() <= 1) {
    Log::Error("SceneManager: '{0}' is the last loaded scene and cannot be unloaded", scene->name_);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = scene->buildIndex_;
  Pending p{false, scene->buildIndex_, LoadSceneMode::Additive, op, nullptr, {}, 0};
  p.unloadTarget = scene;
  p.unloadLife = scene->LifeToken();
  pending_.push_back(std::move(p));
  return op;
}

Scene* SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
  const Entry* entry = FindEntry(buildIndex);
  if (!entry) {
    Log::Error("Scene with build index {0} couldn't be loaded because it is not registered", buildIndex);
    return nullptr;
  }
  Entry copy = *entry;  // the builder may register scenes
  return DoLoad(copy, mode);
}

// ---------------------------------------------------------------- carrying out

void SceneManager::ApplyPending() {
  std::vector<Pending> work;
  // Builders and handlers run below can queue further requests. Emptying pending_ first sends
  // those to a fresh list instead of growing the one being walked.
  work.swap(pending_);
  std::vector<Pending> keep;
  for (std::size_t i = 0; i < work.size(); ++i) {
    Pending& p = work[i];
    if (p.op && p.load) {
      // Loading "takes" a few frames so progress can be shown; activation may be held.
      if (p.framesWaited < asyncFrames_) {
        // With asyncFrames_ at 2, the first pass sets 0.9 * 1 / 2 = 0.45, the second 0.9, and the
        // third gets past this check and may load. A kept request does not hold up those queued
        // behind it.
        p.framesWaited++;
        p.op->progress_ =
            0.9f * static_cast<float>(p.framesWaited) / static_cast<float>(std::max(1, asyncFrames_));
        keep.push_back(std::move(p));
        continue;
      }
      p.op->progress_ = 0.9f;
      if (!p.op->allowSceneActivation) {
        keep.push_back(std::move(p));
        continue;
      }
    }
    if (p.load) {
      const Entry* entry = FindEntry(p.buildIndex);
      if (!entry) continue;
      Entry copy = *entry;
      Scene* s = DoLoad(copy, p.mode);
      if (p.op) {
        p.op->scenePtr_ = s;
        if (s) p.op->scene_ = s->LifeToken();
      }
    } else {
      // The token decides before unloadTarget is used, as that pointer may dangle by now.
      if (p.unloadLife.expired()) {
        Log::Warning("SceneManager: scene {0} was already unloaded", p.buildIndex);
      } else if (SceneCount() <= 1) {
        // Counted again because the check at request time can be outdated: with two scenes loaded,
        // two unloads can both be queued, and the first leaves only one scene for the second.
        Log::Error("SceneManager: the last loaded scene cannot be unloaded");
      } else {
        DoUnload(p.unloadTarget);
      }
    }
    if (p.op) {
      p.op->progress_ = 1.0f;
      p.op->done_ = true;
      try {
        p.op->completed.Invoke(*p.op);
      } catch (const std::exception& e) {
        Log::Exception("AsyncOperation.completed", e);
      } catch (...) {
        Log::Exception("AsyncOperation.completed", "unknown exception");
      }
    }
  }
  // Requests made while applying wait for the next frame, after the ones still loading.
  keep.insert(keep.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.swap(keep);
}

Scene* SceneManager::DoLoad(const Entry& entry, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Every destruction of the old scenes runs before any creation of the new one.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    Scene* previousActive = active_;
    // With active_ cleared, DoUnload does not hand the active role from one outgoing scene to the
    // next, with an activeSceneChanged for each.
    active_ = nullptr;
    for (Scene* s : old) DoUnload(s);
    (void)previousActive;
  }
  auto owned = std::make_unique<Scene>(entry.buildIndex, entry.name);
  Scene* scene = owned.get();
  scene->handle_ = nextHandle_++;
  scene->loaded_ = true;
  scenes_.push_back(std::move(owned));
  Ref<Scene> alive(scene);

  // A builder may call LoadSceneNow itself. The outer scene is put back afterwards so that the
  // rest of its objects go to it again.
  Scene* outerBuilding = building_;
  building_ = scene;
  Engine::Internal::BeginBatch(engine_);
  try {
    if (entry.builder) entry.builder(*scene);
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("Scene '{0}' builder", entry.name), e);
  } catch (...) {
    Log::Exception(fmt::format("Scene '{0}' builder", entry.name), "unknown exception");
  }
  building_ = outerBuilding;
  Engine::Internal::EndBatch(engine_);
  // Creation callbacks may have unloaded the scene, for instance through a Single LoadSceneNow;
  // then scene dangles and must not become active or be announced.
  if (!alive) return nullptr;

  if (mode == LoadSceneMode::Single || !active_) {
    Scene* before = active_;
    active_ = scene;
    activeSceneChanged.Invoke(before, scene);
  }
  try {
    sceneLoaded.Invoke(*scene, mode);
  } catch (const std::exception& e) {
    Log::Exception("SceneManager.sceneLoaded", e);
  } catch (...) {
    Log::Exception("SceneManager.sceneLoaded", "unknown exception");
  }
  return alive.Get();
}

void SceneManager::DoUnload(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
  // Callers walk lists of raw pointers gathered earlier. One whose scene a callback has already
  // removed is only compared by address here, then skipped.
  if (it == scenes_.end()) return;
  std::vector<GameObject*> roots = scene->GetRootGameObjects();
  if (!roots.empty()) Engine::Internal::DestroyNow(engine_, roots);
  // From here on the lookups and SceneCount pass over this scene, though it stays in scenes_ so
  // that both events below can still receive a live object.
  scene->loaded_ = false;
  // Objects made by the destruction callbacks go with the scene too (without callbacks).
  scene->roots_.clear();
  if (active_ == scene) {
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s.get() != scene && s->loaded_) {
        active_ = s.get();
        break;
      }
    activeSceneChanged.Invoke(scene, active_);
  }
  try {
    sceneUnloaded.Invoke(*scene);
  } catch (const std::exception& e) {
    Log::Exception("SceneManager.sceneUnloaded", e);
  } catch (...) {
    Log::Exception("SceneManager.sceneUnloaded", "unknown exception");
  }
  // Searched afresh because handlers may have added or removed scenes, which invalidates the
  // earlier iterator.
  it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it != scenes_.end()) {
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
  }
}

void SceneManager::UnloadAll() {
  pending_.clear();
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  active_ = nullptr;
  for (Scene* s : all) DoUnload(s);
  // Survivors go last, after the ordinary scenes have run their callbacks, and without
  // sceneUnloaded, as they do not pass through DoUnload.
  if (survivors_) {
    std::vector<GameObject*> roots = survivors_->GetRootGameObjects();
    if (!roots.empty()) Engine::Internal::DestroyNow(engine_, roots);
    survivors_->roots_.clear();
    survivors_.reset();
  }
}

// Skips DoLoad, so no builder runs and no event is raised. The scene still counts as loaded, and a
// Single load unloads it like the others.
Scene* SceneManager::MakeUntitled() {
  auto owned = std::make_unique<Scene>(Scene::kUntitledIndex, "Untitled");
  Scene* s = owned.get();
  s->handle_ = nextHandle_++;
  s->loaded_ = true;
  scenes_.push_back(std::move(owned));
  if (!active_) active_ = s;
  return s;
}

// ---------------------------------------------------------------- queries

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->buildIndex_ == Scene::kSurvivorsIndex) return false;
  if (scene == active_) return true;
  Scene* before = active_;
  active_ = scene;
  activeSceneChanged.Invoke(before, scene);
  return true;
}

int SceneManager::SceneCount() const {
  int n = 0;
  for (auto& s : scenes_)
    if (s->loaded_) ++n;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) const {
  int n = 0;
  // The counter moves only on loaded scenes: with A loaded, B going away and C loaded, index 1
  // gives C. A negative or too large index falls through to nullptr.
  for (auto& s : scenes_)
    if (s->loaded_ && n++ == index) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->buildIndex_ == buildIndex) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

std::vector<GameObject*> SceneManager::RootsOfLoadedScenes() const {
  std::vector<GameObject*> roots;
  std::vector<Scene*> scenes = LoadedScenes();
  if (survivors_) scenes.push_back(survivors_.get());
  for (Scene* s : scenes) {
    for (GameObject* root : s->GetRootGameObjects()) roots.push_back(root);
  }
  return roots;
}

// Keeping this scene out of scenes_ is what spares it: the unloading in DoLoad walks only that
// list.
Scene* SceneManager::SurvivorsScene() {
  if (!survivors_) {
    survivors_ = std::make_unique<Scene>(Scene::kSurvivorsIndex, "Survivors");
    survivors_->handle_ = nextHandle_++;
    survivors_->loaded_ = true;
  }
  return survivors_.get();
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (!object || !scene || !scene->loaded_) return;
  if (object->GetParent()) {
    Log::Error("SceneManager: only a root object can move to another scene ('{0}' has a parent)",
               object->GetName());
    return;
  }
  if (object->scene_ == scene) return;
  std::unique_ptr<GameObject> owned = Engine::Internal::Detach(object);
  if (!owned) return;
  Engine::Internal::Place(engine_, std::move(owned), nullptr, scene);
  Engine::Internal::Refresh(engine_, object, false);
}

void SceneManager::KeepAcrossLoads(GameObject* object) {
  if (!object) return;
  // Moving the root takes the whole tree along, so keeping one child also keeps its siblings and
  // ancestors.
  GameObject* root = object;
  while (root->GetParent()) root = root->GetParent();
  MoveGameObjectToScene(root, SurvivorsScene());
}

}  // namespace eng
