/*
 * Each test sets a rest position or scale on an object, activates it, and checks where the
 * entrance starts, where it is partway and where it lands. The order matters: activation is the
 * moment the rest value is recorded and the object jumps to its start, so type, delay and
 * placement are set while the object is still inactive. Simulated time then passes through the
 * harness, and the expected durations are met with a few frames to spare. The canvas component
 * replays at a later activation, while the world component uses up its entrance once it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/entrance_animations.h"

namespace {

// The offsets are added to whatever rest position a test picks. With a canvas rest of (50, -20),
// FromLeftPosition starts the panel at (-350, -20).
struct Entrance {
  AnimationType type;
  glm::vec2 canvasStart;  // offset from the rest position
  glm::vec3 worldStart;
};

const Entrance kMoves[] = {
    {AnimationType::FromLeftPosition, {-400, 0}, {-30, 0, 0}},
    {AnimationType::FromRightPosition, {400, 0}, {30, 0, 0}},
    {AnimationType::FromTopPosition, {0, 300}, {0, 30, 0}},
    {AnimationType::FromBottomPosition, {0, -300}, {0, -30, 0}},
};

// Made inactive so the fields can be set before its creation step, as a scene does.
template <class T>
T* Make(const char* name, AnimationType type, eng::GameObject** object) {
  *object = eng::GameObject::Create(name);
  (*object)->SetActive(false);
  auto* a = (*object)->AddComponent<T>();
  a->animationType = type;
  // The object is returned inactive. The caller still has to place it and call SetActive(true),
  // which is what starts the entrance.
  return a;
}

TEST(EntranceAnimations, CanvasElementsComeInFromTheirSideAfterTheDelay) {
  const glm::vec2 rest(50.0f, -20.0f);
  for (const Entrance& e : kMoves) {
    SCOPED_TRACE(static_cast<int>(e.type));
    eng::test::EngineHarness h;
    eng::GameObject* panel = nullptr;
    auto* anim = Make<AnimateMe>("Panel", e.type, &panel);
    anim->IsDelay = true;
    anim->Delaytime = 0.2f;
    auto* rect = eng::RectTransform::Of(panel);
    rect->SetAnchoredPosition(rest);
    panel->SetActive(true);
    // The rest position is recorded before the jump to the start. Taken afterwards, it would hold
    // the offset and the panel would never come back to (50, -20).
    EXPECT_EQ(anim->OriginalPos, rest);
    EXPECT_EQ(rect->GetAnchoredPosition(), rest + e.canvasStart);
    h.RunSeconds(0.15);
    EXPECT_EQ(rect->GetAnchoredPosition(), rest + e.canvasStart) << "waiting out the delay";
    // This makes 0.45 s in all, about 0.25 s into the 0.5 s move. Only the distance is bounded,
    // strictly between zero and the full offset, so the check does not depend on the shape of the
    // easing.
    h.RunSeconds(0.3);
    const glm::vec2 halfway = rect->GetAnchoredPosition() - rest;
    EXPECT_GT(glm::length(halfway), 0.0f);
    EXPECT_LT(glm::length(halfway), glm::length(e.canvasStart));
    h.RunSeconds(0.3);  // 0.2 s delay + 0.5 s move, and a frame or two
    EXPECT_EQ(rect->GetAnchoredPosition(), rest);
  }
}

TEST(EntranceAnimations, WorldObjectsComeInOnceInTheirLife) {
  const glm::vec3 rest(1.0f, 2.0f, 3.0f);
  for (const Entrance& e : kMoves) {
    SCOPED_TRACE(static_cast<int>(e.type));
    eng::test::EngineHarness h;
    eng::GameObject* chair = nullptr;
    auto* anim = Make<AnimateMeWorld>("Chair", e.type, &chair);
    chair->GetTransform()->SetPosition(rest);
    chair->SetActive(true);
    EXPECT_TRUE(anim->IsFirstSet);
    EXPECT_EQ(chair->GetTransform()->GetPosition(), rest + e.worldStart) << "no delay: moving at once";
    // Without a delay the single entrance is used up as soon as it starts, not when it lands.
    EXPECT_FALSE(anim->IsAnimateAvailable);
    h.RunSeconds(0.55);
    EXPECT_EQ(chair->GetTransform()->GetPosition(), rest);

    // The off and on pair runs no frame in between, so a replay would show at once as a jump back
    // to the start offset.
    chair->SetActive(false);
    chair->SetActive(true);
    EXPECT_EQ(chair->GetTransform()->GetPosition(), rest) << "a second activation stays put";
  }
}

// A recorded position of (0, 0) counts as not recorded yet. That is why the first activation here
// does not fix the rest position for good, while (10, 70) later does.
TEST(EntranceAnimations, ARestPositionOfZeroIsTakenAgainAtEachActivation) {
  eng::test::EngineHarness h;
  eng::GameObject* panel = nullptr;
  auto* anim = Make<AnimateMe>("Panel", AnimationType::FromLeftPosition, &panel);
  auto* rect = eng::RectTransform::Of(panel);
  panel->SetActive(true);  // rests at (0, 0)
  h.RunSeconds(0.6);
  EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(0.0f));
  panel->SetActive(false);
  rect->SetAnchoredPosition({10.0f, 70.0f});  // laid out elsewhere meanwhile
  panel->SetActive(true);
  EXPECT_EQ(anim->OriginalPos, glm::vec2(10.0f, 70.0f));
  h.RunSeconds(0.6);
  EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(10.0f, 70.0f));

  // A taken rest position other than zero stays.
  panel->SetActive(false);
  // This placement is overridden: the recorded (10, 70) is not zero, so the move ends there and
  // not at (99, 99).
  rect->SetAnchoredPosition({99.0f, 99.0f});
  panel->SetActive(true);
  h.RunSeconds(0.6);
  EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(10.0f, 70.0f));
}

TEST(EntranceAnimations, ScaleEntrancesGrowFromNothingToTheirRestScale) {
  // The duration is in seconds and is turned into frames below, so it has to match the length of
  // the tween closely: the checks fall three frames before it and two after.
  struct Case {
    const char* what;
    bool overrideEase, bounce, extraBounce;
    double duration;
    float peak;  // the largest scale on the way, as a multiple of the rest scale
  };
  const Case cases[] = {
      {"plain", false, false, false, 0.3, 1.0f},
      {"bounce", false, true, false, 0.5, 1.0f},
      {"extra bounce", false, true, true, 1.5, 1.3f},
      {"own easing", true, true, true, 0.5, 1.0f},  // the override wins over the bounces
  };
  const glm::vec3 rest(2.0f, 2.0f, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::test::EngineHarness h;
    eng::GameObject* badge = nullptr;
    auto* anim = Make<AnimateMe>("Badge", AnimationType::Scale, &badge);
    anim->IsOverrideEaseType = c.overrideEase;
    anim->EaseType = eng::Ease::InQuad;
    anim->IsBounceEffect = c.bounce;
    anim->IsExtraBounceEffect = c.extraBounce;
    badge->GetTransform()->SetLocalScale(rest);
    badge->SetActive(true);
    EXPECT_EQ(anim->OriginalScale, rest);
    // Only x and y collapse. The z scale is 1 at the start as it is at rest.
    EXPECT_EQ(badge->GetTransform()->GetLocalScale(), glm::vec3(0.0f, 0.0f, 1.0f));
    float peak = 0.0f;
    const int frames = static_cast<int>(c.duration * 60.0);
    // Stops three frames early. For 0.3 s that is 18 frames, of which 15 run here; the 5 that
    // follow make 20, two past the end.
    for (int i = 0; i < frames - 3; ++i) {
      h.RunFrames(1);
      peak = std::max(peak, badge->GetTransform()->GetLocalScale().x);
    }
    EXPECT_NE(badge->GetTransform()->GetLocalScale(), rest) << "not there before its time";
    h.RunFrames(5);
    peak = std::max(peak, badge->GetTransform()->GetLocalScale().x);
    EXPECT_EQ(badge->GetTransform()->GetLocalScale(), rest);
    // The x scale is sampled after each of the early frames and once after landing. Without an
    // overshoot the peak is the rest value 2.0, and the extra bounce has to reach about 2.0 * 1.3
    // = 2.6.
    EXPECT_NEAR(peak, rest.x * c.peak, 0.02f);

    badge->SetActive(false);
    // Deactivation leaves the canvas element collapsed and not at rest, unlike the position
    // entrances below, which land on their rest position.
    EXPECT_EQ(badge->GetTransform()->GetLocalScale(), glm::vec3(0.0f, 0.0f, 1.0f));
  }
}

TEST(EntranceAnimations, DeactivatedMidwayTheyLandAtRestAndAWorldScaleComesBackWhole) {
  eng::test::EngineHarness h;
  eng::GameObject* chair = nullptr;
  auto* world = Make<AnimateMeWorld>("Chair", AnimationType::FromTopPosition, &chair);
  chair->SetActive(true);
  h.RunSeconds(0.2);
  chair->SetActive(false);
  // Cut off at 0.2 s, the chair must snap to its rest position. The entrance will not run again,
  // so a chair left partway would stay there.
  EXPECT_EQ(chair->GetTransform()->GetPosition(), glm::vec3(0.0f));
  EXPECT_FALSE(world->IsAnimateAvailable);

  eng::GameObject* lamp = nullptr;
  Make<AnimateMeWorld>("Lamp", AnimationType::Scale, &lamp);
  lamp->SetActive(true);
  h.RunSeconds(0.5);
  lamp->SetActive(false);
  EXPECT_EQ(lamp->GetTransform()->GetLocalScale(), glm::vec3(0.0f, 0.0f, 1.0f));
  // Deactivation left the lamp at zero in x and y. As its entrance has been spent, this activation
  // has to restore the full scale itself or the lamp would stay invisible.
  lamp->SetActive(true);
  EXPECT_EQ(lamp->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

  // Deactivated during its delay, a world entrance has not played and plays at the next activation.
  eng::GameObject* sofa = nullptr;
  auto* late = Make<AnimateMeWorld>("Sofa", AnimationType::FromLeftPosition, &sofa);
  // Delaytime keeps its default. The timings below need it to be longer than 0.3 s, and short
  // enough for delay and move to fit in 1.3 s.
  late->IsDelay = true;
  sofa->SetActive(true);
  h.RunSeconds(0.3);
  sofa->SetActive(false);
  // The pending delay must not run out while the sofa is inactive, or the entrance would be spent
  // unseen.
  h.RunSeconds(1.0);
  EXPECT_TRUE(late->IsAnimateAvailable);
  sofa->SetActive(true);
  EXPECT_EQ(sofa->GetTransform()->GetPosition(), glm::vec3(-30.0f, 0.0f, 0.0f));
  h.RunSeconds(1.3);
  EXPECT_EQ(sofa->GetTransform()->GetPosition(), glm::vec3(0.0f));
  EXPECT_FALSE(late->IsAnimateAvailable);
}

TEST(EntranceAnimations, TheAnimationRunsOnUnscaledTime) {
  eng::test::EngineHarness h;
  eng::GameObject* panel = nullptr;
  Make<AnimateMe>("Panel", AnimationType::FromRightPosition, &panel);
  // With the time scale at zero the scaled clock stands still, so a move driven by it would never
  // leave its start offset.
  eng::Time::SetTimeScale(0.0f);
  panel->SetActive(true);
  h.RunSeconds(0.6);
  EXPECT_EQ(eng::RectTransform::Of(panel)->GetAnchoredPosition(), glm::vec2(0.0f));
  // The time scale is static and would outlive this test, so it is set back for the tests that
  // follow.
  eng::Time::SetTimeScale(1.0f);
}

}  // namespace
