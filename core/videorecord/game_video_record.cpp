/*
 * Prepares the house scene for filming by writing directly to the live home list and the saved
 * game values. The data buttons work at once, while AnimationLoop spreads its presses over time as
 * a coroutine. Camera work takes two steps: CameraSetup stores a rig, then Camera360Animation
 * hands it to LateUpdate, which turns it every frame.
 */
#include "core/videorecord/game_video_record.h"

#include "core/currency/idle_currency.h"
#include "core/data/game_data.h"
#include "core/devtools/inspector_registry.h"
#include "core/game/game_values.h"
#include "house/cameras/inner_view_direction.h"
#include "house/cameras/scroll_camera.h"
#include "house/data/element.h"
#include "house/data/home_element.h"
#include "house/data/room_element.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "ui/tutorial/tutorial_manager.h"

namespace {

// The rig's own controller first, else one below it (the search starts at the rig itself).
template <class T>
T* OnRig(eng::Transform* rig) {
  return rig ? rig->GetGameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void GameVideoRecord::FinishTutorial() {
  TutorialManager::SetCurrentTutorialStep(TutorialManager::TutorialSteps::END_6);
  // The saved game's values live in the preference store, so any GameData writes them.
  GameData data;
  data.SetCurrentKeys(kKeys);
  data.SetCurrentUnits(MyCurrency::IdleCurrency(kCashMantissa, kCashExponent));
}

// Only the unit counts change: rooms stay unlocked, and rows are not asked to redraw as they are
// in ResetData.
void GameVideoRecord::DoClear() {
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      for (Element& element : room.Elements) element.SetCurrentElementsMade(0);
    }
  }
}

void GameVideoRecord::DoFull() {
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      // Unlocking is written for each room even when it has no elements to fill.
      room.SetIsRoomUnlocked(1);
      for (Element& element : room.Elements) element.SetCurrentElementsMade(element.MaxLimit);
    }
  }
}

// A turning camera keeps turning, since LateUpdate drives it and not a coroutine.
void GameVideoRecord::StopAnimation() { StopAllCoroutines(); }

void GameVideoRecord::ResetData() {
  if (GameValues::finalHomeElements.empty()) return;
  for (RoomElement& room : GameValues::finalHomeElements.front().Rooms) {
    for (Element& element : room.Elements) {
      element.SetCurrentElementsMade(0);
      // An element without a row still has its count reset; only the redraw is skipped.
      if (ElementViewBaseController* row = element.controller.Get()) row->UpdateUI();
    }
  }
}

eng::Routine GameVideoRecord::AnimationLoop(RoomElement* roomElement, float delay, float delayElement) {
  // Written before the room check, so it takes effect even when no room is given, and it is not
  // put back when the routine ends.
  GameData().SetCurrentMultiplier(kFilmingMultiplier);
  co_await eng::WaitFrames(1);
  if (!roomElement) {
    eng::Log::Warning("GameVideoRecord: AnimationLoop was given no room");
    co_return;
  }
  for (size_t i = 0; i < roomElement->Elements.size(); ++i) {
    Element* element = &roomElement->Elements[i];
    // The count is read again after each press, so the number of presses depends on what
    // AddElement adds. An element already at its limit gets none.
    while (element->CurrentElementsMade() < element->MaxLimit) {
      ElementViewBaseController* row = element->controller.Get();
      // Without a row there is no add button to press: waiting on it would never end.
      if (!row) {
        eng::Log::Warning("GameVideoRecord: {0} has no row; it is left as it is", element->title);
        break;
      }
      element->KeysAwarded = 0;
      row->AddElement();
      co_await eng::WaitForSeconds(delay);
    }
    // This pause also follows elements that were already complete or had no row: three finished
    // elements with delayElement 1.0 still take about three seconds.
    co_await eng::WaitForSeconds(delayElement);
  }
  // Marks the normal end of the run, not a failure, although it goes through the error log.
  eng::Log::Error("Finish");
}

void GameVideoRecord::CameraSetup(RoomElement& room) {
  // Done before the setCamera test, so the interface is hidden even when the camera is left alone.
  if (eng::GameObject* ui = UI.Get()) ui->SetActive(false);
  if (!setCamera) return;
  eng::GameObject* rig = room.InnerCamera.Get();
  if (!rig) {
    eng::Log::Warning("GameVideoRecord: room {0} has no camera rig", room.title);
    return;
  }
  // Only stored here. A rig that is already turning goes on turning until Camera360Animation
  // replaces it.
  cameraRig = rig->GetTransform();
  if (InnerViewDirection* orbit = OnRig<InnerViewDirection>(rig->GetTransform()))
    orbit->zoomValue = kFilmingZoom;
}

void GameVideoRecord::Camera360Animation() {
  eng::Transform* rig = cameraRig.Get();
  if (!rig) {
    eng::Log::Warning("GameVideoRecord: no camera rig to turn; run CameraSetup first");
    return;
  }
  // Either controller may be absent, and the rig turns all the same. Nothing in this class
  // switches them on again.
  if (ScrollCamera* scroll = OnRig<ScrollCamera>(rig)) scroll->SetEnabled(false);
  if (InnerViewDirection* orbit = OnRig<InnerViewDirection>(rig)) orbit->SetEnabled(false);
  rotatingRig = cameraRig;
}

void GameVideoRecord::LateUpdate() {
  // Scaling by the frame time keeps the speed independent of the frame rate: an axis of (0, 30, 0)
  // and a frame of 0.02 s give 0.6 degrees about y.
  if (eng::Transform* rig = rotatingRig.Get())
    rig->Rotate(axis * eng::Time::DeltaTime(), eng::Transform::Space::Self);
}

void GameVideoRecord::RegisterInspector() {
  // Makes a repeated call harmless, so fields and buttons are not added twice.
  if (InspectorRegistry::Find(typeid(GameVideoRecord))) return;
  InspectorRegistry::DeclareClass<GameVideoRecord, eng::Component>("GameVideoRecord");
  // Names and types are plain text, so renaming a member or changing its type means editing this
  // table too.
  const std::pair<const char*, const char*> fields[] = {
      {"changeTheme", "bool"},           {"themeIndex", "int"}, {"cameraRig", "eng::Transform"},
      {"rotatingRig", "eng::Transform"}, {"setCamera", "bool"}, {"axis", "glm::vec3"},
      {"UI", "eng::GameObject"}};
  for (const auto& [name, type] : fields) InspectorRegistry::AddField<GameVideoRecord>({name, type, {}});
  using Method = void (GameVideoRecord::*)();
  // Buttons take methods without parameters, which is why CameraSetup and AnimationLoop are not in
  // the table.
  const std::pair<const char*, Method> buttons[] = {
      {"FinishTutorial", &GameVideoRecord::FinishTutorial},
      {"DoClear", &GameVideoRecord::DoClear},
      {"DoFull", &GameVideoRecord::DoFull},
      {"StopAnimation", &GameVideoRecord::StopAnimation},
      {"ResetData", &GameVideoRecord::ResetData},
      {"Camera360Animation", &GameVideoRecord::Camera360Animation}};
  for (const auto& [name, method] : buttons)
    InspectorRegistry::AddMethodButton<GameVideoRecord>(name, ButtonInspector(ButtonWorkMode::RuntimeOnly),
                                                        method);
}
