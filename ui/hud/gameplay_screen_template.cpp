/*
 * Builds the HUD's object tree in code and stores the parts in the fields that GameplayScreen,
 * UIManager, AutoTextUpdate and BottomButtonLayout read later. Build adds the main components
 * first and passes them to one helper per screen area. The order of the helpers matters: later
 * siblings lie above earlier ones, and the characters step needs the layout stored by the bottom
 * bar step. The remaining functions return templates for objects made on demand: the cool-down
 * popup, the hint hand, the rising text and the character button.
 */
#include "ui/hud/gameplay_screen_template.h"

#include <string>

#include "core/util/event_pass.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "ui/anim/add_effect.h"
#include "ui/effects/attention_loops.h"
#include "ui/hud/auto_text_update.h"
#include "ui/hud/bottom_button_layout.h"
#include "ui/hud/cooling_down_popup.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/hud/hand_tutorial_with_text.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/ui_offset.h"

namespace {

// Colours are red, green, blue and alpha from 0 to 1. The bars use an alpha of 0.85, so a little
// of the scene shows through; kDark is the ink on the bright buttons.
constexpr glm::vec4 kPanel{0.12f, 0.14f, 0.2f, 0.85f};
constexpr glm::vec4 kButton{0.98f, 0.74f, 0.2f, 1.0f};
constexpr glm::vec4 kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDark{0.1f, 0.1f, 0.12f, 1.0f};

using eng::UiBuild::AddImage;
using eng::UiBuild::AddLabel;
using eng::UiBuild::NamedSprite;
using eng::UiBuild::Place;
using eng::UiBuild::Stretch;

// The text gets its own child stretched over the parent, so it follows the parent's size.
eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, int size,
                 glm::vec4 color = kInk) {
  return AddLabel(Stretch(name, parent), text, size, color);
}

// A rounded button with a centred label.
eng::Button* MakeButton(const std::string& name, eng::Transform* parent, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const std::string& sprite, const std::string& text,
                        int fontSize = 34) {
  // The pivot is the centre, so the position is the distance from the anchor point to the middle
  // of the button, not to its edge.
  eng::RectTransform* rt = Place(name, parent, anchor, glm::vec2(0.5f), position, size);
  AddImage(rt, sprite, kButton, 24.0f);
  auto* button = rt->GetGameObject()->AddComponent<eng::Button>();
  // Empty text makes no child at all, which suits the buttons that show only an icon.
  if (!text.empty()) Label("Label", rt->GetTransform(), text, fontSize, kDark);
  return button;
}

void BuildTopBar(eng::Transform* root, UIManager& ui, AutoTextUpdate& texts, GameplayScreen& hud) {
  // Anchored to both top corners with a width of 0 added, so the bar is as wide as its parent. The
  // top pivot makes its 170 units hang down from the edge.
  eng::RectTransform* bar = Place("TopBar", root, glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f),
                                  glm::vec2(0.5f, 1.0f), glm::vec2(0.0f), glm::vec2(0.0f, 170.0f));
  // Only decoration: with the raycast off, the bar's background does not catch taps or drags.
  AddImage(bar, "top_bar", kPanel)->SetRaycastTarget(false);

  // Cash takes 15 to 95 below the top edge and income takes 100 to 150, so the two lines stay
  // apart inside the bar's 170.
  eng::RectTransform* cash = Place("Cash", bar->GetTransform(), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f),
                                   glm::vec2(0.0f, -15.0f), glm::vec2(340.0f, 80.0f));
  eng::Text* cashText = AddLabel(cash, "0", 64, kInk);
  cashText->FitWithin(32);
  eng::RectTransform* income =
      Place("Income", bar->GetTransform(), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f),
            glm::vec2(0.0f, -100.0f), glm::vec2(340.0f, 50.0f));
  eng::Text* incomeText = AddLabel(income, "+0/Sec", 38, glm::vec4(0.7f, 1.0f, 0.6f, 1.0f));
  incomeText->FitWithin(20);

  // Centred 300 right of the middle and 210 wide, so it spans 195 to 405. The 56 icon at its left
  // and the 146 label at its right leave a gap of 8.
  eng::RectTransform* diamonds = Place("Diamonds", bar->GetTransform(), glm::vec2(0.5f, 1.0f),
                                       glm::vec2(0.5f), glm::vec2(300.0f, -56.0f), glm::vec2(210.0f, 56.0f));
  AddImage(Place("Icon", diamonds->GetTransform(), glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f),
                 glm::vec2(0.0f), glm::vec2(56.0f)),
           "ui/diamond", glm::vec4(1.0f));
  // The counts sit right of their icons, placed from the bar's middle so they stay on its dark oval
  // at every width; large counts shrink to fit.
  eng::RectTransform* diamondsLabel = Place("Value", diamonds->GetTransform(), glm::vec2(1.0f, 0.5f),
                                            glm::vec2(1.0f, 0.5f), glm::vec2(0.0f), glm::vec2(146.0f, 56.0f));
  eng::Text* diamondsText = AddLabel(diamondsLabel, "0", 40, kInk, eng::TextAnchor::MiddleRight);
  diamondsText->FitWithin(20);

  eng::RectTransform* keys = Place("Keys", bar->GetTransform(), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f),
                                   glm::vec2(300.0f, -116.0f), glm::vec2(210.0f, 56.0f));
  // Pivots on its centre, unlike the diamond icon, so that HighLightKeyIcon turns it on the spot.
  // The offset of 28, half its width, still lines its left edge up with the row.
  eng::RectTransform* keyIcon = Place("KeyIcon", keys->GetTransform(), glm::vec2(0.0f, 0.5f), glm::vec2(0.5f),
                                      glm::vec2(28.0f, 0.0f), glm::vec2(56.0f));
  AddImage(keyIcon, "ui/key", glm::vec4(1.0f));
  eng::RectTransform* keysLabel = Place("Value", keys->GetTransform(), glm::vec2(1.0f, 0.5f),
                                        glm::vec2(1.0f, 0.5f), glm::vec2(0.0f), glm::vec2(146.0f, 56.0f));
  eng::Text* keysText = AddLabel(keysLabel, "0", 40, kInk, eng::TextAnchor::MiddleRight);
  keysText->FitWithin(20);

  // Both components get the same four text objects, so whatever either one writes appears in the
  // same place.
  ui.t_CurrentUnits = cashText;
  ui.t_UnitsPerSecond = incomeText;
  ui.t_CurrentDiamonds = diamondsText;
  ui.t_CurrentKeys = keysText;
  texts.coinsText = cashText;
  texts.earnPerSecText = incomeText;
  texts.diamondsText = diamondsText;
  texts.keysText = keysText;
  hud.keyIcon = keyIcon->GetGameObject();
}

void BuildSidebar(eng::Transform* root, UIManager& ui, GameplayScreen& hud) {
  eng::RectTransform* side =
      Place("Sidebar", root, glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f), glm::vec2(0.0f, 0.5f),
            glm::vec2(20.0f, 260.0f), glm::vec2(170.0f, 900.0f));
  // A drag that starts on one of its buttons steers the house camera like one on the open screen.
  side->GetGameObject()->AddComponent<EventPass>();
  // The five buttons hang from the top centre, 170 apart and 150 high, which leaves gaps of 20.
  // The last one ends at 765 + 75 = 840, within the column's 900.
  const glm::vec2 top(0.5f, 1.0f);
  eng::Button* autoCash = MakeButton("AutoCash", side->GetTransform(), top, glm::vec2(0.0f, -85.0f),
                                     glm::vec2(150.0f), "coin", "+1s", 36);
  eng::Button* multiplier = MakeButton("Multiplier", side->GetTransform(), top, glm::vec2(0.0f, -255.0f),
                                       glm::vec2(150.0f), "panel", "MAKE\n10", 32);
  eng::Button* town = MakeButton("Town", side->GetTransform(), top, glm::vec2(0.0f, -425.0f),
                                 glm::vec2(150.0f), "home", "", 30);
  eng::Button* settings = MakeButton("Settings", side->GetTransform(), top, glm::vec2(0.0f, -595.0f),
                                     glm::vec2(150.0f), "settings", "", 30);
  eng::Button* debug = MakeButton("Debug", side->GetTransform(), top, glm::vec2(0.0f, -765.0f),
                                  glm::vec2(150.0f), "panel", "DEV", 30);
  // A child of the root and not of the side bar, so hiding the side bar does not hide it. It
  // starts hidden and is handed to UIManager below.
  eng::Button* close = MakeButton("InsideViewClose", root, glm::vec2(1.0f, 1.0f), glm::vec2(-90.0f, -250.0f),
                                  glm::vec2(120.0f), "close", "", 30);
  close->GetGameObject()->SetActive(false);

  // The listeners outlive this call, so they hold Refs and not the reference parameters. Auto cash
  // and town get no listener here because GameplayScreen wires them in StartRoutine; wiring them
  // here too would run their handlers twice.
  eng::Ref<UIManager> uiRef(&ui);
  multiplier->onClick.AddAuthoredListener([uiRef] {
    if (uiRef) uiRef->IncreaseMultiplier();
  });
  close->onClick.AddAuthoredListener([uiRef] {
    if (uiRef) uiRef->GoToFullHomeView();
  });
  eng::Ref<GameplayScreen> hudRef(&hud);
  settings->onClick.AddAuthoredListener([hudRef] {
    if (hudRef) hudRef->OnSettingBtnClicked();
  });
  debug->onClick.AddAuthoredListener([hudRef] {
    if (hudRef) hudRef->DisplayDebugMenu();
  });

  // Finds the label that MakeButton made, which exists because this button was given text.
  ui.t_Multiplier = multiplier->GetGameObject()->GetComponentInChildren<eng::Text>(true);
  ui.g_InsideViewCloseButton = close->GetGameObject();
  hud.sidebar = side->GetGameObject();
  // Kept both ways: the object is punched and carries the coin effects, while the button is wired
  // and tells the hint hand where to point.
  hud.autoCash = autoCash->GetGameObject();
  hud.autoCashBtn = autoCash;
  hud.townBtn = town;
}

// Must run before BuildCharacters, which attaches its two holders to the layout made here.
void BuildBottomBar(eng::Transform* root, GameplayScreen& hud) {
  eng::RectTransform* bar = Place("BottomBar", root, glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f),
                                  glm::vec2(0.5f, 0.0f), glm::vec2(0.0f), glm::vec2(0.0f, 230.0f));
  AddImage(bar, "bottom_bar", kPanel)->SetRaycastTarget(false);
  bar->GetGameObject()->AddComponent<EventPass>();
  // A faint tiled pattern drifts along the bar, under its buttons.
  eng::RectTransform* pattern = Stretch("Pattern", bar->GetTransform());
  auto* tiles = pattern->GetGameObject()->AddComponent<eng::RawImage>();
  tiles->SetTexture(eng::UiTexture::Create("checker", glm::ivec2(60)));
  tiles->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.06f));
  // The pattern covers the whole bar, so it must not take the taps meant for the slots.
  tiles->SetRaycastTarget(false);
  auto* drift = pattern->GetGameObject()->AddComponent<UIOffset>();
  drift->_image = tiles;
  // Moves along x only, so the pattern slides sideways.
  drift->_texoffset = glm::vec2(0.05f, 0.0f);
  auto* layout = bar->GetGameObject()->AddComponent<BottomButtonLayout>();
  // GameplayScreen swaps these two on the middle slot and compares against the exterior one to
  // learn which layout is on, so they must stay different sprites.
  layout->interiorSprite = NamedSprite("house_interior");
  layout->exteriorSprite = NamedSprite("arrow_up_exterior");

  struct SlotDef {
    const char* name;
    BottomButtonLayout::ButtonType type;
    const char* icon;
    const char* label;
  };
  // Listed from left to right. The loop below relies on the positions: 1 and 3 are the launch
  // buttons and 2 is the interior/exterior slot, so reordering the rows means changing those
  // tests.
  const SlotDef slots[BottomButtonLayout::kSlotCount] = {
      {"TimeTravel", BottomButtonLayout::ButtonType::TimeTravel, "play_time", "TIME"},
      {"WoodShop", BottomButtonLayout::ButtonType::Furniture, "gear_saw", "WOOD"},
      {"InteriorExterior", BottomButtonLayout::ButtonType::Interior, "house_interior", "INTERIOR"},
      {"Chores", BottomButtonLayout::ButtonType::Chores, "check_chores", "CHORES"},
      {"Store", BottomButtonLayout::ButtonType::Store, "star_store", "STORE"},
  };
  // For five slots on a bar 1080 wide this gives 216 each: centres at 108, 324, 540, 756 and 972,
  // and buttons 192 wide with 24 between them.
  const float width = 1080.0f / BottomButtonLayout::kSlotCount;
  for (int i = 0; i < BottomButtonLayout::kSlotCount; ++i) {
    const SlotDef& def = slots[i];
    eng::RectTransform* slot = Place(def.name, bar->GetTransform(), glm::vec2(0.0f, 0.5f), glm::vec2(0.5f),
                                     glm::vec2(width * (i + 0.5f), 0.0f), glm::vec2(width - 24.0f, 190.0f));
    // Filled completely before it is added at the end of the loop, because push_back stores a copy
    // and later changes to this local would be lost.
    BottomButtonLayout::BtnItem item;
    item.buttonType = def.type;
    item.backImage = AddImage(slot, "slot_back", kButton, 28.0f);
    item.button = slot->GetGameObject()->AddComponent<eng::Button>();
    eng::RectTransform* icon = Place("Icon", slot->GetTransform(), glm::vec2(0.5f, 1.0f),
                                     glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -12.0f), glm::vec2(110.0f));
    item.image = AddImage(icon, def.icon, kDark);
    // The icon lies over the slot, so it lets taps through to the slot's own background image.
    item.image->SetRaycastTarget(false);
    eng::RectTransform* label =
        Place("Label", slot->GetTransform(), glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 0.0f),
              glm::vec2(0.0f, 10.0f), glm::vec2(width - 30.0f, 50.0f));
    item.text = AddLabel(label, def.label, 30, kDark);
    // Only the two launch buttons have separate ready and crossed-out pictures; the other slots
    // keep the default handles.
    if (i == 1 || i == 3) {
      item.activeSprite = NamedSprite(std::string(def.icon) + "_ready");
      item.disableSprite = NamedSprite(std::string(def.icon) + "_cross");
    }
    if (i == 2) item.image->SetSprite(layout->interiorSprite);
    layout->btnItems.push_back(item);
  }
  hud.bottomButtonLayout = layout;
}

// Builds two levels for each side. The outer holders are shown or hidden by the room and house
// layouts, while the inner columns are emptied and refilled by RefreshModelUnlockSystem. Keeping
// them apart lets either happen without touching the other.
void BuildCharacters(eng::Transform* root, GameplayScreen& hud) {
  eng::RectTransform* panel = Place("Characters", root, glm::vec2(1.0f, 0.5f), glm::vec2(1.0f, 0.5f),
                                    glm::vec2(-20.0f, 200.0f), glm::vec2(150.0f, 700.0f));
  const char* names[2][2] = {{"Inside", "Interior"}, {"Outside", "Exterior"}};
  for (int i = 0; i < 2; ++i) {
    eng::RectTransform* holder = Stretch(names[i][0], panel->GetTransform());
    eng::RectTransform* group = Stretch(names[i][1], holder->GetTransform());
    auto* column = group->GetGameObject()->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 20.0f;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    if (i == 0) {
      hud.modelParentForInterior = group->GetTransform();
    } else {
      hud.modelParentForExterior = group->GetTransform();
    }
  }
  // The panel as a whole is switched by the saved visibility flag, on top of the switching of its
  // two holders.
  hud.modelUnlockParent = panel->GetGameObject();
  if (BottomButtonLayout* bar = hud.bottomButtonLayout.Get()) {
    // The names looked up here must match the first column of the table above, since the result of
    // Find is used directly.
    bar->modelInsideObj = panel->GetTransform()->Find("Inside")->GetGameObject();
    bar->modeloutsideObj = panel->GetTransform()->Find("Outside")->GetGameObject();
  }
}

void BuildTutorial(eng::Transform* root, GameplayScreen& hud) {
  const char* texts[3] = {"Tap the bedroom to start", "Tap MAKE to build the wall", "Now lay the floor"};
  // Pointers to the screen's three fields, so the loop can fill them by index; the order is that
  // of steps 1 to 3.
  eng::Ref<eng::GameObject>* bubbles[3] = {&hud.tutorial_1, &hud.tutorial_2, &hud.tutorial_3};
  for (int i = 0; i < 3; ++i) {
    // Right of the side bar, so that even popped in it leaves the side bar's buttons uncovered.
    eng::RectTransform* bubble = Place("Tutorial" + std::to_string(i + 1), root, glm::vec2(0.5f),
                                       glm::vec2(0.5f), glm::vec2(90.0f, 380.0f), glm::vec2(700.0f, 160.0f));
    AddImage(bubble, "bubble", glm::vec4(1.0f), 40.0f)->SetRaycastTarget(false);
    eng::RectTransform* text = Stretch("Text", bubble->GetTransform(), 20.0f);
    AddLabel(text, texts[i], 42, kDark);
    bubble->GetGameObject()->SetActive(false);
    *bubbles[i] = bubble->GetGameObject();
  }
  // Starts 260 above the bottom edge, 30 clear of the 230 high bottom bar.
  eng::RectTransform* message =
      Place("HomeBtnTutorialMessage", root, glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 0.0f),
            glm::vec2(0.0f, 260.0f), glm::vec2(640.0f, 110.0f));
  AddImage(message, "bubble", glm::vec4(1.0f), 40.0f)->SetRaycastTarget(false);
  Label("Text", message->GetTransform(), "Play a chore for extra cash", 38, kDark);
  // Starts hidden; a launch tap that finds it showing hides it again.
  message->GetGameObject()->SetActive(false);
  hud.homeBtnTutorialMessage = message->GetGameObject();
}

}  // namespace

GameplayScreenTemplate::Built GameplayScreenTemplate::Build(eng::GameObject& canvas) {
  eng::RectTransform* rootRect = Stretch("GameplayScreen", canvas.GetTransform());
  eng::GameObject* root = rootRect->GetGameObject();
  eng::Transform* t = root->GetTransform();

  Built built;
  // Both components must exist before the helpers run, as these write the built parts straight
  // into their fields.
  built.screen = root->AddComponent<GameplayScreen>();
  built.uiManager = root->AddComponent<UIManager>();
  GameplayScreen& hud = *built.screen;
  UIManager& ui = *built.uiManager;

  // First child: under everything else, so the buttons take their taps before the room's drags.
  eng::RectTransform* gestures = Stretch("GesturePanel", t);
  // Fully transparent, yet its raycast target is not switched off as it is for decoration, so it
  // can take the drags of the room view.
  AddImage(gestures, "gesture_panel", glm::vec4(0.0f));
  // Off until DisplayAsRoomView turns it on.
  gestures->GetGameObject()->SetActive(false);
  hud.gesturePanel = gestures->GetGameObject();

  eng::RectTransform* top = Stretch("TopBarHolder", t);
  built.texts = top->GetGameObject()->AddComponent<AutoTextUpdate>();
  BuildTopBar(top->GetTransform(), ui, *built.texts, hud);
  BuildSidebar(t, ui, hud);
  BuildBottomBar(t, hud);
  BuildCharacters(t, hud);
  BuildTutorial(t, hud);

  // Made last, so the texts that rise from auto cash are drawn over the rest of the HUD.
  eng::RectTransform* effects = Stretch("Effects", t);
  ui.addEffectParent = effects;
  // The templates are only stored here; their objects are made when a hint, a payout or a locked
  // character calls for one.
  ui.addEffectTemplate = AddEffectText();
  hud.handTutorialWithTextTemplate = HintHand();
  hud.modelUnlockBtnTemplate = ModelUnlockButton();
  return built;
}

eng::Template GameplayScreenTemplate::CoolingDownPopup() {
  // The lambda gets the root of a new instance and builds everything under it, so each popup has
  // its own parts and listeners.
  return eng::Template("CoolingDownPopup", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    eng::StretchToParent(rt);
    // A black sheet at 60 percent over the whole parent dims the HUD behind the panel.
    auto* shade = root.AddComponent<eng::Image>();
    shade->SetSprite(NamedSprite("shade"));
    shade->SetColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // The leading colons are needed: inside this function the plain name means the template
    // function, not the component type.
    auto* popup = root.AddComponent<::CoolingDownPopup>();

    eng::RectTransform* panel = Place("Panel", root.GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                      glm::vec2(0.0f), glm::vec2(800.0f, 900.0f));
    AddImage(panel, "panel", glm::vec4(0.96f, 0.94f, 0.9f, 1.0f), 40.0f);
    AddLabel(Place("Title", panel->GetTransform(), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f),
                   glm::vec2(0.0f, -40.0f), glm::vec2(700.0f, 80.0f)),
             "Cooling down", 52, kDark);
    eng::RectTransform* picture = Place("Image", panel->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                        glm::vec2(0.0f, 130.0f), glm::vec2(260.0f));
    // Only a first picture; Display replaces it with one of the two sprites set at the end of this
    // builder.
    popup->image = AddImage(picture, "check_chores", kDark);
    // The time still to wait glows red behind its count.
    eng::RectTransform* glow = Place("TimerGlow", panel->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                     glm::vec2(0.0f, -70.0f), glm::vec2(640.0f, 110.0f));
    // Made before the timer and centred on the same point, so it lies behind the digits. It is 40
    // wider and 20 higher, which leaves a rim of 20 at the sides and 10 above and below.
    AddImage(glow, "panel", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f), 30.0f)->SetRaycastTarget(false);
    glow->GetGameObject()->AddComponent<GlowEffect>();
    eng::RectTransform* timer = Place("Timer", panel->GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f),
                                      glm::vec2(0.0f, -70.0f), glm::vec2(600.0f, 90.0f));
    popup->timerText = AddLabel(timer, "0", 72, kDark);
    // Gets no action here: the launch code adds the ad request, and Display adds the click sound.
    popup->adBtn = MakeButton("AdButton", panel->GetTransform(), glm::vec2(0.5f, 0.0f),
                              glm::vec2(0.0f, 200.0f), glm::vec2(460.0f, 130.0f), "play_ad", "SKIP", 44);
    popup->closeBtn = MakeButton("CloseButton", panel->GetTransform(), glm::vec2(1.0f, 1.0f),
                                 glm::vec2(-50.0f, -50.0f), glm::vec2(90.0f), "close", "", 30);
    popup->choresSprite = NamedSprite("check_chores");
    popup->furnitureSprite = NamedSprite("gear_saw");
    popup->popupParent = panel->GetGameObject();
  });
}

eng::Template GameplayScreenTemplate::HintHand() {
  return eng::Template("HintHand", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    // The root fills its parent, so the hand can be placed anywhere on the screen.
    eng::StretchToParent(rt);
    auto* hand = root.AddComponent<HandTutorialWithText>();
    // The pivot is the middle of the top edge, so the hand is positioned by that point and turns
    // around it. The angles and offsets in GameplayScreen depend on this.
    eng::RectTransform* graphic = Place("Hand", root.GetTransform(), glm::vec2(0.5f), glm::vec2(0.5f, 1.0f),
                                        glm::vec2(0.0f), glm::vec2(120.0f, 160.0f));
    // The hand overlaps the button it points at, so it must let the tap through.
    AddImage(graphic, "ui/pointing_hand", glm::vec4(1.0f))->SetRaycastTarget(false);
    hand->handRect = graphic;
  });
}

eng::Template GameplayScreenTemplate::AddEffectText() {
  return eng::Template("AddEffect", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    rt->SetSizeDelta(glm::vec2(400.0f, 80.0f));
    // Left empty because the amount is known only when the effect is spawned.
    AddLabel(rt, "", 48, glm::vec4(1.0f, 0.95f, 0.4f, 1.0f));
    auto* effect = root.AddComponent<AddEffect>();
    // Move and fade get the same time, so the text is gone when it stops rising.
    effect->moveTime = 1.0f;
    effect->moveDistance = glm::vec2(0.0f, 200.0f);
    effect->colorTime = 1.0f;
    // The label's own colour with alpha 0, so going towards it fades the text without tinting it.
    effect->color = glm::vec4(1.0f, 0.95f, 0.4f, 0.0f);
  });
}

// The image and the button must sit on the root, because RefreshModelUnlockSystem looks for them
// there.
eng::Template GameplayScreenTemplate::ModelUnlockButton() {
  return eng::Template("ModelUnlockButton", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    // Fits the 150 wide panel. With 20 between them, four take 580 of its 700 height, while five
    // would need 730.
    rt->SetSizeDelta(glm::vec2(130.0f));
    auto* image = root.AddComponent<eng::Image>();
    image->SetSprite(NamedSprite("circle_character"));
    root.AddComponent<eng::Button>();
  });
}
