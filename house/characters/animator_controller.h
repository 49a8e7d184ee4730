#pragma once
// A set of animation clips that a character's animator plays, with the clip it starts on: what a
// character template is given to walk or idle as a woman or a man.
//
//   auto walk = std::make_shared<AnimatorController>();
//   walk->clips = {idleClip, walkClip};
//   walk->defaultClip = "Walk";
//   walk->ApplyTo(*character->GetComponentInChildren<eng::Animator>());
#include <memory>
#include <string>
#include <vector>

#include "platform/render/animation_clip.h"
#include "platform/render/animator.h"

struct AnimatorController {
  std::string name;
  std::vector<std::shared_ptr<eng::AnimationClip>> clips;
  // Played at once when set and among the clips.
  std::string defaultClip;

  void ApplyTo(eng::Animator& animator) const {
    for (const auto& clip : clips)
      if (clip) animator.AddClip(clip);
    if (defaultClip.empty()) return;
    animator.defaultClip = defaultClip;
    if (animator.HasClip(defaultClip)) animator.Play(defaultClip);
  }
};
