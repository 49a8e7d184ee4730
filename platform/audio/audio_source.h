#pragma once
// Plays clips on its object. Play() starts `clip` from the beginning (again, if it was playing);
// a looping clip plays until stopped, another one ends on its own and IsPlaying() turns false;
// playing a source with no clip is logged as an error.
// PlayOneShot layers an extra sound that the source's settings (volume, pitch, mute) also apply
// to; Stop() ends those too. IsPlaying() is true while the clip or a one-shot plays (a paused
// source is not playing). Playback runs on unscaled time x pitch and is not slowed by the time
// scale. With playOnAwake the clip starts whenever the source becomes enabled; disabling the
// source or deactivating its object stops it.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace eng {

class AudioSource : public Component {
  DW_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;  // negative values play at the same speed (no reverse playback)
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  void Play();
  // Starts after `seconds` (counted as playing meanwhile).
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip (0 when not playing).
  float GetTime() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  int voice_ = 0;  // the clip's voice, 0 when none
};

}  // namespace eng
