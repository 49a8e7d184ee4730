/*
 * Builds the trivia popup's object tree in code and hands each part to the TriviaScreen component
 * on the root. The component is added first, so that the panels, texts and buttons can be stored
 * in its fields as they are made. Texts left empty here are filled by the component when it shows
 * a question or a reward, and it also attaches the click listeners.
 */
#include "ui/trivia/trivia_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "ui/trivia/trivia_screen.h"

namespace {

using eng::UiBuild::AddImage;
using eng::UiBuild::Place;

constexpr glm::vec4 kInk{0.15f, 0.1f, 0.05f, 1.0f};

// Places a new object under the parent and puts a text in the shared ink colour on it. Text is
// empty by default, for labels whose content is known only at run time.
eng::Text* Label(const char* name, eng::RectTransform* parent, glm::vec2 position, glm::vec2 size,
                 int fontSize, std::string text = "") {
  return eng::UiBuild::AddLabel(Place(name, parent->GetTransform(), position, size), std::move(text),
                                fontSize, kInk);
}

// A plain coloured button with its caption in a child "Text", inset from the edges.
eng::Button* MakeButton(const char* name, eng::RectTransform* parent, glm::vec2 position, glm::vec2 size,
                        glm::vec4 color, std::string caption) {
  eng::RectTransform* rect = Place(name, parent->GetTransform(), position, size);
  eng::Button* button = eng::UiBuild::AddButton(rect, nullptr, color);
  // The caption sits below the button's object because TriviaScreen looks for a button's label
  // among its children.
  eng::UiBuild::AddLabel(eng::UiBuild::Stretch("Text", rect->GetTransform(), 12.0f), std::move(caption), 48,
                         kInk);
  return button;
}

}  // namespace

namespace TriviaTemplates {

eng::Template TriviaScreen() {
  return eng::Template("TriviaScreen", [](eng::GameObject& root) {
    eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
    eng::StretchToParent(rootRect);
    // The dim backdrop also keeps taps from reaching the house behind the popup.
    AddImage(rootRect, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // The leading :: is needed: inside this namespace the plain name means the function being
    // defined, not the component class.
    auto* screen = root.AddComponent<::TriviaScreen>();

    eng::RectTransform* question =
        Place("QuestionPanel", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(960.0f, 1200.0f));
    AddImage(question, glm::vec4(1.0f, 0.96f, 0.88f, 1.0f));
    screen->triviaQuestionPanel = question->GetGameObject();
    screen->triviaQuestionText =
        Label("Question", question, glm::vec2(0.0f, 360.0f), glm::vec2(880.0f, 360.0f), 56);
    // Rows are 220 apart and 180 high, which leaves gaps of 40: the y positions are 40, -180 and
    // -400. Three buttons match the three options of a question; with fewer, SetData logs an error
    // and leaves answers out.
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Answer" + std::to_string(i);
      screen->triviaAnsBtn.emplace_back(MakeButton(name.c_str(), question,
                                                   glm::vec2(0.0f, 40.0f - 220.0f * i),
                                                   glm::vec2(820.0f, 180.0f), glm::vec4(1.0f), ""));
    }
    // One colour for each answer button. SetData shuffles them and paints them over the white the
    // buttons are made with.
    screen->colors = {glm::vec4(0.99f, 0.80f, 0.45f, 1.0f), glm::vec4(0.55f, 0.80f, 0.98f, 1.0f),
                      glm::vec4(0.85f, 0.70f, 0.98f, 1.0f)};

    eng::RectTransform* rewardPanel =
        Place("RewardPanel", rootRect->GetTransform(), glm::vec2(0.0f), glm::vec2(960.0f, 1100.0f));
    AddImage(rewardPanel, glm::vec4(1.0f, 0.96f, 0.88f, 1.0f));
    screen->triviaRewardPanelPanel = rewardPanel->GetGameObject();
    Label("Title", rewardPanel, glm::vec2(0.0f, 420.0f), glm::vec2(880.0f, 140.0f), 72, "Well done!");
    screen->rewardAmountText =
        Label("Reward", rewardPanel, glm::vec2(0.0f, 240.0f), glm::vec2(880.0f, 140.0f), 80);
    screen->adMulText =
        Label("AdMultiplier", rewardPanel, glm::vec2(0.0f, 60.0f), glm::vec2(400.0f, 120.0f), 64);
    screen->rewardAmountAfterAdText =
        Label("RewardAfterAd", rewardPanel, glm::vec2(0.0f, -80.0f), glm::vec2(880.0f, 120.0f), 64);
    screen->claimBtn = MakeButton("Claim", rewardPanel, glm::vec2(0.0f, -260.0f), glm::vec2(640.0f, 170.0f),
                                  glm::vec4(0.35f, 0.78f, 0.35f, 1.0f), "Claim");
    // The "Collect" button is the screen's closeBtn: it pays the plain reward and closes the
    // popup, while "Claim" starts the advertisement.
    screen->closeBtn = MakeButton("Close", rewardPanel, glm::vec2(0.0f, -440.0f), glm::vec2(480.0f, 140.0f),
                                  glm::vec4(0.85f, 0.85f, 0.85f, 1.0f), "Collect");
    // Hidden until a right answer; DisplayRewardScreen swaps it with the question panel.
    rewardPanel->GetGameObject()->SetActive(false);
  });
}

}  // namespace TriviaTemplates
