/*
 * Builds events, holds them on a static queue and hands them to the registered back ends. The
 * logging overloads all end in Enqueue, which needs no component. Start launches a coroutine that
 * fills the static services list and sets initialized once AllReady agrees; from then on Update
 * calls Flush, which takes events off the queue and passes them to Deliver. LogAppVersionEvent
 * bypasses the queue, so the version goes out ahead of the events that were waiting.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <unordered_set>

#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"

namespace {

struct QueueState {
  std::deque<EventData> events;
  std::size_t dropped = 0;
};

// Made on first use, so events logged by other statics' initialisers are kept as well.
QueueState& Queue() {
  static QueueState state;
  return state;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Logging
// ---------------------------------------------------------------------------------------------

void AnalyticsManager::Enqueue(EventData data) {
  QueueState& q = Queue();
  // Room is made before the new event goes in, so the queue never grows past the limit: at 10000
  // events one is removed and one added. The limit applies after readiness too.
  if (q.events.size() >= kMaxQueuedEvents) {
    q.events.pop_front();
    ++q.dropped;
    // The count is raised before this test, so drops 1, 1001, 2001 and so on are reported.
    if (q.dropped % kDropReportInterval == 1) {
      eng::Log::Warning(
          "AnalyticsManager: {0} events are waiting for analytics back ends that are not ready; the "
          "oldest are dropped ({1} so far)",
          kMaxQueuedEvents, q.dropped);
    }
  }
  q.events.push_back(std::move(data));
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName) { Enqueue(EventData(eventName)); }

void AnalyticsManager::LogAdTrackingEvent(const std::string& eventName) { LogCustomEvent(eventName); }

void AnalyticsManager::LogCustomEvent(const std::string& eventName, const std::string& key,
                                      const std::string& val) {
  EventData data(eventName);
  data.Add(key, val);
  Enqueue(std::move(data));
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, const StringMap& dic) {
  EventData data(eventName);
  // Repeated keys are kept here; Deliver settles them.
  for (const auto& [key, val] : dic) data.Add(key, val);
  Enqueue(std::move(data));
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, const StringMap* dic) {
  if (dic) {
    LogCustomEvent(eventName, *dic);
  } else {
    LogCustomEvent(eventName);
  }
}

void AnalyticsManager::LogAppVersionEvent(const std::string& version) {
  // A version logged too early is lost, not kept for later.
  if (!initialized) return;
  Log("AnalyticsManager => LogAppVersionEvent");
  for (const Service& s : services) {
    // The service pointer is raw and says nothing about lifetime. The handle refers to the same
    // component and must be tested before each use of the pointer.
    if (!s.component) continue;
    try {
      s.service->LogAppVersionEvent(version);
    } catch (const std::exception& e) {
      eng::Log::Error("AnalyticsManager: {0} failed to send \"app_version\": {1}", s.typeName, e.what());
    } catch (...) {
      eng::Log::Error("AnalyticsManager: {0} failed to send \"app_version\"", s.typeName);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

std::string AnalyticsManager::FormatText(const std::string& value) {
  std::string out = value;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (char& c : out) {
    if (c == ' ' || c == '.' || c == ',') c = '_';
  }
  // Spaces are underscores by now, so this trims only other white space, such as tabs and line
  // breaks: " A, b\n" becomes "_a__b".
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(out.begin(), out.end(), blank);
  // base() turns the reverse iterator into the position just past the last character kept. For
  // blank or empty text, first is not before last and the result is empty.
  auto last = std::find_if_not(out.rbegin(), out.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

void AnalyticsManager::SetEventPrefix(const std::string& eventPrefix) {
  Log("SetEventPrefix => " + eventPrefix);
  eng::PrefsStore& store = eng::Prefs::Current();
  store.SetString(EVENT_PREFIX_PREF_KEY, eventPrefix);
  store.Save();
}

// The text is passed as an argument, so braces inside it are not read as placeholders.
void AnalyticsManager::Log(const std::string& text) { eng::Log::Info("{0}", text); }

std::size_t AnalyticsManager::QueuedCount() { return Queue().events.size(); }
const std::deque<EventData>& AnalyticsManager::QueuedEvents() { return Queue().events; }
std::size_t AnalyticsManager::DroppedCount() { return Queue().dropped; }

void AnalyticsManager::ResetForTests() {
  Queue() = QueueState{};
  services.clear();
  initialized = false;
}

// ---------------------------------------------------------------------------------------------
// Registration and readiness
// ---------------------------------------------------------------------------------------------

void AnalyticsManager::Start() { StartCoroutine(RegisterAndWaitForServices()); }

eng::Routine AnalyticsManager::RegisterAndWaitForServices() {
  std::vector<Service> found;
  for (IAnalyticsService* service : GetComponentsInChildren<IAnalyticsService>()) {
    // A cross-cast from the interface to the component side of the same object, needed to obtain
    // the handle and the type name.
    auto* component = dynamic_cast<eng::Component*>(service);
    if (!component) continue;
    found.push_back(Service{service, eng::Ref<eng::Component>(component), component->GetTypeName()});
    Log(std::string(component->GetTypeName()) + " Register as Analytics Service");
  }
  // Replaces the whole list, so back ends registered by an earlier start are not kept beside the
  // new ones.
  services = std::move(found);
  // Checked before the first wait: if every back end is ready, or there are none, no frame is
  // lost.
  while (!AllReady(services)) {
    co_await eng::NextFrame();
  }
  // Must be set before the next call, which does nothing while it is false.
  initialized = true;
  LogAppVersionEvent(eng::Application::Version());
}

bool AnalyticsManager::AllReady(const std::vector<Service>& list) {
  // The loop does not stop at the first back end that is not ready, so each live one is asked on
  // every pass. One that throws counts as not ready and is asked again next frame.
  bool ready = true;
  for (const Service& s : list) {
    // A back end destroyed meanwhile has nothing left to wait for.
    if (!s.component) continue;
    try {
      if (!s.service->Initilized()) ready = false;
    } catch (const std::exception& e) {
      eng::Log::Error("AnalyticsManager: {0} failed to report readiness: {1}", s.typeName, e.what());
      ready = false;
    } catch (...) {
      eng::Log::Error("AnalyticsManager: {0} failed to report readiness", s.typeName);
      ready = false;
    }
  }
  return ready;
}

// ---------------------------------------------------------------------------------------------
// Delivery
// ---------------------------------------------------------------------------------------------

void AnalyticsManager::Update() { Flush(); }

void AnalyticsManager::Flush() {
  if (!initialized) return;
  // Events that a back end logs while receiving wait for the next frame, so a back end that answers
  // every event with another one cannot hold the frame forever.
  std::size_t count = Queue().events.size();
  // With 3 events waiting and a back end that logs one more for each, 3 are delivered now and 3
  // stay for the next frame. The empty test covers a queue cleared during delivery.
  for (std::size_t i = 0; i < count && !Queue().events.empty(); ++i) {
    // Taken off the queue before delivery, because a back end may log meanwhile, and Enqueue can
    // then remove the front element that a reference would point to.
    EventData data = std::move(Queue().events.front());
    Queue().events.pop_front();
    Deliver(data);
  }
}

void AnalyticsManager::Deliver(const EventData& data) {
  StringMap map;
  if (!data.eventParamters.empty()) {
    std::unordered_set<std::string> seen;
    for (const auto& p : data.eventParamters) {
      // The EventData constructor accepts a ready-made parameter list, which may hold null
      // pointers.
      if (!p) continue;
      // insert reports false for a key already seen: "level" = 3 followed by "level" = 4 sends
      // only 3.
      if (!seen.insert(p->Key).second) {
        eng::Log::Warning(
            "AnalyticsManager: event \"{0}\" repeats the parameter \"{1}\"; the first value is sent",
            data.eventName, p->Key);
        continue;
      }
      map.emplace_back(p->Key, p->StringValue());
    }
  }
  // Each back end on its own: one that fails must not cost the others the event.
  for (const Service& s : services) {
    if (!s.component) continue;
    try {
      // Tests the texts built above, not the event's own list, so an event whose parameters were
      // all null also goes out as parameterless.
      if (map.empty()) {
        s.service->LogCustomEvent(data.eventName);
      } else {
        s.service->LogCustomEvent(data.eventName, map);
      }
    } catch (const std::exception& e) {
      eng::Log::Error("AnalyticsManager: {0} failed to send \"{1}\": {2}", s.typeName, data.eventName,
                      e.what());
    } catch (...) {
      eng::Log::Error("AnalyticsManager: {0} failed to send \"{1}\"", s.typeName, data.eventName);
    }
  }
}
