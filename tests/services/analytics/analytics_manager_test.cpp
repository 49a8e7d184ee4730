/*
 * Runs AnalyticsManager against recording back ends and checks what is delivered, in which order
 * and when. Events enter a static queue at any time, even before a manager exists, and wait there
 * until every registered back end is ready; then the application version goes out first and the
 * queue follows in order. The back ends of a test write into one shared record, so the order
 * between them can be checked as well. Because the queue is static, it is reset around each test.
 * The last tests cover text formatting and the event tables, which need no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "tests/support/engine_harness.h"

namespace {

// A back end that writes every call into a shared record as "<tag>:<event>[k=v,...]" and can be
// told when it becomes ready and which event makes it fail.
class RecordingService : public eng::Component, public IAnalyticsService {
  DW_COMPONENT(RecordingService)

 public:
  // Not owned, and must be set before the first call arrives, because Add writes through it
  // unchecked.
  std::vector<std::string>* record = nullptr;
  std::string tag;
  bool ready = true;
  // Compared with the start of the call text, so "boom" also matches "boom[k=v]". Empty means it
  // never throws.
  std::string failOn;  // an event name that makes this back end throw

  bool Initilized() override { return ready; }
  void LogCustomEvent(const std::string& eventName) override { Add(eventName); }
  void LogAppVersionEvent(const std::string& version) override { Add("app_version=" + version); }
  void LogAdTrackingEvent(const std::string& eventName) override { Add("tracking:" + eventName); }
  void LogCustomEvent(const std::string& eventName, const StringMap& dic) override {
    std::string text = eventName + "[";
    // Walks the map by index, so the text shows the order in which the parameters were given, for
    // example "e[z=1,a=2]".
    for (std::size_t i = 0; i < dic.size(); ++i) text += (i ? "," : "") + dic[i].first + "=" + dic[i].second;
    Add(text + "]");
  }
  // Notes only that the integer overload was chosen; the values are left out.
  void LogCustomEvent(const std::string& eventName, const IntMap&) override { Add(eventName + "{int}"); }

 private:
  void Add(const std::string& call) {
    // Searching backwards from position 0 can match only at the very start. The throw comes before
    // the write, so a failed call leaves nothing in the record.
    if (!failOn.empty() && call.rfind(failOn, 0) == 0) throw std::runtime_error("back end down");
    record->push_back(tag + ":" + call);
  }
};

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    // Events left queued by an earlier test would otherwise be delivered in this one.
    AnalyticsManager::ResetForTests();
    // A fixed version makes the "app_version=9.8.7" lines predictable.
    eng::Application::SetVersion("9.8.7");
  }
  void TearDown() override { AnalyticsManager::ResetForTests(); }

  // The manager's object with one back end per tag, each on its own child, in order.
  AnalyticsManager* MakeManager(const std::vector<std::string>& tags) {
    eng::GameObject* host = eng::GameObject::Create("analytics");
    host->SetActive(false);  // it starts when the loading sequence activates it
    for (const auto& t : tags) {
      auto* b =
          eng::GameObject::Create("backend_" + t, host->GetTransform())->AddComponent<RecordingService>();
      b->record = &record;
      b->tag = t;
      // Borrowed pointers, in the order of the tags; they are of no use once the host is
      // destroyed.
      backends.push_back(b);
    }
    // Added while the host is still inactive, after every back end is in place with its record and
    // tag, so that the manager finds them all when activation starts it.
    auto* manager = host->AddComponent<AnalyticsManager>();
    host->SetActive(true);
    return manager;
  }

  eng::test::EngineHarness h;
  std::vector<std::string> record;
  std::vector<RecordingService*> backends;
};

// ---------------------------------------------------------------------------------------------
// The readiness gate
// ---------------------------------------------------------------------------------------------

struct GateCase {
  const char* name;
  std::vector<std::string> tags;
  // 0 means ready from the start; a positive number n turns the back end ready after frame n has
  // run.
  std::vector<int> readyAtFrame;  // per back end; -1: never
};

TEST_F(Analytics, NothingIsDeliveredBeforeEveryBackEndIsReadyThenVersionFirstThenTheQueueInOrder) {
  const std::vector<GateCase> cases = {
      {"no back end", {}, {}},
      {"one ready", {"A"}, {0}},
      {"one never ready", {"A"}, {-1}},
      {"second ready at frame 3", {"A", "B"}, {0, 3}},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsManager::ResetForTests();
    record.clear();
    backends.clear();
    // Logged before this case has a manager, to show that the queue does not depend on one.
    AnalyticsManager::LogCustomEvent("early");
    AnalyticsManager::LogCustomEvent("with_param", "k", "v");
    eng::GameObject* host = MakeManager(c.tags)->GetGameObject();
    // Back ends start out ready, so those that should wait are switched off here, before the first
    // frame can look at them.
    for (std::size_t i = 0; i < backends.size(); ++i) backends[i]->ready = c.readyAtFrame[i] == 0;

    bool everyOneReady = true;
    for (int frame = 1; frame <= 6; ++frame) {
      h.RunFrames(1);
      // Logged after the frame has run, so it can be delivered in the next frame at the earliest.
      AnalyticsManager::LogCustomEvent("frame_" + std::to_string(frame));
      // Worked out afresh each frame. With no back ends it stays true, so that case expects the
      // queue to be emptied with nobody receiving it.
      everyOneReady = true;
      for (std::size_t i = 0; i < backends.size(); ++i) {
        // Also set after the frame has run: a back end due at frame 3 is first seen as ready in
        // frame 4.
        if (c.readyAtFrame[i] == frame) backends[i]->ready = true;
        everyOneReady = everyOneReady && backends[i]->ready;
      }
      if (!AnalyticsManager::IsInitialized()) {
        // Until the gate opens nothing may arrive, not even at a back end that is ready itself.
        EXPECT_TRUE(record.empty()) << "frame " << frame;
      }
    }
    // The event logged after frame 6 still needs a frame to go out.
    h.RunFrames(2);

    if (!everyOneReady) {
      EXPECT_FALSE(AnalyticsManager::IsInitialized());
      EXPECT_TRUE(record.empty());
      // Two events logged before the loop and one in each of its six frames.
      EXPECT_EQ(AnalyticsManager::QueuedCount(), 8u);
    } else {
      EXPECT_TRUE(AnalyticsManager::IsInitialized());
      EXPECT_EQ(AnalyticsManager::QueuedCount(), 0u);
      std::vector<std::string> expected;
      for (const auto& t : c.tags) expected.push_back(t + ":app_version=9.8.7");
      // Events logged before readiness all arrive, in logging order, each to every back end in turn.
      std::vector<std::string> sent = {"early", "with_param[k=v]"};
      for (int f = 1; f <= 6; ++f) sent.push_back("frame_" + std::to_string(f));
      // Version lines are taken out so that the order of the remaining events can be compared as a
      // whole.
      std::vector<std::string> delivered;
      for (const auto& line : record) {
        if (line.find("app_version") == std::string::npos) delivered.push_back(line);
      }
      // Stops here if the record is too short, because the range below would run past its end.
      ASSERT_GE(record.size(), expected.size());
      EXPECT_EQ(std::vector<std::string>(record.begin(), record.begin() + expected.size()), expected);
      std::vector<std::string> expectedDelivered;
      // Events on the outside, back ends on the inside: with A and B the order is A:early,
      // B:early, then A:with_param[k=v].
      for (const auto& e : sent)
        for (const auto& t : c.tags) expectedDelivered.push_back(t + ":" + e);
      EXPECT_EQ(delivered, expectedDelivered);
    }
    // Removed at once, so that no manager of this case is still running when the next one resets
    // the queue and clears the record.
    eng::DestroyImmediate(host);
  }
}

TEST_F(Analytics, RegistersBackEndsOnActiveObjectsInHierarchyOrder) {
  eng::LogCapture cap;
  eng::GameObject* host = eng::GameObject::Create("analytics");
  host->SetActive(false);
  auto add = [&](eng::GameObject* o, const char* tag) {
    auto* b = o->AddComponent<RecordingService>();
    b->record = &record;
    b->tag = tag;
  };
  eng::GameObject* first = eng::GameObject::Create("first", host->GetTransform());
  eng::GameObject* off = eng::GameObject::Create("off", host->GetTransform());
  // Created deepest first and the root last, so the expected order of root, first, deep can come
  // only from the hierarchy and not from the order of creation.
  add(eng::GameObject::Create("deep", first->GetTransform()), "deep");
  add(first, "first");
  add(off, "off");
  add(host, "root");
  // Only this child is inactive when the host starts, so it alone is passed over: three
  // registrations for four back ends.
  off->SetActive(false);
  host->AddComponent<AnalyticsManager>();
  host->SetActive(true);
  h.RunFrames(2);

  EXPECT_EQ(record, (std::vector<std::string>{"root:app_version=9.8.7", "first:app_version=9.8.7",
                                              "deep:app_version=9.8.7"}));
  EXPECT_EQ(cap.Count("RecordingService Register as Analytics Service"), 3);
  EXPECT_TRUE(cap.Contains("AnalyticsManager => LogAppVersionEvent"));
}

// ---------------------------------------------------------------------------------------------
// Parameter shapes
// ---------------------------------------------------------------------------------------------

TEST_F(Analytics, ParameterShapesReachTheBackEndsAsOrderedTexts) {
  struct Case {
    const char* name;
    std::function<void()> log;
    std::string expected;
    bool warnsDuplicate = false;
  };
  // A typed null pointer, so that the call below picks the overload that takes a pointer to a map.
  const AnalyticsManager::StringMap* absent = nullptr;
  const std::vector<Case> cases = {
      {"plain", [] { AnalyticsManager::LogCustomEvent("view_rewarded"); }, "A:view_rewarded"},
      {"ad tracking is a plain event", [] { AnalyticsManager::LogAdTrackingEvent("view_rewarded"); },
       "A:view_rewarded"},
      {"empty map is parameterless",
       [] { AnalyticsManager::LogCustomEvent("e", AnalyticsManager::StringMap{}); }, "A:e"},
      {"absent map is parameterless", [absent] { AnalyticsManager::LogCustomEvent("e", absent); }, "A:e"},
      {"one key", [] { AnalyticsManager::LogCustomEvent("room_unlocked", "room", "Kitchen"); },
       "A:room_unlocked[room=Kitchen]"},
      {"map order kept",
       [] {
         AnalyticsManager::LogCustomEvent("e",
                                          AnalyticsManager::StringMap{{"z", "1"}, {"a", "2"}, {"m", "3"}});
       },
       "A:e[z=1,a=2,m=3]"},
      {"typed values as invariant texts",
       [] {
         // Covers a negative number, one outside the 32-bit range, a float with and without a
         // fraction, and a decimal with two places that must keep its last zero: 150 at scale 2
         // reads 1.50.
         EventData d("typed");
         d.Add("i", std::int32_t{-7});
         d.Add("l", std::int64_t{-9000000000});
         d.Add("f", 0.5f);
         d.Add("g", 2.0f);
         d.Add("d", MyCurrency::Decimal::FromParts(150, 0, false, 2));
         d.Add("s", "text");
         AnalyticsManager::Enqueue(std::move(d));
       },
       "A:typed[i=-7,l=-9000000000,f=0.5,g=2,d=1.50,s=text]"},
      {"duplicate keys: the first wins",
       [] {
         AnalyticsManager::LogCustomEvent(
             "e", AnalyticsManager::StringMap{{"k", "first"}, {"j", "x"}, {"k", "second"}});
       },
       "A:e[k=first,j=x]", true},
  };
  MakeManager({"A"});
  // Lets the version event go out first; otherwise it would turn up in the record of the first
  // case.
  h.RunFrames(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.clear();
    eng::LogCapture cap;
    c.log();
    h.RunFrames(1);
    EXPECT_EQ(record, std::vector<std::string>{c.expected});
    // Checked for the other shapes too, where the warning must not appear.
    EXPECT_EQ(cap.Contains(eng::LogLevel::Warning, "repeats the parameter \"k\""), c.warnsDuplicate);
  }
}

TEST_F(Analytics, EveryExtensionOperationQueuesItsEventAndParameter) {
  struct Case {
    std::function<void()> op;
    std::string expected;
  };
  // The names are compared exactly as sent, "diamond_gained" in the singular and "diamonds_spent"
  // in the plural. The banner event is the one without a parameter.
  const std::vector<Case> cases = {
      {[] { AnalyticsManagerExtension::TriggerEventForRewardVideo("catelog"); },
       "ad_rewarded_shown[placement=catelog]"},
      {[] { AnalyticsManagerExtension::TriggerEventForFullScreenAd("woodShop_claim"); },
       "ad_interstitial_shown[placement=woodShop_claim]"},
      {[] { AnalyticsManagerExtension::TriggerEventForFullScreenAdAfterClosed("p"); },
       "ad_interstitial_closed[placement=p]"},
      {[] { AnalyticsManagerExtension::TriggerEventForDiamondsSpent("store"); },
       "diamonds_spent[sink=store]"},
      {[] { AnalyticsManagerExtension::TriggerEventForDiamondsGained("trivia"); },
       "diamond_gained[source=trivia]"},
      {[] { AnalyticsManagerExtension::TriggerEventCustom("custom", "key", "val"); }, "custom[key=val]"},
      {[] { AnalyticsManagerExtension::TriggerEventForBannerAd(); }, "ad_banner_shown"},
  };
  MakeManager({"A"});
  h.RunFrames(2);
  record.clear();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    c.op();
    expected.push_back("A:" + c.expected);
  }
  // One frame must deliver all seven events, in the order they were queued.
  h.RunFrames(1);
  EXPECT_EQ(record, expected);
}

// ---------------------------------------------------------------------------------------------
// Failures and bounds
// ---------------------------------------------------------------------------------------------

TEST_F(Analytics, AFailingBackEndCostsNeitherTheOthersNorTheRestOfTheQueue) {
  MakeManager({"A", "B", "C"});
  // The failing back end is the middle one, so both the one served before it and the one after it
  // are observed.
  backends[1]->failOn = "boom";
  h.RunFrames(2);
  record.clear();
  eng::LogCapture cap;
  AnalyticsManager::LogCustomEvent("a");
  AnalyticsManager::LogCustomEvent("boom", "k", "v");
  AnalyticsManager::LogCustomEvent("c");
  h.RunFrames(1);

  // Eight lines: three for "a", two for "boom" because B threw, and three for "c", which B
  // receives again.
  EXPECT_EQ(record, (std::vector<std::string>{"A:a", "B:a", "C:a", "A:boom[k=v]", "C:boom[k=v]", "A:c", "B:c",
                                              "C:c"}));
  // The log line carries the component's name, the event and the text of the exception.
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "RecordingService failed to send \"boom\": back end down"));
  EXPECT_EQ(AnalyticsManager::QueuedCount(), 0u);
  // Taken off the queue once: no retry in later frames.
  h.RunFrames(2);
  EXPECT_EQ(record.size(), 8u);
}

TEST_F(Analytics, TheQueueKeepsTheNewestEventsWhileABackEndNeverBecomesReady) {
  MakeManager({"A"});
  // Has to happen before the first frame, since a back end is ready by default and the gate would
  // open.
  backends[0]->ready = false;
  h.RunFrames(1);
  eng::LogCapture cap;
  // Enough to pass one full thousand after the first drop but not a second, which gives the two
  // log lines expected below.
  const std::size_t extra = 1500;
  for (std::size_t i = 0; i < AnalyticsManager::kMaxQueuedEvents + extra; ++i) {
    AnalyticsManager::LogCustomEvent("e" + std::to_string(i));
  }
  EXPECT_EQ(AnalyticsManager::QueuedCount(), AnalyticsManager::kMaxQueuedEvents);
  EXPECT_EQ(AnalyticsManager::DroppedCount(), extra);
  // e0 to e1499 were dropped, so the oldest event left is e1500.
  EXPECT_EQ(AnalyticsManager::QueuedEvents().front().eventName, "e" + std::to_string(extra));
  // One line for the first drop and one for each thousand after it.
  EXPECT_EQ(cap.Count("the oldest are dropped"), 2);

  backends[0]->ready = true;
  h.RunFrames(2);
  // One more than the queue's limit, because the version event takes the first place in the
  // record.
  ASSERT_EQ(record.size(), AnalyticsManager::kMaxQueuedEvents + 1);
  EXPECT_EQ(record[1], "A:e1500");
  EXPECT_EQ(record.back(), "A:e" + std::to_string(AnalyticsManager::kMaxQueuedEvents + extra - 1));
}

TEST_F(Analytics, VersionEventBeforeReadinessDoesNothing) {
  MakeManager({"A"});
  backends[0]->ready = false;
  h.RunFrames(1);
  eng::LogCapture cap;
  // Called directly and not through the queue, so the method itself has to hold back. Neither a
  // delivery nor its log line may appear, and the version is not kept in the record for later.
  AnalyticsManager::LogAppVersionEvent("1.0");
  EXPECT_TRUE(record.empty());
  EXPECT_FALSE(cap.Contains("LogAppVersionEvent"));
}

// ---------------------------------------------------------------------------------------------
// Helpers and the event table
// ---------------------------------------------------------------------------------------------

TEST(AnalyticsFormatText, LowersReplacesThenTrims) {
  // The order of the steps shows in the results: blanks at the ends of " A.b, c " have already
  // become underscores when trimming starts, so they stay, while the tab and line break around
  // "Tabbed" are not replaced and are trimmed off.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" A.b, c ", "_a_b__c_"},
      {"Level 10", "level_10"},
      {"\tTabbed\n", "tabbed"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AnalyticsManager::FormatText(in), out) << in;
}

TEST(AnalyticsEventTable, NamesAndPlacementsAreUnique) {
  // Starting the inner loop at i + 1 compares each pair once and no entry with itself.
  for (std::size_t i = 0; i < kAnalyticsEvents.size(); ++i)
    for (std::size_t j = i + 1; j < kAnalyticsEvents.size(); ++j)
      EXPECT_NE(kAnalyticsEvents[i].name, kAnalyticsEvents[j].name);
  for (std::size_t i = 0; i < kRewardedPlacements.size(); ++i)
    for (std::size_t j = i + 1; j < kRewardedPlacements.size(); ++j)
      EXPECT_NE(kRewardedPlacements[i].placement, kRewardedPlacements[j].placement);
  // An empty parameter name marks an event that carries none. The result is dereferenced directly,
  // so these names must be in the table.
  EXPECT_EQ(FindAnalyticsEvent(AnalyticsManager::VIEW_REWARDED)->parameter, "");
  EXPECT_EQ(FindAnalyticsEvent("ad_rewarded_shown")->parameter, "placement");
  EXPECT_TRUE(IsRewardedPlacement("catelog"));
  // Placements are matched by their exact spelling, so a near match is refused.
  EXPECT_FALSE(IsRewardedPlacement("catalog"));
}

}  // namespace
