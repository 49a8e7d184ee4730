#pragma once
// The listener list of a widget or a game component (a button's onClick, a popup's onHidden).
// It holds two kinds of listeners:
//   authored   wired when a scene or template is built (AddAuthoredListener)
//   run-time   added while the game runs (AddListener)
// Invoke calls every authored listener, then every run-time one, each group in the order added,
// over the lists as they were when the call began. RemoveAllListeners drops the run-time
// listeners only, so a screen that clears its buttons before binding them again keeps the
// scene's own wiring. RemoveListener drops every run-time subscription equal to the given
// delegate (identity as in platform/event/delegate.h); keep a lambda delegate in a field to
// remove it later. A listener that throws stops the call; the exception reaches the caller (the
// event system catches and logs it).
#include <cstddef>

#include "platform/event/event.h"

namespace eng {

template <class... Args>
class EventList {
 public:
  using Listener = Delegate<Args...>;

  void AddListener(Listener listener) { runtime_ += std::move(listener); }
  void RemoveListener(const Listener& listener) {
    while (runtime_.Contains(listener)) runtime_ -= listener;
  }
  void RemoveAllListeners() { runtime_.Clear(); }

  void AddAuthoredListener(Listener listener) { authored_ += std::move(listener); }
  void RemoveAuthoredListener(const Listener& listener) {
    while (authored_.Contains(listener)) authored_ -= listener;
  }

  std::size_t AuthoredListenerCount() const { return authored_.Count(); }
  std::size_t RuntimeListenerCount() const { return runtime_.Count(); }
  bool HasListener(const Listener& listener) const {
    return runtime_.Contains(listener) || authored_.Contains(listener);
  }

  void Invoke(Args... args) const {
    // Copies share the handler lists, so both groups are fixed before any listener runs.
    const Event<Args...> authored = authored_;
    const Event<Args...> runtime = runtime_;
    authored.Invoke(args...);
    runtime.Invoke(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  Event<Args...> authored_;
  Event<Args...> runtime_;
};

}  // namespace eng
