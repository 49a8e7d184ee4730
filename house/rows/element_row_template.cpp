/*
 * Builds the object tree of one element row and stores its widgets in the row's
 * ElementScrollViewItem, which the row controller later reads to fill texts, switch panels and
 * attach clicks. BuildRow makes the shared parts first, then three panels of the same size for an
 * unlocked row, a locked row and a first style choice. The controller shows one panel at a time,
 * so widgets that belong to one state hang under that state's panel. Get wraps BuildRow in a
 * template that is created and registered once.
 */
#include "house/rows/element_row_template.h"

#include <glm/vec4.hpp>

#include <string>
#include <tuple>

#include "house/rows/element_scroll_view_item.h"
#include "house/rows/state_change_system_utility.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"

namespace {

using StateChangeSystemUtility::StateChangeEffectComponant;
using StateChangeSystemUtility::StateEffectInfo;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};
// Dark enough for white labels on it and to read as text on the light row (contrast above 4.5:1).
constexpr glm::vec4 kMakeGreen{0.12f, 0.48f, 0.2f, 1.0f};
constexpr glm::vec4 kGrey{0.42f, 0.42f, 0.42f, 1.0f};
constexpr glm::vec4 kDimText{0.85f, 0.85f, 0.85f, 1.0f};
constexpr glm::vec4 kGlow{1.0f, 0.9f, 0.3f, 0.6f};

using eng::UiBuild::AddImage;
using eng::UiBuild::NamedSprite;
using eng::UiBuild::Place;

// Row texts stay raycast targets, unlike the shared label: taps on them reach the row's handlers
// through the text's own parents.
eng::Text* AddText(eng::RectTransform* rt, const char* text, int size, glm::vec4 color,
                   eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  eng::Text* label = eng::UiBuild::AddLabel(rt, text, size, color, alignment);
  label->SetRaycastTarget(true);
  return label;
}

// The position is relative to the parent's centre, as the edges worked out below assume. The text
// object is a child of the parent, so it is hidden together with it.
eng::Text* TextAt(const char* name, eng::Transform* parent, glm::vec2 position, glm::vec2 size,
                  const char* text, int fontSize, glm::vec4 color,
                  eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  return AddText(Place(name, parent, position, size), text, fontSize, color, alignment);
}

// Makes the button without a caption; callers add one as a child text, which then shows and hides
// with the button.
eng::Button* ButtonAt(const char* name, eng::Transform* parent, glm::vec2 position, glm::vec2 size,
                      const char* picture, glm::vec4 color) {
  return eng::UiBuild::AddButton(Place(name, parent, position, size), NamedSprite(picture), color);
}

void BuildRow(eng::GameObject& root) {
  eng::RectTransform* rootRect = eng::RectTransform::Of(&root);
  rootRect->SetSizeDelta(glm::vec2(ElementRowTemplate::kWidth, ElementRowTemplate::kHeight));
  eng::Transform* t = root.GetTransform();

  auto* item = root.AddComponent<ElementScrollViewItem>();
  // Both backgrounds are kept on the item so that SetMaxed can swap them without looking a sprite
  // up by name. A new row starts with the one for an incomplete element.
  item->blueBG = NamedSprite("ui/row_blue");
  item->SkyBlueBG = NamedSprite("ui/row_sky_blue");
  item->bgImage = AddImage(rootRect, "ui/row_sky_blue", kWhite);
  item->bgImage->SetSprite(item->SkyBlueBG);

  // The glow is 20 units wider and higher than the 1000 x 220 row, so it stands out by 10 units on
  // each side. It starts hidden and the controller shows it after a purchase.
  eng::RectTransform* glow = Place("Glow", t, glm::vec2(0.0f), glm::vec2(1020.0f, 240.0f));
  item->glowImage = AddImage(glow, "ui/row_glow", kGlow);
  glow->GetGameObject()->SetActive(false);

  // The icon spans x -480 to -300, which leaves 20 units to the row's left edge at -500. Name,
  // units and progress start at x -280, just right of it.
  item->icon = AddImage(Place("Icon", t, glm::vec2(-390.0f, 0.0f), glm::vec2(180.0f, 180.0f)),
                        "ui/icon_frame", kWhite);
  // One line from the icon to the button; a long name shrinks to fit rather than wrap out of sight.
  item->elementName = TextAt("Name", t, glm::vec2(-50.0f, 70.0f), glm::vec2(460.0f, 60.0f), "", 40, kInk,
                             eng::TextAnchor::MiddleLeft);
  item->elementName->FitWithin(24);

  // ---- unlocked row
  eng::RectTransform* active = Place("ActiveParent", t, glm::vec2(0.0f), glm::vec2(1000.0f, 220.0f));
  // Everything placed under this transform disappears in one step when the controller hides the
  // active panel.
  eng::Transform* at = active->GetTransform();
  item->activeParent = active->GetGameObject();
  item->numberOfUnits = TextAt("Units", at, glm::vec2(-60.0f, 10.0f), glm::vec2(440.0f, 50.0f), "", 32, kInk,
                               eng::TextAnchor::MiddleLeft);
  item->maxNumberOfUnits = TextAt("MaxUnits", at, glm::vec2(130.0f, 10.0f), glm::vec2(120.0f, 50.0f), "", 28,
                                  kGrey, eng::TextAnchor::MiddleRight);
  item->unitsToAdd = TextAt("UnitsToAdd", at, glm::vec2(-60.0f, -45.0f), glm::vec2(440.0f, 45.0f), "", 30,
                            kMakeGreen, eng::TextAnchor::MiddleLeft);

  eng::RectTransform* progressRect =
      Place("Progress", at, glm::vec2(-60.0f, -85.0f), glm::vec2(440.0f, 24.0f));
  AddImage(progressRect, "ui/bar_back", kGrey);
  // The bar's back is the object that gets switched, and the fill is its child, so hiding this one
  // object on a complete row removes both.
  item->progressObj = progressRect->GetGameObject();
  eng::RectTransform* fillRect = eng::UiBuild::Stretch("Fill", progressRect->GetTransform());
  eng::Image* fill = AddImage(fillRect, "ui/bar_fill", kMakeGreen);
  // The fill rectangle keeps its full size and the fill amount decides how much of it is drawn. It
  // starts at 0, and the item's LateUpdate moves it towards the goal.
  fill->SetType(eng::ImageType::Filled);
  fill->SetFillMethod(eng::FillMethod::Horizontal);
  fill->SetFillAmount(0.0f);
  item->progress = fill;

  // The button spans x 210 to 470 and y -85 to 65. The MAX marker, the change button and the style
  // button use the same position and size, so the row's action stays in one place whatever its
  // state.
  eng::Button* add = ButtonAt("AddButton", at, glm::vec2(340.0f, -10.0f), glm::vec2(260.0f, 150.0f),
                              "ui/button", kMakeGreen);
  item->addButton = add;
  // The hand's tip lands at the button's top edge, a little left of its middle (the tutorial adds 30).
  item->tutorialAnchor =
      Place("TutorialAnchor", at, glm::vec2(310.0f, 65.0f), glm::vec2(10.0f, 10.0f))->GetTransform();
  eng::Text* makeLabel = TextAt("Label", add->GetTransform(), glm::vec2(0.0f, 25.0f),
                                glm::vec2(240.0f, 50.0f), "MAKE", 36, kWhite);
  item->cost =
      TextAt("Cost", add->GetTransform(), glm::vec2(0.0f, -30.0f), glm::vec2(240.0f, 50.0f), "", 32, kWhite);
  // The price is in cash: its note beside the number.
  AddImage(Place("CostIcon", add->GetTransform(), glm::vec2(-88.0f, -30.0f), glm::vec2(44.0f)), "ui/cash",
           kWhite)
      ->SetRaycastTarget(false);
  auto* states = add->GetGameObject()->AddComponent<StateChangeEffectComponant>();
  // The titles must match the state names the controller passes to DoEffect; renaming one here
  // means renaming it there as well.
  states->defaultStartingState = "enable";
  for (auto [title, button, text] :
       {std::tuple{"enable", kMakeGreen, kWhite}, std::tuple{"disable", kGrey, kDimText}}) {
    StateEffectInfo state;
    state.title = title;
    state.colorChangeEffectForImage.emplace_back();
    state.colorChangeEffectForImage.back().colorValue = button;
    state.colorChangeEffectForImage.back().objsArray = {add->GetGameObject()->GetComponent<eng::Image>()};
    state.colorChangeEffectForText.emplace_back();
    state.colorChangeEffectForText.back().colorValue = text;
    // The caption and the price are recoloured together. The cash icon is not in the list, so it
    // keeps its white tint in both states.
    state.colorChangeEffectForText.back().objsArray = {makeLabel, item->cost.Get()};
    states->stateChangeSystemUtility.stateEffectInfo.push_back(std::move(state));
  }
  item->stateChangeEffectForAddBtn = states;

  eng::RectTransform* maxed = Place("Maxed", at, glm::vec2(340.0f, -10.0f), glm::vec2(260.0f, 150.0f));
  AddText(maxed, "MAX", 44, kMakeGreen);
  item->maxedObj = maxed->GetGameObject();
  item->changeButton =
      ButtonAt("ChangeButton", at, glm::vec2(340.0f, -10.0f), glm::vec2(260.0f, 150.0f), "ui/button", kInk);
  TextAt("Label", item->changeButton->GetTransform(), glm::vec2(0.0f), glm::vec2(240.0f, 60.0f), "CHANGE", 36,
         kWhite);

  // Placed in the active panel, so a locked row shows no key badge. The controller hides it for
  // elements that award no key and on complete rows.
  eng::RectTransform* key = Place("KeyBadge", at, glm::vec2(180.0f, 70.0f), glm::vec2(70.0f, 70.0f));
  AddImage(key, "ui/key", kWhite);
  item->keyObj = key->GetGameObject();

  // ---- locked row
  eng::RectTransform* locked = Place("DisableParent", t, glm::vec2(0.0f), glm::vec2(1000.0f, 220.0f));
  // The shade lies under the name, right of the icon, so the name stays as legible as on an open row and
  // the requirement reads white on the shade.
  eng::RectTransform* shade =
      Place("Shade", locked->GetTransform(), glm::vec2(105.0f, -37.0f), glm::vec2(790.0f, 146.0f));
  // The shade spans x -290 to 500 and y -110 to 36: it begins right of the icon, which ends at
  // -300, and stays below the name, whose box begins at y 40. Moving the name or icon means
  // working these numbers out again.
  AddImage(shade, "ui/row_locked", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), 20.0f);
  item->disableParent = locked->GetGameObject();
  item->requirementText = TextAt("Requirement", shade->GetTransform(), glm::vec2(0.0f),
                                 glm::vec2(740.0f, 130.0f), "", 30, kWhite);
  item->requirementText->FitWithin(20);
  // Locked and style panels start hidden, so a fresh row looks unlocked until the controller's
  // first UpdateUIButtons picks the right panel.
  locked->GetGameObject()->SetActive(false);

  // ---- first catalogue choice
  eng::RectTransform* select = Place("SelectPanel", t, glm::vec2(0.0f), glm::vec2(1000.0f, 220.0f));
  item->selectPanel = select->GetGameObject();
  item->selectButton = ButtonAt("SelectButton", select->GetTransform(), glm::vec2(340.0f, -10.0f),
                                glm::vec2(260.0f, 150.0f), "ui/button", kMakeGreen);
  TextAt("Label", item->selectButton->GetTransform(), glm::vec2(0.0f), glm::vec2(240.0f, 100.0f),
         "CHOOSE\nSTYLE", 32, kWhite);
  select->GetGameObject()->SetActive(false);

  // A child of the row and not of a panel, so switching panels does not hide a running burst. It
  // sits just inside the add button's top edge, at y 60 of 65.
  item->coinParticlePos =
      Place("CoinParticlePos", t, glm::vec2(340.0f, 60.0f), glm::vec2(10.0f, 10.0f))->GetTransform();
}

}  // namespace

namespace ElementRowTemplate {

const eng::Template& Get() {
  // The static makes the registration happen on the first call only. No row is built here:
  // BuildRow is only handed over, to be run on a row's root object.
  static const eng::Template rowTemplate = [] {
    eng::Template t(kName, &BuildRow);
    eng::TemplateRegistry::Register(t);
    return t;
  }();
  return rowTemplate;
}

}  // namespace ElementRowTemplate
