/*
 * Builds game objects, attaches their components, switches them on and off, delivers named
 * messages and searches the scenes. Creation and attachment update the ownership tree first, then
 * let Engine::Internal bring component callbacks in line with it. Objects and components are held
 * by unique_ptr, so the raw pointers handed out are borrowed. Searches walk the current engine's
 * root objects depth first.
 */
#include "platform/scene/game_object.h"

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/scene.h"

namespace eng {

// The Transform goes straight into slot 0 without passing through Attach, so it gets no sequence
// number and no Sync here.
GameObject::GameObject(std::string name) : name_(std::move(name)), life_(std::make_shared<LifeState>()) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
  RenewComponentsStamp();
}

void GameObject::RenewComponentsStamp() {
  static unsigned long long next = 0;
  componentsStamp_ = ++next;
}

// Popping from the back leaves the Transform until last, so transform_ stays valid while the other
// components are destroyed.
GameObject::~GameObject() {
  // Children first, then components last-added first; callbacks already ran (or never will).
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine* e = Engine::Current();
  if (!e) {
    Log::Error("GameObject::Create(\"{0}\"): there is no engine", name);
    return nullptr;
  }
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  Engine::Internal::NoteCreated(*e, raw);
  if (parent && parent->GetGameObject()) {
    Engine::Internal::Place(*e, std::move(obj), parent->GetGameObject(), nullptr);
  } else {
    Engine::Internal::Place(*e, std::move(obj), nullptr, Engine::Internal::SceneForNewObjects(*e));
  }
  // Forced, so components are synced even if the active flag comes out unchanged, as under an
  // inactive parent.
  Engine::Internal::Refresh(*e, raw, true);
  return raw;
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject \"{0}\": layer {1} is outside 0..31; ignored", name_, layer);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  // Compares the object's own flag, not the effective one: under an inactive parent,
  // SetActive(true) is still recorded for later.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (Engine* e = Engine::Current()) {
    Engine::Internal::Refresh(*e, this, false);
  } else {
    activeInHierarchy_ = Engine::Internal::ComputeActive(this);
  }
}

// Owner, sequence, destroying mark and stamp are all set before Sync, because Sync may run Awake
// and OnEnable at once, and those may look up components on this object.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  Engine* e = Engine::Current();
  if (e) raw->sequence_ = Engine::Internal::NextSequence(*e);
  if (life_->destroying) raw->life_->destroying = true;
  components_.push_back(std::move(c));
  RenewComponentsStamp();
  if (e) Engine::Internal::Sync(*e, raw);
}

Component* GameObject::GetComponentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
  return components_[static_cast<std::size_t>(index)].get();
}

bool GameObject::SendMessage(const std::string& name, const std::any& argument) {
  if (!activeInHierarchy_) return false;
  // Handlers may add or remove components, so the loop runs over a copy of Refs; ones added
  // meanwhile are not called.
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  bool any = false;
  for (auto& r : comps)
    if (Component* c = r.Get()) any = c->CallMethod(name, argument) || any;
  return any;
}

bool GameObject::BroadcastMessage(const std::string& name, const std::any& argument) {
  if (!activeInHierarchy_) return false;
  Ref<GameObject> self(this);
  bool any = SendMessage(name, argument);
  // A handler may have destroyed this object, so children_ must not be touched before this check.
  if (!self) return any;
  std::vector<Ref<GameObject>> kids;
  for (auto& k : children_) kids.emplace_back(k.get());
  for (auto& k : kids)
    if (GameObject* child = k.Get()) any = child->BroadcastMessage(name, argument) || any;
  return any;
}

namespace {

// For "a/b/c", the root must be named "a" and its Transform looks up "b/c".
GameObject* FindByPath(GameObject* root, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  if (root->GetName() != head) return nullptr;
  if (slash == std::string_view::npos) return root;
  Transform* t = root->GetTransform()->Find(path.substr(slash + 1));
  return t ? t->GetGameObject() : nullptr;
}

GameObject* FindActiveByName(GameObject* o, std::string_view name) {
  // Nothing below an inactive object can be active, so the whole subtree is skipped.
  if (!o->ActiveInHierarchy()) return nullptr;
  if (o->GetName() == name) return o;
  for (auto& k : o->Children())
    if (GameObject* f = FindActiveByName(k.get(), name)) return f;
  return nullptr;
}

void CollectTagged(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
  if (!o->ActiveInHierarchy()) return;
  if (o->CompareTag(tag)) out.push_back(o);
  for (auto& k : o->Children()) CollectTagged(k.get(), tag, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e || nameOrPath.empty()) return nullptr;
  std::string_view path = nameOrPath;
  const bool rooted = path.front() == '/';
  if (rooted) path.remove_prefix(1);
  const bool isPath = path.find('/') != std::string_view::npos;
  for (GameObject* root : e->AllRootObjects()) {
    // "/a" matches only a root named "a", while "a" matches at any depth.
    if (isPath || rooted) {
      GameObject* f = FindByPath(root, path);
      // An inactive match does not end the search; a later root may have the same path.
      if (f && f->ActiveInHierarchy()) return f;
    } else if (GameObject* f = FindActiveByName(root, path)) {
      return f;
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (Engine* e = Engine::Current())
    for (GameObject* root : e->AllRootObjects()) CollectTagged(root, tag, out);
  return out;
}

}  // namespace eng
