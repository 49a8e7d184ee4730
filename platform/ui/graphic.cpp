/*
 * Ties a graphic to its rectangle and canvas, looking both up through the object at each call
 * instead of storing them, and marks the UI system's lists stale on destruction.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace eng {

Graphic::~Graphic() {
  if (UiSystem* ui = UiSystem::Find()) ui->MarkStale();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

void Graphic::Awake() { GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetRectTransform() ? GetRectTransform()->GetCanvas() : nullptr; }

}  // namespace eng
