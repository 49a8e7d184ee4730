#include "platform/ui/ui_object.h"

#include "platform/ui/canvas.h"

namespace eng {

GameObject* CreateCanvas(std::string name, int sortingOrder) {
  GameObject* o = GameObject::Create(std::move(name));
  RectTransform::Of(o);
  Canvas* c = o->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  // Layouts are authored for the portrait reference; on a wider window they keep their height.
  c->screenMatchMode = ScreenMatchMode::Expand;
  return o;
}

}  // namespace eng
