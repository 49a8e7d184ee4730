/*
 * Plays flipbooks by name. Play turns away the animation that is already current and hands others
 * to ForcePlay, which validates the request, stores the state, shows the first frame and starts
 * the coroutine that advances it. PlayAnimation, NextFrame and ShowFrame share current_,
 * currentFrame_ and loop_; a null current_ marks an animation that has ended or was stopped.
 */
#include "ui/flipbook/sprite_animator.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

void SpriteAnimator::Awake() {
  transform_ = GetTransform();
  if (!spriteComponant) {
    if (auto* r = GetComponent<SpriteRendererSpriteAnimation>()) {
      spriteComponant = r;
    } else if (auto* i = GetComponent<UIImageSpriteAnimation>()) {
      spriteComponant = i;
    }
  }
}

void SpriteAnimator::OnEnable() { PlayDefault(); }

// Cleared so that PlayDefault on the next activation is not turned away by Play as already
// current.
void SpriteAnimator::OnDisable() { current_ = nullptr; }

void SpriteAnimator::OnDestroy() {
  playing_ = false;
  StopAllCoroutines();
}

SpriteAnimator::Animation* SpriteAnimator::GetAnimation(const std::string& name) {
  for (Animation& a : animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

void SpriteAnimator::Play(const std::string& name, bool loop, int startFrame) {
  const Animation* a = GetAnimation(name);
  if (!a) {
    eng::Log::Warning("could not find animation: {0}", name);
    return;
  }
  if (current_ == a) return;
  ForcePlay(name, loop, startFrame);
}

void SpriteAnimator::ForcePlay(const std::string& name, bool loop, int startFrame) {
  Animation* a = GetAnimation(name);
  if (!a) return;
  const int count = static_cast<int>(a->frames.size());
  if (count == 0 || a->fps <= 0 || startFrame < 0 || startFrame >= count) {
    eng::Log::Warning("SpriteAnimator: animation \"{0}\" cannot start (frames {1}, fps {2}, start frame {3})",
                      name, count, a->fps, startFrame);
    return;
  }
  // The state is stored before the coroutine starts because PlayAnimation reads loop_ and
  // currentFrame_ at its beginning. Earlier routines are stopped first, or two would advance the
  // same frame index.
  current_ = a;
  loop_ = loop;
  playing_ = true;
  currentFrame_ = startFrame;
  ShowFrame();
  StopAllCoroutines();
  StartCoroutine(PlayAnimation(static_cast<int>(a - animations.data())));
}

void SpriteAnimator::PlayDefault() {
  if (!playAnimationOnStart.empty()) Play(playAnimationOnStart, defaultStartInLoop, 0);
}

void SpriteAnimator::SlipPlay(const std::string& name, int wantFrame,
                              const std::vector<std::string>& otherNames) {
  const bool fromOther =
      current_ && std::find(otherNames.begin(), otherNames.end(), current_->name) != otherNames.end();
  // Leaving a listed animation at frame 5 starts the new one at 5, which ForcePlay refuses if that
  // animation has five frames or fewer.
  Play(name, true, fromOther ? currentFrame_ : wantFrame);
}

bool SpriteAnimator::IsPlaying(const std::string& name) const { return current_ && current_->name == name; }

int SpriteAnimator::GetFacing() const { return GetTransform()->GetLocalScale().x >= 0.0f ? 1 : -1; }

void SpriteAnimator::FlipTo(float dir) {
  GetTransform()->SetLocalScale(dir < 0.0f ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
}

void SpriteAnimator::FlipTo(const glm::vec3& position) {
  FlipTo(position.x - GetTransform()->GetPosition().x);
}

eng::Routine SpriteAnimator::PlayAnimation(int index) {
  // The animation is addressed by index: the list is not resized while it plays.
  const Animation* a = &animations[static_cast<std::size_t>(index)];
  float timer = 0.0f;
  const float delay = 1.0f / static_cast<float>(a->fps);
  const int last = static_cast<int>(a->frames.size()) - 1;
  // A one-shot that starts on its last frame has already been shown by ForcePlay, so it ends here.
  if (!loop_ && currentFrame_ >= last) {
    current_ = nullptr;
    co_return;
  }
  while (true) {
    while (timer < delay) {
      timer += eng::Time::DeltaTime();
      co_await eng::NextFrame();
    }
    // At 4 fps the delay is 0.25 s: a timer of 0.6 s takes two steps and keeps about 0.1 s. A slow
    // frame thus skips sprites, but the triggers of the skipped frames are still sent.
    while (timer >= delay) {
      timer -= delay;
      NextFrame();
      // A trigger's handler may have started another animation (which stops this routine).
      if (current_ != a) co_return;
    }
    ShowFrame();
    if (!loop_ && currentFrame_ >= last) {
      // The last sprite stays on display, and with no current animation Play accepts the same name
      // again.
      current_ = nullptr;
      co_return;
    }
  }
}

void SpriteAnimator::NextFrame() {
  if (!current_) return;
  ++currentFrame_;
  for (const AnimationTrigger& t : current_->triggers) {
    // Compared before the index wraps below: with four frames, stepping on from 3 matches triggers
    // at 4, and a loop then continues at 0.
    if (t.frame == currentFrame_) SendUpwards(t.name);
  }
  const int count = static_cast<int>(current_->frames.size());
  if (currentFrame_ >= count) currentFrame_ = loop_ ? 0 : count - 1;
}

void SpriteAnimator::ShowFrame() {
  if (!current_ || !spriteComponant) return;
  spriteComponant->set_sprite(current_->frames[static_cast<std::size_t>(currentFrame_)]);
}

void SpriteAnimator::SendUpwards(const std::string& message) {
  for (eng::Transform* t = GetTransform(); t; t = t->GetParent()) t->GetGameObject()->SendMessage(message);
}
