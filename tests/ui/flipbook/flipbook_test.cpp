/*
 * A SpriteAnimator steps through named lists of sprites and hands the current one to a
 * SpriteRenderer through a separate component. The fixture builds that chain with two animations
 * and a listener on the parent object that records trigger messages. Harness frames last 0.1 s, so
 * a 24 fps animation skips frames while a 10 fps one advances by exactly one. The tests cover
 * frame stepping, the ways to start an animation, triggers, facing and refused starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"
#include "ui/flipbook/sprite_animator.h"

namespace {

// Sprites are named by prefix and index, such as "run0" to "run7", so a test can tell from the
// name which frame is shown.
std::vector<eng::SpriteHandle> Frames(const std::string& prefix, int n) {
  std::vector<eng::SpriteHandle> out;
  for (int i = 0; i < n; ++i) out.push_back(eng::Sprite::Create(prefix + std::to_string(i)));
  return out;
}

class FlipbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = eng::GameObject::Create("parent");
    go = eng::GameObject::Create("sprite", parent->GetTransform());
    renderer = go->AddComponent<eng::SpriteRenderer>();
    go->AddComponent<SpriteRendererSpriteAnimation>()->image = renderer;
    anim = go->AddComponent<SpriteAnimator>();
    anim->animations.push_back({"Run", 24, Frames("run", 8), {}});
    // The frames are 0 to 3, so the trigger at 4 lies one past the last and marks the wrap back to
    // the start.
    anim->animations.push_back({"Ten", 10, Frames("ten", 4), {{0, "T0"}, {2, "T2"}, {4, "TWrap"}}});
    auto* listener = parent->AddComponent<eng::Component>();
    for (const char* m : {"T0", "T2", "TWrap"}) {
      // The name is captured by value because the loop variable is gone by the time a trigger
      // fires. Messages are caught on the parent, not on the animated object.
      listener->RegisterMethod(m, [this, m] { messages.push_back(m); });
    }
    h.RunFrames(1);
  }
  std::string Shown() const { return renderer->sprite ? renderer->sprite->name : ""; }

  eng::test::EngineHarness h{{.frameDelta = 0.1}};
  eng::GameObject* parent = nullptr;
  eng::GameObject* go = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
  SpriteAnimator* anim = nullptr;
  std::vector<std::string> messages;
};

TEST_F(FlipbookTest, LongFramesAdvanceSeveralAnimationFramesAndCarryTheRest) {
  anim->Play("Run", true, 0);
  EXPECT_EQ(Shown(), "run0");
  // 0.1 s per frame at 24 fps: 2.4 animation frames a frame, the remainder carried.
  const int expected[] = {2, 4, 7, 1};
  // The running total is 2.4, 4.8, 7.2 and 9.6 frames. Rounded down and wrapped at eight, that is
  // 2, 4, 7 and 1; dropping the fractions would give 2, 4, 6 and 0.
  for (int e : expected) {
    h.RunFrames(1);
    EXPECT_EQ(anim->currentFrame(), e);
    EXPECT_EQ(Shown(), "run" + std::to_string(e));
  }
}

TEST_F(FlipbookTest, PlayKeepsTheCurrentAnimationForcePlayRestartsIt) {
  anim->Play("Run", true, 0);
  h.RunFrames(2);
  // A request for the animation already playing is ignored as a whole: neither the start frame 0
  // nor the changed loop flag takes effect.
  anim->Play("Run", false, 0);
  EXPECT_EQ(anim->currentFrame(), 4);
  EXPECT_TRUE(anim->loop());
  anim->ForcePlay("Run", true, 0);
  EXPECT_EQ(anim->currentFrame(), 0);

  eng::LogCapture cap;
  // The forced variant ignores an unknown name without a message, while Play logs it. Both leave
  // "Run" going.
  anim->ForcePlay("Missing", true, 0);
  EXPECT_FALSE(cap.Contains("could not find animation"));
  anim->Play("Missing", true, 0);
  EXPECT_TRUE(cap.Contains("could not find animation: Missing"));
  EXPECT_TRUE(anim->IsPlaying("Run"));
}

TEST_F(FlipbookTest, OneShotStopsOnItsLastFrame) {
  anim->Play("Ten", false, 0);
  // One more frame than the animation has, so it has run past its end and must hold frame 3.
  h.RunFrames(5);
  EXPECT_EQ(anim->currentFrame(), 3);
  EXPECT_EQ(Shown(), "ten3");
  EXPECT_EQ(anim->currentAnimation(), nullptr);
  EXPECT_FALSE(anim->IsPlaying("Ten"));
  // playing() stays true after a one-shot ends, so the end shows in currentAnimation() and
  // IsPlaying() instead.
  EXPECT_TRUE(anim->playing());
}

TEST_F(FlipbookTest, TriggersFireOnEachReachIncludingTheWrap) {
  anim->Play("Ten", true, 0);
  h.RunFrames(8);  // two loops of four frames
  // "T0" is missing: frame 0 is shown at the start and again after each wrap, but neither counts
  // as reaching it. The wrap fires the trigger at 4 instead.
  EXPECT_EQ(messages, (std::vector<std::string>{"T2", "TWrap", "T2", "TWrap"}));
}

TEST_F(FlipbookTest, SlipPlayKeepsTheFrameOnlyFromAListedAnimation) {
  anim->animations.push_back({"Walk", 24, Frames("walk", 8), {}});
  anim->Play("Run", true, 0);
  h.RunFrames(1);
  anim->SlipPlay("Walk", 5, {"Run"});
  // "Run" is listed and stands at frame 2, so "Walk" goes on from there and the start frame 5 is
  // not used.
  EXPECT_EQ(anim->currentFrame(), 2);
  // The current animation is now "Walk", which is not listed, so the given start frame 1 applies.
  anim->SlipPlay("Ten", 1, {"Run"});
  EXPECT_EQ(anim->currentFrame(), 1);
}

TEST_F(FlipbookTest, FacingAndActivation) {
  // A number is taken as a direction by its sign, while the vector below is a point compared with
  // the object's own position.
  anim->FlipTo(-3.0f);
  EXPECT_EQ(anim->GetFacing(), -1);
  anim->FlipTo(go->GetTransform()->GetPosition() + glm::vec3(1, 0, 0));
  EXPECT_EQ(anim->GetFacing(), 1);

  anim->playAnimationOnStart = "Ten";
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Ten"));
  EXPECT_TRUE(anim->loop());
  go->SetActive(false);
  EXPECT_EQ(anim->currentAnimation(), nullptr);
}

TEST_F(FlipbookTest, UnplayableAnimationsAreRefused) {
  anim->animations.push_back({"Empty", 24, {}, {}});
  anim->animations.push_back({"Frozen", 0, Frames("f", 2), {}});
  eng::LogCapture cap;
  anim->Play("Empty", true, 0);
  anim->Play("Frozen", true, 0);
  // "Run" has frames 0 to 7, so a start at 8 is out of range. The two before it fail for having no
  // frames and a rate of zero.
  anim->Play("Run", true, 8);
  EXPECT_EQ(anim->currentAnimation(), nullptr);
  EXPECT_TRUE(cap.Contains("cannot start"));
}

}  // namespace
