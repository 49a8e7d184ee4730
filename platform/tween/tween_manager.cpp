/*
 * Keeps one list of shared tween cores and moves the live ones forward each time the Tweens phase
 * hook runs. A core that is killed or handed to a sequence is only flagged; entries leave the list
 * in the sweep that ends Step, so every walk over the list has to skip flagged ones.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace eng {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddPhaseHook(FramePhase::Tweens, [this] { Step(); });
}

TweenManager::~TweenManager() { engine_.RemovePhaseHook(hook_); }

TweenManager* TweenManager::Get() {
  Engine* e = Engine::Current();
  if (!e) {
    static bool warned = false;
    if (!warned) Log::Error("Tweens: there is no engine; the tween is dropped");
    warned = true;
    return nullptr;
  }
  return &e->Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) { active_.push_back(std::move(core)); }

// An expired, killed or already adopted tween gives nullptr, so one tween cannot end up in two
// sequences.
std::shared_ptr<TweenCore> TweenManager::Adopt(const std::weak_ptr<TweenCore>& weak) {
  std::shared_ptr<TweenCore> core = weak.lock();
  if (!core || core->killed || core->inSequence) return nullptr;
  core->inSequence = true;
  return core;
}

void TweenManager::Step() {
  // A callback run in this loop may call Add. The count is taken first so that newcomers wait for
  // the next step, and the copied shared pointer keeps the core alive if the vector reallocates.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
    std::shared_ptr<TweenCore> t = active_[i];
    if (t->killed || t->inSequence) continue;
    if (t->TargetGone()) {
      t->killed = true;  // silently: the target is gone, so are its callbacks
      continue;
    }
    if (t->paused) continue;
    const double dt = t->unscaled ? Time::State().unscaledDeltaTime : Time::State().deltaTime;
    t->Goto(t->position + dt);
    // The flag is set before onKill runs, so a callback that kills the same target skips this
    // tween.
    if (t->completed && !t->killed) {
      t->killed = true;
      detail::SafeTweenCall(t->onKill, "OnKill");
    }
  }
  std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

int TweenManager::Kill(const void* target, bool complete) {
  int n = 0;
  // Iterates over a copy, because anything Kill sets off may add to active_ and invalidate
  // iterators. Flags are read again per entry, so a tween killed meanwhile is not counted.
  std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
  for (auto& t : snapshot) {
    if (t->killed || t->inSequence || t->targetKey != target) continue;
    Tween(t).Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::Kill(const std::string& id, bool complete) {
  int n = 0;
  std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
  for (auto& t : snapshot) {
    if (t->killed || t->inSequence || t->id != id) continue;
    Tween(t).Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillAll() {
  int n = 0;
  std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
  for (auto& t : snapshot) {
    if (t->killed || t->inSequence) continue;
    Tween(t).Kill(false);
    ++n;
  }
  return n;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const auto& t) {
    return !t->killed && !t->inSequence && !t->completed && !t->TargetGone();
  }));
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(active_.begin(), active_.end(), [target](const auto& t) {
    return t->targetKey == target && !t->killed && !t->inSequence && !t->TargetGone();
  });
}

}  // namespace eng
