#pragma once
// Multicast events with the semantics the game's notification fields rely on:
//   += appends (duplicates allowed), -= removes the LAST equal subscription (no-op when absent),
//   Invoke runs over a snapshot, so handlers added or removed during a run count from the next run.
// Handlers are compared by identity (see Delegate), so "remove, then add" avoids doubles.
// A handler that throws stops the run and the exception reaches the caller, as with a multicast
// delegate; the engine's callback walls catch and log it.
#include "platform/event/delegate.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Event& operator+=(Handler handler) {
    if (handler) Mutable().push_back(std::move(handler));
    return *this;
  }

  Event& operator-=(const Handler& handler) {
    if (!handlers_) return *this;
    auto& list = *handlers_;
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i] == handler) {
        Mutable().erase(handlers_->begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    return *this;
  }

  // Runs every handler subscribed when the call began, in subscription order.
  void Invoke(Args... args) const {
    if (!handlers_ || handlers_->empty()) return;
    std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    for (const Handler& h : *snapshot) h(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { handlers_.reset(); }
  std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
  bool Empty() const { return Count() == 0; }
  explicit operator bool() const { return !Empty(); }
  bool Contains(const Handler& handler) const {
    if (!handlers_) return false;
    for (const Handler& h : *handlers_)
      if (h == handler) return true;
    return false;
  }

 private:
  // Copy-on-write: a running Invoke keeps its snapshot alive while the list is edited.
  std::vector<Handler>& Mutable() {
    if (!handlers_) {
      handlers_ = std::make_shared<std::vector<Handler>>();
    } else if (handlers_.use_count() > 1) {
      handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }
    return const_cast<std::vector<Handler>&>(*handlers_);
  }

  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace eng
