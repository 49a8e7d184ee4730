#pragma once
// One swipe step of the bulb change, added to a bulb at run time. Moving the held pointer sideways
// turns the bulb and moves it along its local x: anticlockwise (the old bulb) only for leftward
// moves, rising until x reaches 0.03; clockwise (the new bulb) only for rightward moves, sinking
// until x drops below 0. The amount is the frame time x the travel over the screen width x 10000,
// so it depends on the frame rate as the chore is tuned. Five seconds without touching brings the
// hint once, until the next release.
#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class BulbMotionScript : public eng::Component {
  DW_COMPONENT(BulbMotionScript)

 public:
  static constexpr float kNoPosition = -99999.0f;

  std::function<void()> FinishAction;
  std::function<void()> HandAnimAction;
  bool IsGameStarted = false;
  bool IsAntiClockWise = false;
  eng::Ref<eng::AudioSource> myAudioSuccess;
  float StartXPos = kNoPosition;
  bool IsFinished = false;
  float stillTimer = 0.0f;
  bool IsTouching = false;

  void StartBulbMotion(bool isAnticlockWise, std::function<void()> Callback,
                       std::function<void()> HandAnimationCall, eng::Ref<eng::AudioSource> myAudio);

  void Update() override;

 private:
  void StopSound();
};
