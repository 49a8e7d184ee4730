#pragma once
// The sound, music and haptics toggles, saved as flags the moment they change. All on when absent.
class GameSettings {
 public:
  bool IsSoundOn() const;
  void SetIsSoundOn(bool on);
  bool IsMusicOn() const;
  void SetIsMusicOn(bool on);
  bool IsHapticOn() const;
  void SetIsHapticOn(bool on);
};
