/*
 * Builds the house's popup kinds in code and registers them. Each kind is a named template around
 * a function that fills a root object: BuildCreatedButtonPopup for popups whose buttons are made
 * per fill, BuildPredefinedPopup for those with fixed buttons. Both use BuildFrame for the
 * backdrop, body and message, and wire the fields that the popup classes read when displayed.
 * RegisterHouseKinds walks the HouseKinds table and hands each template to PopupManager.
 */
#include "ui/popups/popup_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "ui/effects/attention_loops.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/motion_effects.h"
#include "ui/effects/tap_effects.h"
#include "ui/popups/my_popup.h"
#include "ui/popups/my_popup_button_extend.h"
#include "ui/popups/my_popup_with_predefine_buttons1.h"
#include "ui/popups/popup_manager.h"

namespace {

using MyPopupUtility::MyPopUP;
using MyPopupUtility::MyPopupButton;

// Colours are red, green, blue and alpha from 0 to 1; at alpha 0.55 the black backdrop lets 45% of
// what lies behind show through.
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kPanel{0.98f, 0.95f, 0.88f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGreen{0.12f, 0.48f, 0.2f, 1.0f};
constexpr glm::vec4 kGrey{0.38f, 0.4f, 0.44f, 1.0f};

// Shared by created and predefined buttons; the column width and the vertical step between
// predefined buttons derive from it too.
constexpr glm::vec2 kButtonSize{440.0f, 110.0f};

using eng::UiBuild::AddImage;
using eng::UiBuild::AddLabel;
using eng::UiBuild::NamedSprite;
using eng::UiBuild::Place;

// A button with a label child "Text", wired into the MyPopupButton (or subclass) it carries.
template <class B>
B* BuildButton(eng::GameObject& object, const char* label, glm::vec4 color) {
  eng::RectTransform* rt = eng::RectTransform::Of(&object);
  AddImage(rt, NamedSprite("ui/popup_button", 28.0f), color);
  auto* popupButton = object.AddComponent<B>();
  popupButton->button = object.AddComponent<eng::Button>();
  eng::RectTransform* textRect = eng::UiBuild::Stretch("Text", object.GetTransform());
  // The label given here shows until a fill binds an entry and sets that entry's text.
  popupButton->text = AddLabel(textRect, label, 46, kWhite);
  popupButton->text->SetFontStyle(eng::FontStyle::Bold);
  return popupButton;
}

// The backdrop, the body and the message; returns the body.
eng::RectTransform* BuildFrame(eng::GameObject& root, MyPopUP* popup, glm::vec2 bodySize, glm::vec2 messageAt,
                               glm::vec2 messageSize) {
  eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
  eng::StretchToParent(rootRect);
  AddImage(rootRect, kBackdrop);
  eng::RectTransform* body = Place("Body", root.GetTransform(), glm::vec2(0.0f), bodySize);
  AddImage(body, NamedSprite("ui/popup_panel", 40.0f), kPanel);
  // The show and hide animation scales the target, so pointing it at the body leaves the
  // full-screen backdrop on the root at its own size.
  popup->target = body->GetTransform();
  // Empty until Display receives a message; users of the Display overload without arguments write
  // to mesagText themselves.
  eng::Text* message = AddLabel(Place("Message", body->GetTransform(), messageAt, messageSize), "", 52, kInk);
  popup->mesagText = message;
  // Made inactive: a popup is not seen before it is displayed.
  root.SetActive(false);
  return body;
}

// A reward's picture on the body: rays that turn and pulse behind it, and the picture popping in each
// time the popup shows.
eng::Image* RewardPicture(eng::RectTransform* body, const char* sprite, glm::vec4 color, glm::vec2 at,
                          float size) {
  // Created before the picture because the rays belong behind it. At 1.7 times the picture's size
  // they show around its edge: a picture of 280 gets rays of 476.
  eng::RectTransform* rays = Place("Rays", body->GetTransform(), at, glm::vec2(size * 1.7f));
  AddImage(rays, NamedSprite("star"), glm::vec4(1.0f, 0.9f, 0.45f, 0.55f))->SetRaycastTarget(false);
  rays->GetGameObject()->AddComponent<GiftRaysAnimation>();
  rays->GetGameObject()->AddComponent<ContinueRotation>()->speed = glm::vec3(0.0f, 0.0f, 25.0f);
  eng::RectTransform* picture = Place("Picture", body->GetTransform(), at, glm::vec2(size));
  eng::Image* image = AddImage(picture, NamedSprite(sprite), color);
  auto* pop = picture->GetGameObject()->AddComponent<AnimateMe>();
  pop->animationType = AnimationType::Scale;
  pop->IsBounceEffect = true;
  return image;
}

void BuildCreatedButtonPopup(eng::GameObject& root, const char* picture) {
  auto* popup = root.AddComponent<MyPopUP>();
  popup->autoDestroy = true;
  // The template is stored, not a button: DisplayIt makes one copy per entry.
  popup->buttonTemplate = PopupTemplates::Button();
  // A null picture selects the plain layout. With a picture the body grows from 680 to 820 and the
  // message moves down from 120 to 60, making room above it.
  const float top = picture ? 60.0f : 120.0f;
  eng::RectTransform* body = BuildFrame(root, popup, glm::vec2(860.0f, picture ? 820.0f : 680.0f),
                                        glm::vec2(0.0f, top), glm::vec2(760.0f, picture ? 200.0f : 280.0f));
  if (picture) RewardPicture(body, picture, kWhite, glm::vec2(0.0f, 250.0f), 180.0f);
  // Pinned by its top edge so that the column grows downwards with its buttons.
  eng::RectTransform* buttons = Place("Buttons", body->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f, 1.0f),
                                      glm::vec2(0.0f, top - 170.0f), glm::vec2(kButtonSize.x, 0.0f));
  auto* column = buttons->GetGameObject()->AddComponent<eng::VerticalLayoutGroup>();
  column->spacing = 20.0f;
  column->childAlignment = eng::TextAnchor::UpperCenter;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  // The column starts with zero height and the fitter sizes it to its content: two buttons 110
  // high with one gap of 20 need 240.
  auto* fitter = buttons->GetGameObject()->AddComponent<eng::ContentSizeFitter>();
  fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  popup->buttonsParent = buttons->GetTransform();
}

// One fixed button of a popup. The order of these in the list decides which entry each button
// receives, since a fill binds by index.
struct Predefined {
  const char* name;
  const char* label;
  glm::vec4 color;
  const char* icon = nullptr;  // a picture left of the label (the currency a price is in)
};

// P must be MyPopUPWithPredefineButtons or derive from it, because the buttons list is filled
// here. pictureOut, when given, receives the picture so that the caller can keep it.
template <class P>
P* BuildPredefinedPopup(eng::GameObject& root, const char* picture, glm::vec4 pictureColor,
                        std::initializer_list<Predefined> buttons, eng::Image** pictureOut = nullptr) {
  auto* popup = root.AddComponent<P>();
  popup->autoDestroy = true;
  // An empty list selects the picture-only layout: a shorter body, with the message at -170 under
  // a picture at 110, instead of at 20 under a picture at 250.
  const float height = buttons.size() == 0 ? 700.0f : 900.0f;
  eng::RectTransform* body =
      BuildFrame(root, popup, glm::vec2(860.0f, height),
                 glm::vec2(0.0f, buttons.size() == 0 ? -170.0f : 20.0f), glm::vec2(760.0f, 160.0f));
  eng::Image* image = RewardPicture(body, picture, pictureColor,
                                    glm::vec2(0.0f, buttons.size() == 0 ? 110.0f : 250.0f), 280.0f);
  if (pictureOut) *pictureOut = image;
  // Buttons step down by 110 + 25 = 135, so the first sits at y = -150 and the second at -285.
  float y = -150.0f;
  for (const Predefined& b : buttons) {
    eng::RectTransform* rt = Place(b.name, body->GetTransform(), glm::vec2(0.0f, y), kButtonSize);
    popup->buttons.emplace_back(BuildButton<MyPopupButtonExtend>(*rt->GetGameObject(), b.label, b.color));
    if (b.icon)
      AddImage(Place("Icon", rt->GetTransform(), glm::vec2(-70.0f, 0.0f), glm::vec2(60.0f)),
               NamedSprite(b.icon), kWhite)
          ->SetRaycastTarget(false);
    y -= kButtonSize.y + 25.0f;
  }
  return popup;
}

// Claim is button 0 and the refusal button 1, so callers must pass their entries in that order.
void BuildRewardOffer(eng::GameObject& root, const char* picture) {
  BuildPredefinedPopup<MyPopUPWithPredefineButtons>(
      root, picture, kWhite, {{"ClaimButton", "Claim", kGreen}, {"NoButton", "No, Thanks", kGrey}});
}

}  // namespace

namespace PopupTemplates {

eng::Template Button() {
  return eng::Template("PopupButton", [](eng::GameObject& root) {
    // BuildButton leaves the size to its caller; for predefined buttons Place sets it.
    eng::RectTransform::Of(&root)->SetSizeDelta(kButtonSize);
    BuildButton<MyPopupButton>(root, "Ok", kGreen);
  });
}

eng::Template General() {
  return eng::Template("GeneralPopup", [](eng::GameObject& root) { BuildCreatedButtonPopup(root, nullptr); });
}

// Takes its buttons per fill as the general popup does, with a key picture added.
eng::Template KeyPopup() {
  return eng::Template("KeyPopup", [](eng::GameObject& root) { BuildCreatedButtonPopup(root, "ui/key"); });
}

eng::Template RvTimeTravel() {
  return eng::Template("RvTimeTravelPopup",
                       [](eng::GameObject& root) { BuildRewardOffer(root, "ui/clock"); });
}

eng::Template RvDiamonds() {
  return eng::Template("RvDiamondsPopup",
                       [](eng::GameObject& root) { BuildRewardOffer(root, "ui/diamond"); });
}

eng::Template RvKey() {
  return eng::Template("RvKeyPopup", [](eng::GameObject& root) { BuildRewardOffer(root, "ui/key"); });
}

eng::Template RoomUnlockUsingKey() {
  return eng::Template("RoomUnlockUsingKeyPopup", [](eng::GameObject& root) {
    eng::Image* picture = nullptr;
    // The names matter: the lookup below uses the path "Body/KeyButton", made of the body's name
    // in BuildFrame and the button's name here. Renaming either drops the looping animation
    // without an error.
    auto* popup = BuildPredefinedPopup<MyPopUPWithPredefineButtons1>(
        root, "rooms/BedRoom", kWhite, {{"KeyButton", "", kGreen, "ui/key"}, {"NoButton", "No", kGrey}},
        &picture);
    // Gives users the image to replace; the sprite named above shows until they do.
    popup->image = picture;
    // The offer to open the room with keys keeps drawing the eye.
    if (eng::Transform* key = root.GetTransform()->Find("Body/KeyButton"))
      key->GetGameObject()->AddComponent<ObjectAnimate>()->loop = true;
  });
}

// With no buttons, no press can close this popup, so whoever shows it calls Hide. Entries passed
// to Display are logged and left out.
eng::Template ElementCompleted() {
  return eng::Template("ElementCompletedPopup", [](eng::GameObject& root) {
    eng::Image* picture = nullptr;
    auto* popup =
        BuildPredefinedPopup<MyPopUPWithPredefineButtons1>(root, "ui/element_check", kWhite, {}, &picture);
    popup->image = picture;
  });
}

// These strings are the template keys given to GetInstance, so a changed key fails at run time,
// not at compile time. The rows hold functions, and no template is made until registration calls
// them.
const std::vector<Kind>& HouseKinds() {
  static const std::vector<Kind> kinds = {
      {"general", &General},
      {"keyPopup", &KeyPopup},
      {"rv_time_travel", &RvTimeTravel},
      {"rv_diamonds", &RvDiamonds},
      {"rv_key", &RvKey},
      {"room_unlock_using_key", &RoomUnlockUsingKey},
      {"element_completed", &ElementCompleted},
  };
  return kinds;
}

// Returns how many kinds were newly accepted: 7 on an empty registry, 0 on a repeated call, since
// SetPopupTemplate refuses keys it already has. After ReleaseResources the kinds must be
// registered again.
int RegisterHouseKinds() {
  int taken = 0;
  for (const Kind& k : HouseKinds())
    if (MyPopupUtility::PopupManager::SetPopupTemplate(k.templateKey, k.make())) ++taken;
  return taken;
}

}  // namespace PopupTemplates
