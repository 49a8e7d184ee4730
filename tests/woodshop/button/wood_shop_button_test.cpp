/*
 * Checks when the wood-shop button lets the player in and how it looks while it does not. The
 * fixture wires a real button to an icon, a progress ring, a countdown text and a pumping effect,
 * and a host hook supplies a gap of 180 seconds. The tests write the last-visit stamp relative to
 * the current clock, call UpdateTimer directly and read the result back from the button's parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/game_data.h"
#include "platform/prefs/prefs.h"
#include "platform/time/clock.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "woodshop/button/wood_shop_button.h"
#include "woodshop/host/wood_shop_host_hooks.h"

namespace {

class Pulse final : public eng::Component {
  DW_COMPONENT(Pulse)
};

class WoodShopButtonTest : public ::testing::Test {
 protected:
  // The hook must be in place before UpdateTimer runs, as the gap behind the expected numbers
  // comes from it.
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    WoodShopHostHooks::Current().woodGameGamesConfig = [] {
      GameConfigSystem::WoodGameGamesConfig c;
      c.timeGapFrequencyInSec = 180.0f;
      return c;
    };
    eng::GameObject* canvas = eng::CreateCanvas();
    eng::RectTransform* rt = eng::CreateUiObject("WoodShop", canvas->GetTransform());
    button = rt->GetGameObject()->AddComponent<WoodShopButton>();
    button->icon = rt->GetGameObject()->AddComponent<eng::Image>();
    eng::RectTransform* ring = eng::CreateUiObject("Ring", rt->GetTransform());
    button->progressObj = ring->GetGameObject();
    button->progressImage = ring->GetGameObject()->AddComponent<eng::Image>();
    button->timerText =
        eng::CreateUiObject("Timer", ring->GetTransform())->GetGameObject()->AddComponent<eng::Text>();
    // A marker text: the held and disabled cases look for it afterwards to show that UpdateTimer
    // wrote no countdown.
    button->timerText->SetText("untouched");
    button->pumpingEffect = rt->GetGameObject()->AddComponent<PumpingEffect>();
    // Two separate sprite objects, so comparing pointers tells which one the icon was given.
    button->activeSprite = std::make_shared<eng::Sprite>();
    button->disableSprite = std::make_shared<eng::Sprite>();
    button->isTempOff = false;
  }
  // The hooks outlive the fixture, so the 180 second gap is taken out again for later tests.
  void TearDown() override { WoodShopHostHooks::Current() = WoodShopHostHooks{}; }

  // Frames do not move this clock, so a stamp set relative to now keeps its distance while the
  // checks run.
  eng::test::EngineHarness h{[] {
    eng::test::HarnessOptions o;
    o.clockFollowsFrames = false;
    return o;
  }()};
  WoodShopButton* button = nullptr;
};

// The wood shop counts from its own stamp: a chore played just now must not hold it back.
TEST_F(WoodShopButtonTest, CoolDownFromTheLastVisit) {
  // The ring shows the elapsed share: 60 of 180 seconds gives 1/3, with 120 seconds left on the
  // text. Once ready, the ring value is 0 and the text empty.
  struct Case {
    const char* name;
    double secondsAgo;
    bool ready;
    float ring;
    const char* text;
  } cases[] = {
      {"a minute after the visit", 60.0, false, 1.0f / 3.0f, "120"},
      {"past the gap", 181.0, true, 0.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::GameData().SetLastChorsePlayedTime(eng::Clock::Now());
    ::GameData().SetLastWoodCutterPlayedTime(eng::Clock::Now() - eng::TimeSpan::FromSeconds(c.secondsAgo));
    button->UpdateTimer();
    EXPECT_EQ(button->isReadyToPlay, c.ready);
    EXPECT_NEAR(button->tempProgress, c.ring, 1e-4f);
    EXPECT_EQ(button->timerText->GetText(), c.text);
    EXPECT_EQ(button->progressObj->ActiveSelf(), !c.ready);
    EXPECT_EQ(button->pumpingEffect->IsEnabled(), c.ready);
    EXPECT_EQ(button->icon->GetSprite(), c.ready ? button->activeSprite : button->disableSprite);
    // Not clamped at zero: 181 seconds after the visit the remaining time is -1.
    EXPECT_NEAR(button->GetRemainingTime().TotalSeconds(), 180.0 - c.secondsAgo, 1e-3);
  }
}

// Held back (tutorial) or switched off (no level left): greyed, no ring, the countdown left as it was.
TEST_F(WoodShopButtonTest, HeldOrDisabledIsGreyedWithoutRing) {
  ::GameData().SetLastWoodCutterPlayedTime(eng::Clock::Now() - eng::TimeSpan::FromSeconds(1000.0));
  // Each pass sets exactly one of the two flags, so either alone must block a button whose
  // cooldown ended long ago.
  for (bool tempOff : {true, false}) {
    SCOPED_TRACE(tempOff ? "held" : "disabled");
    button->isTempOff = tempOff;
    button->isDisable = !tempOff;
    // Switched on first, so that finding it off proves UpdateTimer hid it.
    button->progressObj->SetActive(true);
    button->UpdateTimer();
    EXPECT_FALSE(button->isReadyToPlay);
    EXPECT_FALSE(button->progressObj->ActiveSelf());
    EXPECT_FALSE(button->pumpingEffect->IsEnabled());
    EXPECT_EQ(button->icon->GetSprite(), button->disableSprite);
    EXPECT_EQ(button->timerText->GetText(), "untouched");
  }
}

}  // namespace
