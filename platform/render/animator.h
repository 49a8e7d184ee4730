#pragma once
// Plays named animation clips on its object. No state machine: Play(name) switches clips at once;
// a trigger can be tied to a clip (SetTrigger plays it and consumes the trigger). Parameters
// (floats, ints, bools, triggers) are stored for game code and for clips whose time follows a
// float parameter (AnimationClip::timeParameter).
//
// The animator advances in the frame's update phase, after the components' Update, on scaled time
// x speed (or unscaled). A Once clip stops at its end holding the last values (IsPlaying() turns
// false); Loop and PingPong clips play until another clip or Stop(). defaultClip plays each time
// the animator becomes enabled. An unknown clip name is logged and changes nothing.
#include <map>
#include <memory>
#include <string>

#include "platform/render/animation_clip.h"
#include "platform/scene/component.h"

namespace eng {

class Animator : public Component {
  DW_COMPONENT(Animator)

 public:
  float speed = 1.0f;
  bool useUnscaledTime = false;
  std::string defaultClip;

  void AddClip(std::shared_ptr<AnimationClip> clip);
  bool HasClip(const std::string& name) const { return clips_.count(name) > 0; }
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;

  // Starts the clip at normalizedTime (0..1 of its length) and shows that pose at once.
  void Play(const std::string& name, float normalizedTime = 0.0f);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const { return playing_ && current_ && current_->name == name; }
  // The clip playing or last played ("" for none).
  std::string GetCurrentClipName() const { return current_ ? current_->name : std::string(); }
  // Seconds into the current clip / share of its length (loops count up past 1).
  float GetTime() const { return time_; }
  float GetNormalizedTime() const;

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }
  // SetTrigger(trigger) will play the clip.
  void AddTriggerClip(const std::string& trigger, const std::string& clip) { triggerClips_[trigger] = clip; }

  // Advances by `seconds` of clip time before speed (the render world calls it every frame).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float ClipTimeAt(float t) const;
  void FireEvents(float from, float to);

  std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
  std::shared_ptr<AnimationClip> current_;
  float time_ = 0.0f;
  bool playing_ = false;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, std::string> triggerClips_;
};

}  // namespace eng
