#pragma once
// Scenes by build index. A scene is a registered builder function that fills an empty Scene with
// objects. Loads and unloads requested during a frame are carried out at the scene-change phase
// of the next frame (see docs/LIFECYCLE.md):
//   Single    every loaded scene except the survivors is unloaded (all OnDisable/OnDestroy and
//             the unload notifications) before the new scene is built; it becomes active.
//   Additive  the new scene is built beside the others; the active scene does not change.
// Building runs with creation deferred: the whole scene exists before any of its Awake/OnEnable,
// and every Awake/OnEnable of it runs before any Start. sceneLoaded is raised after them.
// Asynchronous loads report progress over a few frames (0 .. 0.9 while "loading", 1 when done);
// with allowSceneActivation false they hold at 0.9 until it is set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/ref.h"

namespace eng {

class Scene;
class GameObject;
class Engine;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // When false, a load holds at progress 0.9 until set back to true.
  bool allowSceneActivation = true;
  // Raised once, when done.
  Event<AsyncOperation&> completed;
  // The scene loaded (after a load) or its build index (after an unload).
  Scene* GetScene() const;
  int BuildIndex() const { return buildIndex_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  float progress_ = 0.0f;
  int buildIndex_ = -1;
  std::weak_ptr<const LifeState> scene_;
  Scene* scenePtr_ = nullptr;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // ------------------------------------------------------------ registry
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool IsRegistered(int buildIndex) const;
  // -1 when no scene has that name.
  int BuildIndexOf(const std::string& name) const;
  int SceneCountInBuildSettings() const;

  // ------------------------------------------------------------ loading
  // Applied at the next scene-change phase. An unregistered index is logged and ignored.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // nullptr (logged) for an unregistered index.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the first loaded scene with the index; nullptr (logged) when none is loaded or it
  // is the last loaded scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  // Carries out a load at once (start-up and tests); the frame's rules still hold for Start.
  Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Frames an asynchronous load takes before activation (default 2).
  void SetAsyncLoadFrames(int frames);

  // ------------------------------------------------------------ loaded scenes
  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  // Loaded scenes, the survivors' scene excluded.
  int SceneCount() const;
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  Scene* GetSceneByName(const std::string& name) const;
  std::vector<Scene*> LoadedScenes() const;
  // The root objects of every loaded scene and of the survivors, scene by scene in load order.
  std::vector<GameObject*> RootsOfLoadedScenes() const;
  // The scene that holds survivors (made on first use).
  Scene* SurvivorsScene();

  // Moves a root object (or the root of a child object, as a child cannot leave its parent)
  // to the survivors' scene, so that it survives every later load.
  void KeepAcrossLoads(GameObject* object);
  // Moves a root object to another loaded scene.
  void MoveGameObjectToScene(GameObject* object, Scene* scene);

  // ------------------------------------------------------------ notifications
  Event<Scene&, LoadSceneMode> sceneLoaded;
  // Raised after every destruction callback of the scene; the scene is freed right after.
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // ------------------------------------------------------------ engine side
  void ApplyPending();
  bool HasPending() const { return !pending_.empty(); }
  // The scene a builder is filling (new objects go there), else nullptr.
  Scene* BuildingScene() const { return building_; }
  // Unloads everything (engine shutdown).
  void UnloadAll();
  // The scene for objects made when no scene is loaded (made on first use).
  Scene* MakeUntitled();
  Scene* ExistingSurvivorsScene() const { return survivors_.get(); }

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    bool load;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // nullptr for a plain LoadScene
    Scene* unloadTarget = nullptr;
    std::weak_ptr<const LifeState> unloadLife;
    int framesWaited = 0;
  };

  const Entry* FindEntry(int buildIndex) const;
  Scene* DoLoad(const Entry& entry, LoadSceneMode mode);
  void DoUnload(Scene* scene);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> survivors_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
  int asyncFrames_ = 2;
  int nextHandle_ = 1;
};

}  // namespace eng
