/*
 * Switches a row's background, gives the tutorial its target and eases the progress bar.
 */
#include "house/rows/element_scroll_view_item.h"

#include <algorithm>

#include "platform/time/time.h"

void ElementScrollViewItem::SetMaxed(bool flag) {
  if (eng::Image* bg = bgImage.Get()) bg->SetSprite(flag ? blueBG : SkyBlueBG);
}

eng::Transform* ElementScrollViewItem::tutorialTransfrom() const {
  if (eng::Transform* anchor = tutorialAnchor.Get()) return anchor;
  eng::Text* name = elementName.Get();
  return name ? name->GetTransform() : nullptr;
}

void ElementScrollViewItem::LateUpdate() {
  eng::Image* bar = progress.Get();
  if (!bar) return;
  // A frame of 0.02 s covers a tenth of the remaining distance; from 0.2 s on, the clamp lands on
  // the goal without overshooting.
  const float t = std::clamp(eng::Time::DeltaTime() * 5.0f, 0.0f, 1.0f);
  const float fill = bar->GetFillAmount();
  bar->SetFillAmount(fill + (tempProgress - fill) * t);
}
