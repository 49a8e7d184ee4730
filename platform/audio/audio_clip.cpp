/*
 * Makes audio clips from given samples or from a tone description. FromGenerator renders one mono
 * sample per frame, shaping a waveform by a frequency sweep, an envelope and a volume, and passes
 * the result to FromSamples. FromSamples corrects bad values instead of failing, so a clip comes
 * back with one or two channels, a positive rate and whole frames.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<AudioClip> c(new AudioClip());
  if (channels != 1 && channels != 2) {
    Log::Error("AudioClip \"{0}\": {1} channels is not supported; read as mono", name, channels);
    channels = 1;
  }
  if (frequency <= 0) {
    Log::Error("AudioClip \"{0}\": sample rate {1} is not valid; 44100 used", name, frequency);
    frequency = 44100;
  }
  // Needs the corrected channel count from above, as 0 would divide by zero. Seven stereo samples
  // leave a remainder of 1 and are cut to six, which is three frames.
  if (interleaved.size() % channels != 0) {
    Log::Warning("AudioClip \"{0}\": {1} samples is not whole frames; the last one dropped", name,
                 interleaved.size());
    interleaved.resize(interleaved.size() - interleaved.size() % channels);
  }
  c->name_ = std::move(name);
  c->channels_ = channels;
  c->frequency_ = frequency;
  c->samples_ = std::move(interleaved);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromGenerator(std::string name, const AudioGenerator& g,
                                                    int frequency) {
  // Corrected here as well, because the frame count and timing below use the rate before
  // FromSamples sees it.
  if (frequency <= 0) frequency = 44100;
  const float duration = std::max(0.0f, g.duration);
  // 0.2 seconds at 44100 Hz gives 8820 frames; a zero or negative duration gives an empty clip.
  const int frames = static_cast<int>(std::lround(duration * static_cast<float>(frequency)));
  std::vector<float> s(static_cast<std::size_t>(frames));
  // Summed up frame by frame, so the wave stays continuous while the frequency changes.
  double phase = 0.0;  // in cycles
  // The generator below works by shifts and XOR and would stay at 0 forever, so a zero seed
  // becomes 1.
  std::uint32_t noise = g.noiseSeed ? g.noiseSeed : 1u;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frequency);
    // Dividing by frames - 1 makes the last frame reach endFrequency; a single frame avoids 0 / 0
    // and keeps the start frequency.
    const float f = g.frequency + (g.endFrequency - g.frequency) *
                                      (frames > 1 ? static_cast<float>(i) / (frames - 1) : 0.0f);
    const double p = phase - std::floor(phase);
    float v = 0.0f;
    switch (g.waveform) {
      case Waveform::Sine:
        v = static_cast<float>(std::sin(p * 2.0 * 3.14159265358979323846));
        break;
      case Waveform::Square:
        v = p < 0.5 ? 1.0f : -1.0f;
        break;
      case Waveform::Triangle:
        // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back, passing 0 at 0.25 and 0.75.
        v = static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        break;
      case Waveform::Sawtooth:
        v = static_cast<float>(2.0 * p - 1.0);
        break;
      case Waveform::Noise:
        // One xorshift step per frame, so the same seed gives the same noise. The frequency has no
        // effect on this waveform.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Dividing by 2^31 and subtracting 1 maps the 32-bit value onto -1..1.
        v = static_cast<float>(noise) / 2147483648.0f - 1.0f;
        break;
    }
    float env = 1.0f;
    if (g.attack > 0.0f && t < g.attack) env = t / g.attack;
    const float left = duration - t;
    // The smaller of the two fades wins, so they may overlap in a short clip. With a 0.2 s clip
    // and 0.05 s release, t = 0.19 leaves 0.01 s and a factor of 0.2.
    if (g.release > 0.0f && left < g.release) env = std::min(env, std::max(0.0f, left / g.release));
    s[static_cast<std::size_t>(i)] = v * env * std::clamp(g.volume, 0.0f, 1.0f);
    phase += static_cast<double>(f) / frequency;
  }
  auto c = FromSamples(std::move(name), std::move(s), 1, frequency);
  // Kept beside the samples, so GetGenerator tells a rendered clip from one given its samples.
  c->generator_ = g;
  return c;
}

}  // namespace eng
