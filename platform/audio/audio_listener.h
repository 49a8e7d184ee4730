#pragma once
// Hears the scene. Sounds play whether or not a listener exists (the model does not mix); game
// code asks ActiveListenerExists() before playing, as the originals do. The master volume and
// pause apply to every voice.
#include "platform/scene/component.h"

namespace eng {

class AudioListener : public Component {
  DW_COMPONENT(AudioListener)

 public:
  // An enabled listener on an active object exists in the current engine.
  static bool ActiveListenerExists();
  static float GetVolume();
  static void SetVolume(float volume);
  static bool GetPause();
  static void SetPause(bool pause);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
