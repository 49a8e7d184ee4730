/*
 * Runs one trivia popup from drawing the question to paying the reward. OpenNew picks a question
 * before it asks for a popup; Display stores the question and the reward settings, then has
 * SetData fill and wire the buttons. The first tap goes to OnAnsClick, which judges it against
 * options[0] and schedules either the reward panel or Hide through pending_. DisplayRewardScreen
 * works out both amounts, and whichever of its two buttons pays first sets paid_, which shuts out
 * the other.
 */
#include "ui/trivia/trivia_screen.h"

#include <fmt/format.h>

#include <array>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/util/game_utility.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/popups/popup_extensions.h"

using MyCurrency::IdleCurrency;

namespace {

void ClickSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

IdleCurrency IncomePerSecond() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) {
    return gm->gameData->CurrentUnitsGeneratedPerSecond();
  }
  // Without a coordinator a temporary GameData supplies the figure, so the reward panel can still
  // be filled.
  return GameData().CurrentUnitsGeneratedPerSecond();
}

// Cash is written at once, through the coordinator when there is one.
void PayCash(const IdleCurrency& amount) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->gameData) {
    gm->AddCoin(amount);
    gm->DisplayCashCollectionParticles();
    return;
  }
  GameData data;
  data.SetCurrentUnits(data.CurrentUnits() + amount);
}

// Null for a null button or one without a text below it, so callers test the result before use.
eng::Text* LabelOf(eng::Button* button) {
  return button ? button->GetGameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
}

}  // namespace

TriviaScreen* TriviaScreen::OpenNew() {
  // The question is drawn before the popup is made, so a missing or empty asset leaves no popup to
  // clean up.
  TriviaQuizLoader loader;
  if (!loader.LoadDatabase()) return nullptr;
  std::optional<TriviaQuizLoader::TriviaData> quiz = loader.GetRandomQuiz();
  if (!quiz) return nullptr;
  GameManager* gm = GameManager::Instance();
  eng::GameObject* popup = gm ? gm->GeTriviaPopupInstance() : nullptr;
  TriviaScreen* screen = popup ? popup->GetComponent<TriviaScreen>() : nullptr;
  // Also reached when the popup exists but lacks the component; that instance is destroyed here
  // because nothing else would close it.
  if (!screen) {
    eng::Log::Error("TriviaScreen: no trivia popup template in this house; no quiz shown");
    if (popup) eng::Destroy(popup);
    return nullptr;
  }
  screen->Display(*quiz);
  return screen;
}

void TriviaScreen::Display(const TriviaQuizLoader::TriviaData& data) {
  triviaData = data;
  if (auto config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig()) {
    triviaConfig = config->triviaConfig;
  } else {
    triviaConfig = GameConfigSystem::TriviaConfig{};
  }
  // The panels are set before the root is activated, so the reward panel does not flash up with
  // the question.
  if (eng::GameObject* panel = triviaQuestionPanel.Get()) panel->SetActive(true);
  if (eng::GameObject* panel = triviaRewardPanelPanel.Get()) panel->SetActive(false);
  GetGameObject()->SetActive(true);
  SetData();
}

void TriviaScreen::SetData() {
  if (eng::Text* text = triviaQuestionText.Get()) text->SetText(triviaData.question);
  // A copy is shuffled: triviaData.options keeps its order, because OnAnsClick relies on
  // options[0] being the right answer.
  std::array<std::string, 3> options = triviaData.options;
  GameUtility::Shuffle(options);
  GameUtility::Shuffle(colors);
  const std::size_t count = triviaAnsBtn.size() < options.size() ? triviaAnsBtn.size() : options.size();
  if (count < options.size()) eng::Log::Error("TriviaScreen: {0} answer buttons for 3 answers", count);
  for (std::size_t i = 0; i < count; ++i) {
    eng::Button* button = triviaAnsBtn[i].Get();
    if (!button) continue;
    if (eng::Text* label = LabelOf(button)) label->SetText(options[i]);
    // The listener holds Refs and its own copy of the answer, since the local options array is
    // gone by the time of the tap.
    eng::Ref<TriviaScreen> self(this);
    eng::Ref<eng::Button> target(button);
    const std::string answer = options[i];
    button->onClick.AddListener([self, target, answer] {
      if (self) self->OnAnsClick(target.Get(), answer);
    });
    ChangeLook(button, BtnLookType::Defualt, static_cast<int>(i));
  }
}

void TriviaScreen::OnAnsClick(eng::Button* button, const std::string& ans) {
  // Listeners go before anything is judged, so a second tap during the delay cannot schedule
  // another outcome.
  for (auto& answer : triviaAnsBtn) {
    if (eng::Button* b = answer.Get()) b->onClick.RemoveAllListeners();
  }
  const std::string& right = triviaData.options[0];
  eng::Ref<TriviaScreen> self(this);
  if (ans == right) {
    ChangeLook(button, BtnLookType::CorrectAns, 0);
    if (GameManager* gm = GameManager::Instance()) gm->PlayKeyCollectSound();
    // Kept in pending_ so that Hide and OnDestroy can cancel the call.
    pending_ = eng::Tweens::DelayedCall(this, delay, [self] {
      if (self) self->DisplayRewardScreen();
    });
    AnalyticsManager::LogCustomEvent("trivia_correct_ans");
    return;
  }
  if (GameManager* gm = GameManager::Instance()) gm->PlayErroSound();
  AnalyticsManager::LogCustomEvent("trivia_wrong_ans");
  ChangeLook(button, BtnLookType::WrongAns, 0);
  // The shuffled position of the right answer is not stored, so its button is found by comparing
  // label texts.
  for (auto& answer : triviaAnsBtn) {
    eng::Button* other = answer.Get();
    if (!other || other == button) continue;
    if (eng::Text* label = LabelOf(other); label && label->GetText() == right) {
      ChangeLook(other, BtnLookType::CorrectAns, 0);
    }
  }
  pending_ = eng::Tweens::DelayedCall(this, delay, [self] {
    if (self) self->Hide();
  });
}

void TriviaScreen::DisplayRewardScreen() {
  if (eng::GameObject* panel = triviaQuestionPanel.Get()) panel->SetActive(false);
  if (eng::GameObject* panel = triviaRewardPanelPanel.Get()) panel->SetActive(true);
  if (eng::Button* b = closeBtn.Get()) {
    // Removing before adding leaves one listener on each button even if the panel is shown again.
    b->onClick.RemoveListener(eng::Delegate<>(this, &TriviaScreen::OnCloseBtnClicked));
    b->onClick.AddListener(eng::Delegate<>(this, &TriviaScreen::OnCloseBtnClicked));
  }
  if (eng::Button* b = claimBtn.Get()) {
    b->onClick.RemoveListener(eng::Delegate<>(this, &TriviaScreen::OnAdClickd));
    b->onClick.AddListener(eng::Delegate<>(this, &TriviaScreen::OnAdClickd));
  }
  // Both amounts are fixed here, so a click pays what the panel shows even if income changes
  // meanwhile. With an income of 50 a second, 60 seconds and a multiplier of 3, reward is 3000 and
  // rewardAfterAd 9000. The "3X" label drops fractions: 2.5 would read "2X".
  reward = IncomePerSecond() * triviaConfig.rewardCalculationSec;
  rewardAfterAd = reward * triviaConfig.rewardMulForAd;
  if (eng::Text* t = rewardAmountText.Get()) t->SetText(reward.ToStringInCurrency());
  if (eng::Text* t = rewardAmountAfterAdText.Get()) t->SetText(rewardAfterAd.ToStringInCurrency());
  if (eng::Text* t = adMulText.Get())
    t->SetText(fmt::format("{0}X", static_cast<int>(triviaConfig.rewardMulForAd)));
}

void TriviaScreen::OnCloseBtnClicked() {
  ClickSound();
  if (paid_) return;
  paid_ = true;
  PayCash(reward);
  Hide();
}

void TriviaScreen::OnAdClickd() {
  ClickSound();
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
    return;
  }
  eng::Ref<TriviaScreen> self(this);
  gm->DisplayAd([self](bool shown) {
    // A failed advertisement leaves paid_ unset and the popup open, so the plain reward can still
    // be collected.
    if (!shown) {
      PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
      return;
    }
    // The popup may have been collected and destroyed while the advertisement played.
    if (!self || self->paid_) return;
    AnalyticsManagerExtension::TriggerEventForRewardVideo("trivia");
    self->paid_ = true;
    PayCash(self->rewardAfterAd);
    self->Hide();
  });
}

// The index picks a resting colour and matters for Defualt only; judged looks use fixed colours,
// and their callers pass 0.
void TriviaScreen::ChangeLook(eng::Button* button, BtnLookType look, int index) {
  if (!button) return;
  eng::Image* image = button->GetGameObject()->GetComponent<eng::Image>();
  eng::Text* label = LabelOf(button);
  switch (look) {
    case BtnLookType::Defualt:
      // A button beyond the end of colors keeps the image colour it has.
      if (image && index >= 0 && static_cast<std::size_t>(index) < colors.size()) {
        image->SetColor(colors[static_cast<std::size_t>(index)]);
      }
      if (label) label->SetColor(kDefaultTextColor);
      break;
    case BtnLookType::CorrectAns:
      if (image) image->SetColor(kCorrectColor);
      if (label) label->SetColor(kJudgedTextColor);
      break;
    case BtnLookType::WrongAns:
      if (image) image->SetColor(kWrongColor);
      if (label) label->SetColor(kJudgedTextColor);
      break;
  }
}

void TriviaScreen::Hide() {
  pending_.Kill();
  GetGameObject()->SetActive(false);
  eng::Destroy(GetGameObject());
}

void TriviaScreen::OnDestroy() { pending_.Kill(); }
