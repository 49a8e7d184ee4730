#pragma once
// The remote-configuration service on the desktop. The "server" is the local values file
// "remote_config_values.json" in the data folder (key -> value text; an embedded object or number
// is turned back into its JSON text). The settings choose the dependency status and the fetch
// outcome. Activated values are kept in "remote_config_state.json", so that values activated at an
// earlier start apply at an offline start. No value is ever used as a path or a command.
//
// The dependency check runs on its own thread and completes its task there; every other task
// completes from Update on the main thread (after `taskDelayFrames`, the fetch after
// `fetchDelaySeconds`).
#include <functional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services/remote_config_service.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"

namespace eng {

class LocalRemoteConfigService : public IRemoteConfigService {
 public:
  static constexpr std::string_view kValuesFileName = "remote_config_values.json";
  static constexpr std::string_view kStateFileName = "remote_config_state.json";

  // Runs on the worker thread and answers the dependency check. Empty: wait `dependencyDelayMs`,
  // then answer the status from the settings. With a simulated clock (ServiceContext) the answer is
  // due `dependencyDelayMs` of that clock after the request, however early or late the worker is.
  using DependencyProbe = std::function<DependencyStatus()>;

  LocalRemoteConfigService(const ServiceContext& context, const RemoteConfigServiceSettings& settings,
                           DependencyProbe probe = {});
  // Joins the dependency check's thread.
  ~LocalRemoteConfigService() override;
  LocalRemoteConfigService(const LocalRemoteConfigService&) = delete;
  LocalRemoteConfigService& operator=(const LocalRemoteConfigService&) = delete;

  Task<DependencyStatus> CheckDependencies() override;
  const RemoteConfigApp& DefaultApp() const override { return app_; }
  Task<bool> SetFetchSettings(const FetchSettings& settings) override;
  FetchSettings GetFetchSettings() const override { return fetchSettings_; }
  Task<bool> SetDefaults(const ParamMap& defaults) override;
  Task<bool> Fetch() override;
  LastFetchStatus GetLastFetchStatus() const override { return lastStatus_; }
  Task<bool> Activate() override;
  std::vector<std::string> Keys() const override;
  std::string GetString(const std::string& key) const override;
  std::optional<int64_t> GetLong(const std::string& key) const override;
  std::optional<bool> GetBool(const std::string& key) const override;
  void Update(float dt) override;

  // How many times the values file was read (a fetch inside the minimum interval reuses the last).
  int FileReads() const { return fileReads_; }

 private:
  using Values = std::vector<std::pair<std::string, std::string>>;
  // Position of each key in its Values, so that a lookup does not walk them all.
  using Index = std::unordered_map<std::string, std::size_t>;
  struct PendingTask {
    int framesLeft;
    std::function<void()> complete;
  };

  // How long a frame waits for a late worker when the clock is simulated.
  static constexpr int kWorkerWaitSeconds = 10;

  Task<bool> AfterFrames(std::function<bool()> work);
  void PassOnDependencyAnswer();
  void CompleteFetch();
  static Index MakeIndex(const Values& values);
  const std::string* Find(const Values& values, const Index& index, const std::string& key) const;
  void LoadState();

  ServiceContext context_;
  RemoteConfigServiceSettings settings_;
  DependencyProbe probe_;
  RemoteConfigApp app_;

  std::thread dependencyThread_;
  std::optional<Task<DependencyStatus>> dependencyTask_;
  // With a simulated clock: the worker answers `dependencyWorker_`, and Update passes the answer on to
  // the task handed out once the clock reaches `dependencyDueAt_`.
  std::optional<TaskCompletion<DependencyStatus>> dependencyGate_;
  Task<DependencyStatus> dependencyWorker_;
  double dependencyDueAt_ = 0.0;

  FetchSettings fetchSettings_;
  Values defaults_;
  Index defaultsIndex_;
  Values fetched_;
  bool hasFetched_ = false;
  Values activated_;
  Index activatedIndex_;
  LastFetchStatus lastStatus_ = LastFetchStatus::NoFetchYet;

  double clock_ = 0.0;  // seconds of Update time
  double lastFetchAt_ = -1.0;
  std::optional<TaskCompletion<bool>> fetchInFlight_;
  double fetchDueAt_ = 0.0;
  int fileReads_ = 0;

  std::vector<PendingTask> pending_;
};

}  // namespace eng
