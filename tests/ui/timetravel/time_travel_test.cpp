// Time travel bought from the offer popup and paid on the result screen; the welcome-back screen's
// earnings, its wheel and its three ways to collect.
#include <gtest/gtest.h>

#include <string>

#include "house_fixture.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/timetravel/clock_text.h"
#include "ui/timetravel/time_travel_hooks.h"
#include "ui/timetravel/time_travel_popup.h"
#include "ui/timetravel/time_travel_screen.h"
#include "ui/timetravel/time_travel_templates.h"
#include "ui/timetravel/wellcome_screen.h"

using MyCurrency::IdleCurrency;

namespace {

// Adds the result screen, the welcome-back screen and the offer popup's template to the house. The
// payouts expected below follow from the rate of 3 units per second set here: 1000 seconds give
// 3000 and 90 seconds give 270.
class TimeTravelTest : public house_test::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    BaseScreenManager::ReleaseResources();
    // The canvas name is the root of the paths used to find texts, such as
    // Screens/WellcomeScreen(Clone)/Body/Diamond/text.
    eng::GameObject* hud = eng::CreateCanvas("Screens", 5);
    resultScreen =
        eng::InstantiateAs<TimeTravelScreen>(TimeTravelTemplates::TimeTravelScreen(), hud->GetTransform());
    welcome = eng::InstantiateAs<WellcomeScreen>(TimeTravelTemplates::WellcomeScreen(), hud->GetTransform());
    gm->travelPopupTemplate = TimeTravelTemplates::TimeTravelPopup();
    // Must come before a test uses gm->hooks, which is how displayWelcomeBack and
    // isWelcomeBackActive are reached.
    TimeTravelHooks::Install(gm->hooks);
    Data().SetCurrentUnits(IdleCurrency(0));
    Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(3));
    Data().SetCurrentDiamonds(20);
  }
  void TearDown() override {
    // Screens are released while the fixture's game manager still exists; HouseFixture::TearDown
    // clears it.
    BaseScreenManager::ReleaseResources();
    HouseFixture::TearDown();
  }

  // Display is called by name through CallMethod, and its result says whether a method was found
  // and run. One frame then passes before the caller touches the popup.
  TimeTravelPopup* OpenPopup() {
    eng::GameObject* object = gm->GetTimeTravelPopupInstance();
    EXPECT_TRUE(object && object->GetComponent<TimeTravelPopup>()->CallMethod("Display"));
    harness.RunFrames(1);
    return object->GetComponent<TimeTravelPopup>();
  }

  eng::Ref<TimeTravelScreen> resultScreen;
  eng::Ref<WellcomeScreen> welcome;
};

TEST_F(TimeTravelTest, AnOfferBoughtWithDiamondsPaysIncomeTimesItsSecondsOnConfirm) {
  // Held as a Ref because a purchase destroys the popup: the reference then tests false, where a
  // raw pointer would dangle.
  eng::Ref<TimeTravelPopup> popup(OpenPopup());
  TimeTravelListItem* first = popup->timeTravelListItems[0].Get();
  EXPECT_EQ(first->timeTravelCashText->GetText(), "1000 Sec Time Travel");
  EXPECT_EQ(first->diamondPriceText->GetText(), "15");
  EXPECT_EQ(first->timeTravelSecText->GetText(), IdleCurrency(3000).ToStringInCurrency());
  EXPECT_EQ(popup->timeTravelUsingAd->timeTravelSecText->GetText(), "90 Sec");
  EXPECT_EQ(popup->timeTravelUsingAd->timeTravelCashText->GetText(), IdleCurrency(270).ToStringInCurrency());

  // 20 diamonds do not reach the second offer (50): nothing is spent and the popup stays.
  eng::test::Click(harness, popup->timeTravelListItems[1]->GetGameObject());
  EXPECT_EQ(PopupMessage(), "Not enough diamonds");
  EXPECT_FLOAT_EQ(Data().CurrentDiamonds(), 20.0f);
  EXPECT_TRUE(popup);
  // The notice is hidden and given half a second to go, so that it cannot take the click on the
  // first offer.
  MyPopupUtility::PopupManager::_popupInstace["general"]->Hide();
  harness.RunSeconds(0.5);

  eng::test::Click(harness, first->GetGameObject());
  // The first offer costs 15, so 20 - 15 = 5.
  EXPECT_FLOAT_EQ(Data().CurrentDiamonds(), 5.0f);
  EXPECT_FALSE(popup);
  ASSERT_TRUE(resultScreen->IsActive());
  EXPECT_EQ(resultScreen->timeTravelAnimationText->GetText(), "Time Traveling");
  EXPECT_TRUE(resultScreen->panel1->ActiveSelf());

  // The clock runs about two seconds, then a second's pause before the result.
  harness.RunSeconds(1.0);
  // One second into a clock of about two puts the slider near 0.5; the margin of 0.1 on each side
  // allows for frame timing.
  EXPECT_GT(resultScreen->slider->GetValue(), 0.4f);
  EXPECT_LT(resultScreen->slider->GetValue(), 0.6f);
  // 1.0 + 2.2 = 3.2 seconds in all, just past the two seconds of clock and the one second of
  // pause.
  harness.RunSeconds(2.2);
  ASSERT_TRUE(resultScreen->panel2->ActiveSelf());
  // 1000 seconds are 16 minutes (960 seconds) and 40 seconds.
  EXPECT_EQ(resultScreen->timeTravelTime->GetText(), "00:16:40");
  EXPECT_EQ(resultScreen->timeTravelCoinText->GetText(),
            "You got\n" + IdleCurrency(3000).ToStringInCurrency());
  EXPECT_EQ(Data().CurrentUnits(), IdleCurrency(0)) << "paid on confirm only";
  eng::test::Click(harness, resultScreen->onBtn->GetGameObject());
  EXPECT_EQ(Data().CurrentUnits(), IdleCurrency(3000));
  EXPECT_FALSE(resultScreen->IsActive());
}

TEST_F(TimeTravelTest, TheAdvertisementOfferPaysNinetySecondsOnlyWhenWatched) {
  eng::Ref<TimeTravelPopup> popup(OpenPopup());
  ads->ready = false;
  // Refused while no advertisement is ready. The popup has to survive this, because the second
  // attempt is made on the same one.
  popup->OnAdBtnClicked();
  EXPECT_EQ(PopupMessage(), "Ad not available");
  EXPECT_TRUE(popup);
  ads->ready = true;
  popup->OnAdBtnClicked();
  // The fake only counts a displayed advertisement; nothing is paid until Grant reports that it
  // was watched.
  ads->Grant();
  harness.RunFrames(1);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(EventSent("ad_rewarded_shown"));
  ASSERT_TRUE(resultScreen->IsActive());
  EXPECT_EQ(resultScreen->seconds, 90);
  // Still the 20 from SetUp: this offer costs no diamonds.
  EXPECT_FLOAT_EQ(Data().CurrentDiamonds(), 20.0f);
}

TEST(ClockTextTest, ShowsHoursMinutesSecondsAndDropsWholeDays) {
  EXPECT_EQ(ClockText::Format(eng::TimeSpan::FromHours(2)), "02:00:00");
  // 26 hours are one day and 2 hours; the day is dropped, so the text is the same as for 2 hours.
  EXPECT_EQ(ClockText::Format(eng::TimeSpan::FromHours(26)), "02:00:00");
  // 3725 = 1 x 3600 + 2 x 60 + 5.
  EXPECT_EQ(ClockText::Format(eng::TimeSpan::FromSeconds(3725)), "01:02:05");
  EXPECT_EQ(ClockText::Default(eng::TimeSpan::FromSeconds(9)), "00:00:09");
}

TEST(WellcomeWheelTest, EachAngleSelectsItsSegment) {
  // Inside the wheel the index falls as the angle grows, from 6 at 0 to 0 at 93. Whole turns are
  // taken off, so 370 and -350 both count as 10 and give 5. Angles beyond the segments, such as
  // 100 and -10, give index 3, the same as the segment at 59. Exactly 360 also gives 3 although 0
  // gives 6, so the two ends of the turn are not interchangeable.
  const std::pair<float, int> cases[] = {{0.0f, 6},   {5.6f, 6},   {10.0f, 5},  {19.18f, 5}, {30.0f, 4},
                                         {59.0f, 3},  {60.0f, 2},  {80.0f, 1},  {93.0f, 0},  {100.0f, 3},
                                         {-10.0f, 3}, {370.0f, 5}, {360.0f, 3}, {-350.0f, 5}};
  for (const auto& [angle, index] : cases) EXPECT_EQ(WellcomeScreen::PointerIndex(angle), index) << angle;
}

class WellcomeScreenTest : public TimeTravelTest {
 protected:
  void SetUp() override {
    TimeTravelTest::SetUp();
    // Replaces the rate of 3 from the base SetUp. With it Earned() is 10 x (100 x 0.1) = 100
    // units.
    Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(100));
  }
  // One second of income at the defaults (10 s capped, 10 %).
  static IdleCurrency Earned() { return IdleCurrency(10.0) * (IdleCurrency(100) * 0.1f); }
  // The stored cash in display text (the stored form rounds the last digits of a float product).
  std::string Cash() { return Data().CurrentUnits().ToString(); }
};

TEST_F(WellcomeScreenTest, TheAwayEarningsAreFilledAndCollectedOnce) {
  eng::LogCapture cap;
  // 9 seconds is below the minimum offline time: CalculateData returns false and logs the reason.
  EXPECT_FALSE(welcome->CalculateData(eng::TimeSpan::FromSeconds(9)));
  EXPECT_TRUE(cap.Contains("Wrong Time Time should be grater then the min offline time"));

  // The hook calculates and displays in one call; the tests below make the same two calls
  // themselves, CalculateData first so that there are earnings to show. Two hours is far over the
  // 10 second cap, so the earnings are still only 100.
  gm->hooks.displayWelcomeBack(eng::TimeSpan::FromHours(2));
  ASSERT_TRUE(gm->hooks.isWelcomeBackActive());
  EXPECT_EQ(welcome->aweText->GetText(), "02:00:00");
  EXPECT_EQ(welcome->finalCoin, Earned());
  EXPECT_EQ(welcome->earnedCoin->GetText(), Earned().ToStringInCurrency());
  EXPECT_EQ(welcome->progressMultiplier[3]->GetText(), "6X");
  EXPECT_TRUE(eng::test::TextIs("Screens/WellcomeScreen(Clone)/Body/Diamond/text", "GET 3X"));
  EXPECT_TRUE(eng::test::TextIs("Screens/WellcomeScreen(Clone)/Body/Diamond/value", "10"));

  eng::test::Click(harness, welcome->closeBtn->GetGameObject());
  welcome->OnClose();  // a second close pays nothing
  EXPECT_EQ(Cash(), Earned().ToString());
  EXPECT_FALSE(welcome->IsActive());
}

TEST_F(WellcomeScreenTest, DiamondsTripleTheEarningsWhenThereAreEnough) {
  ASSERT_TRUE(welcome->CalculateData(eng::TimeSpan::FromHours(2)));
  welcome->Display();
  // One short of the price of 10. The refusal must leave the screen and its earnings in place for
  // the second try, where 12 - 10 leaves 2.
  Data().SetCurrentDiamonds(9);
  welcome->OnDiamondsBtnClicked();
  EXPECT_EQ(PopupMessage(), "Not enough diamonds");
  EXPECT_TRUE(welcome->IsActive());
  Data().SetCurrentDiamonds(12);
  welcome->OnDiamondsBtnClicked();
  EXPECT_FLOAT_EQ(Data().CurrentDiamonds(), 2.0f);
  EXPECT_EQ(Cash(), (Earned() * 3.0f).ToString());
  EXPECT_FALSE(welcome->IsActive());
}

TEST_F(WellcomeScreenTest, TheAdvertisementStopsThePointerAndPaysTheSegmentUnderIt) {
  ASSERT_TRUE(welcome->CalculateData(eng::TimeSpan::FromHours(2)));
  welcome->Display();
  harness.RunFrames(5);
  // The angle is sampled twice, five frames apart, because a single reading cannot show movement.
  const float before = welcome->pointer->GetLocalEulerAngles().z;
  harness.RunFrames(5);
  EXPECT_NE(welcome->pointer->GetLocalEulerAngles().z, before)
      << "the pointer swings while the screen is open";

  ads->ready = false;
  welcome->OnRvClicked();
  EXPECT_EQ(PopupMessage(), "Ad not available");
  ads->ready = true;
  welcome->OnRvClicked();
  // Read straight after the click, before another frame runs: the pointer has to stop at the click
  // and not when the advertisement appears, which happens a moment later.
  const float stopped = welcome->pointer->GetLocalEulerAngles().z;
  harness.RunSeconds(0.4);
  EXPECT_EQ(ads->shown, 1);
  EXPECT_FLOAT_EQ(welcome->pointer->GetLocalEulerAngles().z, stopped);
  // Where the pointer stops depends on frame timing, so the expected multiplier is worked out from
  // the angle it rests at. At 59 degrees, for example, the index is 3, the segment labelled 6X.
  const float multiplier = welcome->MultiplierAt(WellcomeScreen::PointerIndex(stopped));
  ads->Grant();
  EXPECT_EQ(Cash(), (Earned() * multiplier).ToString());
  EXPECT_FALSE(welcome->IsActive());
  EXPECT_FALSE(EventSent("ad_rewarded_shown")) << "this path sends no placement event";
}

TEST_F(WellcomeScreenTest, ClosingWhileTheAdvertisementIsPendingPaysOnlyOnce) {
  ASSERT_TRUE(welcome->CalculateData(eng::TimeSpan::FromHours(2)));
  welcome->Display();
  welcome->OnRvClicked();
  welcome->OnClose();
  // Longer than the 0.4 seconds after which the test above sees its advertisement, so a pending
  // one would have shown by now.
  harness.RunSeconds(0.5);
  EXPECT_EQ(ads->shown, 0) << "the pending advertisement is cancelled";
  // A grant that still arrives after the close must add nothing: the cash stays at the plain
  // earnings paid by OnClose.
  ads->Grant();
  EXPECT_EQ(Cash(), Earned().ToString());
}

TEST_F(WellcomeScreenTest, AShortWheelFromRemoteTuningFallsBackToItsLastValue) {
  auto config = std::make_shared<GameConfigSystem::GameConfig>();
  // Two values for a wheel whose indices run from 0 to 6. Index 1 still has its own value, and
  // index 6, past the end, takes the last one, 7.
  config->welcomeScreenConfig.multiply = {2, 7};
  // Has to be in place before CalculateData, which already fills the labels: they are checked here
  // without a Display.
  ConfigManager<GameConfigSystem::GameConfig>::AddConfig(config);
  ASSERT_TRUE(welcome->CalculateData(eng::TimeSpan::FromHours(2)));
  EXPECT_EQ(welcome->progressMultiplier[1]->GetText(), "7X");
  EXPECT_FLOAT_EQ(welcome->MultiplierAt(6), 7.0f);
  // With no values at all there is no last one to take, and the multiplier is 1, so the earnings
  // would be paid unchanged.
  welcome->multiply.clear();
  EXPECT_FLOAT_EQ(welcome->MultiplierAt(3), 1.0f);
}

}  // namespace
