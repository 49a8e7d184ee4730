#pragma once
// The remote-configuration exchange of one game start, as one multi-frame routine that the loading
// sequence starts and waits for:
//
//   RemoteConfigServiceUtility::Init();                 // starts the service's dependency check
//   auto rc = std::make_unique<RemoteConfigServiceUtility>();
//   co_await rc->InitializeRemoteConfig();              // inside a routine of a live component
//
// The routine waits for the dependency check, hands the service its fetch settings and the defaults
// map of every applier, fetches, activates on success, logs every key and lets every applier apply
// its key, in a fixed order. A failed check skips the appliers (the compiled tuning stays); a failed
// fetch or activation still runs them, on the defaults or on values activated at an earlier start.
//
// Every wait has a deadline (from the services settings; see StartupDeadline); a missed one counts
// as that step failing, so loading always goes on.
//
// Threads: the dependency check completes on the service's worker thread; its task publishes the
// answer atomically and this class reads it on the main thread only, once per frame, so `app` is
// written and read on the main thread alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/services/remote_config_types.h"
#include "platform/services/task.h"
#include "services/remoteconfig/i_remote_config.h"

class RemoteConfigServiceUtility {
 public:
  using Dictionary = IRemoteConfig::Dictionary;

  // The longest value text written by the key dump; longer values are cut with their length noted.
  static constexpr std::size_t kMaxLoggedValueLength = 120;

  // The service's default application, set once its dependency check answered "available".
  static inline std::optional<eng::RemoteConfigApp> app;
  // Set when activation of fetched values completed (whether or not it changed the active set).
  static inline bool IsRemoteConfigUpdated = false;

  // `app` is set. Reading it takes in a dependency check that has answered meanwhile.
  static bool IsServiceInitialized();

  // Starts the dependency check unless the service is already initialised (logged either way).
  static void Init();
  static void InitializeService();

  // Back to the state before the first Init (tests; a process never needs it).
  static void ResetForTests();

  RemoteConfigServiceUtility();

  std::vector<std::unique_ptr<IRemoteConfig>> configs;
  bool IsDone = false;

  // Deadlines of the waits, in seconds; taken from the services settings when made.
  double dependencyDeadlineSeconds = 5.0;
  double fetchDeadlineSeconds = 10.0;
  double taskDeadlineSeconds = 5.0;

  // The pipeline routine. The object must outlive it.
  eng::Routine InitializeRemoteConfig();

  // One new applier of each kind in `configs`, in the fixed order; each type name logged.
  void FetchListForConfig();
  // "project_type" -> "localValue", then every applier's defaults in order.
  Dictionary PreRemoteConfig();
  // Every applier applies its keys, in order.
  void PostRemoteConfig();
  // Every applier's moment between fetch and activation (nothing calls it).
  void BeforActivatedRemoteConfig();
  // Every entry with a value of each map in turn, a key once (the first value stays).
  static Dictionary MergeDictionary(const std::vector<Dictionary>& dics);

  // "<key> ==> <value>" with the value cut to kMaxLoggedValueLength.
  static std::string DumpLine(const std::string& key, const std::string& value);

 private:
  struct TaskWait {
    bool completed = false;  // ended without a fault, in time
    bool result = false;
    std::string failure;  // the fault, or the missed deadline
  };

  // Takes in a dependency check that has answered; true once the outcome is known.
  static bool PollDependencyCheck();
  eng::Routine WaitForTask(eng::Task<bool> task, double deadlineSeconds, const char* what, TaskWait* out);

  static inline std::optional<eng::Task<eng::DependencyStatus>> dependencyTask;
  static inline bool dependencyFailed = false;
};
