/*
 * Checks the Services locator in its two forms: empty, where null services answer every call made
 * here, and local, built by CreateLocal from a data folder. The first test shows that game code
 * can call an empty locator without checking it. The second reads a settings file, runs the
 * start-up of mediation, kit, social and remote config through Update, and then looks at the
 * record files on disk.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/services/local_haptics.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

TEST(Services, EmptyLocatorLetsTheGameCarryOn) {
  Services services;
  bool initialised = false;
  // The null kit calls back before Start returns. Code that waits for the callback therefore goes
  // on even if Update is never called.
  services.Kit().Start([&] { initialised = true; });
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(services.Kit().IsInitialized());
  EXPECT_FALSE(services.Kit().IsRewardedReady());
  EXPECT_EQ(services.RemoteConfig().CheckDependencies().Result(), DependencyStatus::Unavailable);
  EXPECT_TRUE(services.RemoteConfig().Fetch().IsFaulted());
  // With no mediation behind it, the lookup hands back the fallback given by the caller.
  EXPECT_EQ(services.Mediation().GetVariable("clickFrequency", "300"), "300");
  EXPECT_FALSE(services.Haptics().IsSupported());
  EXPECT_FALSE(services.Links().OpenURL("https://example.com"));
  services.Update(0.016f);

  // A replaced slot goes back to its null service when cleared.
  services.SetHaptics(std::make_unique<LocalHaptics>());
  services.Haptics().Impact(HapticStrength::Heavy);
  // The cast to a reference throws if the slot does not hold a LocalHaptics, so a failed
  // replacement cannot pass unnoticed.
  EXPECT_EQ(dynamic_cast<LocalHaptics&>(services.Haptics()).Calls(),
            std::vector<HapticStrength>{HapticStrength::Heavy});
  services.SetHaptics(nullptr);
  // The slot is filled again by its null service, so this call has an object to go to.
  services.Haptics().Impact(HapticStrength::Light);
}

TEST(Services, LocalServicesFromTheDataFolderRunTheStartUpHandshake) {
  test::TempDir dir;
  // The file names only what the test depends on, with zero delays for the rewarded ad and the
  // dependency check.
  test::WriteText(dir.Path() / "services.json", R"({
    "mediation": {"consentDialogState": 2, "variables": {"clickFrequency": "120"}},
    "kit": {"rewarded": {"loadDelaySeconds": 0}},
    "remoteConfig": {"dependencyDelayMs": 0, "projectId": "p"}
  })");
  auto services = Services::CreateLocal(test::MakeContext(dir));
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->Mediation().GetVariable("clickFrequency", "300"), "120");

  std::vector<std::string> order;
  // Subscribing comes before Start, so neither event can be missed.
  services->Mediation().OnInitialized().Subscribe([&](const MediationConfiguration& c) {
    order.push_back("mediation:" + std::to_string(c.consentDialogState));
  });
  services->Kit().OnInitialized().Subscribe([&] { order.push_back("kit"); });
  services->Kit().Start();
  services->Social().Initialize([&] { order.push_back("social"); });
  Task<DependencyStatus> check = services->RemoteConfig().CheckDependencies();
  // The loop ends once all three have reported and the check is finished. It sleeps only while the
  // check is pending, because that runs on another thread and needs real time, not frames.
  for (int frame = 0; frame < 2000 && (order.size() < 3 || check.IsPending()); ++frame) {
    services->Update(1.0f / 60.0f);
    if (check.IsPending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The 2 is the consentDialogState from the file, carried through the event. Mediation has to
  // report before the kit, and social comes last.
  EXPECT_EQ(order, (std::vector<std::string>{"mediation:2", "kit", "social"}));
  EXPECT_EQ(check.Result(), DependencyStatus::Available);
  EXPECT_TRUE(services->Kit().IsRewardedReady());

  services->CrashReporter().LogException("boom", "at frame 3");
  services->ServiceAnalytics().LogEvent("app_version",
                                        {{"app_version", std::string("0.1.0")}, {"n", int64_t{3}}});
  // No Update runs between the calls and this read, so the records must be on disk when the calls
  // return.
  auto crash = test::ReadRecords(dir.Path() / "crash_reports.jsonl");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(crash[0]["op"], "exception");
  EXPECT_EQ(crash[0]["params"]["stack"], "at frame 3");
  auto analytics = test::ReadRecords(dir.Path() / "service_analytics.jsonl");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["params"]["n"], 3);
}

}  // namespace
}  // namespace eng
