/*
 * Passes three fixed strengths to the game manager, which is looked up at each call so that a
 * missing one is skipped.
 */
#include "woodshop/activity/haptic_touch_manager.h"

#include "core/game/game_manager.h"

namespace {

void Impact(HapticImpact strength) {
  if (GameManager* gm = GameManager::Instance()) gm->PlayHaptic(strength);
}

}  // namespace

void HapticTouchManager::LightHapticTouch() { Impact(HapticImpact::Light); }
void HapticTouchManager::MediumHapticTouch() { Impact(HapticImpact::Medium); }
void HapticTouchManager::HeavyHapticTouch() { Impact(HapticImpact::Heavy); }
