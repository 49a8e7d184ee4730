/*
 * Runs the house HUD: it wires the buttons, switches layouts, shows hint hands and opens popups or
 * mini-games. Awake and Start plug its calls into the GameManager hooks, and OnDestroy takes them
 * out again. StartRoutine wires the buttons at once, then five frames later sets up the launch
 * buttons and the characters panel from flags saved through DataManager. Those flags carry the
 * first-run progress: the tutorial end, the launch taps and the auto-cash tap set them. Callbacks
 * that can come late, from an ad or a fade, hold a Ref to the screen and test it before use.
 */
#include "ui/hud/gameplay_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "core/data/data_manager.h"
#include "core/game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/effects/effects_util.h"
#include "ui/effects/self_removing_effects.h"
#include "ui/hud/ui_manager.h"
#include "ui/popups/popup_extensions.h"
#include "ui/screens/fade_screen.h"

namespace {

// The two punch values are the time handed to ButtonClickEffect; auto cash gets half, which suits
// a button that is tapped repeatedly.
constexpr float kPunch = 0.2f;
constexpr float kAutoCashPunch = 0.1f;
constexpr float kFadeTime = 0.2f;
// Delay before a spawned coin particle object is destroyed, so repeated auto-cash taps do not pile
// up objects.
constexpr float kCoinParticleLife = 3.0f;
// Auto cash sits at the left edge of the screen: the hand points at it from below and to its right
// (from its left it would hang off the screen).
constexpr glm::vec2 kAutoCashHandOffset{100.0f, -100.0f};
// Each angle belongs with the offset beside it: target 0 takes the auto-cash pair, both launch
// buttons take the launch pair. Change them together.
constexpr float kAutoCashHandAngle = 40.12f;
constexpr glm::vec2 kLaunchHandOffset{0.0f, 100.0f};
constexpr float kLaunchHandAngle = -230.0f;

// An empty or dead reference is skipped, so a scene may leave parts of the HUD out.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void ClickSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

void Punch(eng::GameObject* target, float time) {
  if (target) EffectsUtil::ButtonClickEffect(target, nullptr, time);
}

// Gives null for a missing button, which Punch accepts, so callers can chain the two without a
// check.
eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& button) {
  eng::Button* b = button.Get();
  return b ? b->GetGameObject() : nullptr;
}

// Blacks out, runs `action` at black, clears; at once when the scene has no fade.
void FadeInOut(std::function<void()> action) {
  // The action may run later than this call when a fade exists, so it must not capture raw
  // pointers or locals by reference.
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    fade->FadeInOut(std::move(action), kFadeTime);
  } else if (action) {
    action();
  }
}

// The popups and bubbles whose classes live in other modules answer their operations by name; this
// reaches them whether their object is shown or not.
bool CallByName(eng::GameObject* object, const std::string& name) {
  if (!object) return false;
  // The first component that has the method decides the result; later ones are not asked, even
  // when that call returns false.
  for (const auto& component : object->Components()) {
    if (component->HasMethod(name)) return component->CallMethod(name);
  }
  return false;
}

// A missing popup and a popup without the method give different warnings; neither stops the game.
void DisplayPopup(eng::GameObject* popup, const char* what) {
  if (!popup) {
    eng::Log::Warning("GameplayScreen: no {0} popup in this scene", what);
    return;
  }
  if (!CallByName(popup, "Display")) eng::Log::Warning("GameplayScreen: the {0} popup has no Display", what);
}

// Falls back to a default-built config while the manager or its config is absent. The fallback is
// static, so the returned reference stays valid after the call.
const GameConfigSystem::GameConfig& Config(GameManager* gm) {
  static const GameConfigSystem::GameConfig compiled{};
  return gm && gm->gameConfig ? *gm->gameConfig : compiled;
}

// Unknown counts as yes: without a manager or a hook, the wood shop is not held back for lack of
// levels.
bool IsAnyLevel(GameManager* gm) {
  return !gm || !gm->hooks.isAnyWoodLevelRemaining || gm->hooks.isAnyWoodLevelRemaining();
}

}  // namespace

// ================================================================== lifecycle

void GameplayScreen::Awake() {
  // The order has to be set before Start runs, so that the subscription in StartRoutine comes
  // ahead of the coordinator's start.
  eng::SetStartOrder<GameplayScreen>(kStartOrder);
  BaseScreenManager::Awake();
  InstallHooks();
}

void GameplayScreen::Start() {
  // Repeats the call from Awake in case the manager did not exist then. The hooks are assigned,
  // not added, so a second run only replaces them.
  InstallHooks();
  StartCoroutine("StartRoutine", StartRoutine());
}

void GameplayScreen::InstallHooks() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The hooks live in the manager and can be called after this screen has gone, so they hold a Ref
  // and test it.
  eng::Ref<GameplayScreen> self(this);
  gm->hooks.displayGameplayScreen = [self] {
    // An already active screen is not displayed again.
    if (self && !self->IsActive()) self->Display();
  };
  gm->hooks.displayAsHomeView = [self] {
    if (self) self->DisplayAsHomeView();
  };
  gm->hooks.displayAsRoomView = [self] {
    if (self) self->DisplayAsRoomView();
  };
  gm->hooks.highLightKeyIcon = [self] {
    if (self) self->HighLightKeyIcon();
  };
}

// Undoes InstallHooks and each subscription made in this file. A new subscription to the manager
// needs its counterpart here, or the manager would keep calling a destroyed screen.
void GameplayScreen::OnDestroy() {
  if (GameManager* gm = GameManager::Instance()) {
    gm->hooks.displayGameplayScreen = nullptr;
    gm->hooks.displayAsHomeView = nullptr;
    gm->hooks.displayAsRoomView = nullptr;
    gm->hooks.highLightKeyIcon = nullptr;
    gm->onTutorialFinished -= eng::Delegate<>(this, &GameplayScreen::OnTutorialFinished);
    gm->gameloopPerSec -= eng::Delegate<>(this, &GameplayScreen::LoopPerSec);
    gm->onNotEnoughCashPopupDisplayed -=
        eng::Delegate<ElementViewBaseController&>(this, &GameplayScreen::OnNotEnoughCashPopupDisplayed);
    gm->onClicked -= eng::Delegate<int>(this, &GameplayScreen::OnClickCountUpdated);
  }
  BaseScreenManager::OnDestroy();
}

// Adds without removing, so each button should be wired once; a second wiring would run its
// handler twice per tap.
void GameplayScreen::WireButton(eng::Button* button, void (GameplayScreen::*handler)()) {
  if (button) button->onClick.AddListener(eng::Delegate<>(this, handler));
}

eng::Routine GameplayScreen::StartRoutine() {
  // Step one runs inside Start, which the class order puts ahead of the coordinator's house build.
  if (GameManager* gm = GameManager::Instance()) {
    const eng::Delegate<> finished(this, &GameplayScreen::OnTutorialFinished);
    // Removing before adding leaves exactly one subscription, even if the routine runs again. The
    // other subscriptions below follow the same pattern.
    gm->onTutorialFinished -= finished;
    gm->onTutorialFinished += finished;
  }
  if (BottomButtonLayout* bar = bottomButtonLayout.Get()) {
    // Init and UpdateButtons come before the slot getters, whose buttons are wired next.
    bar->Init();
    bar->UpdateButtons();
    WireButton(bar->timeTravelBtn().button.Get(), &GameplayScreen::OnTimeTravelBtncClicked);
    WireButton(bar->storeBtn().button.Get(), &GameplayScreen::OnStoreBtnClicked);
    WireButton(bar->furnitureBtn().button.Get(), &GameplayScreen::OnFurnitureBtnClicked);
    WireButton(bar->choresBtn().button.Get(), &GameplayScreen::OnChoresClicked);
    WireButton(bar->InteriorExteriorBtn().button.Get(), &GameplayScreen::OnInteriorExteriorBtnClicked);
  }
  WireButton(townBtn.Get(), &GameplayScreen::OnTownBtnClicked);
  WireButton(autoCashBtn.Get(), &GameplayScreen::OnAutoCashClicked);
  // Hidden for now; the saved flag decides after the wait whether the panel comes back.
  SetActive(modelUnlockParent, false);

  // Everything above has run within Start; everything below resumes five frames later, so it looks
  // up the manager and the config afresh.
  co_await eng::WaitFrames(5);

  GameManager* gm = GameManager::Instance();
  if (gm) {
    const eng::Delegate<> perSec(this, &GameplayScreen::LoopPerSec);
    gm->gameloopPerSec -= perSec;
    gm->gameloopPerSec += perSec;
  }
  const auto& cfg = Config(gm);
  // Read after the wait, so a flag that OnTutorialFinished saved during those frames already
  // counts.
  const bool t = DataManager::GetBool(kChoresTutorialKey, false);
  if (LaunchButton* chores = choresButton.Get()) {
    // Chores need the finished tutorial and the config switch. With the tutorial done and the
    // switch off, isDisable is true while isTempOff is false, so the two flags differ.
    chores->isDisable = !(t && cfg.miniGamesConfig.enable);
    chores->isTempOff = !t;
  }
  if (LaunchButton* wood = furnitureButton.Get()) {
    // The wood shop has one more condition than chores: a level must remain.
    wood->isDisable = !(t && IsAnyLevel(gm) && cfg.woodGameGamesConfig.enable);
    wood->isTempOff = !t;
  }
  const bool panelVisible = DataManager::GetBool(kModelUnlockPanelVisibleKey, false);
  if (panelVisible) {
    SetActive(modelUnlockParent, true);
    RefreshModelUnlockSystem();
  }
  // Clicks matter only while something can still change. With both the tutorial flag and the panel
  // flag saved, the subscription is left out.
  if (gm && !(t && panelVisible)) {
    const eng::Delegate<int> clicked(this, &GameplayScreen::OnClickCountUpdated);
    gm->onClicked -= clicked;
    gm->onClicked += clicked;
  }
  // Refreshes both timers now, so the buttons need not wait for the next LoopPerSec to show their
  // state.
  for (LaunchButton* button : {choresButton.Get(), furnitureButton.Get()}) {
    if (!button) continue;
    button->UpdateTimer();
    button->UpdateTimerInstant();
  }
}

// ================================================================== layouts

void GameplayScreen::DisplayAsHomeView() {
  // The whole-house layout: the slot offers the way in, the outside characters show and room
  // gestures are off. OnInteriorExteriorBtnClicked later reads the sprite set here to tell which
  // layout is on, so sprite and layout must change together.
  SetActive(sidebar, true);
  if (BottomButtonLayout* bar = bottomButtonLayout.Get()) {
    auto& slot = bar->InteriorExteriorBtn();
    if (slot.image) slot.image->SetSprite(bar->interiorSprite);
    if (slot.text) slot.text->SetText("INTERIOR");
    SetActive(bar->modelInsideObj, false);
    SetActive(bar->modeloutsideObj, true);
  }
  SetActive(gesturePanel, false);
}

// Mirror of DisplayAsHomeView; the gesture panel is switched on only here, because drags and
// pinches steer the room cameras.
void GameplayScreen::DisplayAsRoomView() {
  SetActive(sidebar, true);
  if (BottomButtonLayout* bar = bottomButtonLayout.Get()) {
    auto& slot = bar->InteriorExteriorBtn();
    if (slot.image) slot.image->SetSprite(bar->exteriorSprite);
    if (slot.text) slot.text->SetText("EXTERIOR");
    SetActive(bar->modelInsideObj, true);
    SetActive(bar->modeloutsideObj, false);
  }
  SetActive(gesturePanel, true);
}

void GameplayScreen::HighLightKeyIcon() {
  eng::GameObject* icon = keyIcon.Get();
  if (!icon) return;
  // Stops a wiggle still running, so two tweens never turn the icon at the same time.
  keyWiggle_.Kill();
  // The tweened number lives on the heap and is shared by the lambdas, since they outlast this
  // call.
  auto value = std::make_shared<float>(0.0f);
  eng::Ref<eng::GameObject> iconRef(icon);
  keyWiggle_ = eng::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 100.0f, 1.0f)
                   .SetTarget(icon)
                   .OnUpdate([value, iconRef] {
                     if (!iconRef) return;
                     const float t = eng::Time::TimeSinceStart();
                     // The tween raises the factor inside the cosine towards 100, so the swing
                     // speeds up. The cosine is turned into degrees and halved, giving up to about
                     // 28.6, then cut to 15. At a cosine of 0.2 the angle is about 5.7; above
                     // roughly 0.52 it stays at 15.
                     const float a =
                         std::clamp(std::cos(t * *value) * 180.0f / glm::pi<float>() * 0.5f, -15.0f, 15.0f);
                     iconRef->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, a));
                   })
                   .OnComplete([iconRef] {
                     // Sets the icon upright again, as the last cosine can leave it at any angle
                     // within the limits.
                     if (iconRef) iconRef->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f));
                   });
}

// ================================================================== tutorial bubbles

eng::GameObject* GameplayScreen::BubbleOf(int step) const {
  switch (step) {
    case 1:
      return tutorial_1.Get();
    case 2:
      return tutorial_2.Get();
    case 3:
      return tutorial_3.Get();
    default:
      return nullptr;
  }
}

// The bubble's class is not known here, so the operation is called by name. A bubble without it is
// passed over silently, as the result is ignored.
void GameplayScreen::DisplayTutorialStep(int step) {
  if (eng::GameObject* bubble = BubbleOf(step)) CallByName(bubble, "Enter");
}

void GameplayScreen::HideTutorialStep(int step) {
  if (eng::GameObject* bubble = BubbleOf(step)) CallByName(bubble, "Exit");
}

void GameplayScreen::DisableTutorialObject() {
  SetActive(tutorial_1, false);
  SetActive(tutorial_2, false);
  SetActive(tutorial_3, false);
}

void GameplayScreen::DestroyTutorialObj() {
  for (int step = 1; step <= 3; ++step) {
    if (eng::GameObject* bubble = BubbleOf(step)) eng::Destroy(bubble);
  }
}

// Makes a new hand under this screen at scale 1. The caller must place it, turn it and store it in
// autocashHand. The result is null when the template gives no object or lacks the component, and
// both callers check for that.
HandTutorialWithText* GameplayScreen::GetHandTutorialWithTextInstance() {
  eng::GameObject* object = eng::Instantiate(handTutorialWithTextTemplate, GetTransform());
  if (!object) return nullptr;
  object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  auto* hand = object->GetComponent<HandTutorialWithText>();
  if (!hand) eng::Log::Error("GameplayScreen: the hint hand template has no HandTutorialWithText");
  return hand;
}

// ================================================================== coordinator notifications

void GameplayScreen::OnTutorialFinished() {
  GameManager* gm = GameManager::Instance();
  if (gm) {
    const eng::Delegate<ElementViewBaseController&> noCash(this,
                                                           &GameplayScreen::OnNotEnoughCashPopupDisplayed);
    // The cash hints start only here, so none can appear while the first-run tutorial is still
    // going.
    gm->onNotEnoughCashPopupDisplayed -= noCash;
    gm->onNotEnoughCashPopupDisplayed += noCash;
  }
  DestroyTutorialObj();
  const auto& cfg = Config(gm);
  LaunchButton* chores = choresButton.Get();
  // Both buttons stay greyed while chores are switched off, the wood shop included.
  if (chores && chores->isTempOff && cfg.miniGamesConfig.enable &&
      !DataManager::GetBool(kChoresTutorialKey, false)) {
    // Saved first, so that the next start finds the buttons released. The condition above makes
    // this step run once, as it requires the flag to be unset.
    DataManager::SetBool(kChoresTutorialKey, true);
    chores->isTempOff = false;
    chores->isDisable = !cfg.miniGamesConfig.enable;
    if (LaunchButton* wood = furnitureButton.Get()) {
      wood->isTempOff = false;
      // Opened by the same event as chores, but still closed if its own switch is off or no level
      // remains.
      wood->isDisable = !(IsAnyLevel(gm) && cfg.woodGameGamesConfig.enable);
    }
  }
}

void GameplayScreen::LoopPerSec() {
  if (LaunchButton* chores = choresButton.Get()) chores->UpdateTimer();
  if (LaunchButton* wood = furnitureButton.Get()) wood->UpdateTimer();
}

void GameplayScreen::OnClickCountUpdated(int click) {
  const auto& cfg = Config(GameManager::Instance()).animatedModelConfig;
  // The count must pass the limit, not just reach it: with a limit of 50, click 50 returns here
  // and click 51 opens the panel.
  if (!cfg.enable || click <= cfg.visiableAfterClicks) return;
  // Once shown, the saved flag turns further clicks into an early return, although the
  // subscription stays until OnDestroy.
  if (DataManager::GetBool(kModelUnlockPanelVisibleKey, false)) return;
  DataManager::SetBool(kModelUnlockPanelVisibleKey, true);
  SetActive(modelUnlockParent, true);
  RefreshModelUnlockSystem();
}

// ================================================================== not-enough-cash hints

void GameplayScreen::OnNotEnoughCashPopupDisplayed(ElementViewBaseController&) {
  if (!DataManager::GetBool(kAutocashTutorialKey, false)) {
    // The first hand points at auto cash and stays until the first auto-cash tap.
    if (autocashHand.IsUsable()) return;
    if (HandTutorialWithText* hand = GetHandTutorialWithTextInstance()) {
      if (eng::GameObject* target = ObjectOf(autoCashBtn)) {
        hand->SetPositionOfHand(eng::RectTransform::Of(target)->GetPosition());
      }
      hand->SetPositionOfHandAnchorPosAddition(kAutoCashHandOffset);
      hand->SetAngleOfHand(kAutoCashHandAngle);
      autocashHand = hand;
    }
    return;
  }
  const auto& cfg = Config(GameManager::Instance()).autoCashConfig;
  // With a limit of 3, the first three popups raise the counter from 0 to 3 and the fourth shows a
  // hint. Popups that come while a hand is still up are counted too.
  if (autocashHand.IsUsable() || static_cast<float>(counter) < cfg.handWillDisplayAfterClick) {
    counter += 1;
    return;
  }
  counter = 0;
  // Auto cash is always a target, so three draws always find one.
  for (int draw = 0; draw < 3; ++draw) {
    // A launch button is worth a hint only when it can be played now; otherwise the next target is
    // drawn.
    const int target = order.Next();
    LaunchButton* button = target == 1 ? choresButton.Get() : target == 2 ? furnitureButton.Get() : nullptr;
    if (target == 0 || (button && button->isReadyToPlay)) {
      ShowHint(target);
      return;
    }
  }
}

// Shows a hand at the drawn target: 0 is auto cash, 1 chores, and any other value the wood shop.
void GameplayScreen::ShowHint(int target) {
  HandTutorialWithText* hand = GetHandTutorialWithTextInstance();
  if (!hand) return;
  eng::GameObject* at = nullptr;
  if (target == 0) {
    at = ObjectOf(autoCashBtn);
  } else if (LaunchButton* button = (target == 1 ? choresButton : furnitureButton).Get()) {
    at = button->GetGameObject();
  }
  if (at) hand->SetPositionOfHand(eng::RectTransform::Of(at)->GetPosition());
  hand->SetPositionOfHandAnchorPosAddition(target == 0 ? kAutoCashHandOffset : kLaunchHandOffset);
  hand->SetAngleOfHand(target == 0 ? kAutoCashHandAngle : kLaunchHandAngle);
  // Remembered so that further popups only count while this hand is up; the timed destroy below
  // ends that state.
  autocashHand = hand;
  eng::Destroy(hand->GetGameObject(), Config(GameManager::Instance()).autoCashConfig.tutorialHandDisplaySec);
}

// ================================================================== buttons

void GameplayScreen::OnTimeTravelBtncClicked() {
  if (BottomButtonLayout* bar = bottomButtonLayout.Get())
    Punch(ObjectOf(bar->timeTravelBtn().button), kPunch);
  ClickSound();
  // The popup is fetched inside the action, so it is made when the screen is black, not when the
  // button is tapped.
  FadeInOut([] {
    if (GameManager* gm = GameManager::Instance())
      DisplayPopup(gm->GetTimeTravelPopupInstance(), "time-travel");
  });
}

void GameplayScreen::OnInteriorExteriorBtnClicked() {
  BottomButtonLayout* bar = bottomButtonLayout.Get();
  if (!bar) return;
  auto& slot = bar->InteriorExteriorBtn();
  Punch(ObjectOf(slot.button), kPunch);
  // The layout is read from the button itself: the exterior sprite means a room is on screen.
  // Without an image this is false, and the tap goes to the room.
  const bool roomView = slot.image && slot.image->GetSprite() == bar->exteriorSprite;
  if (roomView) {
    ClickSound();
    if (UIManager* ui = UIManager::Instance()) ui->GoToFullHomeView();
  } else if (GameManager* gm = GameManager::Instance()) {
    gm->GoBackToRoom();
  }
}

void GameplayScreen::OnStoreBtnClicked() {
  if (BottomButtonLayout* bar = bottomButtonLayout.Get()) Punch(ObjectOf(bar->storeBtn().button), kPunch);
  ClickSound();
  eng::Ref<GameplayScreen> self(this);
  FadeInOut([self] {
    // Tested when the action runs, because the store can have emptied its slot or this screen can
    // have gone during the fade.
    if (self && self->hooks.displayStore) self->hooks.displayStore();
  });
}

void GameplayScreen::OnTownBtnClicked() {
  ClickSound();
  Punch(ObjectOf(townBtn), kPunch);
  if (GameManager* gm = GameManager::Instance())
    DisplayPopup(gm->GetTownUnlockPopupInstance(), "whole-home progress");
}

void GameplayScreen::OnSettingBtnClicked() {
  ClickSound();
  eng::Ref<GameplayScreen> self(this);
  FadeInOut([self] {
    if (self && self->hooks.displaySettings) self->hooks.displaySettings();
  });
}

void GameplayScreen::DisplayDebugMenu() {
  if (hooks.displayDebugMenu) hooks.displayDebugMenu();
}

void GameplayScreen::OnAutoCashClicked() {
  // Only a tap made while the first hand is up completes this tutorial. Later timed hints are left
  // alone, as the flag is then already set.
  if (autocashHand.IsUsable() && !DataManager::GetBool(kAutocashTutorialKey, false)) {
    DataManager::SetBool(kAutocashTutorialKey, true);
    autocashHand->DestroyObj();
  }
  GameManager* gm = GameManager::Instance();
  ClickSound();
  eng::GameObject* cash = autoCash.Get();
  Punch(cash, kAutoCashPunch);
  if (gm && cash && gm->coinParticleSystem) {
    if (eng::GameObject* coins = eng::Instantiate(gm->coinParticleSystem, cash->GetTransform())) {
      eng::Destroy(coins, kCoinParticleLife);
    }
  }
  if (cash) {
    // A coin rises off the button, fades and goes.
    eng::RectTransform* coin =
        eng::UiBuild::Place("RisingCoin", cash->GetTransform(), glm::vec2(0.0f, 40.0f), glm::vec2(80.0f));
    eng::UiBuild::AddImage(coin, "coin", glm::vec4(1.0f, 0.85f, 0.2f, 1.0f))->SetRaycastTarget(false);
    coin->GetGameObject()->AddComponent<MoveAndDestroyParticle>();
  }
  if (gm) gm->PlayHaptic();
  // One tap counts as two clicks.
  ClickSound();
  // The sound, haptic and coin effects above need no game data; the payout below does.
  if (!gm || !gm->gameData) return;
  GameData& data = *gm->gameData;
  const MyCurrency::IdleCurrency perSecond = data.CurrentUnitsGeneratedPerSecond();
  if (UIManager* ui = UIManager::Instance()) {
    // Only x and y of the button are used; depth is set to zero for the floating text.
    const glm::vec3 at = cash ? eng::RectTransform::Of(cash)->GetPosition() : glm::vec3(0.0f);
    ui->SpawnAddEffect("+" + perSecond.ToStringInCurrency(), glm::vec3(at.x, at.y, 0.0f));
  }
  // Pays one second of income per tap: at 25 per second, a balance of 100 becomes 125.
  data.SetCurrentUnits(data.CurrentUnits() + perSecond);
}

void GameplayScreen::OnChoresClicked() { OnLaunchClicked(false); }

void GameplayScreen::OnFurnitureBtnClicked() { OnLaunchClicked(true); }

// Shared path for both launch buttons: refuse a disabled one, save its tutorial flag, then either
// show the cool-down popup or start the game. A missing button reference counts as neither
// disabled nor cooling down, so the game starts.
void GameplayScreen::OnLaunchClicked(bool furniture) {
  LaunchButton* button = (furniture ? furnitureButton : choresButton).Get();
  if (button && button->isDisable) {
    eng::Log::Info(furniture ? "OnFurnitureBtnClicked disable" : "OnChoresClicked disable");
    return;
  }
  if (BottomButtonLayout* bar = bottomButtonLayout.Get()) {
    Punch(ObjectOf(furniture ? bar->furnitureBtn().button : bar->choresBtn().button), kPunch);
  }
  ClickSound();
  // The message and the pointing hand have done their job once either game is tapped.
  if (eng::GameObject* message = homeBtnTutorialMessage.Get(); message && message->ActiveSelf()) {
    if (hooks.hideTutorialHand) hooks.hideTutorialHand();
    message->SetActive(false);
  }
  GameManager* gm = GameManager::Instance();
  const auto& cfg = Config(gm);
  if (furniture) {
    DataManager::SetBool(kFurnitureTutorialKey, true);
    if (button) button->isTempOff = false;
  } else {
    if (LaunchButton* wood = furnitureButton.Get()) {
      // A chores tap also re-evaluates the wood shop, whose isTempOff flag stays as it was.
      wood->isDisable = !(IsAnyLevel(gm) && cfg.woodGameGamesConfig.enable);
    }
    DataManager::SetBool(kChoresTutorialKey, true);
    if (button) {
      button->isTempOff = false;
      button->isDisable = false;
    }
  }

  if (button && !button->isReadyToPlay &&
      static_cast<long long>(button->GetRemainingTime().TotalSeconds()) >= 1) {
    // Reached only with a whole second or more left. A remaining 0.6 truncates to 0, so the tap
    // starts the game instead of showing a popup that reads 0.
    if (gm) gm->PlayHaptic();
    button->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    eng::GameObject* object = gm ? gm->GetCoolingDownPopupInstance() : nullptr;
    CoolingDownPopup* popup = object ? object->GetComponent<CoolingDownPopup>() : nullptr;
    if (!popup) {
      eng::Log::Error("GameplayScreen: no cool-down popup to show");
      return;
    }
    eng::Ref<GameplayScreen> self(this);
    eng::Ref<CoolingDownPopup> popupRef(popup);
    if (eng::Button* ad = popup->adBtn.Get()) {
      // Added before Display, which adds the click sound to the same button. The Refs are needed
      // because the ad's answer arrives after this function has returned.
      ad->onClick.AddListener([self, popupRef, furniture] {
        GameManager* manager = GameManager::Instance();
        if (!manager) return;
        manager->DisplayAd([self, popupRef, furniture](bool granted) {
          if (!granted) {
            PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
            return;
          }
          AnalyticsManagerExtension::TriggerEventForRewardVideo(furniture ? "cooling_down_woodgame"
                                                                          : "cooling_down_chores");
          // The popup may have been closed during the ad. That skips only its removal; the earned
          // launch still follows.
          if (popupRef) popupRef->DestoryPopup();
          if (self) self->LaunchGame(furniture);
        });
      });
    }
    popup->Display(furniture, static_cast<int>(button->GetRemainingTime().TotalSeconds()));
    return;
  }
  LaunchGame(furniture);
}

void GameplayScreen::LaunchGame(bool furniture) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (furniture) {
    gm->LoadWoodGame();
  } else {
    gm->SwitchToChoresGame();
  }
}

// ================================================================== characters panel

void GameplayScreen::RefreshModelUnlockSystem() {
  // Rebuilds the panel from scratch: clears both groups, then makes one button per character still
  // locked. While the saved flag is off, it only hides the panel.
  if (!DataManager::GetBool(kModelUnlockPanelVisibleKey, false)) {
    SetActive(modelUnlockParent, false);
    return;
  }
  for (eng::Transform* group : {modelParentForInterior.Get(), modelParentForExterior.Get()}) {
    if (!group) continue;
    for (int i = 0; i < group->ChildCount(); ++i) eng::Destroy(group->GetChild(i)->GetGameObject());
  }
  // Placed after the clearing, so without a list both groups end up empty instead of keeping stale
  // buttons.
  if (!hooks.animatedModels) return;
  eng::Ref<GameplayScreen> self(this);
  for (const AnimatedModelEntry& model : hooks.animatedModels()) {
    if (model.IsUnlocked) continue;
    eng::Transform* group = (model.isInside ? modelParentForInterior : modelParentForExterior).Get();
    eng::GameObject* object = eng::Instantiate(modelUnlockBtnTemplate, group);
    if (!object) continue;
    if (auto* image = object->GetComponent<eng::Image>()) image->SetSprite(model.sprite);
    if (auto* button = object->GetComponent<eng::Button>()) {
      button->onClick.RemoveAllListeners();
      // The entry is captured by copy, because the list returned by the hook is gone when this
      // loop ends.
      button->onClick.AddListener([self, model] {
        if (self) self->OnModelUnlockedClicked(model);
      });
    }
  }
}

void GameplayScreen::OnModelUnlockedClicked(AnimatedModelEntry model) {
  ClickSound();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  eng::Ref<GameplayScreen> self(this);
  gm->DisplayAd([self, model](bool granted) {
    if (!granted) {
      PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
      return;
    }
    // Runs only for a granted ad. The character is marked unlocked before the refresh, so that the
    // rebuilt list can leave out its button.
    DataManager::SetBool(kModelUnlockPanelVisibleKey, true);
    if (model.setUnlocked) model.setUnlocked();
    if (self) self->RefreshModelUnlockSystem();
    AnalyticsManagerExtension::TriggerEventForRewardVideo("human_model");
    std::string kind = model.kindName;
    // The character is taken as unsigned, because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    AnalyticsManager::LogCustomEvent("animated_model_unlocked", "model", kind);
    // Spawning comes before the scale hook, which gets 1 inside the house and 2 outside. The
    // camera turn comes last and is skipped when nothing was spawned.
    eng::Transform* agent = model.spawn ? model.spawn() : nullptr;
    if (GameManager* now = GameManager::Instance(); now && now->hooks.changeCharacterScale)
      now->hooks.changeCharacterScale(now->IsInsideView() ? 1.0f : 2.0f);
    if (agent && model.focus) model.focus(agent);
  });
}
