/*
 * Opens a camera wide, zooms it in by a delayed tween and keeps it trailing an object. OnEnable
 * hides the renderers, records the camera's offset and starts the zoom, whose completion shows the
 * renderers again. Update runs independently of the zoom and moves only the position, while the
 * tween changes only the orthographic size.
 */
#include "chores/host/cam_effect.h"

#include <memory>

#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

void StartViewZoom(const eng::Ref<eng::Camera>& cam, float from, float to, const eng::Component* owner,
                   std::function<void()> done) {
  // Set directly, because the tween waits through its delay and the view must already be wide by
  // then.
  if (eng::Camera* c = cam.Get()) c->orthographicSize = from;
  // A zoom still running from an earlier enable of the same start view would fight this one.
  eng::Tweens::Kill(owner);
  // The tween starts from `from` even when something else moved the size during the delay.
  auto value = std::make_shared<float>(from);
  eng::Ref<eng::Camera> c = cam;
  eng::Tweens::To([value] { return *value; },
                  [value, c](float v) {
                    *value = v;
                    if (c) c->orthographicSize = v;
                  },
                  to, camEffect::kZoomSeconds)
      .SetDelay(camEffect::kZoomDelay)
      .SetEase(eng::Ease::Linear)
      .SetTarget(owner)
      .OnComplete(std::move(done));
}

glm::vec3 StartViewFollow(eng::Transform& camTrans, const glm::vec3& target, float speed) {
  // At speed 4 a 1/60 s frame moves at most 0.067 units, so a gap of 1 unit closes in about a
  // quarter of a second.
  camTrans.SetPosition(eng::MoveTowards(camTrans.GetPosition(), target, speed * eng::Time::DeltaTime()));
  return target;
}

void camEffect::OnEnable() {
  trans = GetTransform();
  if (!cam) {
    // No zoom would ever show the renderers again.
    eng::Log::Warning("{0}: a start view without a camera", GetGameObject()->GetName());
    return;
  }
  // Collected once and then kept, so children added after the first enable are not hidden by later
  // ones.
  if (renderers.empty()) {
    for (eng::Renderer* r : GetComponentsInChildren<eng::Renderer>(true)) renderers.emplace_back(r);
  }
  for (const eng::Ref<eng::Renderer>& r : renderers)
    if (r) r->SetEnabled(false);
  camTrans = cam->GetTransform();
  // Measured anew on each enable, so wherever the camera stands at that moment becomes the
  // distance it keeps.
  offsetDistance = camTrans->GetPosition() - trans->GetPosition();
  initIronPos = trans->GetPosition();
  // The completion runs about 2 s later (0.5 delay plus 1.5 zoom), when this component may be
  // gone, so it holds a checked reference.
  eng::Ref<camEffect> self(this);
  StartViewZoom(cam, kStartSize, ToFOV, this, [self] {
    camEffect* effect = self.Get();
    if (!effect) return;
    eng::Log::Info("Enabling Renderers");
    for (const eng::Ref<eng::Renderer>& r : effect->renderers)
      if (r) r->SetEnabled(true);
  });
}

void camEffect::Update() {
  // camTrans stays unset until an enable finds a camera, so there is nothing to follow before
  // then.
  if (!camTrans || !trans) return;
  dest = StartViewFollow(*camTrans, trans->GetPosition() + offsetDistance, kFollowSpeed);
}
