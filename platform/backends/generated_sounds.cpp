/*
 * Synthesises sound effects from the words in a name. The name is split into lower-case words and
 * looked up in an ordered table of kinds, whose entry builds a Voice. Generate samples that voice
 * into 16-bit PCM, and Clip turns the PCM into a float clip cached by name. Noise voices carry
 * filter state from sample to sample, so a voice has to be read once, forwards in time; building a
 * new one per Generate call is what makes the result repeatable.
 */
#include "platform/backends/generated_sounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A mono signal in -1..1 as a function of time, with its length.
struct Voice {
  double seconds;
  // May keep state between calls, so it is called once per frame with rising t; skipping or
  // repeating a call changes the noise that follows.
  std::function<double(double t)> signal;
};

// Deterministic noise, the same on every run.
struct Noise {
  // Must not be zero: the shifts and xors below would then give zero for good.
  std::uint32_t state = 0x9e3779b9u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state onto -1..1.
    return static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
  }
};

// A linear rise to 1 over `attack`, then an exponential decay multiplied by a straight ramp, so
// that it really reaches zero at `length`. With length 0.35, t = 0.1775 is halfway through the
// decay and gives exp(-2) * 0.5, about 0.07.
double Envelope(double t, double length, double attack = 0.005) {
  if (t < attack) return t / attack;
  // The floor avoids dividing by zero when the length is no longer than the attack.
  double rest = (t - attack) / std::max(length - attack, 1e-6);
  return std::max(0.0, std::exp(-4.0 * rest) * (1.0 - rest));
}

// The phase is hz * t, not a running sum. When a caller varies hz with t, the heard pitch moves
// faster than the argument: 330 - 200t sweeps as 330 - 400t.
double Tone(double t, double hz) { return std::sin(2.0 * kPi * hz * t); }

// Notes one after another, each `step` long.
Voice Arpeggio(std::vector<double> notes, double step) {
  // One extra step lets the last note ring twice as long: two notes of 0.07 s last 0.21 s.
  const double length = step * static_cast<double>(notes.size()) + step;
  return {length, [notes, step](double t) {
            // Holds the last note through the extra step. `notes` must not be empty, or size() - 1
            // wraps around.
            size_t i = std::min(notes.size() - 1, static_cast<size_t>(t / step));
            double local = t - static_cast<double>(i) * step;
            double len = (i + 1 == notes.size()) ? step * 2.0 : step;
            // The envelope is zero where one note hands over to the next, which hides the jump in
            // frequency.
            return 0.6 * Tone(t, notes[i]) * Envelope(local, len);
          }};
}

Voice NoiseBurst(double length, double smoothing, double pitchHz) {
  // Shared pointers because the lambda's own captures are const, and because copies of the
  // std::function must continue one noise stream.
  auto noise = std::make_shared<Noise>();
  auto last = std::make_shared<double>(0.0);
  return {length, [=](double t) {
            // A one-pole low pass: smoothing near 1 gives a dull thud, near 0 a hiss.
            *last = *last * smoothing + noise->Next() * (1.0 - smoothing);
            // The frequency argument falls to half by the end, 110 to 55; a pitch of zero leaves
            // pure noise.
            double body = pitchHz > 0.0 ? 0.5 * Tone(t, pitchHz * (1.0 - 0.5 * t / length)) : 0.0;
            return (*last * 2.0 + body) * Envelope(t, length, 0.002);
          }};
}

struct Kind {
  // Lower-case whole words, as Words() yields them. The first one is also the label KindFor
  // returns.
  std::vector<std::string_view> words;
  // Builds a new voice with fresh noise and filter state, so one sound does not depend on those
  // made before it.
  std::function<Voice()> make;
};

// Filtered noise: a one-pole low pass whose pole follows `smoothing(t)` (near 1 dull, near 0 bright).
std::function<double(double)> ColouredNoise(std::function<double(double)> smoothing, std::uint32_t seed = 0) {
  auto noise = std::make_shared<Noise>();
  // Zero means the default seed, which also keeps the generator out of its stuck zero state.
  if (seed) noise->state = seed;
  auto last = std::make_shared<double>(0.0);
  return [=](double t) {
    // t only picks the pole; the noise advances one step per call, so the texture depends on the
    // sample rate.
    const double k = smoothing(t);
    *last = *last * k + noise->Next() * (1.0 - k);
    return *last;
  };
}

// A fade in and out over the whole length, for sounds that repeat while an action goes on.
double Swell(double t, double length, double edge = 0.04) {
  // With length 0.8 and edge 0.04, t = 0.02 gives 0.5, the middle is held at 1, and both ends are
  // zero so that repeats join without a click.
  return std::clamp(std::min(t / edge, (length - t) / edge), 0.0, 1.0);
}

// The sounds by the words of their names. Specific actions come first: the first kind with any of
// the name's words wins ("ScrewDrillLoop" is a drill, "KeyCollect" keys rather than coins).
const std::vector<Kind>& Kinds() {
  // Built on first use and kept for the whole run, so pointers to its entries stay valid. Table
  // order decides, not word order: "DropCoin" and "CoinDrop" both give the coin sound.
  static const std::vector<Kind> kinds = {
      {{"drill", "screwdriver"},
       [] {
         // A motor's whine with its gear buzz, rising a little as it bites.
         auto grit = ColouredNoise([](double) { return 0.6; });
         return Voice{0.8, [=](double t) {
                        const double hz = 210.0 + 40.0 * t;
                        // The fraction of the current cycle, stretched to -1..1, is a sawtooth.
                        const double buzz = 2.0 * std::fmod(t * hz, 1.0) - 1.0;
                        const double whine = Tone(t, hz * 4.0);
                        // Swings the loudness between 0.6 and 1.0 nine times a second.
                        const double wobble = 0.8 + 0.2 * std::sin(2.0 * kPi * 9.0 * t);
                        return (0.25 * buzz + 0.2 * whine + 0.15 * grit(t)) * wobble * Swell(t, 0.8);
                      }};
       }},
      {{"spray", "mist", "aerosol"},
       [] {
         auto hiss = ColouredNoise([](double) { return 0.05; });
         return Voice{0.6, [=](double t) { return 0.45 * hiss(t) * Swell(t, 0.6, 0.03); }};
       }},
      {{"steam", "iron", "ironing"},
       [] {
         // Soft hiss in two puffs.
         auto hiss = ColouredNoise([](double) { return 0.25; });
         return Voice{0.7, [=](double t) {
                        // The squared sine is zero at both ends of each 0.35 s puff, so the sound
                        // needs no Swell to start and stop quietly.
                        const double puff = std::pow(std::sin(kPi * std::fmod(t, 0.35) / 0.35), 2.0);
                        return 0.5 * hiss(t) * puff;
                      }};
       }},
      {{"vacuum", "hoover", "cleaner"},
       [] {
         // Motor hum under rushing air.
         auto air = ColouredNoise([](double) { return 0.35; });
         return Voice{1.0, [=](double t) {
                        // The 362 Hz partial is slightly off the third harmonic, 360, so the hum
                        // drifts a little instead of standing still.
                        const double hum =
                            0.25 * Tone(t, 120.0) + 0.12 * Tone(t, 240.0) + 0.08 * Tone(t, 362.0);
                        return (hum + 0.4 * air(t)) * Swell(t, 1.0, 0.05);
                      }};
       }},
      {{"brush", "bristle", "scrub", "scrubbing"},
       [] {
         // Bristles: bright scratches in strokes, four to the half second.
         auto scratch = ColouredNoise([](double) { return 0.15; });
         return Voice{0.5, [=](double t) {
                        // The phase stays within 0..1, which keeps the sine from going negative;
                        // pow with the exponent 1.5 would give NaN there.
                        const double stroke = std::pow(std::sin(kPi * std::fmod(t, 0.125) / 0.125), 1.5);
                        return 0.6 * scratch(t) * stroke * Swell(t, 0.5);
                      }};
       }},
      {{"polish", "shine", "buff"},
       [] {
         // Rubbing cloth with a squeak at each turn of the stroke.
         auto cloth = ColouredNoise([](double) { return 0.5; });
         return Voice{0.6, [=](double t) {
                        const double phase = std::fmod(t, 0.3) / 0.3;
                        const double rub = std::sin(kPi * phase);
                        // Sounds in the last fifth of each stroke. The factor (1 - phase) * 5
                        // falls from 1 to 0 across it, so phase 0.9 gives an amplitude of 0.125.
                        const double squeak =
                            phase > 0.8 ? 0.25 * Tone(t, 1900.0 + 600.0 * phase) * (1.0 - phase) * 5.0 : 0.0;
                        return (0.5 * cloth(t) * rub + squeak) * Swell(t, 0.6);
                      }};
       }},
      {{"chop", "knife", "chopping"},
       [] {
         // A blade through a vegetable onto the board: a crisp tick, then the wooden knock.
         auto crisp = ColouredNoise([](double) { return 0.1; });
         return Voice{0.18, [=](double t) {
                        // The tick fades out linearly within 15 ms, leaving the knock to ring
                        // alone.
                        const double tick = t < 0.015 ? crisp(t) * (1.0 - t / 0.015) : 0.0;
                        const double knock = 0.7 * Tone(t, 180.0 - 300.0 * t) * std::exp(-t * 35.0);
                        return 0.6 * tick + knock;
                      }};
       }},
      {{"pour", "pouring", "milk", "liquid"},
       [] {
         // A stream: low rushing noise with bubbles popping up through it.
         auto stream = ColouredNoise([](double) { return 0.7; });
         return Voice{0.9, [=](double t) {
                        const double bubble = std::fmod(t, 0.09) / 0.09;
                        // Ten bubbles fit into the 0.9 s; in each the frequency argument climbs
                        // from 500 towards 1400 while the loudness dies away.
                        const double blip = 0.25 * Tone(t, 500.0 + 900.0 * bubble) * std::exp(-bubble * 6.0);
                        return (1.2 * stream(t) + blip) * Swell(t, 0.9, 0.06);
                      }};
       }},
      {{"crack", "break", "broken", "snap"},
       [] {
         // The pole reaches 1.0 at t = 0.3, exactly this voice's length. A longer voice needs a
         // gentler slope, because above 1 the filter grows without bound.
         auto burst = ColouredNoise([](double t) { return 0.1 + t * 3.0; });
         return Voice{0.3, [=](double t) { return 1.1 * burst(t) * std::exp(-t * 18.0); }};
       }},
      {{"key", "keys", "jingle"},
       [] {
         // Keys on a ring: a few bright metallic pings, slightly out of time.
         static const double at[] = {0.0, 0.06, 0.14, 0.2};
         static const double hz[] = {2637.0, 3136.0, 2349.0, 3520.0};
         // Captures nothing: the two tables are static and so outlive this call.
         return Voice{0.55, [](double t) {
                        double v = 0.0;
                        for (int i = 0; i < 4; ++i) {
                          const double local = t - at[i];
                          // A ping that has not started must be skipped, since the decay below
                          // would be a gain above 1 for negative times.
                          if (local < 0.0) continue;
                          // The overtone at 1.51 times the pitch is not a harmonic, which gives
                          // the metallic ring.
                          v += 0.22 * (Tone(local, hz[i]) + 0.5 * Tone(local, hz[i] * 1.51)) *
                               std::exp(-local * 14.0);
                        }
                        return v;
                      }};
       }},
      {{"twist", "bulb", "screwin"},
       [] {
         // A bulb turning in its socket: glassy ticks of a thread.
         return Voice{0.4, [](double t) {
                        // Restarts every 0.08 s, five ticks in all; the low tone fades half as
                        // fast as the high one.
                        const double phase = std::fmod(t, 0.08);
                        return 0.45 * Tone(t, 3200.0) * std::exp(-phase * 120.0) +
                               0.1 * Tone(t, 900.0) * std::exp(-phase * 60.0);
                      }};
       }},
      {{"confetti", "confitte", "perfect", "cheer", "party"},
       [] {
         // Sparkles: a quick run up high.
         return Arpeggio({1568.0, 2093.0, 2637.0, 3136.0}, 0.045);
       }},
      {{"click", "tap", "button", "ui"},
       [] {
         return Voice{0.04, [](double t) { return 0.5 * Tone(t, 1800.0) * Envelope(t, 0.04, 0.001); }};
       }},
      {{"coin", "cash", "money", "collect", "collection"},
       [] {
         return Arpeggio({987.8, 1318.5}, 0.07);
       }},
      {{"buy", "purchase", "upgrade", "unlock"},
       [] {
         return Arpeggio({523.3, 659.3, 784.0}, 0.06);
       }},
      {{"success", "win", "complete", "reward", "level", "done", "cleared", "match"},
       [] {
         // The three notes of the purchase sound with the upper octave added, at a slower step.
         return Arpeggio({523.3, 659.3, 784.0, 1046.5}, 0.09);
       }},
      {{"fail", "error", "wrong", "lose", "deny"},
       [] {
         return Voice{0.35, [](double t) { return 0.5 * Tone(t, 330.0 - 200.0 * t) * Envelope(t, 0.35); }};
       }},
      {{"whoosh", "swoosh", "swipe", "open", "close", "panel"},
       [] {
         auto noise = std::make_shared<Noise>();
         auto last = std::make_shared<double>(0.0);
         return Voice{0.25, [=](double t) {
                        double k = 0.95 - 0.8 * (t / 0.25);  // the pass opens as it goes
                        *last = *last * k + noise->Next() * (1.0 - k);
                        // The half sine starts and ends the sweep in silence; the gain makes up
                        // for level lost in the low pass.
                        return *last * 2.5 * std::sin(kPi * t / 0.25);
                      }};
       }},
      {{"saw", "cut", "wood", "cutting"},
       [] {
         auto noise = std::make_shared<Noise>();
         return Voice{0.3, [=](double t) {
                        double saw = 2.0 * std::fmod(t * 140.0, 1.0) - 1.0;
                        // Moves between 0 and 1 six times a second, so the voice holds not quite
                        // two strokes.
                        double stroke = 0.5 + 0.5 * std::sin(2.0 * kPi * 6.0 * t);
                        return (0.35 * saw + 0.25 * noise->Next()) * stroke * Envelope(t, 0.3, 0.01);
                      }};
       }},
      {{"drop", "thud", "hammer", "hit", "knock", "nail", "place"},
       [] { return NoiseBurst(0.18, 0.8, 110.0); }},
      {{"sweep", "broom", "clean", "wipe", "dust", "sponge"},
       [] {
         auto noise = std::make_shared<Noise>();
         auto last = std::make_shared<double>(0.0);
         return Voice{0.4, [=](double t) {
                        *last = *last * 0.5 + noise->Next() * 0.5;
                        return *last * 0.8 * std::sin(kPi * t / 0.4);
                      }};
       }},
      {{"pop", "bubble", "spawn"},
       [] {
         return Voice{0.12, [](double t) {
                        // Drops from 900 to 300 over the 0.12 s; the floor of 200 would matter
                        // only in a voice longer than 0.14 s.
                        double hz = 900.0 - 5000.0 * t;
                        return 0.6 * Tone(t, std::max(hz, 200.0)) * Envelope(t, 0.12, 0.002);
                      }};
       }},
      {{"splash", "water", "wash"}, [] { return NoiseBurst(0.5, 0.3, 0.0); }},
      {{"music", "bgm", "theme", "background"},
       [] {
         // Eight bars of a soft four-note figure; loops cleanly because it ends where it began.
         static const double notes[] = {261.6, 329.6, 392.0, 329.6, 293.7, 349.2, 440.0, 349.2};
         return Voice{8.0, [](double t) {
                        const double beat = 0.25;
                        // Eight notes of 0.25 s make a two-second figure, played four times in the
                        // 8 s.
                        size_t i = static_cast<size_t>(t / beat) % 8;
                        double local = std::fmod(t, beat);
                        // The bass changes each second between notes 0 and 4, an octave down:
                        // 130.8 and about 146.9 Hz.
                        double bass = 0.15 * Tone(t, notes[(static_cast<size_t>(t) % 2) * 4] / 2.0);
                        return 0.25 * Tone(t, notes[i]) * Envelope(local, beat) + bass;
                      }};
       }},
  };
  return kinds;
}

// Splits at non-letters and where a capital follows a small letter, so "ScrewDrill_2" gives
// "screw" and "drill". Runs of capitals stay joined: "UI_Click" gives "ui" and "click", but
// "UIClick" gives the single word "uiclick".
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string cur;
  char prev = 0;
  for (char c : name) {
    const bool alpha = std::isalpha(static_cast<unsigned char>(c)) != 0;
    const bool boundary = !alpha || (std::isupper(static_cast<unsigned char>(c)) && prev &&
                                     std::islower(static_cast<unsigned char>(prev)));
    if (boundary && !cur.empty()) {
      words.push_back(cur);
      cur.clear();
    }
    if (alpha) cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    prev = c;
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// The outer loop runs over the kinds so that the earlier entry wins. Words must be equal in full:
// "unlocked" does not match "unlock". Null means that no kind fits.
const Kind* FindKind(std::string_view name) {
  const std::vector<std::string> words = Words(name);
  for (const Kind& k : Kinds())
    for (std::string_view w : k.words)
      if (std::find(words.begin(), words.end(), w) != words.end()) return &k;
  return nullptr;
}

}  // namespace

bool GeneratedSounds::Knows(std::string_view name) { return FindKind(name) != nullptr; }

// Sources added under the same name share one cached clip, so looping is set on the source.
AudioSource* GeneratedSounds::AddSource(GameObject& on, std::string_view name, bool loop) {
  auto* source = on.AddComponent<AudioSource>();
  source->clip = Clip(name);
  source->loop = loop;
  source->playOnAwake = false;
  return source;
}

std::string_view GeneratedSounds::KindFor(std::string_view name) {
  const Kind* k = FindKind(name);
  // "tone" stands for the fallback Generate plays. Any synonym reports its kind's first word:
  // "screwdriver" gives "drill".
  return k ? k->words.front() : std::string_view("tone");
}

// Out-of-range arguments are clamped rather than refused, so read the rate and channel count from
// the result: asking for 4000 Hz yields 8000.
SoundSamples GeneratedSounds::Generate(std::string_view name, int sampleRate, int channels) {
  SoundSamples out;
  out.sampleRate = std::clamp(sampleRate, 8000, 192000);
  out.channels = std::clamp(channels, 1, 2);
  Voice voice;
  if (const Kind* k = FindKind(name)) {
    voice = k->make();
  } else {
    static std::mutex reportedMutex;
    static std::set<std::string, std::less<>> reported;
    {
      std::lock_guard lock(reportedMutex);
      // insert reports true only the first time, so an unknown name is logged once however often
      // it is generated.
      if (reported.insert(std::string(name)).second)
        Log::Error("Sounds: no sound is made for \"{0}\"; it plays a plain tone", name);
    }
    // FNV-1a of the name picks one of two octaves of a pentatonic scale.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    static const double scale[] = {523.3, 587.3, 659.3, 784.0, 880.0};
    // The remainder picks the note and the quotient's parity the octave: a hash of 17 gives 659.3,
    // doubled to 1318.6 Hz.
    const double hz = scale[h % 5] * ((h / 5) % 2 ? 2.0 : 1.0);
    voice = Voice{0.15, [hz](double t) { return 0.5 * Tone(t, hz) * Envelope(t, 0.15); }};
  }
  const size_t frames = static_cast<size_t>(voice.seconds * out.sampleRate);
  out.samples.reserve(frames * out.channels);
  // One signal call per frame, copied to the channels afterwards; calling it per channel would
  // advance the noise twice and make the channels differ.
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    // Mixed partials and boosted noise can exceed 1, which would overflow the 16-bit conversion
    // below.
    const double v = std::clamp(voice.signal(t), -1.0, 1.0);
    const auto s = static_cast<std::int16_t>(std::lround(v * 32000.0));
    for (int c = 0; c < out.channels; ++c) out.samples.push_back(s);
  }
  return out;
}

std::shared_ptr<AudioClip> GeneratedSounds::Clip(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  // Held while generating too, so two threads asking for the same new name do not both synthesise
  // it. Generate takes its own mutex inside this one; code holding that mutex must not call back
  // here.
  std::lock_guard lock(mutex);
  auto it = clips.find(name);
  if (it != clips.end()) return it->second;
  const SoundSamples pcm = Generate(name, 44100, 1);
  std::vector<float> samples(pcm.samples.size());
  // Full scale in the PCM is 32000, so the float samples peak at about 0.977.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(pcm.samples[i]) / 32768.0f;
  // The channel count and rate must match those passed to Generate above, or the clip plays at the
  // wrong speed.
  std::shared_ptr<AudioClip> clip = AudioClip::FromSamples(std::string(name), std::move(samples), 1, 44100);
  clips.emplace(std::string(name), clip);
  return clip;
}

}  // namespace eng
