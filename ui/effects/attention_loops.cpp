/*
 * Drives four endless attention effects as routines that start a tween, wait, then start the next
 * one. OnEnable goes through RestartLoop and OnDisable through StopLoop, so each component has at
 * most one loop and one tween under way. The waits set the rhythm, not the end of a tween, so a
 * wait must last at least as long as the tween before it.
 */
#include "ui/effects/attention_loops.h"

#include <glm/vec4.hpp>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "ui/effects/ui_tweens.h"

namespace {

// Starts `loop` afresh on `owner`, first stopping the run `handle` holds; the handle then holds
// the new run.
void RestartLoop(eng::Component& owner, eng::RoutineHandle& handle, eng::Routine loop) {
  if (handle.IsRunning()) owner.StopCoroutine(handle);
  handle = owner.StartCoroutine(std::move(loop));
}

// A disabled component keeps its routines, so a loop that must end with its component stops here.
void StopLoop(eng::Component& owner, eng::RoutineHandle& handle, eng::Tween& tween) {
  if (handle.IsRunning()) owner.StopCoroutine(handle);
  // The emptied handle makes a later StopLoop or RestartLoop skip the stop.
  handle = {};
  // The kill leaves the value wherever the tween had brought it; a caller that wants a rest value
  // sets it afterwards.
  tween.Kill();
}

}  // namespace

// ---------------------------------------------------------------- PumpMe

void PumpMe::Awake() { OriginalScale = GetTransform()->GetLocalScale(); }

void PumpMe::OnEnable() {
  // Until the first breath the scale is left alone, so a stop during the opening two seconds
  // writes nothing over it.
  pumped_ = false;
  RestartLoop(*this, animate, Pump());
}

void PumpMe::OnDisable() {
  StopLoop(*this, animate, scaling_);
  // Comes after StopLoop, since a tween still running could overwrite the restored scale.
  if (pumped_) GetTransform()->SetLocalScale(OriginalScale);
  pumped_ = false;
}

eng::Routine PumpMe::Pump() {
  co_await eng::WaitForSeconds(1.5f);
  co_await eng::WaitForSeconds(0.5f);
  while (true) {
    pumped_ = true;
    // Computed from OriginalScale rather than the current scale, so breaths never compound: a rest
    // of 1 grows to 1.1 on every pass.
    scaling_ = eng::Tweens::ScaleLocal(GetTransform(), OriginalScale * ScaleMultiplier, 0.5f);
    co_await eng::WaitForSeconds(0.5f);
    scaling_ = eng::Tweens::ScaleLocal(GetTransform(), OriginalScale, 0.5f);
    co_await eng::WaitForSeconds(0.5f);
  }
}

// ---------------------------------------------------------------- GiftRaysAnimation

void GiftRaysAnimation::OnEnable() { RestartLoop(*this, animate, Pulse()); }

void GiftRaysAnimation::OnDisable() { StopLoop(*this, animate, scaling_); }

eng::Routine GiftRaysAnimation::Pulse() {
  while (true) {
    // The targets are absolute, so an object authored at another scale settles at 1 after the
    // first pulse.
    scaling_ = eng::Tweens::ScaleLocal(GetTransform(), glm::vec3(1.2f, 1.2f, 1.0f), 1.0f);
    co_await eng::WaitForSeconds(1.0f);
    scaling_ = eng::Tweens::ScaleLocal(GetTransform(), glm::vec3(1.0f), 1.0f);
    co_await eng::WaitForSeconds(1.0f);
  }
}

// ---------------------------------------------------------------- GlowEffect

void GlowEffect::OnEnable() {
  if (!GetComponent<eng::Graphic>()) {
    eng::Log::Warning("GlowEffect on {0}: no canvas graphic to colour", GetName());
    return;
  }
  RestartLoop(*this, animate, Glow());
}

void GlowEffect::OnDisable() { StopLoop(*this, animate, fading_); }

eng::Routine GlowEffect::Glow() {
  eng::Ref<eng::Graphic> graphic(GetComponent<eng::Graphic>());
  while (graphic) {
    fading_ = UiTweens::ColorTo(graphic.Get(), glm::vec4(1.0f, 0.0f, 0.0f, 0.7f), 0.5f);
    co_await eng::WaitForSeconds(0.5f);
    // The graphic can be destroyed during the wait, so it is checked again before the second fade.
    if (!graphic) co_return;
    fading_ = UiTweens::ColorTo(graphic.Get(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f), 0.5f);
    co_await eng::WaitForSeconds(0.5f);
  }
}

// ---------------------------------------------------------------- ShineOnButton

void ShineOnButton::OnEnable() { RestartLoop(*this, animate, Shine()); }

void ShineOnButton::OnDisable() { StopLoop(*this, animate, moving_); }

eng::Routine ShineOnButton::Shine() {
  while (true) {
    // The first sweep starts from wherever the object stands, later ones from -600. The 1.5 s wait
    // covers the 0.7 s move and a 0.8 s rest.
    moving_ = eng::Tweens::MoveLocalX(GetTransform(), 600.0f, 0.7f);
    co_await eng::WaitForSeconds(1.5f);
    glm::vec3 p = GetTransform()->GetLocalPosition();
    p.x = -600.0f;
    GetTransform()->SetLocalPosition(p);
    co_await eng::WaitForSeconds(1.0f);
  }
}
