/*
 * Builds the fade panels and the notice in code, each as a named template whose function fills the
 * root object it is given. Both fades share BuildBlackPanel and differ in the component added to
 * it, which is handed the panel's canvas group because it fades through that. The notice has no
 * script of its own; EffectScreen finds its parts by type.
 */
#include "ui/screens/screen_templates.h"

#include <glm/vec4.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "ui/order/draw_order.h"
#include "ui/screens/dummyfade.h"
#include "ui/screens/fade_screen.h"

namespace {

// A panel that covers its canvas; returns its canvas group.
eng::CanvasGroup* BuildBlackPanel(eng::GameObject& root) {
  eng::StretchToParent(eng::RectTransform::Of(&root));
  auto* canvas = root.AddComponent<eng::Canvas>();
  // Gives the panel its own place in the draw order instead of its parent canvas's, so kFade
  // decides what it covers.
  canvas->overrideSorting = true;
  canvas->sortingOrder = DrawOrder::kFade;
  auto* image = root.AddComponent<eng::Image>();
  image->SetColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  image->SetRaycastTarget(true);
  auto* group = root.AddComponent<eng::CanvasGroup>();
  group->SetAlpha(1.0f);
  group->SetBlocksRaycasts(true);
  return group;
}

}  // namespace

namespace ScreenTemplates {

eng::Template FadeScreen() {
  return eng::Template("FadeScreen", [](eng::GameObject& root) {
    eng::CanvasGroup* group = BuildBlackPanel(root);
    // The leading :: picks the component class; the plain name means this template function here.
    root.AddComponent<::FadeScreen>()->canvasGroup = group;
  });
}

eng::Template Dummyfade() {
  return eng::Template("Dummyfade", [](eng::GameObject& root) {
    eng::CanvasGroup* group = BuildBlackPanel(root);
    root.AddComponent<::Dummyfade>()->canvasGroup = group;
  });
}

eng::Template Notification() {
  return eng::Template("Notification", [](eng::GameObject& root) {
    // The plate and the text stretch to this rectangle, so its size sets theirs.
    eng::RectTransform::Of(&root)->SetSizeDelta(glm::vec2(900.0f, 120.0f));
    // On the root because EffectScreen looks for the group there and refuses a notice without one.
    auto* group = root.AddComponent<eng::CanvasGroup>();
    // A notice never takes a tap meant for what lies under it.
    group->SetBlocksRaycasts(false);
    // A dark plate under the yellow text, so it reads over the sky, the grass and the rooms alike.
    eng::RectTransform* plate = eng::CreateUiObject("Plate", root.GetTransform());
    eng::StretchToParent(plate);
    auto* plateImage = plate->GetGameObject()->AddComponent<eng::Image>();
    plateImage->SetColor(glm::vec4(0.08f, 0.08f, 0.1f, 0.85f));
    plateImage->SetRaycastTarget(false);
    eng::RectTransform* textRect = eng::CreateUiObject("Text", root.GetTransform());
    eng::StretchToParent(textRect, 10.0f);
    auto* text = textRect->GetGameObject()->AddComponent<eng::Text>();
    text->SetFontSize(56);
    text->SetFontStyle(eng::FontStyle::Bold);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetColor(glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
    text->FitWithin(28);
    text->SetRaycastTarget(false);
  });
}

}  // namespace ScreenTemplates
