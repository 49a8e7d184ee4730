/*
 * Checks how two analytics back ends pass events on, by comparing the ordered texts that a set of
 * fakes append to one shared list. The fixture installs the fakes in the current eng::Services
 * before a test body runs, so a back end made there finds them. An event sent through the kit back
 * end reaches the kit first, and the kit's notification then drives the social, attribution and
 * service calls; the direct back end calls the social SDK itself. A back end's start runs with the
 * next frame, so tests that depend on it run one and often clear the list before they compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/services/null_services.h"
#include "platform/services/services.h"
#include "services/analytics_backends/social_analytics_integration.h"
#include "services/analytics_backends/vorn_kit_analytics.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/support/engine_harness.h"

namespace {

// Every fake writes what it is sent into one shared record, so that the order across services shows.
using Record = std::vector<std::string>;

// Writes a map as {key:kind=value,...} in the map's own order. The kind is part of the text so
// that a value which changed type on the way shows: an int 3 under n gives {n:int32=3}, and an
// empty map gives {}.
std::string Params(const eng::ParamMap& params) {
  std::string out = "{";
  for (std::size_t i = 0; i < params.size(); ++i)
    out += (i ? "," : "") + params[i].first + ":" + std::string(eng::KindName(params[i].second.GetKind())) +
           "=" + params[i].second.ToText();
  return out + "}";
}

class Kit : public eng::NullAdsKit {
 public:
  explicit Kit(Record* r) : record(r) {}
  // Records the call before it raises the notification, so the kit entry stands ahead of what the
  // listeners add during the raise.
  void LogEvent(const std::string& name, const eng::ParamMap& params) override {
    record->push_back("kit " + name + Params(params));
    OnEvent().Raise(name, params);  // the local kit raises it a frame later; the order is what matters
  }
  Record* record;
};

class Social : public eng::NullSocialSdk {
 public:
  explicit Social(Record* r) : record(r) {}
  bool IsInitialized() const override { return initialized; }
  // Parks the callback and leaves initialized false, so the test decides when initialization ends
  // by calling Finish.
  void Initialize(std::function<void()> onComplete) override {
    record->push_back("social initialize");
    if (onComplete) pending.push_back(std::move(onComplete));
  }
  void ActivateApp() override { record->push_back("social activate"); }
  // The +sum mark depends on whether a sum was passed, not on its size, so a sum of 0 is marked
  // too.
  void LogAppEvent(const std::string& name, std::optional<double> sum, const eng::ParamMap& params) override {
    record->push_back("social " + name + (sum ? "+sum" : "") + Params(params));
  }
  std::string ApiVersion() const override { return "social-api-9"; }
  // Sets the flag before it runs the callbacks, so a callback that asks IsInitialized gets true.
  // Clearing the list afterwards keeps a second Finish from running them again.
  void Finish() {
    initialized = true;
    for (auto& done : pending) done();
    pending.clear();
  }
  Record* record;
  bool initialized = false;
  std::vector<std::function<void()>> pending;
};

class ServiceAnalytics : public eng::IServiceAnalytics {
 public:
  explicit ServiceAnalytics(Record* r) : record(r) {}
  void LogEvent(const std::string& name) override { record->push_back("service " + name); }
  void LogEvent(const std::string& name, const std::vector<eng::AnalyticsParameter>& params) override {
    std::string text = "service " + name + "[";
    for (const auto& p : params) {
      text += p.name + ":";
      // The value is a variant, so at most one of these three branches adds text, and its mark
      // shows which type the conversion picked: an integer 3 under n becomes n:i64=3;.
      if (auto* i = std::get_if<int64_t>(&p.value)) text += "i64=" + std::to_string(*i);
      if (auto* d = std::get_if<double>(&p.value)) text += "f64=" + eng::ParamValue(*d).ToText();
      if (auto* s = std::get_if<std::string>(&p.value)) text += "text=" + *s;
      text += ";";
    }
    record->push_back(text + "]");
  }
  Record* record;
};

class Attribution : public eng::NullAttributionSdk {
 public:
  explicit Attribution(Record* r) : record(r) {}
  void TrackEvent(const eng::AttributionEvent& e) override { record->push_back("attribution " + e.token); }
  Record* record;
};

class Crash : public eng::NullCrashReporter {
 public:
  explicit Crash(Record* r) : record(r) {}
  void LogException(const std::string& message, const std::string&) override {
    record->push_back("crash " + message);
  }
  Record* record;
};

class Backends : public ::testing::Test {
 protected:
  // Installs a new Services that owns the fakes. The kit and social members are borrowed pointers,
  // good for as long as that Services lives.
  void SetUp() override {
    RemoteConfigServiceUtility::ResetForTests();
    eng::Services::SetCurrent(std::make_unique<eng::Services>());
    eng::Services& s = eng::Services::Current();
    auto kitPtr = std::make_unique<Kit>(&record);
    kit = kitPtr.get();
    s.SetKit(std::move(kitPtr));
    auto socialPtr = std::make_unique<Social>(&record);
    social = socialPtr.get();
    s.SetSocial(std::move(socialPtr));
    s.SetServiceAnalytics(std::make_unique<ServiceAnalytics>(&record));
    s.SetAttribution(std::make_unique<Attribution>(&record));
    s.SetCrashReporter(std::make_unique<Crash>(&record));
  }
  // Ends the harness while the services are still installed; in the other order, components that
  // go down with it could reach for services that are gone.
  void TearDown() override {
    h.reset();
    RemoteConfigServiceUtility::ResetForTests();
    eng::Services::SetCurrent(nullptr);
  }

  // Returns a component whose start has not run yet; a test that needs the started state runs a
  // frame afterwards.
  template <class T>
  T* MakeBackend() {
    return eng::GameObject::Create("analytics")->AddComponent<T>();
  }

  std::unique_ptr<eng::test::EngineHarness> h = std::make_unique<eng::test::EngineHarness>();
  // The fakes hold the address of this list, so it has to outlive the Services, which TearDown
  // drops while the fixture still stands.
  Record record;
  Kit* kit = nullptr;
  Social* social = nullptr;
};

// One component is asked in four states, so the answer has to follow the current state at the call
// and cannot be settled when the component is made.
TEST_F(Backends, TheKitBackEndIsReadyOnlyWithTheSocialSdkAndTheRemoteConfigurationService) {
  auto* backend = MakeBackend<VornKitAnalytics>();
  for (bool socialReady : {false, true}) {
    for (bool serviceReady : {false, true}) {
      social->initialized = socialReady;
      // Removes the app that an earlier round may have set; otherwise the rounds without the
      // service would still find one.
      RemoteConfigServiceUtility::ResetForTests();
      if (serviceReady) RemoteConfigServiceUtility::app = eng::RemoteConfigApp{};
      EXPECT_EQ(backend->Initilized(), socialReady && serviceReady) << socialReady << serviceReady;
    }
  }
}

// Seven parameters go in and five come out: the bool and the empty value are dropped, so t, sixth
// in the input, lands at index 4. Both integer widths come out as int64_t and both float widths as
// double. The value 1 << 40 does not fit in 32 bits, so a narrowing on the way would show.
TEST_F(Backends, ParametersConvertByTypeInOrderAndAnUnsupportedOneIsDroppedWithOneCrashEntry) {
  const eng::ParamMap params = {{"i", eng::ParamValue(3)},       {"l", eng::ParamValue(int64_t{1} << 40)},
                                {"f", eng::ParamValue(0.5f)},    {"d", eng::ParamValue(2.25)},
                                {"flag", eng::ParamValue(true)}, {"t", eng::ParamValue("x")},
                                {"none", eng::ParamValue()}};
  const auto out = VornKitAnalytics::GetAnalyticsParameterArray("ev", params);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].name, "i");
  EXPECT_EQ(std::get<int64_t>(out[0].value), 3);
  EXPECT_EQ(std::get<int64_t>(out[1].value), int64_t{1} << 40);
  EXPECT_EQ(std::get<double>(out[2].value), 0.5);
  EXPECT_EQ(std::get<double>(out[3].value), 2.25);
  EXPECT_EQ(out[4].name, "t");
  EXPECT_EQ(std::get<std::string>(out[4].value), "x");
  // The conversion sends nothing to a service, so the list holds just the two crash entries, in
  // the order of the dropped parameters.
  ASSERT_EQ(record.size(), 2u);
  EXPECT_NE(record[0].find("\"flag\""), std::string::npos);
  EXPECT_NE(record[1].find("\"none\""), std::string::npos);
}

TEST_F(Backends, KitNotificationsAreRelayedToTheSocialSdkTheServiceAndForAcquisitionTheAttribution) {
  MakeBackend<VornKitAnalytics>();
  // The frame lets the back end start and subscribe; the clear then drops the social initialize
  // entry that starting leaves.
  h->RunFrames(1);
  record.clear();

  eng::LogCapture cap;
  // Raised on the kit directly, past LogEvent, which is why no kit entry is expected here.
  kit->OnEvent().Raise("plain", {});
  // The acquisition notification adds an attribution entry between the social and the service one,
  // with the event name used as the token.
  kit->OnEventUA().Raise("abc123", {{"n", eng::ParamValue(3)}});
  EXPECT_EQ(record, Record({"social plain{}", "service plain", "social abc123{n:int32=3}",
                            "attribution abc123", "service abc123[n:i64=3;]"}));
  EXPECT_TRUE(cap.Contains("Analytics_OnLogEvent =>plain"));
  EXPECT_TRUE(cap.Contains("Analytics_OnLogEventUA =>abc123"));

  // Every event the back end sends reaches each service once, through the kit's notification.
  record.clear();
  auto* backend = eng::FindObjectOfType<VornKitAnalytics>();
  backend->LogAppVersionEvent("1.2");
  backend->LogCustomEvent("named", IAnalyticsService::StringMap{{"k", "v"}});
  EXPECT_EQ(record,
            Record({"kit app_version{app_version:text=1.2}", "social app_version{app_version:text=1.2}",
                    "service app_version[app_version:text=1.2;]", "kit named{k:text=v}",
                    "social named{k:text=v}", "service named[k:text=v;]"}));

  // Gone, it hears the kit no more.
  eng::Destroy(backend->GetGameObject());
  // Gives the destruction a frame to go through before the kit raises again.
  h->RunFrames(1);
  record.clear();
  kit->OnEvent().Raise("late", {});
  EXPECT_TRUE(record.empty());
}

TEST_F(Backends, BothBackEndsStartTheSocialSdkOnceAndWakeItOnReturn) {
  eng::LogCapture cap;
  MakeBackend<VornKitAnalytics>();
  h->RunFrames(1);
  EXPECT_EQ(record, Record({"social initialize"}));
  // Runs the callback handed over at initialization, and that callback is what adds the activate
  // entry.
  social->Finish();
  EXPECT_EQ(record, Record({"social initialize", "social activate"}));
  EXPECT_TRUE(cap.Contains("social-api-9"));

  record.clear();
  eng::Engine* engine = &h->GetEngine();
  // Pausing and returning give one activate entry, so going into the pause adds none.
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_EQ(record, Record({"social activate"}));

  // The direct back end does nothing on return until its start has run.
  record.clear();
  // Finish left the flag true; back at false, the direct back end has to go through Initialize
  // when it starts.
  social->initialized = false;
  auto* direct = MakeBackend<SocialAnalyticsIntegration>();
  direct->OnApplicationPause(false);
  EXPECT_TRUE(record.empty());
  h->RunFrames(1);
  EXPECT_TRUE(direct->isInited);
  EXPECT_EQ(record, Record({"social initialize"}));
}

// No frame runs here, so these sends do not wait for the start. A call without a map argument
// still sends its event with empty parameters, while a null map sends nothing.
TEST_F(Backends, TheDirectBackEndSendsAppEventsAndNothingWithoutAMap) {
  auto* backend = MakeBackend<SocialAnalyticsIntegration>();
  record.clear();
  backend->LogCustomEvent("e");
  backend->LogAppVersionEvent("3.1");
  backend->LogAdTrackingEvent("shown");
  // The cast says which map type the null pointer stands for and so selects the overload that
  // takes a pointer.
  backend->LogCustomEvent("absent", static_cast<const IAnalyticsService::StringMap*>(nullptr));
  backend->LogCustomEvent("ints", IAnalyticsService::IntMap{{"n", 4}});
  EXPECT_EQ(record, Record({"social e{}", "social app_version{app_version:text=3.1}",
                            "social ad_tracking{ad_tracking:text=shown}", "social ints{n:int32=4}"}));
}

}  // namespace
