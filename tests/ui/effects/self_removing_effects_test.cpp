/*
 * The effects here change their look over time and then destroy their own object. Each test
 * therefore holds an eng::Ref to the object, which turns false on destruction, and checks it
 * before touching the object's components again. Sampling times sit just before or just after the
 * expected end, so an effect that goes too early or too late fails. A sprite sequence is also run
 * with its self-destruction off and without a renderer.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/engine_harness.h"
#include "ui/anim/add_effect.h"
#include "ui/effects/self_removing_effects.h"

namespace {

TEST(SelfRemovingEffects, AddEffectShowsItsMessageDriftsAndGoesWhenItsFadeEnds) {
  eng::test::EngineHarness h;
  eng::GameObject* plus = eng::GameObject::Create("AddEffect");
  auto* rect = eng::RectTransform::Of(plus);
  rect->SetAnchoredPosition({100.0f, 40.0f});
  // The text sits on a child while the effect and the moving rectangle are on the parent, so the
  // effect has to find the text below itself.
  eng::GameObject* label = eng::GameObject::Create("Label", plus->GetTransform());
  auto* text = label->AddComponent<eng::Text>();
  text->SetColor({1.0f, 0.8f, 0.0f, 1.0f});
  auto* effect = plus->AddComponent<AddEffect>();
  effect->moveTime = 0.5f;
  effect->moveDistance = {0.0f, 120.0f};
  effect->colorTime = 1.0f;
  effect->message = "+15";
  eng::Ref<eng::GameObject> ref(plus);

  // At 0.6 s the 0.5 s move is over, giving y = 40 + 120 = 160. The 1 s fade is still running,
  // with alpha at 1 - 0.6 = 0.4.
  h.RunSeconds(0.6);
  EXPECT_EQ(text->GetText(), "+15");
  EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(100.0f, 160.0f));
  EXPECT_NEAR(text->GetColor().a, 0.4f, 0.05f);
  EXPECT_EQ(glm::vec3(text->GetColor()), glm::vec3(1.0f, 0.8f, 0.0f)) << "only the alpha fades";
  // Now 1.05 s in all, just past colorTime. The end of the fade removes the object, not the end of
  // the move.
  h.RunSeconds(0.45);
  EXPECT_FALSE(ref);
}

TEST(SelfRemovingEffects, MoveAndDestroyParticleFadesItsPartsRisesAndGoesAfter077Seconds) {
  eng::test::EngineHarness h;
  eng::GameObject* coin = eng::GameObject::Create("Coin");
  coin->SetActive(false);
  auto* picture = coin->AddComponent<eng::Image>();
  picture->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  eng::RectTransform::Of(coin)->SetAnchoredPosition({0.0f, 10.0f});
  auto* text = eng::GameObject::Create("Amount", coin->GetTransform())->AddComponent<eng::Text>();
  text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  coin->AddComponent<MoveAndDestroyParticle>();
  coin->SetActive(true);
  eng::Ref<eng::GameObject> ref(coin);

  h.RunSeconds(0.55);
  // The picture ends up white with no alpha whatever its authored colour, while the text keeps its
  // red and loses only alpha.
  EXPECT_EQ(picture->GetColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(glm::vec3(text->GetColor()), glm::vec3(1.0f, 0.0f, 0.0f));
  // At 0.55 s this is about 0.63. The object goes at 0.77 s, so the text never fades out
  // completely.
  EXPECT_NEAR(text->GetColor().a, 1.0f - 0.55f / 1.5f, 0.02f) << "the text fades over 1.5 s";
  h.RunSeconds(0.2);  // 0.75 s
  // The rise is complete by 0.75 s: 250 units above the authored 10.
  EXPECT_NEAR(eng::RectTransform::Of(coin)->GetAnchoredPosition().y, 260.0f, 1e-3f);
  EXPECT_TRUE(ref);
  h.RunSeconds(0.05);
  EXPECT_FALSE(ref);
}

TEST(SelfRemovingEffects, SpriteSequencePlaysEachSpriteThenGoesWhenAsked) {
  for (const bool destroyAuto : {true, false}) {
    SCOPED_TRACE(destroyAuto ? "destroys itself" : "stays");
    eng::test::EngineHarness h;
    eng::GameObject* puff = eng::GameObject::Create("Puff");
    puff->SetActive(false);
    auto* renderer = puff->AddComponent<eng::SpriteRenderer>();
    auto* effect = puff->AddComponent<DestroyParticleOnAnimationComplete>();
    effect->sprites = {eng::Sprite::Create("a"), eng::Sprite::Create("b"), eng::Sprite::Create("c")};
    effect->destroyAuto = destroyAuto;
    puff->SetActive(true);
    eng::Ref<eng::GameObject> ref(puff);

    std::vector<std::string> shown;
    // The reference ends the loop when the object goes, and it is tested again after the frame
    // because the renderer dies with the object.
    for (int frame = 0; frame < 20 && ref; ++frame) {
      h.RunFrames(1);
      // Only a change of sprite is recorded, so the list gives the order of the sprites however
      // many frames each one stays.
      if (ref && renderer->sprite && (shown.empty() || shown.back() != renderer->sprite->name))
        shown.push_back(renderer->sprite->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(static_cast<bool>(ref), !destroyAuto);
    if (ref) {
      // The colour setter must still reach the renderer after the sequence has ended.
      effect->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
      EXPECT_EQ(renderer->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    }
  }
}

TEST(SelfRemovingEffects, SpriteSequenceWithoutARendererStillEndsOnTime) {
  eng::test::EngineHarness h;
  eng::LogCapture cap;
  eng::GameObject* puff = eng::GameObject::Create("Puff");
  puff->SetActive(false);
  auto* effect = puff->AddComponent<DestroyParticleOnAnimationComplete>();
  effect->sprites = {eng::Sprite::Create("a"), eng::Sprite::Create("b")};
  effect->destroyAuto = true;
  puff->SetActive(true);
  eng::Ref<eng::GameObject> ref(puff);
  // The end is timed by the list of sprites and not by what is drawn, so two sprites finish within
  // 0.15 s even with nothing to show them on.
  h.RunSeconds(0.15);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(cap.Contains("no sprite renderer"));
}

}  // namespace
