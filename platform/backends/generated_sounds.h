#pragma once
// Placeholder sounds made in code: short tones and noises picked by a keyword of the clip's name
// ("click", "coin", "buy", "success", "fail", "whoosh", "saw", "hammer", "sweep", "pop", "splash",
// "music"), and for any other name a short tone whose pitch follows the name, so that different
// clips still sound different. Samples are signed 16-bit, interleaved when there are two channels.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace eng {

struct SoundSamples {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;

  double Seconds() const {
    return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
  }
};

class GeneratedSounds {
 public:
  static SoundSamples Generate(std::string_view name, int sampleRate = 44100, int channels = 2);
  // The sound as a mono clip for AudioSource, made once per name and shared afterwards.
  static std::shared_ptr<AudioClip> Clip(std::string_view name);
  // The keyword the name resolves to ("tone" when none matches).
  static std::string_view KindFor(std::string_view name);
};

}  // namespace eng
