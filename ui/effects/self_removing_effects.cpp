/*
 * Runs effects that need no owner once they have started. One component hands its fades and its
 * rise to UiTweens and schedules its own destruction; the other steps through sprites in a
 * coroutine and, if asked to, destroys its object at the end.
 */
#include "ui/effects/self_removing_effects.h"

#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/effects/ui_tweens.h"

// ---------------------------------------------------------------- MoveAndDestroyParticle

void MoveAndDestroyParticle::Start() {
  for (eng::Transform* t : GetComponentsInChildren<eng::Transform>()) {
    eng::GameObject* o = t->GetGameObject();
    if (auto* image = o->GetComponent<eng::Image>()) {
      UiTweens::ColorTo(image, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), 0.5f);
    } else if (auto* text = o->GetComponent<eng::Text>()) {
      UiTweens::AlphaTo(text, 0.0f, 1.5f);
    }
  }
  eng::RectTransform* rect = eng::RectTransform::Of(GetGameObject());
  UiTweens::MoveAnchored(rect, rect->GetAnchoredPosition() + glm::vec2(0.0f, 250.0f), 0.75f);
  // 0.77 s lets the 0.75 s rise finish first; a 1.5 s text fade is only about halfway by then.
  eng::Destroy(GetGameObject(), 0.77f);
}

// ---------------------------------------------------------------- DestroyParticleOnAnimationComplete

void DestroyParticleOnAnimationComplete::Start() { StartCoroutine(Play()); }

void DestroyParticleOnAnimationComplete::SetColor(const glm::vec4& color) {
  if (auto* renderer = GetComponent<eng::SpriteRenderer>()) {
    renderer->color = color;
  } else {
    eng::Log::Warning("DestroyParticleOnAnimationComplete on {0}: no sprite renderer to colour", GetName());
  }
}

eng::Routine DestroyParticleOnAnimationComplete::Play() {
  eng::Ref<eng::SpriteRenderer> renderer(GetComponent<eng::SpriteRenderer>());
  if (!renderer && !sprites.empty()) {
    eng::Log::Warning("DestroyParticleOnAnimationComplete on {0}: no sprite renderer to show its sprites on",
                      GetName());
  }
  // Walks a copy because the routine is suspended between sprites, and a change to the list
  // meanwhile would invalidate the iterators. Six sprites take about 0.3 s.
  for (const eng::SpriteHandle& sprite : std::vector<eng::SpriteHandle>(sprites)) {
    // Tested for each sprite, as the renderer can go away during a wait.
    if (renderer) renderer->sprite = sprite;
    co_await eng::WaitForSeconds(0.05f);
  }
  if (destroyAuto) eng::Destroy(GetGameObject());
}
