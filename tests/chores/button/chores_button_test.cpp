/*
 * Checks the chores launch button's 180-second cool-down and how it shows on the icon, ring, text
 * and pulse. The tests write a last-played stamp into the game data, call `UpdateTimer` and read
 * the button's fields back; nothing changes on the button until that call. `UpdateTimerInstant` is
 * the variant that also moves the ring at once instead of easing it over frames. The last test has
 * `LaunchSlot` build the button on a bottom bar, where the others use one wired by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chores/button/chores_button.h"
#include "chores/button/launch_slot.h"
#include "core/data/game_data.h"
#include "platform/prefs/prefs.h"
#include "platform/time/clock.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"

namespace {

class ChoresButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    eng::GameObject* canvas = eng::CreateCanvas();
    eng::RectTransform* rt = eng::CreateUiObject("ChoresButton", canvas->GetTransform());
    button = rt->GetGameObject()->AddComponent<ChoresButton>();
    button->icon = rt->GetGameObject()->AddComponent<eng::Image>();
    eng::RectTransform* ring = eng::CreateUiObject("Ring", rt->GetTransform());
    button->progressObj = ring->GetGameObject();
    button->progressImage = ring->GetGameObject()->AddComponent<eng::Image>();
    // Starts the ring away from zero, so the easing test has a distance to cover.
    button->progressImage->SetFillAmount(0.8f);
    button->timerText =
        eng::CreateUiObject("Timer", ring->GetTransform())->GetGameObject()->AddComponent<eng::Text>();
    button->pumpingEffect = rt->GetGameObject()->AddComponent<PumpingEffect>();
    button->activeSprite = std::make_shared<eng::Sprite>();
    button->disableSprite = std::make_shared<eng::Sprite>();
    // While this flag is set the button is never ready, so it has to be cleared for the stamp to
    // decide.
    button->isTempOff = false;
  }

  // Negative seconds put the stamp in the future, as after a clock that was turned back.
  void PlayedSecondsAgo(double seconds) {
    ::GameData().SetLastChorsePlayedTime(eng::Clock::Now() - eng::TimeSpan::FromSeconds(seconds));
  }

  // Running frames does not move the clock here, so a stamp made 180 s ago is still exactly that
  // old when the button reads it. A test that needs time to pass calls `AdvanceClock`.
  eng::test::EngineHarness h{[] {
    eng::test::HarnessOptions o;
    o.clockFollowsFrames = false;
    return o;
  }()};
  ChoresButton* button = nullptr;
};

TEST_F(ChoresButtonTest, CoolDownTable) {
  // Remaining time is 180 less the seconds since the stamp, and the ring is the elapsed part of
  // 180. At 179 that gives "1" and 179/180. At 180 the rest is 0, which still cools down, since
  // ready needs it below zero. At -60 the rest is 240 and the ring, which would be negative, stays
  // at 0.
  struct Case {
    const char* name;
    double secondsAgo;  // negative: a stamp in the future
    bool ready;
    float ring;
    const char* text;
  } cases[] = {
      {"one second left", 179.0, false, 179.0f / 180.0f, "1"},
      {"exactly the gap still cools down", 180.0, false, 1.0f, "0"},
      {"one more second", 181.0, true, 0.0f, ""},
      {"half way", 90.0, false, 0.5f, "90"},
      {"clock turned back", -60.0, false, 0.0f, "240"},
  };
  // The rows share one button, so their order matters: the half-way row follows the ready one and
  // must bring back the ring, the text and the grey icon.
  for (const Case& c : cases) {
    PlayedSecondsAgo(c.secondsAgo);
    button->UpdateTimer();
    EXPECT_EQ(button->isReadyToPlay, c.ready) << c.name;
    EXPECT_NEAR(button->tempProgress, c.ring, 1e-4f) << c.name;
    EXPECT_EQ(button->timerText->GetText(), c.text) << c.name;
    EXPECT_EQ(button->progressObj->ActiveSelf(), !c.ready) << c.name;
    EXPECT_EQ(button->pumpingEffect->IsEnabled(), c.ready) << c.name;
    EXPECT_EQ(button->icon->GetSprite(), c.ready ? button->activeSprite : button->disableSprite) << c.name;
    EXPECT_EQ(button->GetRemainingTime().TotalSeconds() < 0.0, c.ready) << c.name;
  }
  // Stamps are whole seconds; the clock is not: 89.4 s left shows 89.
  PlayedSecondsAgo(90.0);
  h.AdvanceClock(0.6);
  button->UpdateTimer();
  EXPECT_EQ(button->timerText->GetText(), "89");
}

TEST_F(ChoresButtonTest, NeverPlayedIsReadyOnceReleased) {
  // Driven the way the HUD drives it: through the launch-button base it finds on the object.
  LaunchButton* base = button->GetGameObject()->GetComponent<LaunchButton>();
  ASSERT_EQ(base, button);
  // The stamp alone would make the button ready, so the hold is what keeps it back here.
  base->isTempOff = true;
  base->UpdateTimer();
  EXPECT_FALSE(base->isReadyToPlay);
  base->isTempOff = false;
  base->UpdateTimer();  // the stamp defaults to a year ago
  EXPECT_TRUE(base->isReadyToPlay);
  EXPECT_LT(base->GetRemainingTime().TotalSeconds(), 0.0);
  PlayedSecondsAgo(0.0);
  base->UpdateTimer();
  base->UpdateTimerInstant();
  EXPECT_FALSE(base->isReadyToPlay);
  EXPECT_FLOAT_EQ(button->progressImage->GetFillAmount(), 0.0f);
}

TEST_F(ChoresButtonTest, HeldOffOrDisabledGreysWhateverTheClockSays) {
  // Variant 0 holds the button off for a while and variant 1 disables it. Both flags are cleared
  // at the top of each round, as the round before leaves one set.
  for (int variant = 0; variant < 2; ++variant) {
    PlayedSecondsAgo(10.0);
    button->isTempOff = false;
    button->isDisable = false;
    button->UpdateTimer();
    // Taken while cooling down, so the text is not empty and the last check can tell that it was
    // left alone.
    const std::string countdown = button->timerText->GetText();
    // 1000 s is well past the gap, so without the flag the button would be ready.
    PlayedSecondsAgo(1000.0);
    (variant == 0 ? button->isTempOff : button->isDisable) = true;
    button->UpdateTimer();
    EXPECT_FALSE(button->isReadyToPlay);
    EXPECT_FALSE(button->progressObj->ActiveSelf());
    EXPECT_EQ(button->icon->GetSprite(), button->disableSprite);
    EXPECT_EQ(button->timerText->GetText(), countdown);  // left as it was
  }
}

TEST_F(ChoresButtonTest, RingEasesUnlessRefreshedAtOnce) {
  PlayedSecondsAgo(0.0);
  button->UpdateTimer();
  h.RunFrames(1);
  const float eased = button->progressImage->GetFillAmount();
  EXPECT_GT(eased, 0.0f);
  // A frame closes 3 times its length of the gap to the target: 3/60 is 0.05, and with a target of
  // 0 the ring goes from 0.8 to 0.76.
  EXPECT_NEAR(eased, 0.8f - 0.8f * 3.0f / 60.0f, 1e-3f);
  button->UpdateTimerInstant();
  EXPECT_FLOAT_EQ(button->progressImage->GetFillAmount(), 0.0f);
}

TEST_F(ChoresButtonTest, PutOnItsSlotItPulsesAndShinesOnlyWhileReady) {
  eng::GameObject* barObj = eng::GameObject::Create("BottomBar");
  auto* bar = barObj->AddComponent<BottomButtonLayout>();
  BottomButtonLayout::BtnItem item;
  item.buttonType = BottomButtonLayout::ButtonType::Chores;
  item.activeSprite = std::make_shared<eng::Sprite>();
  item.disableSprite = std::make_shared<eng::Sprite>();
  // The chores item stands second, behind a blank one, so the sprites checked below must have been
  // picked by button type and not by taking the first entry.
  bar->btnItems = {BottomButtonLayout::BtnItem{}, item};
  eng::RectTransform* slot = eng::CreateUiObject("Chores", barObj->GetTransform());
  slot->GetGameObject()->AddComponent<eng::Button>();
  eng::CreateUiObject("Icon", slot->GetTransform())->GetGameObject()->AddComponent<eng::Image>();
  auto* slotted = LaunchSlot::Attach<ChoresButton>(bar, "Chores", BottomButtonLayout::ButtonType::Chores);
  ASSERT_NE(slotted, nullptr);
  EXPECT_EQ(slotted->bottomButtonLayout, bar);
  ASSERT_TRUE(slotted->pumpingEffect);
  // Attaching adds the pulse switched off; it is the first `UpdateTimer` that decides whether it
  // runs.
  EXPECT_FALSE(slotted->pumpingEffect->IsEnabled());

  slotted->isTempOff = false;
  ASSERT_TRUE(slotted->shine);
  EXPECT_FALSE(slotted->shine->ActiveSelf());
  slotted->UpdateTimer();  // never played: ready
  EXPECT_TRUE(slotted->pumpingEffect->IsEnabled());
  EXPECT_TRUE(slotted->shine->ActiveSelf());
  EXPECT_EQ(slotted->icon->GetSprite(), item.activeSprite);
  h.RunFrames(20);
  EXPECT_GT(slot->GetTransform()->GetLocalScale().x, 1.0f);
  PlayedSecondsAgo(0.0);
  slotted->UpdateTimer();
  EXPECT_FALSE(slotted->pumpingEffect->IsEnabled());
  EXPECT_FALSE(slotted->shine->ActiveSelf());
  // Stopping the pulse must also put the scale back to exactly 1, or the slot would stay at
  // whatever size the pulse had reached.
  EXPECT_EQ(slot->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(slotted->icon->GetSprite(), item.disableSprite);
}

}  // namespace
