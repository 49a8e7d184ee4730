#pragma once
// Spare named accessors over the store: a coin count and three toggles under their own keys.
class DataManagerExtension {
 public:
  static int COIN();  // "user_coin", absent 0
  static void SetCOIN(int value);
  static bool SOUND();  // "sound", absent true
  static void SetSOUND(bool on);
  static bool MUSIC();  // "music", absent true
  static void SetMUSIC(bool on);
  static bool HAPTIC();  // "haptic", absent true
  static void SetHAPTIC(bool on);
};
