/*
 * Turns play, pause, seek and stop requests on a component into voices of the AudioSystem. The
 * clip's own voice is remembered by id in voice_, while one-shots are found again by their source
 * pointer. The system clears voice_ when that voice ends, so the queries look the id up afresh
 * instead of keeping a pointer.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/log/log.h"

namespace eng {

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on \"{0}\": cannot play while disabled or inactive", GetName());
    return;
  }
  if (!clip) {
    // A sound the game asks for and nobody hears is a fault in the scene that made the source.
    Log::Error("AudioSource on \"{0}\": played with no clip", GetName());
    return;
  }
  AudioSystem* sys = AudioSystem::Current();
  if (!sys) return;
  // The old voice has to go first: once voice_ holds the new id, nothing here could address it
  // singly. One-shots play on.
  if (voice_) sys->StopVoice(voice_);
  voice_ = sys->StartVoice(this, clip, false, 1.0f, loop, seconds, 0.0);
}

void AudioSource::Stop() {
  if (AudioSystem* sys = AudioSystem::Existing()) sys->StopVoices(this, true, true);
  voice_ = 0;
}

void AudioSource::Pause() {
  AudioSystem* sys = AudioSystem::Existing();
  if (!sys) return;
  // The loop walks a copy, so it does not depend on the system's list while PauseVoice and the
  // device run.
  for (const AudioVoice& v : std::vector<AudioVoice>(sys->Voices()))
    if (v.source == this) sys->PauseVoice(v.id, true);
}

void AudioSource::UnPause() {
  AudioSystem* sys = AudioSystem::Existing();
  if (!sys) return;
  for (const AudioVoice& v : std::vector<AudioVoice>(sys->Voices()))
    if (v.source == this) sys->PauseVoice(v.id, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("AudioSource on \"{0}\": PlayOneShot without a clip", GetName());
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on \"{0}\": cannot play while disabled or inactive", GetName());
    return;
  }
  if (AudioSystem* sys = AudioSystem::Current())
    sys->StartVoice(this, std::move(oneShot), true, volumeScale, false, 0.0, 0.0);
}

bool AudioSource::IsPlaying() const {
  const AudioSystem* sys = AudioSystem::Existing();
  if (!sys) return false;
  const AudioVoice* v = voice_ ? sys->FindVoice(voice_) : nullptr;
  // A clip still waiting out its delay has a voice too, so it counts as playing. An unpaused
  // one-shot is enough even when the main voice is paused.
  return (v && !v->paused) || sys->HasOneShots(this);
}

bool AudioSource::IsPaused() const {
  const AudioSystem* sys = AudioSystem::Existing();
  const AudioVoice* v = sys && voice_ ? sys->FindVoice(voice_) : nullptr;
  return v && v->paused;
}

float AudioSource::GetTime() const {
  const AudioSystem* sys = AudioSystem::Existing();
  const AudioVoice* v = sys && voice_ ? sys->FindVoice(voice_) : nullptr;
  return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  AudioSystem* sys = AudioSystem::Existing();
  AudioVoice* v = sys && voice_ ? sys->FindVoice(voice_) : nullptr;
  if (!v || !v->clip) return;
  // Seeking to 5 in a 3 second clip gives 3. The next advance then ends the voice, or wraps it to
  // the start if it loops.
  v->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v->clip->GetLength()));
  // A voice still in its delay just keeps the new position; Advance sends it with Play when the
  // delay runs out.
  if (v->started)
    sys->Device().Execute({AudioCommandType::Play, v->id, v->clip, sys->EffectiveVolume(*v),
                           sys->EffectivePitch(*v), v->loop, v->position});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
