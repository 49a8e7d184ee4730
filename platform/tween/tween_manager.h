#pragma once
// Owns the running tweens of the current engine and advances them in the tween phase.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace eng {

class TweenManager : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // The current engine's manager; nullptr (logged once) without an engine.
  static TweenManager* Get();

  void Add(std::shared_ptr<TweenCore> core);
  // Hands a tween to a sequence: the manager stops advancing it.
  std::shared_ptr<TweenCore> Adopt(const std::weak_ptr<TweenCore>& core);
  // Advances every tween by its frame step (the engine calls this in the tween phase).
  void Step();

  int Kill(const void* target, bool complete);
  int Kill(const std::string& id, bool complete);
  int KillAll();
  int ActiveCount() const;
  bool IsTweening(const void* target) const;

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<std::shared_ptr<TweenCore>> active_;
};

namespace detail {
// Runs a tween callback; an exception is logged and swallowed.
void SafeTweenCall(const std::function<void()>& fn, const char* what);
}  // namespace detail

}  // namespace eng
