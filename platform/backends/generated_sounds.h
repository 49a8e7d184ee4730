#pragma once
// Sounds made in code, picked by a word of the clip's name: actions ("drill", "spray", "steam",
// "vacuum", "brush", "polish", "chop", "pour", "crack", "key", "twist", "saw", "drop", "sweep",
// "splash"), interface sounds ("click", "coin", "buy", "success", "fail", "whoosh", "pop",
// "confetti") and "music". A name with none of them is an error: it is logged once and plays a short
// tone whose pitch follows the name. Samples are signed 16-bit, interleaved when there are two
// channels.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace eng {

class AudioSource;
class GameObject;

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
  // A source on `on` playing the named sound, silent until played (no play on awake).
  static AudioSource* AddSource(GameObject& on, std::string_view name, bool loop = false);
  // True when a word of the name picks a sound.
  static bool Knows(std::string_view name);
  // The keyword the name resolves to ("tone" when none matches).
  static std::string_view KindFor(std::string_view name);
};

}  // namespace eng
