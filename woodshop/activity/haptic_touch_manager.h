#pragma once
// Haptic impacts of the activities, through the house coordinator (which applies the player's
// setting and the device's support); nothing happens without a house.
class HapticTouchManager {
 public:
  static void LightHapticTouch();
  static void MediumHapticTouch();
  static void HeavyHapticTouch();
};
