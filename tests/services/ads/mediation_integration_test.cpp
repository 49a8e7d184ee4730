/*
 * Shows advertisements through MediationIntegration over the local kit, frame by frame, and
 * compares what the requester hears with the reward count, the analytics queue, the sound volume
 * and the kit's record files. The tests that show something install the services first, then
 * create and initialise a manager, show, and run frames until the overlay has gone. The cases of a
 * test share one engine and one temporary directory, so each loop resets or measures whatever an
 * earlier case left behind. The delayed-request test needs no services, because its manager only
 * notes what it is asked for.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/audio_listener.h"
#include "platform/log/log.h"
#include "services/ads/mediation_integration.h"
#include "tests/services/ads/ads_test_support.h"

namespace {

using adstest::AdsFixture;
using adstest::PauseProbe;

class Mediation : public AdsFixture {};

// ---------------------------------------------------------------------------------------------
// The rewarded flow through the gateway, over the kit's scripted outcomes
// ---------------------------------------------------------------------------------------------

TEST_F(Mediation, RewardedFlowPaysOnlyAWatchedAdvertisement) {
  struct Case {
    const char* name;
    bool available;
    std::vector<eng::AdOutcome> script;
    // An empty list means the requester is never called back, which differs from hearing false.
    std::vector<bool> answers;  // what the requester hears
    // Also the expected value of isRVADDisplayed: the flag follows the display, not the reward, so
    // it is set for an early close and a late failure too.
    bool shown;
    int rvCount;
    std::vector<std::string> queued;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"not ready", false, {}, {false}, false, 0, {}, nullptr},
      {"watched",
       true,
       {{eng::AdOutcome::Kind::Watch}},
       {true},
       true,
       1,
       {"view_rewarded"},
       "Received Reward"},
      {"closed early", true, {{eng::AdOutcome::Kind::Close}}, {}, true, 0, {}, "Closed Rewarded Ad"},
      {"fails after display",
       true,
       {{eng::AdOutcome::Kind::FailAfterDisplay, 7}},
       {},
       true,
       0,
       {},
       "Failed To Display Rewarded Ad :: Error = 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    settings.kit.rewarded.available = c.available;
    settings.kit.rewarded.outcomes = c.script;
    // The directory outlives the case, so show records of earlier cases would be counted below. On
    // the first pass there may be no file, which remove reports as false without throwing.
    std::filesystem::remove(dir.Path() / "kit.jsonl");
    InstallServices();
    auto* ads = MakeManager<MediationIntegration>();
    ads->Init();
    // Capturing starts after Init, so the texts checked below come from the show and not from
    // start-up.
    eng::LogCapture cap;

    std::vector<bool> answers;
    DisplayAd([&](bool granted) { answers.push_back(granted); });
    if (!c.shown) {
      // Answered before DisplayAd returned, and nothing reached the kit.
      EXPECT_EQ(answers, c.answers);
      EXPECT_EQ(Kit().ActiveOverlay(), nullptr);
    }
    RunUntilOverlayGone();
    // Leaves room for a late callback, so a second answer or a double count would still be seen.
    h.RunFrames(2);

    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(Records("kit.jsonl", "show").size(), c.shown ? 1u : 0u);
    EXPECT_EQ(ads->RV_COUNT(), c.rvCount);
    EXPECT_EQ(QueuedNames(), c.queued);
    EXPECT_EQ(ads->adsRelatedValues.isRVADDisplayed, c.shown);
    // The volume must be back at full on every path, also when the display failed or never began.
    EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 1.0f);
    if (c.logged) {
      EXPECT_TRUE(cap.Contains(c.logged));
    }
    EXPECT_FALSE(cap.Contains(kRewardedUnit));
    eng::Destroy(ads->GetGameObject());
    h.RunFrames(1);
  }
}

TEST_F(Mediation, AShownAdvertisementPausesTheGameAndSilencesItUntilItIsHidden) {
  struct Case {
    const char* name;
    std::function<void(AdsManager&)> show;
    const char* event;
    // A pointer to member, so that one loop can check a different flag for each kind.
    bool AdsManager::AdsRelatedValues::*flag;
  };
  const Case cases[] = {
      {"rewarded", [](AdsManager& a) { a.DisplayRewardAd(); }, "view_rewarded",
       &AdsManager::AdsRelatedValues::isRVADDisplayed},
      {"interstitial", [](AdsManager& a) { a.DisplayInterstitial(); }, "view_interstitial",
       &AdsManager::AdsRelatedValues::isFSADDisplayed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsManager::ResetForTests();
    InstallServices();
    auto* probe = eng::GameObject::Create("probe")->AddComponent<PauseProbe>();
    auto* ads = MakeManager<MediationIntegration>();
    ads->Init();
    ASSERT_TRUE(ads->HasRewardAdAvailable());
    ASSERT_TRUE(ads->HasInterstitialAvailable());

    c.show(*ads);
    // Two frames advance the services by about 0.03 s, far less than the 0.5 s and 0.3 s
    // countdowns, so the overlay is still up.
    h.RunFrames(2);
    ASSERT_NE(Kit().ActiveOverlay(), nullptr);
    EXPECT_TRUE(h.GetEngine().IsPaused());
    // Comparing the whole list also catches a pause that is sent twice.
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 0.0f);
    EXPECT_TRUE(ads->adsRelatedValues.*c.flag);

    RunUntilOverlayGone();
    EXPECT_FALSE(h.GetEngine().IsPaused());
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 1.0f);
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{c.event});

    // The return-from-away check consumes the flag once.
    ads->ResetAdsFlag();
    EXPECT_FALSE(ads->adsRelatedValues.*c.flag);
    eng::Destroy(ads->GetGameObject());
    eng::Destroy(probe->GetGameObject());
    h.RunFrames(1);
  }
}

// ---------------------------------------------------------------------------------------------
// "RV_COUNT" milestones
// ---------------------------------------------------------------------------------------------

TEST_F(Mediation, MilestonesFireAtExactlyFiveAndFifteenGrantedRewards) {
  struct Case {
    int before;
    // False shows the advertisement directly with no callback set; the count and the milestone
    // must not depend on anyone waiting for the reward.
    bool requester;
    const char* milestone;  // null: none
    const char* token;
  };
  const Case cases[] = {
      {4, true, "watch_rewarded_5", "and005"},
      {5, true, nullptr, nullptr},
      {13, false, nullptr, nullptr},
      {14, false, "watch_rewarded_15", "and015"},
      {15, true, nullptr, nullptr},
      // At the largest count the counter stays there; the reward is still paid.
      {std::numeric_limits<int>::max(), true, nullptr, nullptr},
  };
  InstallServices();
  // One manager serves all the cases, so each case sets the count itself and waits until the next
  // advertisement is available.
  auto* ads = MakeManager<MediationIntegration>();
  ads->Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    AnalyticsManager::ResetForTests();
    // The attribution file keeps growing over the cases; this many leading records are cut off
    // below, leaving only those of the current case.
    const std::size_t eventsBefore = Records("attribution.jsonl", "event").size();
    // Places the count one reward short of the result: 4 becomes 5 and fires, 5 becomes 6 and does
    // not.
    ads->SetRV_COUNT(c.before);
    h.RunUntil([&] { return ads->HasRewardAdAvailable(); });
    eng::LogCapture cap;
    int paid = 0;
    if (c.requester) {
      // Adds 1 for each grant, so a reward paid twice would show as 2.
      DisplayAd([&](bool granted) { paid += granted; });
    } else {
      ads->onRewardDone = nullptr;
      ads->DisplayRewardAd();
    }
    RunUntilOverlayGone();

    // The largest int is tested for first because adding 1 to it would overflow.
    EXPECT_EQ(ads->RV_COUNT(), c.before == std::numeric_limits<int>::max() ? c.before : c.before + 1);
    EXPECT_EQ(paid, c.requester ? 1 : 0);
    auto events = Records("attribution.jsonl", "event");
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsBefore));
    if (c.milestone) {
      // The view event has to be queued before the milestone it leads to.
      EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"view_rewarded", c.milestone}));
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0]["params"]["token"], c.token);
      EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, c.milestone));
      // The milestone's name may be logged, its attribution token may not.
      EXPECT_FALSE(cap.Contains(c.token));
    } else {
      EXPECT_EQ(QueuedNames(), std::vector<std::string>{"view_rewarded"});
      EXPECT_TRUE(events.empty());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Delayed requests
// ---------------------------------------------------------------------------------------------

class CountingMediation : public MediationIntegration {
  DW_COMPONENT(CountingMediation)

 public:
  // Filled by the overrides in place of real requests, in the order they arrive.
  std::vector<std::string> requests;
  void RequestInterstitial() override { requests.push_back("interstitial"); }
  void RequestRewardAd() override { requests.push_back("rewarded"); }
  void RequestBannerAd() override { requests.push_back("banner"); }
};

TEST_F(Mediation, DelayedRequestsAskForTheirOwnKindAfterTheDelay) {
  const std::pair<std::function<void(MediationIntegration&)>, const char*> cases[] = {
      {[](MediationIntegration& m) { m.DelayRequestForInterstitial(0.5f); }, "interstitial"},
      {[](MediationIntegration& m) { m.DelayRequestForRewardAd(0.5f); }, "rewarded"},
      {[](MediationIntegration& m) { m.DelayRequestForBannerAd(0.5f); }, "banner"},
  };
  auto* ads = MakeManager<CountingMediation>();
  for (const auto& [request, kind] : cases) {
    SCOPED_TRACE(kind);
    ads->requests.clear();
    request(*ads);
    // 0.4 s is still short of the 0.5 s delay; the next 0.2 s bring the total to 0.6 s and pass
    // it.
    h.RunSeconds(0.4);
    EXPECT_TRUE(ads->requests.empty());
    h.RunSeconds(0.2);
    // Exactly one entry, so neither another kind nor a repeated request slips through.
    EXPECT_EQ(ads->requests, std::vector<std::string>{kind});
  }
}

}  // namespace
