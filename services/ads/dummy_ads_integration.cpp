/*
 * Pays rewards without an advertising kit, either at once through DummyCallback or after a timed
 * overlay built by GenerateDummyAd. Both ways end in the base class's PayReward.
 */
#include "services/ads/dummy_ads_integration.h"

#include "platform/scene/destroy.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "ui/order/draw_order.h"

void DummyAdsIntegration::DummyCallback() { PayReward(); }

void DummyAdsIntegration::GenerateDummyAd() {
  if (canvasObj) eng::Destroy(canvasObj);
  eng::GameObject* canvas = eng::CreateCanvas("DummyAdCanvas", DrawOrder::kAdCanvas);
  canvasObj = canvas;
  eng::RectTransform* image = eng::CreateUiObject("Image", canvas->GetTransform());
  image->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  eng::StretchToParent(image);
  image->GetGameObject()->AddComponent<eng::Image>();

  // The delayed call holds a checked handle because the manager may be destroyed during the wait;
  // it then does nothing.
  eng::Ref<DummyAdsIntegration> self(this);
  eng::Tweens::DelayedCall(this, kOverlaySeconds, [self] {
    DummyAdsIntegration* d = self.Get();
    if (!d) return;
    if (d->canvasObj) eng::Destroy(d->canvasObj);
    d->DummyCallback();
  });
}
