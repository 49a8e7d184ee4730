/*
 * Keeps the list of voices in step with time and tells the device what changed. StartVoice adds a
 * voice, Advance moves positions and drops voices that reached their end, and Sync compares gain,
 * pitch and looping with the values last sent. Pausing exists per voice and for the whole system,
 * and a voice moves while neither is set.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"

namespace eng {

int AudioSystem::nextVoiceId_ = 1;

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), device_(std::make_unique<NullAudioDevice>()) {
  // Advance at the start of the frame: a sound started during frame N has played one frame's
  // worth when frame N + 1 begins.
  hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Advance(Time::UnscaledDeltaTime()); });
}

// The hook captures this object, so it must not outlive it.
AudioSystem::~AudioSystem() { engine_.RemovePhaseHook(hook_); }

AudioSystem* AudioSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindService<AudioSystem>() : nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Null is replaced by a silent device, so device_ can be used without a check.
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  // The new device hears what already plays.
  for (AudioVoice& v : voices_)
    if (v.started) Send(AudioCommandType::Play, v);
}

float AudioSystem::EffectiveVolume(const AudioVoice& v) const {
  if (!v.source || v.source->mute) return 0.0f;
  return std::max(0.0f, v.source->volume) * v.scale * std::max(0.0f, volume);
}

float AudioSystem::EffectivePitch(const AudioVoice& v) const {
  return v.source ? std::abs(v.source->pitch) : 1.0f;
}

void AudioSystem::Send(AudioCommandType type, const AudioVoice& v) {
  AudioCommand c;
  c.type = type;
  c.voice = v.id;
  c.clip = v.clip;
  c.volume = EffectiveVolume(v);
  c.pitch = EffectivePitch(v);
  c.loop = v.loop;
  c.position = v.position;
  device_->Execute(c);
}

void AudioSystem::Sync(AudioVoice& v) {
  // A playing clip follows later changes of its source's loop flag; a one-shot keeps the value it
  // started with.
  if (!v.oneShot && v.source) v.loop = v.source->loop;
  const float vol = EffectiveVolume(v), pitch = EffectivePitch(v);
  if (vol != v.sentVolume || pitch != v.sentPitch || v.loop != v.sentLoop) {
    // sentVolume starts at -1, so the first Sync records the values without an Update; the Play
    // command carries them anyway.
    if (v.started && v.sentVolume >= 0.0f) Send(AudioCommandType::Update, v);
    v.sentVolume = vol;
    v.sentPitch = pitch;
    v.sentLoop = v.loop;
  }
}

void AudioSystem::Add(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void AudioSystem::Remove(AudioListener* l) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

int AudioSystem::StartVoice(AudioSource* source, std::shared_ptr<const AudioClip> clip, bool oneShot,
                            float scale, bool loop, double delay, double position) {
  AudioVoice v;
  v.id = nextVoiceId_++;
  v.source = source;
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  v.scale = scale;
  v.loop = loop;
  v.delay = std::max(0.0, delay);
  v.position = position;
  Sync(v);
  // A delayed voice is stored but not announced; Advance sends its Play later.
  if (v.delay <= 0.0) {
    v.started = true;
    Send(AudioCommandType::Play, v);
    if (paused) Send(AudioCommandType::Pause, v);
  }
  voices_.push_back(v);
  return v.id;
}

// The pointer goes into the vector, so use it before the next StartVoice or StopVoice, which may
// move the voices.
AudioVoice* AudioSystem::FindVoice(int id) {
  for (AudioVoice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioVoice* AudioSystem::FindVoice(int id) const {
  for (const AudioVoice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioSystem::StopVoice(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const AudioVoice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  if (it->started) Send(AudioCommandType::Stop, *it);
  // The id check matters: a one-shot that ends must not clear the source's main voice.
  if (it->source && it->source->voice_ == id) it->source->voice_ = 0;
  voices_.erase(it);
}

void AudioSystem::StopVoices(const AudioSource* source, bool main, bool oneShots) {
  // Ids are gathered first because StopVoice erases from the list being walked.
  std::vector<int> ids;
  for (const AudioVoice& v : voices_)
    if (v.source == source && ((v.oneShot && oneShots) || (!v.oneShot && main))) ids.push_back(v.id);
  for (int id : ids) StopVoice(id);
}

void AudioSystem::PauseVoice(int id, bool pause) {
  AudioVoice* v = FindVoice(id);
  if (!v || v->paused == pause) return;
  v->paused = pause;
  // Under the master pause the device is already holding the voice, so just the flag changes.
  if (v->started && !paused) Send(pause ? AudioCommandType::Pause : AudioCommandType::Resume, *v);
}

bool AudioSystem::HasOneShots(const AudioSource* source) const {
  for (const AudioVoice& v : voices_)
    if (v.source == source && v.oneShot && !v.paused) return true;
  return false;
}

void AudioSystem::Advance(double seconds) {
  // The master pause is a plain public flag, so its change is noticed here. Voices paused on their
  // own are left out, as a master resume must not wake them.
  if (paused != wasPaused_) {
    wasPaused_ = paused;
    for (const AudioVoice& v : voices_)
      if (v.started && !v.paused) Send(paused ? AudioCommandType::Pause : AudioCommandType::Resume, v);
  }
  std::vector<int> ended;
  if (!paused && seconds > 0.0) {
    for (AudioVoice& v : voices_) {
      if (v.paused) continue;
      double dt = seconds;
      if (v.delay > 0.0) {
        v.delay -= dt;
        if (v.delay > 0.0) continue;
        // What is left of the frame after the delay is played: with 0.010 s to wait and a 0.016 s
        // frame, the delay becomes -0.006 and the voice moves on by 0.006 s times its pitch.
        dt = -v.delay;
        v.delay = 0.0;
        v.started = true;
        Send(AudioCommandType::Play, v);
      }
      v.position += dt * EffectivePitch(v);
      const double len = v.clip ? v.clip->GetLength() : 0.0;
      if (v.position >= len) {
        if (v.loop && len > 0.0) {
          // The remainder keeps the loop in phase: 2.03 in a 2 second clip becomes 0.03, and a
          // step longer than the clip still lands inside it. A clip of zero length ends even when
          // looping, since there is nothing to divide by.
          v.position = std::fmod(v.position, len);
        } else {
          ended.push_back(v.id);
        }
      }
    }
  }
  // Erasing waits until the walk above is over, as it would invalidate that loop's iterators.
  for (int id : ended) StopVoice(id);
  for (AudioVoice& v : voices_) Sync(v);
  device_->EndFrame(*this);
}

}  // namespace eng
