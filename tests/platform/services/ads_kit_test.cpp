/*
 * Checks the simulated ad overlay as a plain countdown model, then the local ads kit that uses it.
 * The kit tests go through one fixture: settings are changed first, Make builds the mediation
 * service and the kit from them, and Frames advances both by half a second at a time. Show
 * callbacks and application pauses are written to one events list, so their relative order can be
 * compared. Most results arrive during an update and not inside the call that asked for them, so
 * tests run frames before checking.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/log/log.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/local_ads_kit.h"
#include "platform/services/local_mediation_service.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

using test::TempDir;

// ---------------------------------------------------------------------------------------------
// The overlay model
// ---------------------------------------------------------------------------------------------

AdOverlay MakeOverlay(AdFormat format, float countdown, float closableAfter) {
  AdOverlay::Options o;
  o.format = format;
  o.unitId = "unit";
  o.countdownSeconds = countdown;
  o.closableAfterSeconds = closableAfter;
  return AdOverlay(o);
}

TEST(AdOverlay, WatchedToTheEndGrantsExactlyOnce) {
  AdOverlay o = MakeOverlay(AdFormat::Rewarded, 2.0f, 0.0f);
  EXPECT_FALSE(o.Tick(1.0f));
  EXPECT_FLOAT_EQ(o.SecondsLeft(), 1.0f);
  // The step of 1.5 overshoots the remaining 1.0, so the countdown stops at zero. Tick returns
  // true on the step that grants the reward, and the next one returns false.
  EXPECT_TRUE(o.Tick(1.5f));
  EXPECT_FALSE(o.Tick(1.0f));
  EXPECT_TRUE(o.IsFinished());
  EXPECT_TRUE(o.IsRewardGranted());
  EXPECT_FLOAT_EQ(o.SecondsLeft(), 0.0f);
  EXPECT_TRUE(o.Close());
  EXPECT_FALSE(o.IsShowing());
}

TEST(AdOverlay, ClosedEarlyGrantsNothing) {
  AdOverlay o = MakeOverlay(AdFormat::Rewarded, 5.0f, 0.0f);
  EXPECT_FALSE(o.Tick(1.0f));
  EXPECT_TRUE(o.CanClose());
  EXPECT_TRUE(o.Close());
  // Ten seconds is more than the four that were left, so a countdown still running would have
  // granted the reward here.
  EXPECT_FALSE(o.Tick(10.0f));  // a closed overlay no longer counts down
  EXPECT_FALSE(o.IsRewardGranted());
}

TEST(AdOverlay, CloseWaitsForClosableTimeAndInterstitialsNeverGrant) {
  AdOverlay o = MakeOverlay(AdFormat::Interstitial, 3.0f, 3.0f);
  EXPECT_FALSE(o.Tick(2.0f));
  EXPECT_FALSE(o.CanClose());
  EXPECT_FALSE(o.Close());
  // Had the negative step been counted, the next one would leave the overlay short of its three
  // seconds and CanClose would fail.
  EXPECT_FALSE(o.Tick(-5.0f));  // a bad step changes nothing
  // This step completes the countdown but still returns false: the result of Tick reports a grant,
  // not the end, and an interstitial has none.
  EXPECT_FALSE(o.Tick(1.0f));
  EXPECT_TRUE(o.CanClose());
  EXPECT_FALSE(o.IsRewardGranted());
  EXPECT_TRUE(o.Close());
}

// ---------------------------------------------------------------------------------------------
// The kit
// ---------------------------------------------------------------------------------------------

class KitTest : public ::testing::Test {
 protected:
  // Can be called again within a test to stand for a restart: the directory stays the same, so
  // stored state carries over, while subscriptions made on the old objects are lost. Change
  // settings before calling it.
  void Make(bool headless = true) {
    kit.reset();  // it refers to the mediation service
    ctx = test::MakeContext(dir, headless);
    ctx.onApplicationPause = [this](bool paused) { events.push_back(paused ? "pause" : "resume"); };
    mediation = std::make_unique<LocalMediationService>(mediationSettings);
    kit = std::make_unique<LocalAdsKit>(ctx, settings, mediation.get());
  }
  // Each callback adds one text entry with the values worth checking, such as "failed:42" or
  // "reward:rewardx1@rv-unit".
  AdShowCallbacks Callbacks() {
    AdShowCallbacks cb;
    cb.onDisplayed = [this](const std::string&) { events.push_back("displayed"); };
    cb.onClicked = [this](const std::string&) { events.push_back("clicked"); };
    cb.onHidden = [this](const std::string&) { events.push_back("hidden"); };
    cb.onFailedToDisplay = [this](const std::string&, int code) {
      events.push_back("failed:" + std::to_string(code));
    };
    cb.onRewardReceived = [this](const std::string& unit, const AdReward& r) {
      events.push_back("reward:" + r.label + "x" + std::to_string(r.amount) + "@" + unit);
    };
    return cb;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Mediation goes first because the kit initialises after it; in this order a single frame is
      // enough for both.
      mediation->Update(kDt);
      kit->Update(kDt);
    }
  }
  void StartAndInitialize() {
    kit->Start();
    Frames(1);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(kit->IsInitialized());
  }
  // Runs frames until the current show has ended (hidden or failed), at most `limit`.
  void RunShow(int limit = 40) {
    for (int i = 0; i < limit; ++i) {
      Frames(1);
      // A show is over when no overlay is open and the last entry is not one written at its start.
      // Entries left from an earlier show could meet this too early, so tests clear the list
      // between shows.
      if (!kit->ActiveOverlay() && !events.empty() && events.back() != "displayed" &&
          events.back() != "pause")
        return;
    }
    // The default limit of 40 frames is 20 seconds, far beyond the two second countdown.
    ADD_FAILURE() << "the show did not end";
  }

  static constexpr float kDt = 0.5f;
  TempDir dir;
  ServiceContext ctx;
  // Zero load delays make an ad ready within the frame that initialises the kit. The retry delay
  // of one second equals two frames.
  KitSettings settings = [] {
    KitSettings s;
    s.rewarded.unitId = "rv-unit";
    s.rewarded.loadDelaySeconds = 0.0f;
    s.rewarded.countdownSeconds = 2.0f;
    s.interstitial.loadDelaySeconds = 0.0f;
    s.retryDelaySeconds = 1.0f;
    return s;
  }();
  MediationSettings mediationSettings;
  std::unique_ptr<LocalMediationService> mediation;
  // Declared after the mediation service so that it is destroyed before it.
  std::unique_ptr<LocalAdsKit> kit;
  std::vector<std::string> events;
};

TEST_F(KitTest, HeadlessFollowsScriptedOutcomesInOrderAndPausesAroundEachAd) {
  // Each load takes the next entry, so the first ad is watched, the second is closed early and the
  // third load finds nothing.
  settings.rewarded.outcomes = {*AdOutcome::Parse("watch"), *AdOutcome::Parse("close"),
                                *AdOutcome::Parse("unavailable")};
  Make();
  StartAndInitialize();
  ASSERT_TRUE(kit->IsRewardedReady());

  kit->ShowRewarded(Callbacks(), -1);
  EXPECT_FALSE(kit->IsRewardedReady());  // the ready flag clears on show
  ASSERT_NE(kit->ActiveOverlay(), nullptr);
  EXPECT_EQ(kit->ActiveOverlay()->Title(), "Rewarded advertisement (simulated)");
  RunShow();
  // The reward comes before hidden, and the application is paused after the ad appears and resumed
  // after it is gone.
  EXPECT_EQ(events,
            (std::vector<std::string>{"displayed", "pause", "reward:rewardx1@rv-unit", "hidden", "resume"}));

  events.clear();
  Frames(1);  // the kit reloads by itself after a show
  ASSERT_TRUE(kit->IsRewardedReady());
  kit->ShowRewarded(Callbacks(), -1);
  RunShow();
  // The same sequence without the reward entry.
  EXPECT_EQ(events, (std::vector<std::string>{"displayed", "pause", "hidden", "resume"}));

  Frames(1);  // the third load is scripted to fail
  EXPECT_FALSE(kit->IsRewardedReady());
  Frames(3);  // retried after retryDelaySeconds; the script is used up, so it fills
  EXPECT_TRUE(kit->IsRewardedReady());
}

TEST_F(KitTest, FailuresAreReportedWithTheirCodeAndResumeOnlyAfterADisplay) {
  struct Case {
    const char* outcome;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"fail:42", {"failed:42"}},
      {"fail-after-display:7", {"displayed", "pause", "failed:7", "resume"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    events.clear();
    settings.rewarded.outcomes = {*AdOutcome::Parse(c.outcome)};
    // A new kit for each case starts its script from the first entry.
    Make();
    StartAndInitialize();
    kit->ShowRewarded(Callbacks(), -1);
    RunShow();
    // A failure before display leaves the pause alone. One after display must undo it, so resume
    // follows the failure, and no hidden entry is written.
    EXPECT_EQ(events, c.expected);
  }

  // Showing before anything is loaded fails on the next frame without touching the pause.
  events.clear();
  // The outcome list still holds the last case's entry, but with no ad available nothing becomes
  // ready to show.
  settings.rewarded.available = false;
  Make();
  StartAndInitialize();
  EXPECT_FALSE(kit->IsRewardedReady());
  kit->ShowRewarded(Callbacks(), -1);
  EXPECT_TRUE(events.empty());  // never from inside the call
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"failed:" + std::to_string(AdError::NotReady)}));
}

TEST_F(KitTest, PlayerClosingEarlyOnTheDesktopGetsNoReward) {
  settings.rewarded.outcomes = {*AdOutcome::Parse("watch")};  // ignored when a person decides
  Make(/*headless=*/false);
  StartAndInitialize();
  kit->ShowRewarded(Callbacks(), -1);
  // Two frames are one second of the two second countdown, so the ad is still open and no reward
  // is due.
  Frames(2);
  ASSERT_NE(kit->ActiveOverlay(), nullptr);
  kit->ClickActiveOverlay();
  EXPECT_TRUE(kit->CloseActiveOverlay());
  EXPECT_EQ(kit->ActiveOverlay(), nullptr);
  // No frame runs after the close, so hidden and resume must have been raised inside
  // CloseActiveOverlay.
  EXPECT_EQ(events, (std::vector<std::string>{"displayed", "pause", "clicked", "hidden", "resume"}));
}

TEST_F(KitTest, InitialisesAfterMediationInEveryCaseAndConsentIsKeptInItsOwnState) {
  mediationSettings.consentDialogState = 1;
  settings.offline = true;
  Make();
  std::vector<std::string> order;
  bool answered = false;
  // The prompt is opened from inside the mediation notice, before the kit has reported itself
  // ready, so consent must work on a kit that is started but not yet initialised.
  mediation->OnInitialized().Subscribe([&](const MediationConfiguration& config) {
    order.push_back("mediation:" + std::to_string(config.consentDialogState));
    if (config.consentDialogState == 1 && !kit->IsConsentCompleted() && kit->CanShowConsent()) {
      kit->ShowConsent(ConsentPromptMode::Startup, [&](bool accepted) { answered = accepted; });
    }
  });
  kit->OnInitialized().Subscribe([&] { order.push_back("kit"); });
  kit->Start([&] { order.push_back("start callback"); });
  // Start only begins the work; initialisation completes in an update.
  EXPECT_FALSE(kit->IsInitialized());
  Frames(1);
  // Subscribers to OnInitialized are told before the callback passed to Start.
  EXPECT_EQ(order, (std::vector<std::string>{"mediation:1", "kit", "start callback"}));
  EXPECT_TRUE(answered);  // a headless prompt answers by itself
  EXPECT_FALSE(kit->IsConsentPromptShowing());
  EXPECT_TRUE(kit->IsConsentCompleted());

  // Offline: initialised, but nothing ever fills.
  Frames(10);
  EXPECT_FALSE(kit->IsRewardedReady());
  EXPECT_FALSE(kit->IsBannerReady());

  // The answer survives a restart of the kit.
  Make();
  // The new kit has not been started, so a stored answer must be available without Start.
  EXPECT_TRUE(kit->IsConsentCompleted());
}

TEST_F(KitTest, EventsAreRecordedAndNotifiedFromUpdateWithUserAcquisitionOnlyForListedNames) {
  settings.uaEvents = {"new_user"};
  Make();
  std::vector<std::string> seen;
  kit->OnEvent().Subscribe([&](const std::string& name, const ParamMap& params) {
    seen.push_back("event:" + name + ":" + std::to_string(params.size()));
  });
  kit->OnEventUA().Subscribe([&](const std::string& name, const ParamMap&) { seen.push_back("ua:" + name); });
  kit->LogEvent("new_user");
  kit->LogEvent("element_maxed", {{"element", "Wall"}, {"count", 3}});
  // LogEvent only queues; subscribers hear of it in the next update, even on a kit that was never
  // started.
  EXPECT_TRUE(seen.empty());
  kit->Update(kDt);
  // The listed name is announced twice, the second time to the user acquisition subscribers,
  // before the next queued event is handled.
  EXPECT_EQ(seen, (std::vector<std::string>{"event:new_user:0", "ua:new_user", "event:element_maxed:2"}));

  auto records = test::ReadRecords(dir.Path() / LocalAdsKit::kFileName);
  std::vector<nlohmann::ordered_json> logged;
  for (auto& r : records) {
    // The file can hold other operations as well, so only event records are kept before counting.
    if (r["op"] == "event") logged.push_back(r);
  }
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[1]["name"], "element_maxed");
  EXPECT_EQ(logged[1]["params"]["element"], "Wall");
  EXPECT_EQ(logged[1]["params"]["count"], 3);
}

}  // namespace
}  // namespace eng
