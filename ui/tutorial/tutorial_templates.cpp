#include "ui/tutorial/tutorial_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "ui/tutorial/hand_anim.h"
#include "ui/tutorial/tutorial_animation.h"

namespace TutorialTemplates {

namespace UiBuild = eng::UiBuild;

namespace {

const glm::vec2 kHandSize(120.0f, 160.0f);
// Narrow enough to stand between the side bar and the right edge, with a margin on both sides.
const glm::vec2 kBubbleSize(780.0f, 220.0f);

}  // namespace

eng::Template TutorialHand() {
  return eng::Template("TutorialHand", [](eng::GameObject& root) {
    eng::RectTransform::Of(&root)->SetSizeDelta(kHandSize);
    // The bobbing part is a child, so the tutorial's placement of the root and the bob never fight.
    // Its fingertip (the top of the picture) sits on the root's centre: the point the tutorial aims
    // at, whichever way the tutorial turns the root.
    eng::RectTransform* hand = UiBuild::Place("Hand", root.GetTransform(), glm::vec2(0.5f),
                                              glm::vec2(0.5f, 1.0f), glm::vec2(0.0f), kHandSize);
    // The hand never takes the tap it points at.
    UiBuild::AddImage(hand, "ui/pointing_hand", glm::vec4(1.0f))->SetRaycastTarget(false);
    hand->GetGameObject()->AddComponent<HandAnim>();
    root.SetActive(false);
  });
}

eng::Template TutorialBubble(std::string message) {
  return eng::Template("TutorialBubble", [message](eng::GameObject& root) {
    eng::RectTransform::Of(&root)->SetSizeDelta(kBubbleSize);
    auto* animation = root.AddComponent<TutorialAnimation>();
    eng::RectTransform* bubble = UiBuild::Place("Bubble", root.GetTransform(), glm::vec2(0.0f), kBubbleSize);
    UiBuild::AddImage(bubble, glm::vec4(1.0f, 1.0f, 1.0f, 0.95f))->SetRaycastTarget(false);
    UiBuild::AddLabel(UiBuild::Stretch("Text", bubble->GetTransform(), 20.0f), message, 52,
                      glm::vec4(0.15f, 0.1f, 0.05f, 1.0f));
    animation->textObj = bubble->GetTransform();
    root.SetActive(false);
  });
}

}  // namespace TutorialTemplates
