/*
 * Drives the first-run tutorial as a small state machine whose step is kept in the preference
 * store. Initialize normalises the saved step and starts a repeating poll, InitializeTutorial,
 * which sets up whatever the current step needs. Purchases arrive through OnElementMade, which
 * counts them and writes the next step; the following poll acts on it. clickCount and
 * previousCount tell the poll whether anything has changed, and controller remembers the row
 * already set up. LateUpdate keeps the hand on its target between polls.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "core/data/data_manager.h"
#include "core/game/game_manager.h"
#include "house/data/house_ids.h"
#include "house/data/room_element.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform.h"

namespace {

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

// False for a row without data or room, so such rows never have their input changed by the
// tutorial.
bool IsBedroomRow(const ElementViewBaseController& row) {
  const RoomElement* room = row.data ? row.data->roomElement.Get() : nullptr;
  return room && room->homeID == HomeID::Home_1 && room->roomID == RoomID::BedRoom;
}

}  // namespace

// ================================================================== saved state

bool TutorialManager::IsTutorialFinished() { return DataManager::GetInt(kIsTutorialFinishedKey, 0) == 1; }
void TutorialManager::SetIsTutorialFinished(bool finished) {
  DataManager::SetInt(kIsTutorialFinishedKey, finished ? 1 : 0);
}
TutorialManager::TutorialSteps TutorialManager::CurrentTutorialStep() {
  // An unset step reads as 0, SELECT_ROOM_0. The stored number is cast unchecked; one outside the
  // enum falls to the default branch of the poll and ends the tutorial.
  return static_cast<TutorialSteps>(DataManager::GetInt(kCurrentTutorialStepKey, 0));
}
void TutorialManager::SetCurrentTutorialStep(TutorialSteps step) {
  DataManager::SetInt(kCurrentTutorialStepKey, static_cast<int>(step));
}
int TutorialManager::TimeTravelHandCounter() { return DataManager::GetInt(kTimeTravelHandCounterKey, 0); }
void TutorialManager::SetTimeTravelHandCounter(int value) {
  DataManager::SetInt(kTimeTravelHandCounterKey, value);
}
bool TutorialManager::IsTimeTravelTutorialShown() {
  return DataManager::GetInt(kIsTimeTravelTutorialShownKey, 0) == 1;
}
void TutorialManager::SetIsTimeTravelTutorialShown(bool shown) {
  DataManager::SetInt(kIsTimeTravelTutorialShownKey, shown ? 1 : 0);
}
bool TutorialManager::IsAutoCoinTutorialShown() {
  return DataManager::GetInt(kIsAutoCoinTutorialShownKey, 0) == 1;
}
void TutorialManager::SetIsAutoCoinTutorialShown(bool shown) {
  DataManager::SetInt(kIsAutoCoinTutorialShownKey, shown ? 1 : 0);
}

// ================================================================== life

TutorialManager::TutorialManager() {
  // InvokeRepeating and CancelInvoke find the poll by this string, so the name must be the same in
  // all three places.
  RegisterMethod("InitializeTutorial", [this] { InitializeTutorial(); });
}

void TutorialManager::Awake() {
  if (GameManager::Instance()) InstallHooks();
}

void TutorialManager::Start() {
  // Second try, for a coordinator that was not there yet at Awake.
  if (!hooksInstalled_ && GameManager::Instance()) InstallHooks();
}

void TutorialManager::OnDestroy() {
  Unsubscribe();
  // Only hooks this object installed are cleared, so the coordinator is not left calling into a
  // tutorial that is gone.
  if (GameManager* gm = GameManager::Instance(); gm && hooksInstalled_) {
    gm->hooks.isTutorialFinished = nullptr;
    gm->hooks.initializeTutorial = nullptr;
    gm->hooks.currentTutorialStep = nullptr;
  }
  Singleton<TutorialManager>::OnDestroy();
}

void TutorialManager::InstallHooks() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  hooksInstalled_ = true;
  eng::Ref<TutorialManager> self(this);
  gm->hooks.isTutorialFinished = [] { return IsTutorialFinished(); };
  gm->hooks.currentTutorialStep = [] { return static_cast<int>(CurrentTutorialStep()); };
  gm->hooks.initializeTutorial = [self] {
    if (TutorialManager* tutorial = self.Get()) tutorial->Initialize();
  };
}

void TutorialManager::Subscribe() {
  if (GameManager* gm = GameManager::Instance()) {
    const eng::Delegate<ElementViewBaseController&> handler(this, &TutorialManager::OnElementMade);
    // Removing first keeps a single subscription when this runs twice. With two, each floor
    // purchase would count double, and the step would end after the second purchase (count 4)
    // instead of the third.
    gm->onElementMade -= handler;
    gm->onElementMade += handler;
  }
}

void TutorialManager::Unsubscribe() {
  if (GameManager* gm = GameManager::Instance()) {
    gm->onElementMade -= eng::Delegate<ElementViewBaseController&>(this, &TutorialManager::OnElementMade);
  }
}

// ================================================================== start

void TutorialManager::Initialize() {
  if (IsTutorialFinished()) {
    if (GameManager* gm = GameManager::Instance()) gm->OnTutorialFinished();
    return;
  }
  // Leaving during the wall step starts again at the room; leaving during the floor step (or with a
  // value this build does not know) ends the tutorial at the first poll.
  const auto saved = static_cast<unsigned>(static_cast<int>(CurrentTutorialStep()));
  // The unsigned conversion sends negative values to the end as well: 0 and 1 restart at the room,
  // while 2, 3 and -1 (a huge unsigned number) become END_6.
  SetCurrentTutorialStep(saved <= 1u ? TutorialSteps::SELECT_ROOM_0 : TutorialSteps::END_6);
  InitializeAftertDelay(0.0f);
}

void TutorialManager::InitializeAftertDelay(float) {
  SetShown(g_Hand, false);
  InitializeTutorial();
  // Cancelled before it is started, so a repeated call does not leave two polls running.
  CancelInvoke("InitializeTutorial");
  InvokeRepeating("InitializeTutorial", 0.0f, kPollPeriod);
  Subscribe();
}

// ================================================================== the poll

void TutorialManager::InitializeTutorial() {
  if (IsTutorialFinished()) return;
  const TutorialSteps step = CurrentTutorialStep();
  switch (step) {
    case TutorialSteps::SELECT_ROOM_0: {
      if (eng::Transform* target = tr_Tutorial1.Get()) {
        PointHandAt(target, glm::vec3(0.0f, 0.5f, 0.0f));
      } else {
        SetShown(g_Hand, true);
      }
      SetShown(sideBar, false);
      SetShown(bottomBar, false);
      // Unequal counts make the first wall poll get past the check in TeachRow.
      clickCount = 0;
      previousCount = -1;
      // previousStep starts as END_6, so the first poll shows bubble 1 and later polls of the same
      // step do not show it again.
      if (step != previousStep && hud.displayTutorialStep) hud.displayTutorialStep(1);
      break;
    }
    case TutorialSteps::TAP_ON_WALL:
      TeachRow(ElementID::BedRoom_Wall, 2, kWallQuantity);
      break;
    case TutorialSteps::TAP_ON_FLOOR:
      TeachRow(ElementID::BedRoom_Flooring, 3, kFloorQuantity);
      break;
    default:
      EndTutorial();
      return;
  }
  // Read again rather than taken from step, because TeachRow may have moved the tutorial on.
  previousStep = CurrentTutorialStep();
}

// Sets up one taught row: hand, bubble, input and quantity. A missing row ends the tutorial
// instead of leaving the player stuck.
void TutorialManager::TeachRow(ElementID id, int bubble, int quantity) {
  GameManager* gm = GameManager::Instance();
  ElementViewBaseController* row = gm ? gm->GetController(id) : nullptr;
  if (!row) {
    eng::Log::Error("TutorialManager: the house has no row for {0}; the tutorial ends", ToName(id));
    MoveToEnd();
    return;
  }
  // The taught row is already complete (a lost step write, or a floor with too few units): no purchase
  // could move the tutorial on, so it moves on by itself.
  if (row->IsCompleted()) {
    if (id == ElementID::BedRoom_Wall) {
      MoveToFloorStep();
    } else {
      MoveToEnd();
    }
    return;
  }
  // Nothing was bought since the last setup. After MoveToFloorStep the counts are 0 and -1, so one
  // poll goes through and makes both 0; the next returns here until a purchase raises clickCount
  // to 1.
  if (clickCount == previousCount) return;
  previousCount = clickCount;
  SetShown(gm->g_ScrollViewElements, true);
  for (auto& object : FirstTutorialOffObjects) SetShown(object, false);
  // Runs once for each taught row, so the bubble does not come back after OnElementMade has hidden
  // it.
  if (controller != row) {
    EnableBedroomInput(id, true);
    controller = row;
    if (hud.displayTutorialStep) hud.displayTutorialStep(bubble);
  }
  ElementScrollViewItem* item = row->scrollView.Get();
  eng::Transform* anchor = item ? item->tutorialTransfrom() : nullptr;
  if (anchor) {
    PointHandAt(anchor, glm::vec3(30.0f, 0.0f, 0.0f));
  } else {
    SetShown(g_Hand, true);
  }
  // Forces the quantity again if it was changed since the last setup, and refreshes the HUD only
  // when it differs.
  if (gm->gameData && gm->gameData->CurrentMultiplier() != quantity) {
    gm->gameData->SetCurrentMultiplier(quantity);
    if (hud.updateMultiplierText) hud.updateMultiplierText();
  }
}

void TutorialManager::PointHandAt(eng::Transform* target, const glm::vec3& offset) {
  eng::GameObject* hand = g_Hand.Get();
  if (!hand) return;
  handTarget_ = target;
  handOffset_ = offset;
  hand->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 180.0f));
  PlaceHand(*hand);
}

void TutorialManager::PlaceHand(eng::GameObject& hand) const {
  glm::vec3 at;
  // The position is written only when there is one; otherwise the hand is hidden where it stands.
  const bool seen = HandTargetPosition(at);
  if (seen) hand.GetTransform()->SetPosition(at);
  hand.SetActive(seen);
}

bool TutorialManager::HandTargetPosition(glm::vec3& screenPosition) const {
  const eng::Transform* target = handTarget_.Get();
  if (!target) return false;
  // A UI rectangle is already in screen space.
  if (auto* rect = target->GetGameObject()->GetComponent<eng::RectTransform>()) {
    screenPosition = rect->GetPosition() + handOffset_;
    return true;
  }
  const eng::Camera* camera = worldCamera ? worldCamera.Get() : eng::Camera::Main();
  if (!camera) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(target->GetPosition() + handOffset_);
  // z is the depth in front of the camera. A point nearer than the near plane, or behind the
  // camera, would project to a misleading screen position.
  if (screen.z <= camera->nearClipPlane) return false;
  screenPosition = glm::vec3(screen.x, screen.y, 0.0f);
  return true;
}

void TutorialManager::LateUpdate() {
  eng::GameObject* hand = g_Hand.Get();
  // A hidden hand stays hidden until the next poll points it again.
  if (hand && hand->ActiveSelf() && handTarget_) PlaceHand(*hand);
}

void TutorialManager::EndTutorial() {
  Unsubscribe();
  for (auto& object : FirstTutorialOffObjects) SetShown(object, true);
  // The step is past SELECT_ROOM_0 by now, so this call only hides the hand and drops its target;
  // the HUD object is disabled at the end of this method.
  FinishCurrentStepTutorial();
  // Stored before the coordinator is told, so that its isTutorialFinished hook already answers
  // true.
  SetIsTutorialFinished(true);
  CancelInvoke("InitializeTutorial");
  SetShown(bottomBar, true);
  controller = nullptr;
  if (GameManager* gm = GameManager::Instance()) gm->OnTutorialFinished();
  if (hud.disableTutorialObject) hud.disableTutorialObject();
}

void TutorialManager::FinishCurrentStepTutorial() {
  if (CurrentTutorialStep() == TutorialSteps::SELECT_ROOM_0 && hud.disableTutorialObject)
    hud.disableTutorialObject();
  SetShown(g_Hand, false);
  // Without a target LateUpdate leaves the hand alone, even if something else shows it.
  handTarget_.Reset();
}

// ================================================================== purchases

void TutorialManager::OnElementMade(ElementViewBaseController& element) {
  if (element.elementID == ElementID::BedRoom_Wall) {
    if (hud.hideTutorialStep) hud.hideTutorialStep(2);
    ++clickCount;
    // The wall step ends when the row is complete, however many purchases that takes; the floor
    // step ends by count.
    if (element.IsCompleted()) MoveToFloorStep();
  } else if (element.elementID == ElementID::BedRoom_Flooring) {
    ++clickCount;
    if (hud.hideTutorialStep) hud.hideTutorialStep(3);
    if (clickCount >= kFloorPurchases) MoveToEnd();
  }
}

void TutorialManager::MoveToFloorStep() {
  SetCurrentTutorialStep(TutorialSteps::TAP_ON_FLOOR);
  // With false the element ID is ignored and every bedroom row accepts taps until the next poll.
  EnableBedroomInput(ElementID::BedRoom_Wall, false);
  clickCount = 0;
  previousCount = -1;
  // The next poll narrows the input to the floor.
  controller = nullptr;
}

void TutorialManager::MoveToEnd() {
  // Only records the end and gives input back; the next poll sees END_6 and runs EndTutorial.
  SetCurrentTutorialStep(TutorialSteps::END_6);
  EnableBedroomInput(ElementID::BedRoom_Wall, false);
  Unsubscribe();
}

void TutorialManager::EnableBedroomInput(ElementID only, bool onlyThatOne) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  for (const auto& row : gm->controllers) {
    if (!row || !IsBedroomRow(*row)) continue;
    // With onlyThatOne set, the row whose ID matches is enabled and the other bedroom rows are
    // disabled. Rows of other rooms are skipped above and keep their state.
    row->SetEnableInput(!onlyThatOne || row->elementID == only);
  }
}
