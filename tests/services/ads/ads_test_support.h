#pragma once
// A headless engine with the local service stand-ins installed as the current locator, driven once
// per frame, a fresh preference store and analytics queue, and the rewarded gateway the house
// coordinator puts in front of the manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/services/local_ads_kit.h"
#include "platform/services/services.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tests/platform/services/service_test_support.h"
#include "tests/support/engine_harness.h"

namespace adstest {

// Records the application's pause and resume as the components receive them.
class PauseProbe : public eng::Component {
  DW_COMPONENT(PauseProbe)

 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr const char* kRewardedUnit = "unit-rv-private";
  static constexpr const char* kInterstitialUnit = "unit-fs-private";

  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    AdsManager::instance.Reset();
    settings.kit.rewarded.unitId = kRewardedUnit;
    settings.kit.rewarded.loadDelaySeconds = 0.05f;
    settings.kit.rewarded.countdownSeconds = 0.5f;
    settings.kit.interstitial.unitId = kInterstitialUnit;
    settings.kit.interstitial.loadDelaySeconds = 0.05f;
    settings.kit.interstitial.countdownSeconds = 0.3f;
    settings.kit.interstitial.closableAfterSeconds = 0.3f;
    settings.mediation.initDelayFrames = 0;
    settings.attribution.appToken = "abcdef123456";
    settings.attribution.eventTokens = {{"watch_rewarded_5", {"and005", "ios005"}},
                                        {"watch_rewarded_15", {"and015", "ios015"}}};
    h.GetEngine().AddPhaseHook(eng::FramePhase::Update,
                               [] { eng::Services::Current().Update(1.0f / 60.0f); });
  }
  void TearDown() override {
    AdsManager::instance.Reset();
    AnalyticsManager::ResetForTests();
    eng::Services::SetCurrent(nullptr);
    eng::Prefs::SetCurrent(nullptr);
  }

  // Installs the stand-ins from `settings`, starts the kit and waits until it has loaded.
  void InstallServices() {
    eng::ServiceContext ctx = eng::test::MakeContext(dir);
    ctx.onApplicationPause = [this](bool paused) { h.GetEngine().SetPaused(paused); };
    eng::Services::SetCurrent(eng::Services::CreateLocal(ctx, settings));
    eng::Services::Current().Kit().Start();
    eng::Services::Current().Attribution().Start([] {
      eng::AttributionConfig c;
      c.appToken = "abcdef123456";
      return c;
    }());
    h.RunFrames(10);
  }
  eng::LocalAdsKit& Kit() { return dynamic_cast<eng::LocalAdsKit&>(eng::Services::Current().Kit()); }

  template <class T>
  T* MakeManager(const char* name = "ads") {
    return eng::GameObject::Create(name)->AddComponent<T>();
  }

  // The house coordinator's gateway: false at once when nothing is available, true only when the
  // reward was granted, never answered otherwise.
  void DisplayAd(std::function<void(bool)> answer) {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !ads->HasRewardAdAvailable()) {
      answer(false);
      return;
    }
    ads->onRewardDone = nullptr;
    ads->onRewardDone = [ads, answer](int) {
      ads->onRewardDone = nullptr;
      answer(true);
    };
    ads->DisplayRewardAd();
  }

  // Runs frames until no advertisement is on screen (or a limit).
  void RunUntilOverlayGone() {
    h.RunFrames(1);
    h.RunUntil([this] { return Kit().ActiveOverlay() == nullptr; }, 600);
  }

  std::vector<std::string> QueuedNames() const {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsManager::QueuedEvents()) names.push_back(e.eventName);
    return names;
  }

  std::vector<nlohmann::ordered_json> Records(const char* file, const std::string& op) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& r : eng::test::ReadRecords(dir.Path() / file))
      if (r["op"] == op) out.push_back(r);
    return out;
  }

  eng::test::TempDir dir;
  eng::ServiceSettings settings;
  eng::test::EngineHarness h;
};

}  // namespace adstest
