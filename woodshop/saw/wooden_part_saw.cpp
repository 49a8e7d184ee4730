/*
 * Frees a piece if the running cut carries its number, lifting it in world space before hiding it;
 * the result tells the controller whether to move on.
 */
#include "woodshop/saw/wooden_part_saw.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/tweens.h"
#include "woodshop/saw/saw_controller.h"

bool WoodenPartSaw::CheckAndDisable() {
  if (numberToDisable != SawController::currentCuttingNumber) {
    eng::Log::Warning("Not Working....");
    return false;
  }
  // The Ref lets the callback skip a piece destroyed while rising.
  eng::Ref<eng::GameObject> piece(GetGameObject());
  eng::Tweens::MoveWorldY(GetTransform(), kRiseToY, kRiseSeconds)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([piece] {
        if (piece) piece->SetActive(false);
      });
  return true;
}
