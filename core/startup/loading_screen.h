#pragma once
// A spinner overlay over whatever scene is showing. The one live instance survives scene loads; a
// second one removes its own object. DisplayLoadingScreen makes it from the template "Loading".
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

class LoadingScreen : public eng::Component {
  DW_COMPONENT(LoadingScreen)

 public:
  static constexpr const char* kTemplateName = "Loading";

  static inline eng::Ref<LoadingScreen> instance;

  eng::Ref<eng::Image> loaderImage;
  float speed = -6.0f;  // degrees about z per frame

  static void DisplayLoadingScreen();
  static void HideLoadingScreen();
  static bool IsLoadingScreenActive();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
