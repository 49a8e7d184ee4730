/*
 * Shows and hides the parts of the in-game display and eases the progress bar. UpdateProgress
 * stores a target and Step moves the bar toward it each frame; the percentage is read from the bar
 * itself, so text and bar agree. Empty references are skipped throughout.
 */
#include "woodshop/screens/my_gameplay_screen.h"

#include <cmath>

#include "core/util/game_utility.h"
#include "platform/time/time.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (eng::GameObject* g = o.Get()) g->SetActive(shown);
}
void ShowButton(const eng::Ref<eng::Button>& b, bool shown) {
  if (eng::Button* button = b.Get()) button->GetGameObject()->SetActive(shown);
}

}  // namespace

void MyGameplayScreen::DisplayTutorial(const std::string& message) {
  Show(tutorialGO, true);
  Show(simpleTextTutorial, true);
  if (eng::GameObject* panel = simpleTextTutorial.Get()) {
    if (eng::Transform* t = panel->GetTransform()->Find("Text"))
      if (auto* label = t->GetGameObject()->GetComponent<eng::Text>()) label->SetText(message);
  }
}

// Only the text panel is hidden; tutorialGO stays active.
void MyGameplayScreen::HideTutorial() { Show(simpleTextTutorial, false); }

void MyGameplayScreen::DisplayGameStep(int current, int max, const eng::SpriteHandle& icon) {
  Show(gameStepUIGO, true);
  if (totalGameStep) totalGameStep->SetText("/" + std::to_string(max));
  if (currentGameStep) currentGameStep->SetText(std::to_string(current));
  if (currentGameImage) currentGameImage->SetSprite(icon);
}

void MyGameplayScreen::HideGameStep() { Show(gameStepUIGO, false); }

void MyGameplayScreen::DisplayLathPreview(bool shown) {
  Show(lathPreview, shown);
  Show(lathOriginal, shown);
}

void MyGameplayScreen::DisplayLifeCount(int n) {
  // Entry i shows while n is below i: with four entries and n = 1, entries 2 and 3 are shown.
  for (std::size_t i = 0; i < counterArray.size(); ++i) Show(counterArray[i], n < static_cast<int>(i));
}

void MyGameplayScreen::UpdateProgress(float progress, bool force) {
  tempProgress = progress;
  if (force) {
    if (progressImage) progressImage->SetFillAmount(progress);
    // A zero time step leaves the fill just set and refreshes the percentage at once.
    Step(0.0f);
  }
}

void MyGameplayScreen::DisplayAsActivityCompleted() {
  ShowButton(nextbutton, true);
  ShowButton(claimbutton, false);
}

void MyGameplayScreen::DisplayAsGameplayStart() {
  ShowButton(nextbutton, false);
  ShowButton(claimbutton, false);
  Show(progressGO, true);
}

void MyGameplayScreen::Update() { Step(eng::Time::DeltaTime()); }

void MyGameplayScreen::Step(float dt) {
  if (eng::Image* bar = progressImage.Get()) {
    const float fill = bar->GetFillAmount();
    // The factor is capped at 1, so a frame of 0.2 s or longer lands on the target instead of
    // passing it. From 0.5 toward 1, a 0.04 s frame gives 0.6.
    bar->SetFillAmount(fill + (tempProgress - fill) * std::min(1.0f, dt * kEaseFactor));
  }
  // Halves round to the even neighbour, as every percentage of the game does.
  if (text)
    text->SetText(GameUtility::ToPercentage(static_cast<int>(std::nearbyint(ShownProgress() * 100.0f))));
}
