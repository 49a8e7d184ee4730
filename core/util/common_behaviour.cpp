/*
 * Keeps the shared handler list behind a mutex and raises it from the component's Update, where a
 * frame with no subscribers skips the call.
 */
#include "core/util/common_behaviour.h"

CommonBehaviour::OnUpdateEventList& CommonBehaviour::OnUpdateEventList::operator+=(OnUpdateEvent handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  event_ += std::move(handler);
  return *this;
}

CommonBehaviour::OnUpdateEventList& CommonBehaviour::OnUpdateEventList::operator-=(
    const OnUpdateEvent& handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  event_ -= handler;
  return *this;
}

void CommonBehaviour::OnUpdateEventList::Invoke() const {
  // Handlers run on this copy after the lock is released, so one that subscribes or unsubscribes
  // while being called does not lock the non-recursive mutex a second time.
  eng::Event<> snapshot;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    snapshot = event_;
  }
  snapshot.Invoke();
}

bool CommonBehaviour::OnUpdateEventList::HasSubscribers() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return !event_.Empty();
}

void CommonBehaviour::OnUpdateEventList::Clear() {
  std::lock_guard<std::mutex> hold(mutex_);
  event_.Clear();
}

void CommonBehaviour::Awake() { instance = this; }

void CommonBehaviour::Update() {
  if (onUpdate.HasSubscribers()) onUpdate.Invoke();
}
