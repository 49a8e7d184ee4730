/*
 * Checks the local remote config service through its cycle of defaults, fetch and activate, and
 * through what it keeps on disk between starts. Requests return a Task that moves on only while
 * Update is called, so the tests drive them with Poll. Values come from a file in the test's
 * folder, and activated ones are kept in a state file there, so a second service on the same
 * folder behaves like the next start of the game. The last test covers a dependency check that
 * runs on another thread.
 */
#include "platform/services/local_remote_config_service.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/log/log.h"
#include "platform/services/service_files.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

using test::TempDir;
using test::WriteText;

// Polls like the start-up routine: one Update per frame until the task is done, at most `frames`.
template <class T>
bool Poll(LocalRemoteConfigService& rc, const Task<T>& task, int frames = 100) {
  // With the default of 100 frames this gives a task about 1.7 seconds of frame time. A faulted
  // task also counts as done, so a true result does not mean success and callers ask IsFaulted
  // themselves.
  for (int i = 0; i < frames && task.IsPending(); ++i) rc.Update(1.0f / 60.0f);
  return task.IsDone();
}

// All services a test makes share one folder and one settings object. That is what lets a later
// service find the state an earlier one left.
class RemoteConfigTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalRemoteConfigService> Make(RemoteFetchMode mode = RemoteFetchMode::Success) {
    // The mode stays in the shared settings, so code that uses settings directly after a call to
    // Make gets the last mode chosen.
    settings.fetch = mode;
    return std::make_unique<LocalRemoteConfigService>(test::MakeContext(dir), settings);
  }
  void WriteValues(const std::string& json) {
    WriteText(dir.Path() / LocalRemoteConfigService::kValuesFileName, json);
  }
  static ParamMap Defaults() {
    // The defaults mix text, a number, a bool and JSON held as text, so that the typed reads and
    // GetString are both exercised.
    return {{"project_type", "localValue"},
            {"Key", "KeyValue"},
            {"exterior_btn_tutorial_click", 125},
            {"IS_EXPONENTIAL_COST", false},
            {"store_settings", R"({"diamondsUsingAd":5})"}};
  }

  TempDir dir;
  // Both delays are zero, so the tests do not spend frames or real time waiting for simulated
  // latency.
  RemoteConfigServiceSettings settings = [] {
    RemoteConfigServiceSettings s;
    s.projectId = "test-project";
    s.dependencyDelayMs = 0;
    s.fetchDelaySeconds = 0.0f;
    return s;
  }();
};

TEST_F(RemoteConfigTest, DefaultsThenFetchThenActivate) {
  WriteValues(R"({"Key": "B", "store_settings": {"diamondsUsingAd": 9}, "remote_only": "r"})");
  auto rc = Make();
  ASSERT_TRUE(Poll(*rc, rc->SetFetchSettings({0, 10000, false})));
  EXPECT_EQ(rc->GetFetchSettings().minimumFetchIntervalMs, 10000u);
  ASSERT_TRUE(Poll(*rc, rc->SetDefaults(Defaults())));
  EXPECT_EQ(rc->GetString("Key"), "KeyValue");
  EXPECT_EQ(rc->GetLong("exterior_btn_tutorial_click"), 125);
  EXPECT_EQ(rc->GetBool("IS_EXPONENTIAL_COST"), false);

  Task<bool> fetch = rc->Fetch();
  // The status is already pending before the first Update.
  EXPECT_EQ(rc->GetLastFetchStatus(), LastFetchStatus::Pending);
  ASSERT_TRUE(Poll(*rc, fetch));
  EXPECT_EQ(fetch.Result(), true);
  EXPECT_EQ(rc->GetLastFetchStatus(), LastFetchStatus::Success);
  EXPECT_EQ(rc->GetString("Key"), "KeyValue");  // fetched is not active yet

  Task<bool> activate = rc->Activate();
  ASSERT_TRUE(Poll(*rc, activate));
  EXPECT_EQ(activate.Result(), true);
  EXPECT_EQ(rc->GetString("Key"), "B");
  // The file holds an object with a space after the colon; the returned text is compact, without
  // it.
  EXPECT_EQ(rc->GetString("store_settings"), R"({"diamondsUsingAd":9})");  // an object comes back as its text
  // Names that have a default come first, in the order of the defaults, and a name known only from
  // the file is added at the end.
  EXPECT_EQ(rc->Keys(), (std::vector<std::string>{"project_type", "Key", "exterior_btn_tutorial_click",
                                                  "IS_EXPONENTIAL_COST", "store_settings", "remote_only"}));

  // The same values again activate nothing; a fetch inside the minimum interval does not reread.
  ASSERT_TRUE(Poll(*rc, rc->Fetch()));
  // The second fetch succeeds within the 10000 ms interval, so the count stays at the one read of
  // the first fetch.
  EXPECT_EQ(rc->FileReads(), 1);
  Task<bool> again = rc->Activate();
  ASSERT_TRUE(Poll(*rc, again));
  EXPECT_EQ(again.Result(), false);
}

TEST_F(RemoteConfigTest, TypedReadsRefuseWhatIsNotTheirType) {
  // All values are text, so each read has to parse. Spaces around 42 are ignored, and "f" has 20
  // digits while the largest int64_t has 19. "0" is valid both as a number and as false, but 42 is
  // no bool, and "yes" is not taken as true.
  WriteValues(R"({"a": " 42 ", "b": "-7", "c": "1.5", "d": "abc", "e": "", "f": "99999999999999999999",
                  "t": "TRUE", "u": "0", "v": "yes"})");
  auto rc = Make();
  ASSERT_TRUE(Poll(*rc, rc->Fetch()));
  ASSERT_TRUE(Poll(*rc, rc->Activate()));
  struct Case {
    const char* key;
    std::optional<int64_t> asLong;
    std::optional<bool> asBool;
  };
  const Case cases[] = {
      {"a", 42, std::nullopt},           {"b", -7, std::nullopt},
      {"c", std::nullopt, std::nullopt}, {"d", std::nullopt, std::nullopt},
      {"e", std::nullopt, std::nullopt}, {"f", std::nullopt, std::nullopt},
      {"t", std::nullopt, true},         {"u", 0, false},
      {"v", std::nullopt, std::nullopt}, {"absent", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(rc->GetLong(c.key), c.asLong);
    EXPECT_EQ(rc->GetBool(c.key), c.asBool);
  }
  // GetString answers an unknown key with empty text, whereas the typed reads above return no
  // value.
  EXPECT_EQ(rc->GetString("absent"), "");
}

TEST_F(RemoteConfigTest, FailedFetchesLeaveTheDefaults) {
  WriteValues(R"({"Key": "B"})");
  struct Case {
    RemoteFetchMode mode;
    bool faulted;
  };
  // Offline and Malformed fault the task, while Failure completes without a fault. In all three
  // the status becomes Failure, Activate has nothing to apply and the defaults stay in force.
  for (const Case& c : {Case{RemoteFetchMode::Offline, true}, Case{RemoteFetchMode::Failure, false},
                        Case{RemoteFetchMode::Malformed, true}}) {
    SCOPED_TRACE(std::string(RemoteFetchModeName(c.mode)));
    auto rc = Make(c.mode);
    ASSERT_TRUE(Poll(*rc, rc->SetDefaults(Defaults())));
    Task<bool> fetch = rc->Fetch();
    ASSERT_TRUE(Poll(*rc, fetch));
    EXPECT_EQ(fetch.IsFaulted(), c.faulted);
    EXPECT_EQ(rc->GetLastFetchStatus(), LastFetchStatus::Failure);
    Task<bool> activate = rc->Activate();
    ASSERT_TRUE(Poll(*rc, activate));
    EXPECT_EQ(activate.Result(), false);
    EXPECT_EQ(rc->GetString("Key"), "KeyValue");
  }

  // A values file that cannot be read fails the fetch the same way.
  WriteValues("{broken");
  auto rc = Make();
  Task<bool> fetch = rc->Fetch();
  ASSERT_TRUE(Poll(*rc, fetch));
  EXPECT_TRUE(fetch.IsFaulted());

  // A pending fetch never completes; the caller's deadline decides.
  auto pending = Make(RemoteFetchMode::Pending);
  Task<bool> never = pending->Fetch();
  // 600 frames are ten seconds of frame time, far beyond what the other fetches here are given.
  EXPECT_FALSE(Poll(*pending, never, 600));
  EXPECT_EQ(pending->GetLastFetchStatus(), LastFetchStatus::Pending);
}

TEST_F(RemoteConfigTest, ValuesActivatedAtAnEarlierStartApplyAtAnOfflineStart) {
  WriteValues(R"({"Key": "FromLastTime"})");
  {
    // The inner block destroys the first service before the second is built, so the values can
    // pass between them only through the folder.
    auto first = Make();
    ASSERT_TRUE(Poll(*first, first->SetDefaults(Defaults())));
    ASSERT_TRUE(Poll(*first, first->Fetch()));
    ASSERT_TRUE(Poll(*first, first->Activate()));
  }
  // The file changes after the activation. If the offline start read it, the check below would
  // find NeverFetched instead of the kept value.
  WriteValues(R"({"Key": "NeverFetched"})");
  auto second = Make(RemoteFetchMode::Offline);
  ASSERT_TRUE(Poll(*second, second->SetDefaults(Defaults())));
  // The offline fetch faults, and Poll still returns true because the task has finished.
  ASSERT_TRUE(Poll(*second, second->Fetch()));
  EXPECT_EQ(second->GetString("Key"), "FromLastTime");
  EXPECT_EQ(second->GetString("IS_EXPONENTIAL_COST"), "false");

  // A damaged state file is logged and kept aside, never silently replaced.
  WriteText(dir.Path() / LocalRemoteConfigService::kStateFileName, "{not json");
  // The capture has to exist before Make, because the state file is read while the service is
  // being built.
  LogCapture cap;
  auto third = Make(RemoteFetchMode::Offline);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "not readable JSON"));
  // No defaults were set on this service and the damaged state gave no values, so the key is
  // unknown.
  EXPECT_EQ(third->GetString("Key"), "");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "remote_config_state.json.corrupt"));
}

TEST_F(RemoteConfigTest, AHostileValuesFileFailsLikeAnyFetchAndLargeOnesStayQuick) {
  // Nested far past any record: refused by the reader, a failed fetch, the last activated values kept.
  WriteValues(R"({"Key": "Kept"})");
  {
    auto first = Make();
    ASSERT_TRUE(Poll(*first, first->Fetch()));
    ASSERT_TRUE(Poll(*first, first->Activate()));
  }
  // The new value for Key stands before the deep part, so the check for "Kept" also shows that
  // nothing is taken from a file that fails further on.
  WriteValues(R"({"Key": "New", "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
  {
    LogCapture cap;
    auto rc = Make();
    Task<bool> fetch = rc->Fetch();
    ASSERT_TRUE(Poll(*rc, fetch));
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(rc->GetLastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, std::string(LocalRemoteConfigService::kValuesFileName) +
                                                  " is not readable JSON (values are nested deeper"));
    EXPECT_EQ(rc->GetString("Key"), "Kept");
  }
  // Many keys fetch, activate, are kept and come back at the next start.
  std::string many = "{";
  // Only the first key goes without a leading comma: i = 0 adds "k0":"v" and i = 1 adds ,"k1":"v".
  for (int i = 0; i < 200000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
  WriteValues(many + "}");
  {
    auto rc = Make();
    ASSERT_TRUE(Poll(*rc, rc->Fetch()));
    ASSERT_TRUE(Poll(*rc, rc->Activate()));
  }
  auto later = Make(RemoteFetchMode::Offline);
  // The last key written is the one looked up, so a state file cut short would be noticed.
  EXPECT_EQ(later->GetString("k199999"), "v");
  EXPECT_EQ(later->Keys().size(), 200000u);
}

TEST(RemoteConfigFiles, ATreeTooDeepToWriteIsRefusedNotRecursedInto) {
  nlohmann::ordered_json deep = nlohmann::ordered_json::array();
  // Each round wraps the tree in one more array. Moving keeps a round cheap, while a copy would
  // walk the whole tree built so far.
  for (int i = 0; i < 100000; ++i) {
    nlohmann::ordered_json outer = nlohmann::ordered_json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  LogCapture cap;
  // The whole value becomes null instead of being cut off at some depth, so the output is still
  // valid JSON.
  EXPECT_EQ(DumpJson(deep), "null");
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "is not written out"));
  EXPECT_EQ(DumpJson(nlohmann::ordered_json::array({1, "a"})), R"([1,"a"])");
}

TEST_F(RemoteConfigTest, DependencyCheckCompletesOnAnotherThreadAndIsSeenOnlyByPolling) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<std::thread::id> checkedOn;
  // The check reports its thread and then blocks until the test releases it. The promise is
  // declared before rc and so outlives it, which matters because the function holds it by
  // reference. It can be set only once, so the function fits a single run.
  auto rc = std::make_unique<LocalRemoteConfigService>(test::MakeContext(dir), settings, [&, released] {
    checkedOn.set_value(std::this_thread::get_id());
    released.wait();
    return DependencyStatus::Unavailable;
  });
  Task<DependencyStatus> check = rc->CheckDependencies();
  // Waiting here guarantees that the check has begun, so the frames below really run beside it.
  const std::thread::id worker = checkedOn.get_future().get();  // the check is running now
  EXPECT_NE(worker, std::this_thread::get_id());
  for (int frame = 0; frame < 5; ++frame) {
    rc->Update(1.0f / 60.0f);
    EXPECT_TRUE(check.IsPending());
  }
  EXPECT_FALSE(check.Result().has_value());
  release.set_value();

  // The main thread sees the result only through its per-frame poll.
  bool done = false;
  // The sleep gives the worker real time to finish, since frames alone pass almost instantly. The
  // limit of 5000 frames turns a check that never completes into a failed test instead of a hang.
  for (int frame = 0; frame < 5000 && !done; ++frame) {
    rc->Update(1.0f / 60.0f);
    done = check.IsDone();
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(check.Result(), DependencyStatus::Unavailable);
  EXPECT_EQ(rc->CheckDependencies().Result(), DependencyStatus::Unavailable);  // asked once, answered once
  EXPECT_EQ(rc->DefaultApp().projectId, "test-project");
}

}  // namespace
}  // namespace eng
