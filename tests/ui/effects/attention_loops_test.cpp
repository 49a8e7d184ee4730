/*
 * Steps four looping eye-catchers frame by frame and checks their turning points, pauses and
 * restarts. Each loop runs as a routine held in the component's `animate`, begins when the
 * component is added and writes to its own transform or graphic. The tests sample that value after
 * each frame and compare the extremes, since exact peaks last only a single frame. Switching a
 * component off must stop its routine and undo a half-finished swing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec4.hpp>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/attention_loops.h"

namespace {

// The smallest and largest value `read` gives over `seconds` of frames: a loop's wait and the
// tween it waits on end in the same frame or one apart, so a turning point is a single frame.
template <class F>
std::pair<float, float> RangeOver(eng::test::EngineHarness& h, double seconds, F read) {
  // The value before the first frame counts too, so a window that opens on a turning point
  // includes it.
  float lo = read(), hi = read();
  // Adding one half rounds to the nearest frame; plain truncation could lose one when a product
  // lands just below a whole number.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) {
    h.RunFrames(1);
    lo = std::min(lo, read());
    hi = std::max(hi, read());
  }
  return {lo, hi};
}

TEST(AttentionLoops, PumpRestsTwoSecondsThenBreathesBetweenItsScales) {
  eng::test::EngineHarness h;
  eng::GameObject* sock = eng::GameObject::Create("Sock");
  // A rest scale other than 1 shows that the pump multiplies the object's own scale: 2.0 times 1.1
  // gives the peak of 2.2.
  sock->GetTransform()->SetLocalScale(glm::vec3(2.0f));
  auto* pump = sock->AddComponent<PumpMe>();
  EXPECT_EQ(pump->OriginalScale, glm::vec3(2.0f));
  EXPECT_TRUE(pump->animate.IsRunning());

  auto scale = [sock] { return sock->GetTransform()->GetLocalScale().x; };
  // 1.95 s is 117 frames, three short of the two-second pause, so both extremes must still equal
  // the rest scale.
  EXPECT_EQ(RangeOver(h, 1.95, scale), std::make_pair(2.0f, 2.0f)) << "the opening pause";
  // Then a cycle a second long between the two scales, on every cycle.
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Each window is as long as a cycle and opens just before a low point. The first runs from
    // 1.95 s to 2.95 s with its peak near 2.5 s, so both turning points fall inside.
    const auto [lo, hi] = RangeOver(h, 1.0, scale);
    EXPECT_FLOAT_EQ(hi, 2.2f) << "cycle " << cycle;
    EXPECT_FLOAT_EQ(lo, 2.0f) << "cycle " << cycle;
  }
  EXPECT_EQ(sock->GetTransform()->GetLocalScale().z, sock->GetTransform()->GetLocalScale().x);
}

TEST(AttentionLoops, PumpSwitchedOffMidBreathRestsAndStartsAgainFromThePause) {
  struct Case {
    const char* what;
    bool deactivateObject;  // else the component is disabled (which alone keeps routines)
  };
  // Deactivating the object ends its routines, but disabling the component does not, so the pump
  // has to stop its own. Both ways must give the same result.
  for (const Case& c : {Case{"object deactivated", true}, Case{"component disabled", false}}) {
    SCOPED_TRACE(c.what);
    eng::test::EngineHarness h;
    eng::GameObject* sock = eng::GameObject::Create("Sock");
    auto* pump = sock->AddComponent<PumpMe>();
    pump->ScaleMultiplier = 1.5f;
    // The rise takes half a second after the pause, so at 2.25 s the scale is between 1 and 1.5.
    h.RunSeconds(2.25);  // halfway up
    ASSERT_GT(sock->GetTransform()->GetLocalScale().x, 1.1f);
    if (c.deactivateObject) {
      sock->SetActive(false);
    } else {
      pump->SetEnabled(false);
    }
    EXPECT_FALSE(pump->animate.IsRunning());
    // A second later the scale must still be at rest, which a tween left running would have
    // changed.
    h.RunSeconds(1.0);
    EXPECT_EQ(sock->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

    if (c.deactivateObject) {
      sock->SetActive(true);
    } else {
      pump->SetEnabled(true);
    }
    auto scale = [sock] { return sock->GetTransform()->GetLocalScale().x; };
    EXPECT_EQ(RangeOver(h, 1.95, scale).second, 1.0f) << "the pause comes first again";
    // Reaches from 1.95 s to 2.55 s after the restart, just past the peak at 2.5 s.
    EXPECT_FLOAT_EQ(RangeOver(h, 0.6, scale).second, 1.5f);
  }
}

TEST(AttentionLoops, PumpSwitchedOffDuringItsPauseLeavesAScaleSetByOthers) {
  eng::test::EngineHarness h;
  eng::GameObject* sock = eng::GameObject::Create("Sock");
  auto* pump = sock->AddComponent<PumpMe>();
  h.RunSeconds(1.0);
  // During the pause the pump has changed nothing, so switching it off must not write its own rest
  // scale over a value set from outside.
  sock->GetTransform()->SetLocalScale(glm::vec3(1.3f));  // the chore picked it up
  pump->SetEnabled(false);
  EXPECT_EQ(sock->GetTransform()->GetLocalScale(), glm::vec3(1.3f));
}

TEST(AttentionLoops, RaysGlowAndShineRunTheirCycles) {
  eng::test::EngineHarness h;
  auto* rays = eng::GameObject::Create("Rays")->AddComponent<GiftRaysAnimation>();
  eng::GameObject* glowObject = eng::GameObject::Create("Glow");
  auto* image = glowObject->AddComponent<eng::Image>();
  // Starts transparent red: the glow may change only the alpha, and the colour check in the loop
  // would notice any other channel.
  image->SetColor(glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  glowObject->AddComponent<GlowEffect>();
  auto* shine = eng::GameObject::Create("Shine")->AddComponent<ShineOnButton>();
  shine->GetTransform()->SetLocalPosition(glm::vec3(-600.0f, 5.0f, 0.0f));

  // Eight seconds: cycles of 4 s (rays), 1 s (glow) and 2.5 s (shine).
  float rayLo = 2.0f, rayHi = 0.0f, glowLo = 1.0f, glowHi = 0.0f, shineLo = 0.0f, shineHi = 0.0f;
  int shineJumps = 0;
  float lastShine = shine->GetTransform()->GetLocalPosition().x;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    h.RunFrames(1);
    const float ray = rays->GetTransform()->GetLocalScale().x;
    const float glow = image->GetColor().a;
    const float x = shine->GetTransform()->GetLocalPosition().x;
    rayLo = std::min(rayLo, ray), rayHi = std::max(rayHi, ray);
    glowLo = std::min(glowLo, glow), glowHi = std::max(glowHi, glow);
    shineLo = std::min(shineLo, x), shineHi = std::max(shineHi, x);
    // The shine sweeps towards larger x, so any step to the left is a jump back to the start. The
    // next one after 6.5 s would come at 9 s, beyond the eight seconds sampled.
    if (x < lastShine) ++shineJumps;
    lastShine = x;
    EXPECT_EQ(rays->GetTransform()->GetLocalScale().z, 1.0f);
    EXPECT_EQ(glm::vec3(image->GetColor()), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(shine->GetTransform()->GetLocalPosition().y, 5.0f);
  }
  EXPECT_FLOAT_EQ(rayHi, 1.2f);
  EXPECT_FLOAT_EQ(rayLo, 1.0f);
  EXPECT_FLOAT_EQ(glowHi, 0.7f);
  EXPECT_FLOAT_EQ(glowLo, 0.0f);
  EXPECT_FLOAT_EQ(shineHi, 600.0f);
  EXPECT_FLOAT_EQ(shineLo, -600.0f);
  EXPECT_EQ(shineJumps, 3) << "jumps back at 1.5 s, 4 s and 6.5 s";
}

TEST(AttentionLoops, GlowWithoutAGraphicSaysSoAndDoesNothing) {
  eng::test::EngineHarness h;
  // Has to exist before the component is added, because the message is logged during that call.
  eng::LogCapture cap;
  auto* glow = eng::GameObject::Create("Bare")->AddComponent<GlowEffect>();
  EXPECT_TRUE(cap.Contains("no canvas graphic"));
  EXPECT_FALSE(glow->animate.IsRunning());
  // Runs on to show that frames pass without trouble when there is no graphic to fade.
  h.RunSeconds(1.0);
}

}  // namespace
