#include "ui/effects/entrance_animations.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/effects/ui_tweens.h"

namespace {

bool Animates(AnimationType type) {
  return type >= AnimationType::FromLeftPosition && type <= AnimationType::Scale;
}

constexpr glm::vec3 kShrunk{0.0f, 0.0f, 1.0f};

// Where a moving entrance starts, from its rest position.
glm::vec2 StartOffset(AnimationType type, float sideways, float upOrDown) {
  switch (type) {
    case AnimationType::FromLeftPosition:
      return {-sideways, 0.0f};
    case AnimationType::FromRightPosition:
      return {sideways, 0.0f};
    case AnimationType::FromTopPosition:
      return {0.0f, upOrDown};
    case AnimationType::FromBottomPosition:
      return {0.0f, -upOrDown};
    default:
      return {0.0f, 0.0f};
  }
}

glm::vec2 Widen(glm::vec2 v, glm::vec2) { return v; }
glm::vec3 Widen(glm::vec2 v, glm::vec3) { return {v, 0.0f}; }

// The growth of a Scale entrance from nothing to `rest`: the authored easing over 0.5 s when it
// overrides, else an overshoot to 1.3 times over 1 s and back over 0.5 s, a bounce over 0.5 s, or
// a plain 0.3 s.
eng::Tween GrowTo(eng::Transform* t, glm::vec3 rest, bool overrideEase, eng::Ease ease, bool bounce,
                  bool extraBounce) {
  if (overrideEase) return eng::Tweens::ScaleLocal(t, rest, 0.5f).SetEase(ease);
  if (bounce && extraBounce) {
    eng::Sequence grow = eng::Tweens::NewSequence();
    grow.Append(eng::Tweens::ScaleLocal(t, rest * 1.3f, 1.0f)).Append(eng::Tweens::ScaleLocal(t, rest, 0.5f));
    grow.SetTarget(t);
    return grow;
  }
  if (bounce) return eng::Tweens::ScaleLocal(t, rest, 0.5f).SetEase(eng::Ease::OutBounce);
  return eng::Tweens::ScaleLocal(t, rest, 0.3f);
}

}  // namespace

// ---------------------------------------------------------------- shared

template <class Pos>
void EntranceAnimation<Pos>::TakeRestPose() {
  OriginalPos = CurrentPosition();
  if (animationType == AnimationType::Scale) OriginalScale = GetTransform()->GetLocalScale();
}

template <class Pos>
void EntranceAnimation<Pos>::Play() {
  tween_.Kill();
  PlaceAtStart();
  Delaytime = IsDelay ? Delaytime : 0.0f;
  if (Delaytime > 0.0f) {
    delay_ = StartCoroutine(AnimateAfter(Delaytime));
  } else {
    Animate();
  }
}

template <class Pos>
void EntranceAnimation<Pos>::OnDisable() {
  // A disabled component keeps its routines; the delayed start must not outlive it.
  StopCoroutine(delay_);
  // An entrance cut short lands on its rest pose (a world entrance will not play again to get there).
  tween_.Kill(true);
  if (animationType == AnimationType::Scale) GetTransform()->SetLocalScale(kShrunk);
}

template <class Pos>
void EntranceAnimation<Pos>::PlaceAtStart() {
  if (animationType == AnimationType::Scale) {
    GetTransform()->SetLocalScale(kShrunk);
  } else {
    SetPosition(OriginalPos + Widen(StartOffset(animationType, sideways_, upOrDown_), OriginalPos));
  }
}

template <class Pos>
eng::Routine EntranceAnimation<Pos>::AnimateAfter(float seconds) {
  co_await eng::WaitForSeconds(seconds);
  Animate();
}

template <class Pos>
void EntranceAnimation<Pos>::Animate() {
  if (animationType == AnimationType::Scale) {
    tween_ = GrowTo(GetTransform(), OriginalScale, IsOverrideEaseType, EaseType, IsBounceEffect,
                    IsExtraBounceEffect);
  } else {
    PlaceAtStart();
    tween_ = MoveTo(OriginalPos, 0.5f);
    if (IsOverrideEaseType) tween_.SetEase(EaseType);
  }
  tween_.SetUnscaledTime();
  Animated();
}

template class EntranceAnimation<glm::vec2>;
template class EntranceAnimation<glm::vec3>;

// ---------------------------------------------------------------- AnimateMe

void AnimateMe::Awake() {
  if (Animates(animationType)) TakeRestPose();
}

void AnimateMe::OnEnable() {
  if (!Animates(animationType)) return;
  // A rest position of exactly (0, 0) reads as never taken: the element may have been laid out
  // since its creation.
  if (OriginalPos == glm::vec2(0.0f)) OriginalPos = CurrentPosition();
  Play();
}

glm::vec2 AnimateMe::CurrentPosition() const {
  return eng::RectTransform::Of(GetGameObject())->GetAnchoredPosition();
}

void AnimateMe::SetPosition(const glm::vec2& p) {
  eng::RectTransform::Of(GetGameObject())->SetAnchoredPosition(p);
}

eng::Tween AnimateMe::MoveTo(const glm::vec2& p, float duration) {
  return UiTweens::MoveAnchored(eng::RectTransform::Of(GetGameObject()), p, duration);
}

// ---------------------------------------------------------------- AnimateMeWorld

void AnimateMeWorld::Awake() {
  if (!Animates(animationType) || IsFirstSet) return;
  TakeRestPose();
  IsFirstSet = true;
}

void AnimateMeWorld::OnEnable() {
  if (!IsAnimateAvailable) {
    // Its one entrance has played; shrunk by its last deactivation, it comes back at full size
    // rather than staying invisible.
    if (animationType == AnimationType::Scale) GetTransform()->SetLocalScale(OriginalScale);
    return;
  }
  if (Animates(animationType)) Play();
}

glm::vec3 AnimateMeWorld::CurrentPosition() const { return GetTransform()->GetPosition(); }

void AnimateMeWorld::SetPosition(const glm::vec3& p) { GetTransform()->SetPosition(p); }

eng::Tween AnimateMeWorld::MoveTo(const glm::vec3& p, float duration) {
  return eng::Tweens::MoveWorld(GetTransform(), p, duration);
}
