/*
 * Binds static audio slots to scene objects in Awake and then serves callers through static
 * methods that need no instance. Names() pairs each name with the address of its slot, so a sound
 * without a row there is not looked up.
 */
#include "woodshop/sound/sound_controller.h"

#include "platform/audio/audio_listener.h"
#include "woodshop/host/game_abstract_handler_events.h"

bool& SoundController::IsSoundON() { return GameAbstractHandlerEvents::IsSoundON; }

const std::array<SoundController::Named, 12>& SoundController::Names() {
  static const std::array<Named, 12> names{{
      {"TapSound", &TapSound, false},
      {"ScrewDrillLoop", &ScrewDrillLoop, true},
      {"FurnitureBroken", &FurnitureBroken, false},
      {"WoodCrack", &WoodCrack, false},
      {"Confitte", &Confitte, false},
      {"FurnitureDrop", &FurnitureDrop, false},
      {"LevelCleared_01", &LevelCleared_01, false},
      {"LevelFail", &LevelFail, false},
      {"perfect", &perfect, false},
      {"SawWoodCutting", &SawWoodCutting, true},
      {"CoinCollection", &CoinCollection, false},
      {"SPRAY_LOOP", &SPRAY_LOOP, true},
  }};
  return names;
}

void SoundController::Awake() {
  for (const Named& n : Names()) {
    // Assigned even when nothing is found, so a slot does not keep a source from an earlier scene.
    eng::GameObject* found = eng::GameObject::Find("SoundController/" + std::string(n.name));
    *n.source = found ? found->GetComponent<eng::AudioSource>() : nullptr;
  }
  if (!eng::AudioListener::ActiveListenerExists() && audioListner) audioListner->SetActive(true);
}

void SoundController::PlaySound(const eng::Ref<eng::AudioSource>& source) {
  // Runs even when sound is off or the source is empty. Asking for ScrewDrillLoop itself stops and
  // restarts it.
  if (eng::AudioSource* drill = ScrewDrillLoop.Get()) drill->Stop();
  if (eng::AudioSource* s = source.Get(); s && IsSoundON()) s->Play();
}

// Ignores the sound setting, so a loop started before sound was switched off can still be stopped.
void SoundController::StopSound(const eng::Ref<eng::AudioSource>& source) {
  if (eng::AudioSource* s = source.Get()) s->Stop();
}

bool SoundController::isplaying(const eng::Ref<eng::AudioSource>& source) {
  eng::AudioSource* s = source.Get();
  return s && s->IsPlaying();
}

void SoundController::BGSound(bool mute) {
  if (eng::AudioSource* s = BgPlay.Get()) s->mute = mute;
}

void SoundController::BacResumeSound() { BGSound(false); }
