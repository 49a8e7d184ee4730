/*
 * Holds the camera at the distance from the brush that it had on enabling, while the shared zoom
 * runs beside it. Both must therefore stand at their start places when OnEnable runs.
 */
#include "chores/carpet/cam_carpet.h"

#include "chores/host/cam_effect.h"
#include "platform/scene/game_object.h"

void camCarpet::OnEnable() {
  trans = GetTransform();
  if (myRend) myRend->SetEnabled(false);
  if (!cam) return;
  camTrans = cam->GetTransform();
  offsetDistance = camTrans->GetPosition() - trans->GetPosition();
  initIronPos = trans->GetPosition();
  // The callback holds the renderer itself and not this component, and tests it when the zoom
  // ends.
  eng::Ref<eng::Renderer> r = myRend;
  StartViewZoom(cam, kStartSize, kEndSize, this, [r] {
    if (r) r->SetEnabled(true);
  });
}

void camCarpet::Update() {
  if (!camTrans || !trans) return;
  dest = StartViewFollow(*camTrans, trans->GetPosition() + offsetDistance, kFollowSpeed);
}
