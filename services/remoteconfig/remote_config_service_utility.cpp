/*
 * Drives the exchange with the remote-configuration service and ends with the appliers writing to
 * the live tuning. Init starts a dependency check whose task and outcome are static, shared by
 * every instance; InitializeRemoteConfig polls it each frame and goes no further than local values
 * unless it set `app`. The later service calls run strictly one after another through WaitForTask,
 * which turns a fault or a missed deadline into a result the routine can inspect. The applier list
 * is filled first, because both the defaults and the final apply step walk it.
 */
#include "services/remoteconfig/remote_config_service_utility.h"

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/remoteconfig/remote_config_appliers.h"
#include "services/remoteconfig/startup_deadline.h"

namespace {

eng::IRemoteConfigService& Service() { return eng::Services::Current().RemoteConfig(); }

constexpr const char* kLocal = "Game Continue With local value";
constexpr const char* kRemote = "Game Continue With Remote value";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Service start
// ---------------------------------------------------------------------------------------------

bool RemoteConfigServiceUtility::IsServiceInitialized() {
  PollDependencyCheck();
  return app.has_value();
}

void RemoteConfigServiceUtility::Init() {
  if (IsServiceInitialized()) {
    eng::Log::Info("RemoteConfigServiceUtility: the remote-configuration service is already initialised");
    return;
  }
  eng::Log::Info("RemoteConfigServiceUtility: initialising the remote-configuration service");
  InitializeService();
}

void RemoteConfigServiceUtility::InitializeService() {
  if (dependencyFailed) return;  // the outcome of this run is settled
  dependencyTask = Service().CheckDependencies();
}

bool RemoteConfigServiceUtility::PollDependencyCheck() {
  // A settled outcome is answered before the task is looked at, so a success or failure stays as
  // it is until ResetForTests. With no check started the answer is false as well:
  // InitializeRemoteConfig run without Init waits out the dependency deadline and goes on locally.
  if (app || dependencyFailed) return true;
  if (!dependencyTask || dependencyTask->IsPending()) return false;
  if (dependencyTask->IsFaulted()) {
    eng::Log::Error("Could not resolve all remote-configuration dependencies: {0}", dependencyTask->Error());
    dependencyFailed = true;
    return true;
  }
  // A task that ended without a value counts as Unavailable and takes the failure path below.
  const eng::DependencyStatus status = dependencyTask->Result().value_or(eng::DependencyStatus::Unavailable);
  if (status == eng::DependencyStatus::Available) {
    app = Service().DefaultApp();
  } else {
    eng::Log::Error("Could not resolve all remote-configuration dependencies: {0}",
                    eng::DependencyStatusName(status));
    dependencyFailed = true;
  }
  return true;
}

// Clearing dependencyFailed matters as much as clearing `app`: while it is set, InitializeService
// returns without starting a check.
void RemoteConfigServiceUtility::ResetForTests() {
  app.reset();
  IsRemoteConfigUpdated = false;
  dependencyTask.reset();
  dependencyFailed = false;
}

// ---------------------------------------------------------------------------------------------
// The appliers
// ---------------------------------------------------------------------------------------------

RemoteConfigServiceUtility::RemoteConfigServiceUtility() {
  const eng::RemoteConfigServiceSettings& s = eng::Services::Current().Settings().remoteConfig;
  dependencyDeadlineSeconds = s.dependencyDeadlineSeconds;
  fetchDeadlineSeconds = s.fetchDeadlineSeconds;
  taskDeadlineSeconds = s.taskDeadlineSeconds;
}

void RemoteConfigServiceUtility::FetchListForConfig() {
  configs = MakeRemoteConfigAppliers();
  for (const auto& config : configs) eng::Log::Info("{0}", config->GetTypeName());
}

RemoteConfigServiceUtility::Dictionary RemoteConfigServiceUtility::PreRemoteConfig() {
  Dictionary dict;
  dict.emplace_back("project_type", eng::ParamValue("localValue"));
  for (const auto& config : configs) {
    if (config) config->BeforeRemoteConfigFetch(dict);
  }
  return dict;
}

void RemoteConfigServiceUtility::PostRemoteConfig() {
  for (const auto& config : configs) {
    if (!config) continue;
    // Each applier gets its own empty dictionary, and whatever it writes there is dropped.
    Dictionary unused;
    // One applier that fails must not cost the others their values.
    try {
      config->AfterRemoteConfigFetch(unused);
    } catch (const std::exception& e) {
      eng::Log::Exception(config->GetTypeName(), e);
    }
  }
}

void RemoteConfigServiceUtility::BeforActivatedRemoteConfig() {
  for (const auto& config : configs) {
    Dictionary unused;
    if (config) config->AfterRemoteConfigFetchButNotActivated(unused);
  }
}

RemoteConfigServiceUtility::Dictionary RemoteConfigServiceUtility::MergeDictionary(
    const std::vector<Dictionary>& dics) {
  Dictionary merged;
  for (const Dictionary& dic : dics) {
    for (const auto& [key, value] : dic) {
      // Skipped before the key is recorded, so an empty entry does not block a later map: a =
      // none, then a = 1, then a = 2 gives a = 1.
      if (value.IsNone()) continue;
      bool present = false;
      for (const auto& entry : merged) present = present || entry.first == key;
      if (!present) merged.emplace_back(key, value);
    }
  }
  return merged;
}

std::string RemoteConfigServiceUtility::DumpLine(const std::string& key, const std::string& value) {
  // A value of exactly 120 is written whole; one of 300 shows its first 120 followed by "... (300
  // characters)".
  if (value.size() <= kMaxLoggedValueLength) return key + " ==> " + value;
  return fmt::format("{0} ==> {1}... ({2} characters)", key, value.substr(0, kMaxLoggedValueLength),
                     value.size());
}

// ---------------------------------------------------------------------------------------------
// The routine
// ---------------------------------------------------------------------------------------------

eng::Routine RemoteConfigServiceUtility::WaitForTask(eng::Task<bool> task, double deadlineSeconds,
                                                     const char* what, TaskWait* out) {
  StartupDeadline deadline(deadlineSeconds);
  // Pending is tested before the deadline, so a task that has already ended is accepted even with
  // a deadline of 0 and costs no frame. A task still pending under such a deadline fails at once.
  while (task.IsPending()) {
    if (deadline.Passed()) {
      out->failure = fmt::format("no answer within {0} s", deadlineSeconds);
      eng::Log::Warning("RemoteConfigServiceUtility: {0}: {1}", what, out->failure);
      co_return;
    }
    co_await eng::NextFrame();
  }
  if (task.IsFaulted()) {
    out->failure = task.Error();
    eng::Log::Warning("RemoteConfigServiceUtility: {0} failed: {1}", what, out->failure);
    co_return;
  }
  // Completion and answer are kept apart: a task that ended well with false, or with no value, has
  // completed = true and result = false.
  out->completed = true;
  out->result = task.Result().value_or(false);
}

eng::Routine RemoteConfigServiceUtility::InitializeRemoteConfig() {
  IsDone = false;
  FetchListForConfig();

  StartupDeadline dependencyDeadline(dependencyDeadlineSeconds);
  while (!PollDependencyCheck()) {
    if (dependencyDeadline.Passed()) {
      eng::Log::Error("RemoteConfigServiceUtility: the dependency check gave no answer within {0} s",
                      dependencyDeadlineSeconds);
      // Closes the matter for later polls too: an answer arriving after the deadline can no longer
      // set `app` once the game has gone on with local values.
      dependencyFailed = true;
      break;
    }
    co_await eng::NextFrame();
  }
  // IsDone is raised on this path as well, so code that waits on the flag is released when the
  // service never came up.
  if (!app) {
    eng::Log::Info("{0}", kLocal);
    IsDone = true;
    co_return;
  }

  // The project id is a service identifier: the log says only whether there is one.
  eng::Log::Info("RemoteConfigServiceUtility: project id {0}", app->projectId.empty() ? "missing" : "set");

  // The result lives in the coroutine's frame, so the pointer given to WaitForTask stays valid
  // across its suspensions. Neither this outcome nor that of the defaults is tested: a failure is
  // logged and the fetch is still tried.
  TaskWait settings;
  co_await WaitForTask(Service().SetFetchSettings(eng::FetchSettings{0, 10000, false}), taskDeadlineSeconds,
                       "the fetch settings", &settings);

  eng::Log::Info("RemoteConfigServiceUtility: setting the default values and fetching");
  TaskWait defaults;
  co_await WaitForTask(Service().SetDefaults(PreRemoteConfig()), taskDeadlineSeconds, "the defaults",
                       &defaults);

  TaskWait fetch;
  co_await WaitForTask(Service().Fetch(), fetchDeadlineSeconds, "the fetch", &fetch);

  // Both tests are needed: a missed deadline leaves completed false, and a fetch task that ended
  // in time may still have a status other than Success.
  if (!fetch.completed || Service().GetLastFetchStatus() != eng::LastFetchStatus::Success) {
    eng::Log::Info("{0}", kLocal);
  } else {
    TaskWait activation;
    co_await WaitForTask(Service().Activate(), taskDeadlineSeconds, "the activation", &activation);
    // A failed activation reports nothing activated; only one that ended well counts as an update.
    if (activation.completed) IsRemoteConfigUpdated = true;
    eng::Log::Info("{0}", activation.completed && activation.result ? kRemote : kLocal);
  }

  // The dump also runs after a failed fetch or activation, and shows the values the service holds
  // just before the appliers run.
  for (const std::string& key : Service().Keys())
    eng::Log::Info("{0}", DumpLine(key, Service().GetString(key)));

  // Must follow the activation: record appliers read their text from the service at this moment,
  // and run earlier they would install what was active before the fetch.
  PostRemoteConfig();

  co_await eng::NextFrame();
  IsDone = true;
}
