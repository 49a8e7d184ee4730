/*
 * Carries a tap on a room through to its camera being shown. SelectRoom passes an open room to
 * SwitchToThisRoom; for a locked one it compares the keys held with the price and may open a
 * question popup. The popup's pay button goes through UnlockUsingKeys and then back into
 * SelectRoom, which now finds the room open. No state is held here between calls: the keys come
 * from GameData, the lock from the room, and the house is reached through RoomsHost.
 */
#include "house/rooms/room_selection.h"

#include <cctype>
#include <string>

#include "core/data/game_data.h"
#include "house/data/room_element.h"
#include "house/rooms/rooms_host.h"
#include "platform/log/log.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/my_popup_with_predefine_buttons1.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/fade_screen.h"

namespace {

// Without a fade screen the callback runs at once, so the camera change in ComeHere still takes
// place.
void Fade(bool toBlack, std::function<void()> then) {
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    if (toBlack) {
      fade->FadeIn(std::move(then), RoomSelection::kFadeTime);
    } else {
      fade->FadeOut(std::move(then), RoomSelection::kFadeTime);
    }
  } else if (then) {
    then();
  }
}

}  // namespace

std::string RoomSelection::UnlockQuestion(const RoomElement& room) {
  std::string title;
  // "LIVING_ROOM" becomes "living room". The cast to unsigned char is needed because tolower is
  // undefined for negative char values.
  for (char c : room.title)
    title += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "Do you want to unlock " + title + " ?";
}

void RoomSelection::SelectRoom(RoomElement& room) {
  IRoomsHost& host = RoomsHost::Get();
  host.PlayButtonClickedSound();
  // This comes before the inside-view check, so a tap at step 0 ends the step's visuals even when
  // the tap leads no further.
  if (host.CurrentTutorialStep() == 0) host.FinishCurrentStepTutorial();
  if (host.IsInsideView()) return;

  if (!room.CheckForRoomUnlock()) {
    GameData gameData;
    // Holding exactly the price is enough: with a price of 5, 5 keys bring the question and 4 the
    // notice.
    if (gameData.CurrentKeys() < static_cast<float>(room.KeysRequiredToUnlock)) {
      eng::Log::Info(kNotEnoughKeys);
      host.DisplayNotification(kNotEnoughKeys);
      return;
    }
    AskToUnlock(room);
    return;
  }

  SwitchToThisRoom(room);
  if (!host.IsTutorialFinished() && host.CurrentTutorialStep() == 0) host.SetCurrentTutorialStep(1);
}

void RoomSelection::SwitchToThisRoom(RoomElement& room) {
  IRoomsHost& host = RoomsHost::Get();
  host.OnRoomSelect(room);
  // The callback runs when the fade calls it, after this method may have returned, so the room
  // must stay alive until then.
  RoomElement* target = &room;
  Fade(true, [target] { ComeHere(*target); });
  host.ShowElementList();
}

void RoomSelection::ComeHere(RoomElement& room) {
  RoomsHost::Get().HideOuterCamera();
  if (eng::GameObject* rig = room.InnerCamera.Get()) rig->SetActive(true);
  Fade(false, nullptr);
}

bool RoomSelection::UnlockUsingKeys(RoomElement& room) {
  if (room.CheckForRoomUnlock()) return false;
  GameData gameData;
  const float keys = gameData.CurrentKeys();
  const float price = static_cast<float>(room.KeysRequiredToUnlock);
  if (keys < price) return false;
  gameData.SetCurrentKeys(keys - price);
  room.SetUnlock();
  const std::string name = ToName(room.roomID);
  AnalyticsManager::LogCustomEvent("room_unlocked_by_key", "room", name);
  AnalyticsManager::LogCustomEvent("room_unlocked", "room", name);
  return true;
}

void RoomSelection::AskToUnlock(RoomElement& room) {
  using MyPopupUtility::MyPopUP;
  using MyPopupUtility::PopupManager;
  auto* popup =
      PopupManager::GetInstanceAs<MyPopUPWithPredefineButtons1>(kUnlockPopupKind, kUnlockPopupInstance);
  if (!popup) return;
  popup->autoDestroy = true;
  if (eng::Image* picture = popup->image.Get()) picture->SetSprite(room.roomImage);
  RoomElement* target = &room;
  // Both buttons share this; the check keeps a second tap from hiding a popup that is already
  // closing.
  auto hide = [](MyPopUP* p) {
    if (p && !p->IsHiding()) p->Hide();
  };
  popup->Display(UnlockQuestion(room), {{std::to_string(room.KeysRequiredToUnlock),
                                         [target, hide](MyPopUP* p) {
                                           // A successful payment runs the whole of SelectRoom
                                           // again, click sound included. If nothing was paid, the
                                           // popup just closes.
                                           if (UnlockUsingKeys(*target)) SelectRoom(*target);
                                           hide(p);
                                         }},
                                        {"No", hide}});
}
