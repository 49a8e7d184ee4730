/*
 * Plays the service as a queue of pending endings that Update drains. The usual path is dependency
 * check, defaults, fetch, activation and then reads: a fetch just marks the remote values as
 * fetched, and activation copies them to where reads look, ahead of the defaults. The queued
 * closures hold this and read the public fields when they run, so a test can still change an
 * outcome before the Update that delivers it, and the object has to outlive its queue.
 */
#pragma once
// A remote-configuration service whose answers a test sets: the dependency status, how each task
// ends, and the values the "server" holds. Tasks complete on the next Update (the dependency check
// too, so nothing here runs on another thread). Remote values apply once the activation succeeds.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/remote_config_service.h"

namespace rctest {

// Never is decided at the call, where nothing is queued and the task stays pending. Complete and
// Fault are told apart later, when the queue runs.
enum class TaskEnd { Complete, Fault, Never };

class FakeRemoteConfig : public eng::IRemoteConfigService {
 public:
  eng::DependencyStatus dependency = eng::DependencyStatus::Available;
  TaskEnd dependencyEnd = TaskEnd::Complete;
  TaskEnd fetchEnd = TaskEnd::Complete;
  bool fetchSucceeds = true;  // the last fetch status after a completed fetch
  TaskEnd activationEnd = TaskEnd::Complete;
  std::vector<std::pair<std::string, std::string>> remote;  // what a fetch brings
  // Values in force without a fetch (activated at an earlier start).
  std::vector<std::pair<std::string, std::string>> activated;

  eng::ParamMap defaultsSeen;
  std::optional<eng::FetchSettings> settingsSeen;

  eng::Task<eng::DependencyStatus> CheckDependencies() override {
    eng::TaskCompletion<eng::DependencyStatus> c;
    if (dependencyEnd != TaskEnd::Never)
      due_.push_back([c, this] {
        if (dependencyEnd == TaskEnd::Fault)
          c.SetError("check failed");
        else
          c.SetResult(dependency);
      });
    return c.GetTask();
  }
  const eng::RemoteConfigApp& DefaultApp() const override { return app_; }
  eng::Task<bool> SetFetchSettings(const eng::FetchSettings& s) override {
    // Kept at once, although the task completes on a later Update; SetDefaults does the same, so
    // reads see the defaults immediately.
    settingsSeen = s;
    return Later(TaskEnd::Complete, true);
  }
  eng::FetchSettings GetFetchSettings() const override { return settingsSeen.value_or(eng::FetchSettings{}); }
  eng::Task<bool> SetDefaults(const eng::ParamMap& defaults) override {
    defaultsSeen = defaults;
    return Later(TaskEnd::Complete, true);
  }
  eng::Task<bool> Fetch() override {
    status_ = eng::LastFetchStatus::Pending;
    eng::TaskCompletion<bool> c;
    if (fetchEnd != TaskEnd::Never)
      due_.push_back([c, this] {
        // A completed fetch with fetchSucceeds false also ends as Failure, yet its task completes
        // with the result false instead of an error.
        status_ = fetchEnd == TaskEnd::Complete && fetchSucceeds ? eng::LastFetchStatus::Success
                                                                 : eng::LastFetchStatus::Failure;
        if (fetchEnd == TaskEnd::Fault)
          c.SetError("offline");
        else
          c.SetResult(fetchSucceeds);
        // A failed fetch clears the flag of an earlier good one. An Activate called while the
        // task's result is delivered still sees this value, since its own work waits for the next
        // Update.
        fetched_ = fetchEnd == TaskEnd::Complete && fetchSucceeds;
      });
    return c.GetTask();
  }
  eng::LastFetchStatus GetLastFetchStatus() const override { return status_; }
  eng::Task<bool> Activate() override {
    eng::TaskCompletion<bool> c;
    if (activationEnd != TaskEnd::Never)
      due_.push_back([c, this] {
        if (activationEnd == TaskEnd::Fault) {
          c.SetError("activation failed");
          return;
        }
        // Compared before the copy, so activating the same pairs again reports no change, as does
        // activating with nothing fetched.
        const bool changed = fetched_ && activated != remote;
        if (fetched_) activated = remote;
        c.SetResult(changed);
      });
    return c.GetTask();
  }
  // Lists the defaults first and then the activated keys that have no default, so a key held in
  // both appears once.
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [k, v] : defaultsSeen) keys.push_back(k);
    for (const auto& [k, v] : activated)
      if (!Default(k)) keys.push_back(k);
    return keys;
  }
  // If a key is repeated its first entry wins, and an unknown key gives an empty text.
  std::string GetString(const std::string& key) const override {
    for (const auto& [k, v] : activated)
      if (k == key) return v;
    if (const eng::ParamValue* d = Default(key)) return d->ToText();
    return {};
  }
  std::optional<int64_t> GetLong(const std::string& key) const override {
    try {
      std::size_t used = 0;
      const std::string text = GetString(key);
      long long v = std::stoll(text, &used);
      // stoll stops at the first character that is no part of a number, so 12abc is refused here
      // instead of read as 12. Empty, wordy or too large texts throw and end as nullopt below.
      if (used != text.size()) return std::nullopt;
      return v;
    } catch (...) {
      return std::nullopt;
    }
  }
  std::optional<bool> GetBool(const std::string& key) const override {
    const std::string text = GetString(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
  }
  void Update(float) override {
    // Moved out first, so that work queued by a running callback waits for the next Update and
    // does not alter the list being walked.
    auto due = std::move(due_);
    due_.clear();
    for (auto& f : due) f();
  }

 private:
  eng::Task<bool> Later(TaskEnd end, bool result) {
    eng::TaskCompletion<bool> c;
    if (end != TaskEnd::Never) due_.push_back([c, result] { c.SetResult(result); });
    return c.GetTask();
  }
  const eng::ParamValue* Default(const std::string& key) const {
    for (const auto& [k, v] : defaultsSeen)
      if (k == key) return &v;
    return nullptr;
  }

  eng::RemoteConfigApp app_{"default", "fake-project"};
  eng::LastFetchStatus status_ = eng::LastFetchStatus::NoFetchYet;
  bool fetched_ = false;
  std::vector<std::function<void()>> due_;
};

}  // namespace rctest
