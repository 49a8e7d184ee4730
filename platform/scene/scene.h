#pragma once
// One loaded scene: its build index, its name and its root objects in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace eng {

class GameObject;

class Scene {
 public:
  // Build index of the scene that holds objects made before any scene was loaded.
  static constexpr int kUntitledIndex = -1;
  // Build index of the scene that holds the objects that survive scene loads.
  static constexpr int kSurvivorsIndex = -2;

  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int GetBuildIndex() const { return buildIndex_; }
  const std::string& GetName() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // Distinguishes two loaded copies of the same build index.
  int GetHandle() const { return handle_; }

  int RootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Makes a root object in this scene.
  GameObject* CreateGameObject(std::string name = "GameObject");

  std::weak_ptr<const LifeState> LifeToken() const { return life_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class Engine;

  int buildIndex_;
  std::string name_;
  int handle_ = 0;
  bool loaded_ = false;
  std::shared_ptr<LifeState> life_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
