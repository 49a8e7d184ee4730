#include "ui/touch/world_ui_button.h"

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

namespace WorldUI {

namespace {

bool UiInputEnabled() {
  const eng::EventSystem* events = eng::EventSystem::Current();
  return events && events->IsEnabled();
}

}  // namespace

eng::Collider* WorldUIButton::FindCollider() const { return GetGameObject()->GetComponent<eng::Collider>(); }

bool WorldUIButton::Intractable() const {
  const eng::Collider* collider = FindCollider();
  return collider && collider->IsEnabled();
}

void WorldUIButton::SetIntractable(bool value) {
  if (eng::Collider* collider = FindCollider()) {
    collider->SetEnabled(value);
  } else {
    eng::Log::Warning("WorldUIButton on {0}: no collider to switch", GetName());
  }
}

void WorldUIButton::OnMouseDown() { pressAccepted_ = UiInputEnabled(); }

// Called every frame of the press: a lock that comes and goes while the pointer is held still
// takes the press away, as it does for the UI's own buttons.
void WorldUIButton::OnMouseDrag() {
  if (!UiInputEnabled()) pressAccepted_ = false;
}

void WorldUIButton::OnMouseUpAsButton() {
  const bool click = pressAccepted_ && UiInputEnabled();
  pressAccepted_ = false;
  if (click) onClick.Invoke();
}

}  // namespace WorldUI
