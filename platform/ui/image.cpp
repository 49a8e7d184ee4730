/*
 * Guards the fill fraction against bad input and sizes the rectangle from the sprite, whose size
 * also answers layout queries.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace eng {

void Image::SetFillAmount(float amount) {
  // Tested before the clamp because std::clamp lets NaN through: each of its comparisons with NaN
  // is false.
  if (std::isnan(amount)) {
    Log::Warning("Image: fill amount is not a number on \"{0}\"; 0 is used",
                 GetGameObject() ? GetGameObject()->GetName() : std::string());
    amount = 0.0f;
  }
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = GetRectTransform();
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

glm::vec2 Image::GetPreferredSize() const { return sprite_ ? sprite_->size : glm::vec2(-1.0f); }

}  // namespace eng
