/*
 * Static accessors and component callbacks forward to the current engine's AudioSystem, which
 * holds the master volume, the pause flag and the listener list. Reads and removal go through
 * Existing() and fall back to a default when it gives null; writes and registration use Current().
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace eng {

bool AudioListener::ActiveListenerExists() {
  const AudioSystem* sys = AudioSystem::Existing();
  return sys && sys->ActiveListenerExists();
}

float AudioListener::GetVolume() {
  const AudioSystem* sys = AudioSystem::Existing();
  return sys ? sys->volume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* sys = AudioSystem::Current()) sys->volume = volume;
}

bool AudioListener::GetPause() {
  const AudioSystem* sys = AudioSystem::Existing();
  return sys && sys->paused;
}

void AudioListener::SetPause(bool pause) {
  if (AudioSystem* sys = AudioSystem::Current()) sys->paused = pause;
}

void AudioListener::OnEnable() {
  if (AudioSystem* sys = AudioSystem::Current()) sys->Add(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* sys = AudioSystem::Existing()) sys->Remove(this);
}

}  // namespace eng
