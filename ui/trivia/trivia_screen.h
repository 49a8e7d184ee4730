#pragma once
// The trivia popup: one question with three shuffled answers. A right answer turns green and, a second
// later, opens the reward panel (some seconds of income, or several times that for a rewarded
// advertisement); a wrong answer turns red, the right one shows green, and the popup closes a second
// later without a reward. One tap decides: the answer buttons lose their listeners at the first.
//
// A fresh popup is made for every question (GameManager::GeTriviaPopupInstance) and destroys itself when
// done. OpenNew does the whole opening and is what the house coordinator's trivia hook calls:
//
//   gm->triviaScreenTemplate = TriviaTemplates::TriviaScreen();
//   gm->hooks.displayTrivia = [] { TriviaScreen::OpenNew(); };
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "core/config/trivia_config.h"
#include "core/currency/idle_currency.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/trivia/trivia_quiz_loader.h"

class TriviaScreen : public eng::Component {
  DW_COMPONENT(TriviaScreen)

 public:
  enum class BtnLookType { Defualt = 0, CorrectAns = 1, WrongAns = 2 };

  static constexpr float delay = 1.0f;
  // Looks of a judged answer (RGBA 0..1 of the 8-bit colours).
  static constexpr glm::vec4 kCorrectColor{10 / 255.0f, 206 / 255.0f, 95 / 255.0f, 1.0f};
  static constexpr glm::vec4 kWrongColor{206 / 255.0f, 10 / 255.0f, 10 / 255.0f, 1.0f};
  static constexpr glm::vec4 kDefaultTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kJudgedTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  eng::Ref<eng::GameObject> triviaQuestionPanel;
  eng::Ref<eng::GameObject> triviaRewardPanelPanel;
  // Each an image on the button's object and a text below it.
  std::vector<eng::Ref<eng::Button>> triviaAnsBtn;
  eng::Ref<eng::Text> triviaQuestionText;
  eng::Ref<eng::Button> closeBtn;
  eng::Ref<eng::Text> rewardAmountText;
  eng::Ref<eng::Text> rewardAmountAfterAdText;
  eng::Ref<eng::Text> adMulText;
  eng::Ref<eng::Button> claimBtn;
  // The answer buttons' resting colours, shuffled with the answers.
  std::vector<glm::vec4> colors;
  GameConfigSystem::TriviaConfig triviaConfig;
  TriviaQuizLoader::TriviaData triviaData;
  MyCurrency::IdleCurrency reward;
  MyCurrency::IdleCurrency rewardAfterAd;

  // Loads the questions, draws one and shows it in a new popup under the popup canvas; nothing (logged)
  // when there is no usable question or no popup template. Returns the popup shown.
  static TriviaScreen* OpenNew();

  void Display(const TriviaQuizLoader::TriviaData& data);
  void SetData();
  void OnAnsClick(eng::Button* button, const std::string& ans);
  void DisplayRewardScreen();
  // Collects the plain reward.
  void OnCloseBtnClicked();
  // The rewarded advertisement for the larger reward.
  void OnAdClickd();
  void ChangeLook(eng::Button* button, BtnLookType look, int index);
  // Deactivated and destroyed.
  void Hide();

  void OnDestroy() override;

 private:
  eng::Tween pending_;
  // Set once a reward is paid: a late advertisement grant never pays a second time.
  bool paid_ = false;
};
