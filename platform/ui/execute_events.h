#pragma once
// Event routing to components by interface. A component can handle interface H when it
// implements H, is enabled and its object is active. Handlers run over a snapshot of the
// object's components; one disabled or deactivated by an earlier handler is skipped. An
// exception escaping a handler is logged with the component's class and the others still run.
#include <exception>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace eng::ExecuteEvents {

template <class H>
bool CanHandle(const GameObject* object) {
  if (!object || !object->ActiveInHierarchy()) return false;
  for (const auto& c : object->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest parent that can handle H; nullptr when none.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->GetParent())
    if (CanHandle<H>(o)) return o;
  return nullptr;
}

// Calls fn(H&) on every component of `object` that can handle H. True when one was called.
template <class H, class F>
bool Execute(GameObject* object, const char* callback, F&& fn) {
  if (!object || !object->ActiveInHierarchy()) return false;
  std::vector<std::pair<Component*, H*>> targets;
  for (const auto& c : object->Components())
    if (H* h = dynamic_cast<H*>(c.get())) targets.emplace_back(c.get(), h);
  bool any = false;
  for (auto& [component, handler] : targets) {
    if (!component->IsActiveAndEnabled()) continue;
    any = true;
    try {
      fn(*handler);
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("{0}.{1}", component->GetTypeName(), callback), e);
    } catch (...) {
      Log::Exception(fmt::format("{0}.{1}", component->GetTypeName(), callback), "unknown exception");
    }
  }
  return any;
}

// Executes on the nearest object from `object` upwards that can handle H; returns it, or nullptr.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, const char* callback, F&& fn) {
  GameObject* target = GetEventHandler<H>(object);
  if (target) Execute<H>(target, callback, std::forward<F>(fn));
  return target;
}

}  // namespace eng::ExecuteEvents
