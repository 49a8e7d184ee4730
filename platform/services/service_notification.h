#pragma once
// A small multicast notification for the service stand-ins. The engine's own event type lives in
// the engine core; the services keep this one so that they depend on nothing but the log.
// Subscribers run in subscription order over a snapshot, so a handler may subscribe or unsubscribe
// during a raise; the change applies from the next raise. A throwing handler is logged and the
// others still run.
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace eng {

template <class... Args>
class ServiceNotification {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Unsubscribe.
  int Subscribe(Handler handler) {
    int id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  int Count() const { return static_cast<int>(handlers_.size()); }

  void Raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& e : snapshot) {
      if (!e.handler) continue;
      try {
        e.handler(args...);
      } catch (const std::exception& ex) {
        Log::Exception("service notification handler", ex);
      } catch (...) {
        Log::Exception("service notification handler", std::string_view("unknown exception"));
      }
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace eng
