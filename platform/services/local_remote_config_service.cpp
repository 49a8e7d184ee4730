/*
 * Keeps three lists of key and text: defaults, fetched and activated. Fetch fills the fetched list
 * from the values file, Activate copies it over the activated list and saves it, and the getters
 * look at the activated list first and then at the defaults. Requests return a task at once;
 * Update moves the clock, finishes a due fetch and runs the queued work, so without Update calls
 * those tasks stay open. The dependency check alone uses a worker thread, which works on its own
 * copies and shares only the task completion with the object.
 */
#include "platform/services/local_remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <unordered_set>

#include "platform/log/log.h"
#include "platform/services/service_files.h"

namespace eng {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kWhat = "remote config";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A value from the values file as the service holds it: texts as they are, anything else as its
// JSON text. Null has no value.
std::optional<std::string> ValueText(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return DumpJson(value);
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(const ServiceContext& context,
                                                   const RemoteConfigServiceSettings& settings,
                                                   DependencyProbe probe)
    : context_(context), settings_(settings), probe_(std::move(probe)) {
  app_.projectId = settings_.projectId;
  // Loading here lets values activated in an earlier run answer before any fetch; the fetched list
  // stays empty, so Activate still needs a Fetch first.
  LoadState();
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
  // Destroying a std::thread that is still joinable ends the program, so it is joined, which waits
  // until the probe or the sleep is over.
  if (dependencyThread_.joinable()) dependencyThread_.join();
}

void LocalRemoteConfigService::LoadState() {
  JsonFileResult state =
      ReadJsonFile(context_.File(std::string(kStateFileName)), "remote config state", true);
  if (state.status != JsonFileStatus::Loaded) return;
  const Json* activated = nullptr;
  if (state.value.is_object()) {
    auto it = state.value.find("activated");
    if (it != state.value.end() && it->is_object()) activated = &*it;
  }
  if (!activated) {
    Log::Error("{0}: the saved activated values are not an object; none are applied", kWhat);
    return;
  }
  for (auto it = activated->begin(); it != activated->end(); ++it) {
    if (it->is_string()) {
      activated_.emplace_back(it.key(), it->get<std::string>());
    } else {
      Log::Warning("{0}: a saved activated value is not a text and is skipped", kWhat);
    }
  }
  activatedIndex_ = MakeIndex(activated_);
}

// ---------------------------------------------------------------------------------------------
// Dependency check (worker thread)
// ---------------------------------------------------------------------------------------------

Task<DependencyStatus> LocalRemoteConfigService::CheckDependencies() {
  // One check serves the whole life of the object: later calls get the same task, and the thread
  // is started once.
  if (dependencyTask_) return *dependencyTask_;
  TaskCompletion<DependencyStatus> completion;
  if (context_.simulatedClock) {
    // Two tasks are in play here: the worker completes one at its own pace, and the caller holds
    // the gate's, completed from Update. With the clock at 2.0 and a delay of 1500 ms the answer
    // is due at 3.5.
    dependencyGate_.emplace();
    dependencyTask_ = dependencyGate_->GetTask();
    dependencyWorker_ = completion.GetTask();
    dependencyDueAt_ = clock_ + settings_.dependencyDelayMs / 1000.0;
  } else {
    dependencyTask_ = completion.GetTask();
  }
  DependencyProbe probe = probe_;
  // With a simulated clock the delay is counted on that clock, so the worker does not sleep as
  // well.
  int delayMs = context_.simulatedClock ? 0 : settings_.dependencyDelayMs;
  DependencyStatus configured = settings_.dependency;
  dependencyThread_ = std::thread([completion, probe, delayMs, configured] {
    // An exception leaving a thread's function would end the program, so it is turned into an
    // error of the task.
    try {
      DependencyStatus status;
      if (probe) {
        status = probe();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        status = configured;
      }
      completion.SetResult(status);
    } catch (const std::exception& e) {
      completion.SetError(e.what());
    } catch (...) {
      completion.SetError("the dependency check failed");
    }
  });
  return *dependencyTask_;
}

// ---------------------------------------------------------------------------------------------
// Main-thread tasks
// ---------------------------------------------------------------------------------------------

Task<bool> LocalRemoteConfigService::AfterFrames(std::function<bool()> work) {
  // The work runs in a later Update and not here, so it sees the state of that moment. A
  // std::exception from it becomes the task's error.
  TaskCompletion<bool> completion;
  pending_.push_back({settings_.taskDelayFrames, [completion, work = std::move(work)] {
                        try {
                          completion.SetResult(work());
                        } catch (const std::exception& e) {
                          completion.SetError(e.what());
                        }
                      }});
  return completion.GetTask();
}

Task<bool> LocalRemoteConfigService::SetFetchSettings(const FetchSettings& settings) {
  fetchSettings_ = settings;
  return AfterFrames([] { return true; });
}

Task<bool> LocalRemoteConfigService::SetDefaults(const ParamMap& defaults) {
  Values values;
  std::unordered_set<std::string> seen;
  for (const auto& [key, value] : defaults) {
    // This test comes before the key is noted as seen, so an entry without a value does not take
    // the key from a later one: "a" with none and then "a" with a text keeps the text.
    if (value.IsNone()) {
      Log::Warning("{0}: the default for \"{1}\" has no value and is skipped", kWhat, key);
      continue;
    }
    if (!seen.insert(key).second) {
      Log::Warning("{0}: \"{1}\" appears twice in the defaults; the first value is kept", kWhat, key);
      continue;
    }
    values.emplace_back(key, value.ToText());
  }
  // The new list replaces the earlier defaults whole, and the index is rebuilt with it because it
  // holds positions in that list.
  defaults_ = std::move(values);
  defaultsIndex_ = MakeIndex(defaults_);
  return AfterFrames([] { return true; });
}

Task<bool> LocalRemoteConfigService::Fetch() {
  // Calls made while a fetch is open share its task. In Pending mode that fetch never ends, so
  // later calls keep getting the same open task.
  if (fetchInFlight_) return fetchInFlight_->GetTask();
  double intervalSeconds = static_cast<double>(fetchSettings_.minimumFetchIntervalMs) / 1000.0;
  // An interval of 60000 ms is 60 s: after a success at 100, a call at 159 is answered from the
  // last fetch and one at 160 starts a new one. Only a success sets the time, so a failed fetch
  // does not start the interval.
  if (hasFetched_ && lastFetchAt_ >= 0 && clock_ - lastFetchAt_ < intervalSeconds) {
    // Within the minimum interval the last fetched values answer again; the file is not reread.
    return AfterFrames([this] {
      lastStatus_ = LastFetchStatus::Success;
      return true;
    });
  }
  lastStatus_ = LastFetchStatus::Pending;
  fetchInFlight_.emplace();
  fetchDueAt_ = clock_ + settings_.fetchDelaySeconds;
  return fetchInFlight_->GetTask();
}

void LocalRemoteConfigService::CompleteFetch() {
  // Taken out and cleared before it is answered, so a Fetch made in response starts a new one
  // rather than joining the finished one.
  TaskCompletion<bool> completion = *fetchInFlight_;
  fetchInFlight_.reset();
  switch (settings_.fetch) {
    case RemoteFetchMode::Pending:
      return;  // unreachable: pending fetches are never completed
    case RemoteFetchMode::Offline:
      lastStatus_ = LastFetchStatus::Failure;
      Log::Warning("{0}: fetch failed: offline", kWhat);
      completion.SetError("offline: the service cannot be reached");
      return;
    case RemoteFetchMode::Failure:
      lastStatus_ = LastFetchStatus::Failure;
      Log::Warning("{0}: fetch answered with a failure status", kWhat);
      completion.SetResult(false);
      return;
    case RemoteFetchMode::Malformed:
      lastStatus_ = LastFetchStatus::Failure;
      Log::Error("{0}: fetch failed: the answer cannot be read", kWhat);
      completion.SetError("malformed answer");
      return;
    case RemoteFetchMode::Success:
      break;
  }
  ++fileReads_;
  JsonFileResult read =
      ReadJsonFile(context_.File(std::string(kValuesFileName)), "remote config values", false);
  Values values;
  if (read.status == JsonFileStatus::Loaded && !read.value.is_object()) {
    Log::Error("{0}: the values file does not hold an object", kWhat);
    read.status = JsonFileStatus::Malformed;
  }
  if (read.status == JsonFileStatus::Malformed) {
    lastStatus_ = LastFetchStatus::Failure;
    completion.SetError("the fetched values cannot be read");
    return;
  }
  if (read.status == JsonFileStatus::Loaded) {
    for (auto it = read.value.begin(); it != read.value.end(); ++it) {
      if (auto text = ValueText(*it)) {
        values.emplace_back(it.key(), std::move(*text));
      } else {
        Log::Warning("{0}: \"{1}\" has no value in the values file and is skipped", kWhat, it.key());
      }
    }
  } else {
    // This still counts as a success: the empty list replaces earlier fetched values, and
    // activating it drops the activated ones.
    Log::Info("{0}: no values file; the fetch holds no values", kWhat);
  }
  fetched_ = std::move(values);
  hasFetched_ = true;
  lastFetchAt_ = clock_;
  lastStatus_ = LastFetchStatus::Success;
  Log::Info("{0}: fetched {1} values", kWhat, fetched_.size());
  completion.SetResult(true);
}

Task<bool> LocalRemoteConfigService::Activate() {
  return AfterFrames([this] {
    // Compared when the work runs, so a fetch that ended after the call still counts. The
    // comparison includes the order, so the same pairs in another order are a change. False means
    // that nothing was changed or written.
    if (!hasFetched_ || fetched_ == activated_) return false;
    activated_ = fetched_;
    activatedIndex_ = MakeIndex(activated_);
    Json state = Json::object();
    Json values = Json::object();
    // The keys are distinct (they came from one object), so each is appended, not looked up.
    for (const auto& [key, value] : activated_) AppendJsonMember(values, key, value);
    state["activated"] = std::move(values);
    WriteJsonFile(context_.File(std::string(kStateFileName)), state, "remote config state");
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------------------------

LocalRemoteConfigService::Index LocalRemoteConfigService::MakeIndex(const Values& values) {
  Index index;
  index.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    index.try_emplace(values[i].first, i);  // the first one wins
  return index;
}

const std::string* LocalRemoteConfigService::Find(const Values& values, const Index& index,
                                                  const std::string& key) const {
  // The pointer leads into the list and holds until that list changes; the index has to be the one
  // built from the same list.
  auto it = index.find(key);
  return it == index.end() ? nullptr : &values[it->second].second;
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
  std::vector<std::string> keys;
  // Defaults come first, then the activated keys that no default has, so a key in both is listed
  // once.
  for (const auto& [k, v] : defaults_) keys.push_back(k);
  for (const auto& [k, v] : activated_) {
    if (!Find(defaults_, defaultsIndex_, k)) keys.push_back(k);
  }
  return keys;
}

std::string LocalRemoteConfigService::GetString(const std::string& key) const {
  if (const std::string* v = Find(activated_, activatedIndex_, key)) return *v;
  if (const std::string* v = Find(defaults_, defaultsIndex_, key)) return *v;
  return {};
}

std::optional<int64_t> LocalRemoteConfigService::GetLong(const std::string& key) const {
  std::string text = GetString(key);
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int64_t value = 0;
  if (t.empty()) return std::nullopt;
  auto res = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text has to be used up: " +42 " gives 42, but "42.0" stops at the dot and gives
  // nothing, as does a number too large for 64 bits. The plus was removed above because
  // std::from_chars does not accept one.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

std::optional<bool> LocalRemoteConfigService::GetBool(const std::string& key) const {
  std::string text(Trim(GetString(key)));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------------------

void LocalRemoteConfigService::PassOnDependencyAnswer() {
  if (!dependencyGate_ || clock_ < dependencyDueAt_) return;
  // Due: a worker that has not answered yet is waited for (in wall time, boundedly) rather than let
  // the game's clock run on without it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kWorkerWaitSeconds);
  while (dependencyWorker_.IsPending() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (dependencyWorker_.IsCompleted()) {
    dependencyGate_->SetResult(*dependencyWorker_.Result());
  } else if (dependencyWorker_.IsFaulted()) {
    dependencyGate_->SetError(dependencyWorker_.Error());
  } else {
    Log::Error("{0}: the dependency check's worker gave no answer within {1} s", kWhat, kWorkerWaitSeconds);
    dependencyGate_->SetError("the dependency check's worker gave no answer");
  }
  // With the gate gone the answer is passed on once; later calls to CheckDependencies still get
  // the task kept beside it.
  dependencyGate_.reset();
}

void LocalRemoteConfigService::Update(float dt) {
  if (dt > 0) clock_ += dt;
  PassOnDependencyAnswer();
  // The fetch comes before the queued work, so an Activate due in the same Update already sees the
  // new values.
  if (fetchInFlight_ && settings_.fetch != RemoteFetchMode::Pending && clock_ >= fetchDueAt_) CompleteFetch();
  // Due tasks leave the queue before they run, because running one may queue another, which would
  // disturb the iteration. A task queued that way waits for a later Update; delays of 0 and 1 both
  // finish in the next one.
  std::vector<PendingTask> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->framesLeft > 0) --it->framesLeft;
    if (it->framesLeft == 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& task : due) task.complete();
}

}  // namespace eng
