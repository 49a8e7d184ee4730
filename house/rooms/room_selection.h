#pragma once
// The tap on a room of the 3D house: a locked room asks whether to spend its keys, an open room is
// selected through the coordinator and shown behind a short fade. The coordinator routes its room taps
// here:
//   gm->hooks.selectRoom = [](RoomElement& room) { RoomSelection::SelectRoom(room); };
#include <string>

class RoomElement;

class RoomSelection {
 public:
  static constexpr const char* kUnlockPopupKind = "room_unlock_using_key";
  static constexpr const char* kUnlockPopupInstance = "room_unlock_using_key-key";
  static constexpr const char* kNotEnoughKeys = "Not Enough Keys";
  static constexpr float kFadeTime = 0.2f;

  // Click; at tutorial step 0 the step's visuals end; nothing more while a room is on screen. A locked
  // room shows "Not Enough Keys" or the unlock question; an open one is selected, the screen blacks out
  // and comes back on the room's camera, and the tutorial moves from step 0 to 1.
  static void SelectRoom(RoomElement& room);
  // The open-room steps of SelectRoom without any check.
  static void SwitchToThisRoom(RoomElement& room);
  // At black: the whole-house camera off, the room's camera rig on, the screen fades back in.
  static void ComeHere(RoomElement& room);
  // The keys button of the question: pays the keys, saves the room as unlocked and sends
  // "room_unlocked_by_key" then "room_unlocked". It pays only while the room is still locked and the keys
  // still reach, so a second tap on the button (it stays live while the popup closes) costs nothing.
  // True when it paid.
  static bool UnlockUsingKeys(RoomElement& room);
  // "Do you want to unlock " + the title in lower case with blanks for underscores + " ?".
  static std::string UnlockQuestion(const RoomElement& room);

 private:
  static void AskToUnlock(RoomElement& room);
};
