#pragma once
// The base of every behaviour attached to a GameObject.
//
// Callbacks, in the order the engine makes them (docs/LIFECYCLE.md has the full frame):
//   Awake          once, the first time the object is active in the hierarchy
//   OnEnable       each time the component becomes enabled on an active object
//   Start          once, at the start phase of the first frame in which it is enabled
//                  (so just before its first Update); all Awake/OnEnable of a loaded scene or an
//                  instantiated template run before any Start; SetStartOrder orders classes
//   FixedUpdate    per fixed step;  Update, LateUpdate per frame
//   OnDisable      each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy      once, when it is destroyed, if Awake ran
//   OnApplicationPause(bool) when the application pauses (true) and resumes (false)
// An exception escaping any callback is logged with the class name and the frame goes on.
//
// Declare every subclass with DW_COMPONENT(ClassName): it gives the class its printable name.
//
// Update, FixedUpdate and LateUpdate of this base class are markers: the engine calls a
// component's Update only while it overrides it (the first call to the base version takes the
// component off that list). Do not call Component::Update() from an override.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/ref.h"

namespace eng {

class GameObject;
class Transform;
class Engine;

#define DW_COMPONENT(ClassName)                                   \
 public:                                                          \
  static constexpr const char* TypeName = #ClassName;             \
  const char* GetTypeName() const override { return #ClassName; } \
                                                                  \
 private:

class Component {
 public:
  static constexpr const char* TypeName = "Component";

  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* GetTypeName() const { return TypeName; }

  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  // The object's name.
  const std::string& GetName() const;
  bool CompareTag(const std::string& tag) const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroying() const { return life_->destroying; }
  std::weak_ptr<const LifeState> LifeToken() const { return life_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // ------------------------------------------------------------ routines
  // Starts a routine owned by this component; its first segment runs now. Refused (logged, empty
  // handle) when the object is inactive in the hierarchy.
  RoutineHandle StartCoroutine(Routine routine);
  // Same, under a name that StopCoroutine(name) can stop.
  RoutineHandle StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

  // ------------------------------------------------------------ named calls
  // Named calls run on scaled time, keep firing while the object is inactive or the component
  // disabled, and end when the component is destroyed.
  // A method made callable by name (Invoke, SendMessage).
  void RegisterMethod(std::string name, std::function<void()> method);
  void RegisterMessage(std::string name, std::function<void(const std::any&)> handler);
  bool HasMethod(const std::string& name) const;
  // Calls a registered method by name; false when there is none.
  bool CallMethod(const std::string& name, const std::any& argument = {});

  // Calls the registered method `name` after `seconds`; an unknown name is logged.
  void Invoke(const std::string& name, float seconds);
  // Calls `fn` after `seconds`, cancellable under `name`.
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  // First call after `firstDelay`, then every `period` seconds (period <= 0: once).
  void InvokeRepeating(const std::string& name, float firstDelay, float period);
  void InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& name) const;

  // ------------------------------------------------------------ lifecycle
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend struct ComponentAccess;

  GameObject* gameObject_ = nullptr;
  std::shared_ptr<LifeState> life_;
  std::map<std::string, std::function<void(const std::any&)>, std::less<>> methods_;
  bool enabled_ = true;
  // Lifecycle state, kept by the engine.
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;  // OnDestroy ran (or is running)
  // Set by the base Update/FixedUpdate/LateUpdate: the class does not override it.
  bool noUpdate_ = false, noFixedUpdate_ = false, noLateUpdate_ = false;
  int updateSlot_ = -1, fixedSlot_ = -1, lateSlot_ = -1;
  long long sequence_ = 0;  // creation order, for stable start ordering
};

// Orders Start calls made in the same start phase: lower first, then creation order (default 0).
void SetStartOrder(std::string_view typeName, int order);
int GetStartOrder(std::string_view typeName);
template <class T>
void SetStartOrder(int order) {
  SetStartOrder(T::TypeName, order);
}

}  // namespace eng
