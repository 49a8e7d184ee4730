/*
 * Enters a light in the render world when enabled and removes it when disabled.
 */
#include "platform/render/light.h"

#include "platform/render/render_world.h"

namespace eng {

void Light::OnEnable() {
  if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
}

void Light::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->Remove(this);
}

}  // namespace eng
