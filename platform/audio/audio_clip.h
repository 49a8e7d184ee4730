#pragma once
// A sound asset: interleaved float PCM (-1..1) with a channel count and a sample rate. A clip is
// either given its samples or described by a generator (a short synthesised tone: waveform,
// frequency sweep, envelope), which is rendered to samples when the clip is made, so a back end
// always just reads GetSamples(). Shared by std::shared_ptr; immutable once made.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

struct AudioGenerator {
  Waveform waveform = Waveform::Sine;
  float frequency = 440.0f;     // Hz at the start
  float endFrequency = 440.0f;  // Hz at the end (a linear sweep)
  float duration = 0.2f;        // seconds
  float volume = 0.5f;          // peak amplitude 0..1
  float attack = 0.005f;        // seconds of fade-in
  float release = 0.05f;        // seconds of fade-out at the end
  std::uint32_t noiseSeed = 1;  // Noise only
};

class AudioClip {
 public:
  // Channels 1 or 2; a length that is not whole frames, or a bad rate, is logged and trimmed or
  // replaced (44100).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                int channels = 1, int frequency = 44100);
  static std::shared_ptr<AudioClip> FromGenerator(std::string name, const AudioGenerator& generator,
                                                  int frequency = 44100);

  const std::string& GetName() const { return name_; }
  int GetChannels() const { return channels_; }
  int GetFrequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int GetSampleFrames() const { return static_cast<int>(samples_.size() / channels_); }
  float GetLength() const { return static_cast<float>(GetSampleFrames()) / static_cast<float>(frequency_); }
  const std::vector<float>& GetSamples() const { return samples_; }
  const std::optional<AudioGenerator>& GetGenerator() const { return generator_; }

 private:
  AudioClip() = default;

  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> samples_;
  std::optional<AudioGenerator> generator_;
};

}  // namespace eng
