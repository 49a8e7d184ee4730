/*
 * Turns templates into live objects and keeps the named ones. The overload taking a name looks its
 * template up, the one taking a position wraps a second batch around the plain one, and the plain
 * one creates the root, runs the factory and attaches the parent.
 */
#include "platform/scene/object_template.h"

#include <map>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/game_object.h"

namespace eng {

void Template::BuildInto(GameObject& root) const {
  if (build_) build_(root);
}

namespace {
std::map<std::string, Template, std::less<>>& Registry() {
  static std::map<std::string, Template, std::less<>> registry;
  return registry;
}
}  // namespace

void TemplateRegistry::Register(Template t) {
  // Copied out first, because t is moved from in the next statement. A template already stored
  // under the name is replaced.
  std::string name = t.GetName();
  Registry()[name] = std::move(t);
}

// The pointer stays good while other templates are registered, as map nodes do not move; Clear
// ends it.
const Template* TemplateRegistry::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

void TemplateRegistry::Clear() { Registry().clear(); }

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
  Engine* e = Engine::Current();
  if (!e) {
    Log::Error("Instantiate(\"{0}\"): there is no engine", t.GetName());
    return nullptr;
  }
  if (!t) {
    Log::Error("Instantiate: the template \"{0}\" is empty", t.GetName());
    return nullptr;
  }
  Engine::Internal::BeginBatch(*e);
  GameObject* root = GameObject::Create(t.GetName() + "(Clone)");
  // The factory, or a creation callback run by EndBatch, may destroy the root, so after them root
  // counts only while this handle is set.
  Ref<GameObject> alive(root);
  try {
    t.BuildInto(*root);
  } catch (const std::exception& ex) {
    Log::Exception(fmt::format("Template \"{0}\"", t.GetName()), ex);
  } catch (...) {
    Log::Exception(fmt::format("Template \"{0}\"", t.GetName()), "unknown exception");
  }
  if (alive && parent) root->GetTransform()->SetParent(parent, worldPositionStays);
  Engine::Internal::EndBatch(*e);
  return alive.Get();
}

GameObject* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  Engine* e = Engine::Current();
  if (!e || !t) return Instantiate(t, parent, false);
  // Still open when the inner call ends its own batch, so the root is placed before the creation
  // steps run.
  Engine::Internal::BeginBatch(*e);
  GameObject* root = Instantiate(t, parent, false);
  if (root) root->GetTransform()->SetPositionAndRotation(position, rotation);
  Engine::Internal::EndBatch(*e);
  return root;
}

GameObject* Instantiate(const std::string& templateName, Transform* parent, bool worldPositionStays) {
  const Template* t = TemplateRegistry::Find(templateName);
  if (!t) {
    Log::Error("Instantiate: no template named \"{0}\"", templateName);
    return nullptr;
  }
  return Instantiate(*t, parent, worldPositionStays);
}

}  // namespace eng
