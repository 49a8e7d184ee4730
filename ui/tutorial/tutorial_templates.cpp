#include "ui/tutorial/tutorial_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "ui/tutorial/hand_anim.h"
#include "ui/tutorial/tutorial_animation.h"

namespace TutorialTemplates {

eng::Template TutorialHand() {
  return eng::Template("TutorialHand", [](eng::GameObject& root) {
    eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
    rootRect->SetSizeDelta(glm::vec2(120.0f, 160.0f));
    // The bobbing part is a child, so the tutorial's placement of the root and the bob never fight.
    eng::RectTransform* hand = eng::CreateUiObject("Hand", root.GetTransform());
    hand->SetSizeDelta(glm::vec2(120.0f, 160.0f));
    auto* image = hand->GetGameObject()->AddComponent<eng::Image>();
    image->SetColor(glm::vec4(1.0f, 0.86f, 0.7f, 1.0f));
    // The hand never takes the tap it points at.
    image->SetRaycastTarget(false);
    hand->GetGameObject()->AddComponent<HandAnim>();
    root.SetActive(false);
  });
}

eng::Template TutorialBubble(std::string message) {
  return eng::Template("TutorialBubble", [message](eng::GameObject& root) {
    eng::RectTransform::Of(&root)->SetSizeDelta(glm::vec2(900.0f, 220.0f));
    auto* animation = root.AddComponent<TutorialAnimation>();
    eng::RectTransform* bubble = eng::CreateUiObject("Bubble", root.GetTransform());
    bubble->SetSizeDelta(glm::vec2(900.0f, 220.0f));
    auto* back = bubble->GetGameObject()->AddComponent<eng::Image>();
    back->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.95f));
    back->SetRaycastTarget(false);
    eng::RectTransform* textRect = eng::CreateUiObject("Text", bubble->GetTransform());
    eng::StretchToParent(textRect, 20.0f);
    auto* text = textRect->GetGameObject()->AddComponent<eng::Text>();
    text->SetText(message);
    text->SetFontSize(52);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetColor(glm::vec4(0.15f, 0.1f, 0.05f, 1.0f));
    text->SetRaycastTarget(false);
    animation->textObj = bubble->GetTransform();
    root.SetActive(false);
  });
}

}  // namespace TutorialTemplates
