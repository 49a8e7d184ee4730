#pragma once
// Templates: named factories that build an object tree. Instantiate makes the root object, names
// it "<template name>(Clone)", lets the factory fill it (components, children, placement), then
// places it and runs the creation steps of the whole tree together (as for a loaded scene).
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Transform;

class Template {
 public:
  using Build = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& GetName() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  // Fills `root` (already named); used by Instantiate.
  void BuildInto(GameObject& root) const;

 private:
  std::string name_;
  Build build_;
};

// Templates by name; they outlive scenes.
class TemplateRegistry {
 public:
  static void Register(Template t);
  // nullptr when unknown.
  static const Template* Find(const std::string& name);
  static void Clear();
};

// Under `parent` (nullptr: a root of the active scene). The factory's placement is taken as
// local (worldPositionStays false) or as world (true). An empty template is logged: nullptr.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// The named template from the registry; nullptr (logged) when unknown.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr,
                        bool worldPositionStays = false);

// Instantiates and returns the root's component T (nullptr, logged, when it has none).
template <class T>
T* InstantiateAs(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace eng

#include "platform/scene/game_object.h"

namespace eng {
template <class T>
T* InstantiateAs(const Template& t, Transform* parent, bool worldPositionStays) {
  GameObject* root = Instantiate(t, parent, worldPositionStays);
  if (!root) return nullptr;
  T* c = root->GetComponent<T>();
  return c;
}
}  // namespace eng
