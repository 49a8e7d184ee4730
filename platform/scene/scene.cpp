/*
 * Lists a scene's root objects as raw pointers and makes new ones, bringing home any that
 * GameObject::Create put in another scene.
 */
#include "platform/scene/scene.h"

#include "platform/scene/game_object.h"

namespace eng {

Scene::Scene(int buildIndex, std::string name)
    : buildIndex_(buildIndex), name_(std::move(name)), life_(std::make_shared<LifeState>()) {}

// Defined here because destroying roots_ needs the full GameObject type, which the header only
// declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::CreateGameObject(std::string name) {
  GameObject* o = GameObject::Create(std::move(name));
  if (o && o->GetScene() != this && o->GetParent() == nullptr) {
    // Made elsewhere because another scene is being built or is active: move it here.
    std::unique_ptr<GameObject> owned;
    Scene* from = o->scene_;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
      if (it->get() == o) {
        owned = std::move(*it);
        from->roots_.erase(it);
        break;
      }
    }
    // The back pointer and the owning list change together; the object becomes the last root here.
    o->scene_ = this;
    roots_.push_back(std::move(owned));
  }
  return o;
}

}  // namespace eng
