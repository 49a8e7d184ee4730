#pragma once
// The HUD during the steps: tutorial text, back button, step counter with the step's icon, a
// progress bar that eases toward the reported progress (a fifth of the way per 40 ms) with its whole
// percentage, the next button between steps, and the accuracy animations.
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "woodshop/screens/ui_system_base.h"

class MyGameplayScreen : public UISystemBase {
  DW_COMPONENT(MyGameplayScreen)

 public:
  static constexpr float kEaseFactor = 5.0f;

  eng::Ref<eng::GameObject> tutorialGO;
  eng::Ref<eng::GameObject> simpleTextTutorial;
  eng::Ref<eng::Button> backButton;
  eng::Ref<eng::GameObject> gameStepUIGO;
  eng::Ref<eng::Text> currentGameStep;
  eng::Ref<eng::Text> totalGameStep;
  eng::Ref<eng::Image> currentGameImage;
  eng::Ref<eng::GameObject> progressGO;
  eng::Ref<eng::Image> progressImage;
  eng::Ref<eng::Text> text;
  float tempProgress = 0.0f;
  eng::Ref<eng::Button> nextbutton;
  eng::Ref<eng::Button> claimbutton;
  eng::Ref<eng::GameObject> lathPreview;
  eng::Ref<eng::GameObject> lathOriginal;
  eng::Ref<eng::GameObject> perfactAnim;
  eng::Ref<eng::GameObject> goodAnim;
  eng::Ref<eng::GameObject> badAnim;
  std::vector<eng::Ref<eng::GameObject>> counterArray;

  void DisplayTutorial(const std::string& message);
  void HideTutorial();
  void DisplayGameStep(int current, int max, const eng::SpriteHandle& icon);
  void HideGameStep();
  void DisplayLathPreview(bool shown);
  void DisplayLifeCount(int n);
  void ResetChancesImage() {}
  void UpdateProgress(float progress, bool force);
  void DisplayAsActivityCompleted();
  void DisplayAsGameplayStart();
  // The bar's shown fill (0..1).
  float ShownProgress() const { return progressImage ? progressImage->GetFillAmount() : 0.0f; }

  void Update() override;

 private:
  void Step(float dt);
};
