/*
 * Sets one animator parameter once, and does nothing on an object without an animator.
 */
#include "house/props/set_plant_anim_progress.h"

#include "platform/render/animator.h"
#include "platform/scene/game_object.h"

void SetPlantAnimProgress::Start() {
  if (auto* animator = GetGameObject()->GetComponent<eng::Animator>()) animator->SetFloat("progress", 1.0f);
}
