#include "chores/carpet/cam_carpet.h"

#include "platform/render/math_util.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

void camCarpet::OnEnable() {
  trans = GetTransform();
  if (myRend) myRend->SetEnabled(false);
  if (!cam) return;
  camTrans = cam->GetTransform();
  offsetDistance = camTrans->GetPosition() - trans->GetPosition();
  initIronPos = trans->GetPosition();
  cam->orthographicSize = kStartSize;
  eng::Ref<eng::Camera> c = cam;
  eng::Ref<eng::Renderer> r = myRend;
  eng::Tweens::To([c] { return c ? c->orthographicSize : kStartSize; },
                  [c](float v) {
                    if (c) c->orthographicSize = v;
                  },
                  kEndSize, 1.5f)
      .SetDelay(0.5f)
      .SetTarget(this)
      .OnComplete([r] {
        if (r) r->SetEnabled(true);
      });
}

void camCarpet::Update() {
  if (!camTrans || !trans) return;
  dest = trans->GetPosition() + offsetDistance;
  camTrans->SetPosition(
      eng::MoveTowards(camTrans->GetPosition(), dest, kFollowSpeed * eng::Time::DeltaTime()));
}
