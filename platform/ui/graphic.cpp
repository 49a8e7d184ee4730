#include "platform/ui/graphic.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace eng {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

void Graphic::Awake() { GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetRectTransform() ? GetRectTransform()->GetCanvas() : nullptr; }

}  // namespace eng
