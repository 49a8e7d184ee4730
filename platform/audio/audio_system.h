#pragma once
// The per-engine audio model: every voice that plays (a source's clip or one of its one-shots),
// advanced at the start of each frame on unscaled time x pitch, the listeners, and the device the
// voices are sent to (a NullAudioDevice until a back end sets its own).
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/scene/engine.h"

namespace eng {

class AudioSource;
class AudioListener;

struct AudioVoice {
  int id = 0;
  AudioSource* source = nullptr;  // the owner (always set while the voice exists)
  std::shared_ptr<const AudioClip> clip;
  float scale = 1.0f;  // one-shot volume scale
  bool oneShot = false;
  bool loop = false;
  bool paused = false;
  double delay = 0.0;        // seconds left before it starts (PlayDelayed)
  double position = 0.0;     // seconds into the clip
  float sentVolume = -1.0f;  // last values sent to the device
  float sentPitch = -1.0f;
  bool sentLoop = false;
  bool started = false;  // the device has been told to play it
};

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioSystem* Current();
  static AudioSystem* Existing();

  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Device() { return *device_; }
  const std::vector<AudioVoice>& Voices() const { return voices_; }
  // Final gain and rate of a voice, as the device gets them.
  float EffectiveVolume(const AudioVoice& v) const;
  float EffectivePitch(const AudioVoice& v) const;

  // ------------------------------------------------------------ listeners
  void Add(AudioListener* l);
  void Remove(AudioListener* l);
  bool ActiveListenerExists() const { return !listeners_.empty(); }
  float volume = 1.0f;  // master gain
  bool paused = false;  // holds every voice where it is

  // ------------------------------------------------------------ voices (for AudioSource)
  int StartVoice(AudioSource* source, std::shared_ptr<const AudioClip> clip, bool oneShot, float scale,
                 bool loop, double delay, double position);
  void StopVoice(int id);
  // Every voice of the source (or only its main one / only its one-shots).
  void StopVoices(const AudioSource* source, bool main, bool oneShots);
  void PauseVoice(int id, bool pause);
  AudioVoice* FindVoice(int id);
  const AudioVoice* FindVoice(int id) const;
  bool HasOneShots(const AudioSource* source) const;

  // Advances every voice (the frame hook calls it with the frame's unscaled time).
  void Advance(double seconds);

 private:
  void Send(AudioCommandType type, const AudioVoice& v);
  void Sync(AudioVoice& v);

  Engine& engine_;
  int hook_ = 0;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioVoice> voices_;
  std::vector<AudioListener*> listeners_;
  bool wasPaused_ = false;
  static int nextVoiceId_;
};

}  // namespace eng
