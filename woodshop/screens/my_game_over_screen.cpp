/*
 * Turns a failure type into its message and the panel's button presses into a tap sound and calls
 * on static callbacks. A callback left unset is skipped, so such a press only makes the sound.
 */
#include "woodshop/screens/my_game_over_screen.h"

#include "woodshop/sound/sound_controller.h"

std::string GameOverPanel::GetGameOverString(GameOverType type) {
  switch (type) {
    case GameOverType::SCREW_MISS:
    case GameOverType::WRONG_TIME:
      return "You missed a screw !";
    case GameOverType::OVER_LIMIT:
      return "You screwed too much !";
    case GameOverType::IN_PROPER:
      return "You Screwed less !";
  }
  // Reached only by a value outside the cases above, which gets an empty message.
  return "";
}

void GameOverPanel::OnEnable() {
  if (adnotAvailableText) adnotAvailableText->GetGameObject()->SetActive(false);
}

void GameOverPanel::OnAdSuccess() {
  SoundController::PlaySound(SoundController::TapSound);
  if (onRunChoice) onRunChoice(true);
}

void GameOverPanel::OnAdFail() {
  if (onAdFail) onAdFail();
  SoundController::PlaySound(SoundController::TapSound);
  if (OnClickNextCallBack) OnClickNextCallBack.Invoke();
}

void GameOverPanel::OnClickNoThanks() {
  SoundController::PlaySound(SoundController::TapSound);
  if (onRunChoice) onRunChoice(false);
}

void GameOver::OnClickContinue() { SoundController::PlaySound(SoundController::TapSound); }
