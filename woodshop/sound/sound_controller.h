#pragma once
// The wood shop's named sounds. Each is the audio source of the scene object
// "SoundController/<name>", found when the component wakes; a missing one stays empty and playing
// or stopping it does nothing. Every PlaySound first stops the drill loop, so a screw sound never
// keeps running under another effect.
//
//   SoundController::PlaySound(SoundController::LevelCleared_01);
#include <array>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class SoundController : public eng::Component {
  DW_COMPONENT(SoundController)

 public:
  // The house copies the player's sound setting here before every visit.
  static bool& IsSoundON();

  static inline eng::Ref<eng::AudioSource> TapSound;
  static inline eng::Ref<eng::AudioSource> ScrewDrillLoop;
  static inline eng::Ref<eng::AudioSource> FurnitureBroken;
  static inline eng::Ref<eng::AudioSource> WoodCrack;
  static inline eng::Ref<eng::AudioSource> Confitte;
  static inline eng::Ref<eng::AudioSource> FurnitureDrop;
  static inline eng::Ref<eng::AudioSource> LevelCleared_01;
  static inline eng::Ref<eng::AudioSource> LevelFail;
  static inline eng::Ref<eng::AudioSource> perfect;
  static inline eng::Ref<eng::AudioSource> SawWoodCutting;
  static inline eng::Ref<eng::AudioSource> CoinCollection;
  static inline eng::Ref<eng::AudioSource> SPRAY_LOOP;
  // Background-music slot nothing assigns.
  static inline eng::Ref<eng::AudioSource> BgPlay;

  // The twelve names in the order the scene authors them; the looping ones are marked.
  struct Named {
    std::string_view name;
    eng::Ref<eng::AudioSource>* source;
    bool loops;
  };
  static const std::array<Named, 12>& Names();

  // Activated when nothing else in the loaded scenes hears.
  eng::Ref<eng::GameObject> audioListner;

  static void PlaySound(const eng::Ref<eng::AudioSource>& source);
  static void StopSound(const eng::Ref<eng::AudioSource>& source);
  static bool isplaying(const eng::Ref<eng::AudioSource>& source);
  static void BGSound(bool mute);
  static void BacResumeSound();

  void Awake() override;
};
