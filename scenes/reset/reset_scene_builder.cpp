/*
 * Builds the screen shown while the game starts over: a full background, one centred line of text
 * and the object whose component does the actual reset. The builder only sets these up and keeps
 * no state.
 */
#include "scenes/reset/reset_scene_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/startup/reset_scene_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "ui/order/draw_order.h"

void BuildResetScene(eng::Scene&) {
  eng::GameObject* canvas = eng::CreateCanvas("ResetCanvas", DrawOrder::kScreens);
  eng::RectTransform* background = eng::CreateUiObject("Background", canvas->GetTransform());
  eng::StretchToParent(background);
  // The same values as the loading screen's background, and the text below uses its ink colour.
  // They are copies, so a change there has to be repeated here.
  background->GetGameObject()->AddComponent<eng::Image>()->SetColor(glm::vec4(0.96f, 0.91f, 0.82f, 1.0f));
  eng::RectTransform* label = eng::CreateUiObject("Text", canvas->GetTransform());
  label->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(800.0f, 100.0f));
  auto* text = label->GetGameObject()->AddComponent<eng::Text>();
  text->SetFontSize(56);
  text->SetColor(glm::vec4(0.25f, 0.17f, 0.10f, 1.0f));
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->SetText("Starting over...");

  // Created last, when the screen it works behind is complete.
  eng::GameObject::Create("ResetSceneManager")->AddComponent<ResetSceneManager>();
}

void RegisterResetScene(eng::SceneManager& scenes) {
  scenes.RegisterScene(kResetSceneIndex, std::string(kResetSceneName), BuildResetScene);
}
