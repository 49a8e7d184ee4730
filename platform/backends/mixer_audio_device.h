#pragma once
// Plays the audio model's voices through SDL2_mixer: each voice gets a mixer channel, each clip is
// converted once to the device's format (and once more per distinct pitch, which the mixer cannot
// vary: a faster rate is a resampled copy). Volume and pause follow the model's commands; a voice
// that starts part-way in (a jump, or a device set while it plays) starts from that point.
// Needs Mix_OpenAudio to have succeeded; the desktop back end opens and closes the mixer.
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

namespace eng {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Reads the opened mixer's format; `channels` voices can sound at once.
  explicit MixerAudioDevice(int channels = 32);
  ~MixerAudioDevice() override;

  const char* GetName() const override { return "sdl-mixer"; }
  void Execute(const AudioCommand& command) override;
  void EndFrame(const AudioSystem& system) override;

  int PlayingVoices() const { return static_cast<int>(voices_.size()); }
  long long Conversions() const { return conversions_; }

 private:
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    const void* source = nullptr;      // the conversion it plays from
    Mix_Chunk* offsetChunk = nullptr;  // a view into a converted clip when starting part-way
  };

  Converted* Convert(const std::shared_ptr<const AudioClip>& clip, float pitch);
  void Stop(int voice);

  int frequency_ = 44100;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = 2;
  int frameBytes_ = 4;
  std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Converted>> clips_;
  std::unordered_map<int, Voice> voices_;
  std::vector<int> channelOwner_;
  long long conversions_ = 0;
  long long frames_ = 0;
  bool warnedFull_ = false;
};

}  // namespace eng
