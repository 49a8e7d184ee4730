#pragma once
// What the audio model asks of a sound device. The model keeps the truth (which voices play, their
// position and whether they have ended, advanced with the frames); a device only makes them heard.
// A back end can either act on the commands as they come (Execute), or pull the whole picture once
// a frame from AudioSystem::Voices() in EndFrame(), or both.
//
// Voice ids are unique for the life of the process. Volume is the final gain (source volume x
// one-shot scale x listener volume, 0 when muted or the listener is paused); pitch is a playback
// rate (1 normal, 2 an octave up).
#include <memory>

#include "platform/audio/audio_clip.h"

namespace eng {

enum class AudioCommandType {
  Play,  // start clip at position (seconds); may come again for a playing voice: jump there
  Stop,  // the voice is gone (ended, stopped or its source destroyed)
  Pause,
  Resume,
  Update,  // volume, pitch or looping changed
};

struct AudioCommand {
  AudioCommandType type = AudioCommandType::Play;
  int voice = 0;
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  double position = 0.0;
};

class AudioSystem;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* GetName() const = 0;
  virtual void Execute(const AudioCommand& command) = 0;
  // Once per frame, after the model advanced.
  virtual void EndFrame(const AudioSystem& system) {}
};

// Plays nothing; counts what it was told (tests, headless runs).
class NullAudioDevice final : public AudioDevice {
 public:
  const char* GetName() const override { return "null"; }
  void Execute(const AudioCommand& command) override { ++counts_[static_cast<int>(command.type)]; }
  int Count(AudioCommandType type) const { return counts_[static_cast<int>(type)]; }

 private:
  int counts_[5] = {};
};

}  // namespace eng
