/*
 * Polls a reference object each frame and switches three others to match or oppose its own active
 * flag.
 */
#include "ui/hud/button_state_changer.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  eng::GameObject* o = object.Get();
  // Skips SetActive when nothing would change, as this runs every frame.
  if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

}  // namespace

void ButtonStateChanger::Update() {
  eng::GameObject* ref = reference.Get();
  if (!ref) return;
  const bool shown = ref->ActiveSelf();
  Show(target, !shown);
  Show(insideModelPanel, shown);
  Show(outsideModelPanel, !shown);
}
