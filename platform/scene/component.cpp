/*
 * Connects a component to the engine that is running: most calls here find Engine::Current() and
 * pass the work on, and do nothing when there is no engine. Enabling goes to Sync, which decides
 * which callbacks are due; coroutines go to the engine's routine runner; timed calls go to its
 * named-call list. Methods registered by name stay in the component's own map, where CallMethod
 * finds them. The start-order table at the end is shared by the whole process and read when the
 * engine sorts Starts.
 */
#include "platform/scene/component.h"

#include <map>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/game_object.h"

namespace eng {

Component::Component() : life_(std::make_shared<LifeState>()) {}
Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

// The static empty string gives the returned reference something lasting to point at when the
// component has no object.
const std::string& Component::GetName() const {
  static const std::string kNone;
  return gameObject_ ? gameObject_->GetName() : kNone;
}

bool Component::CompareTag(const std::string& tag) const {
  return gameObject_ && gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again returns early, so Sync and its OnEnable or OnDisable run only on
  // a real change.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (Engine* e = Engine::Current()) Engine::Internal::Sync(*e, this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

// The base versions only mark that the class does not override them (see the header).
void Component::FixedUpdate() { noFixedUpdate_ = true; }
void Component::Update() { noUpdate_ = true; }
void Component::LateUpdate() { noLateUpdate_ = true; }

// ---------------------------------------------------------------- routines

RoutineHandle Component::StartCoroutine(Routine routine) {
  return StartCoroutine(std::string(), std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
  Engine* e = Engine::Current();
  if (!routine) return {};
  // The test is on the object, not on enabled_, so a disabled component on an active object can
  // still start a coroutine.
  if (!e || !gameObject_ || !gameObject_->ActiveInHierarchy()) {
    Log::Error("Coroutine {0} couldn't be started because the game object '{1}' is inactive!",
               name.empty() ? std::string("(unnamed)") : name, GetName());
    return {};
  }
  RoutineOwner owner{this, life_, GetTypeName()};
  return e->Routines().Start(std::move(owner), std::move(name), std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (Engine* e = Engine::Current()) e->Routines().Stop(handle);
}

void Component::StopCoroutine(const std::string& name) {
  if (Engine* e = Engine::Current()) e->Routines().StopByName(this, name);
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->Routines().StopAll(this);
}

// ---------------------------------------------------------------- methods by name

void Component::RegisterMethod(std::string name, std::function<void()> method) {
  // The wrapper drops the argument, so both kinds of registration share one map, and a later
  // registration under the same name replaces the earlier one.
  methods_[std::move(name)] = [m = std::move(method)](const std::any&) { m(); };
}

void Component::RegisterMessage(std::string name, std::function<void(const std::any&)> handler) {
  methods_[std::move(name)] = std::move(handler);
}

bool Component::HasMethod(const std::string& name) const { return methods_.count(name) > 0; }

bool Component::CallMethod(const std::string& name, const std::any& argument) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the method may re-register itself
  // Read before the call, because the method may destroy this component and the handlers below
  // still need the name.
  const char* type = GetTypeName();
  try {
    fn(argument);
  } catch (const std::exception& ex) {
    Log::Exception(fmt::format("{0}.{1}", type, name), ex);
  } catch (...) {
    Log::Exception(fmt::format("{0}.{1}", type, name), "unknown exception");
  }
  return true;
}

// ---------------------------------------------------------------- named calls

void Component::Invoke(const std::string& name, float seconds) { InvokeRepeating(name, seconds, 0.0f); }

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
  InvokeRepeating(std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period) {
  if (!HasMethod(name)) {
    Log::Error("Trying to Invoke method: {0}.{1} couldn't be called.", GetTypeName(), name);
    return;
  }
  // The stored call looks the name up again each time it fires, so a method registered later under
  // that name is the one that runs; the Ref covers a component that is gone by then.
  Ref<Component> self(this);
  InvokeRepeating(name, firstDelay, period, [self, name] {
    if (Component* c = self.Get()) c->CallMethod(name);
  });
}

void Component::InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> fn) {
  Engine* e = Engine::Current();
  if (!e || !fn) return;
  Engine::Internal::AddNamedCall(*e, this, std::move(name), firstDelay, period, std::move(fn));
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::Current()) Engine::Internal::CancelNamedCalls(*e, this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
  if (Engine* e = Engine::Current()) Engine::Internal::CancelNamedCalls(*e, this, &name);
}
bool Component::IsInvoking() const {
  Engine* e = Engine::Current();
  return e && Engine::Internal::HasNamedCalls(*e, this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
  Engine* e = Engine::Current();
  return e && Engine::Internal::HasNamedCalls(*e, this, &name);
}

// ---------------------------------------------------------------- start order

namespace {
std::map<std::string, int, std::less<>>& StartOrders() {
  // Built on first use, so SetStartOrder works even from the initialiser of another static object.
  static std::map<std::string, int, std::less<>> orders;
  return orders;
}
}  // namespace

void SetStartOrder(std::string_view typeName, int order) { StartOrders()[std::string(typeName)] = order; }

int GetStartOrder(std::string_view typeName) {
  const auto& m = StartOrders();
  if (m.empty()) return 0;
  // std::less<> lets find take the string_view as it is, without building a string for each lookup
  // during the sort.
  auto it = m.find(typeName);
  return it == m.end() ? 0 : it->second;
}

}  // namespace eng
