/*
 * Keeps the process-wide list of pressed pointers and tells a target's handlers about each change.
 * Constructing a record is what updates the list and the count; the notify functions then send
 * that change out in two forms. In this code touchCount changes together with touchID, so it
 * equals the number of ids held.
 */
#include "house/gestures/pointer_counter.h"

#include <algorithm>

#include "platform/ui/execute_events.h"

namespace {

std::vector<int> InitialIds() {
  std::vector<int> ids;
  ids.reserve(6);
  return ids;
}

void CallCount(IPointerCounterHandler& handler, PointerCounterEventData&) {
  handler.OnPointerCounterChanged(PointerCounterEventData::touchCount);
}

void CallData(IPointerCounterHandler& handler, PointerCounterEventData& data) {
  handler.OnPointerCounterChanged(data);
}

std::shared_ptr<eng::PointerEventData> Shared(eng::PointerEventData& eventData) {
  // The event system owns its records through shared pointers; a record made elsewhere is copied.
  if (auto shared = eventData.weak_from_this().lock()) return shared;
  return std::make_shared<eng::PointerEventData>(eventData);
}

}  // namespace

const PointerCounterEventData::Dispatch PointerCounterEventData::counterChangedV1Delegate = &CallCount;
const PointerCounterEventData::Dispatch PointerCounterEventData::counterChangedV2Delegate = &CallData;
int PointerCounterEventData::touchCount = 0;
std::vector<int> PointerCounterEventData::touchID = InitialIds();

PointerCounterEventData::PointerCounterEventData(eng::EventSystem* system, int pointerId, PointerState state)
    : eventSystem(system) {
  touchCountData.pointerId = pointerId;
  const auto it = std::find(touchID.begin(), touchID.end(), pointerId);
  // Each state acts only if it changes membership, so repeating the same id and state has no
  // effect. A first DOWN of id 0 makes the count 1, and a second DOWN of id 0 leaves it at 1.
  if (state == PointerState::DOWN && it == touchID.end()) {
    touchID.push_back(pointerId);
    ++touchCount;
  } else if (state == PointerState::UP && it != touchID.end()) {
    touchID.erase(it);
    --touchCount;
  }
}

void PointerCounterEventData::notifyPointerDown(eng::EventSystem* system, eng::PointerEventData& eventData,
                                                eng::GameObject* target) {
  notifyfuncs(system, eventData, target, PointerState::DOWN);
}

void PointerCounterEventData::notifyPointerUp(eng::EventSystem* system, eng::PointerEventData& eventData,
                                              eng::GameObject* target) {
  notifyfuncs(system, eventData, target, PointerState::UP);
}

void PointerCounterEventData::notifyfuncs(eng::EventSystem* system, eng::PointerEventData& eventData,
                                          eng::GameObject* target, PointerState state) {
  // Making this record counts the pointer, so it must come before the first call for handlers to
  // receive the new count.
  PointerCounterEventData first(system, eventData.pointerId, state);
  eng::ExecuteEvents::Execute<IPointerCounterHandler>(
      target, "OnPointerCounterChanged",
      [&first](IPointerCounterHandler& h) { counterChangedV1Delegate(h, first); });
  // Same id and state as `first`, so the pointer is not counted again.
  PointerCounterEventData second(system, eventData.pointerId, state);
  // Filled in here because the constructor sets only the pointer id. The count is read after the
  // change, so a release reports the pointers still down.
  second.touchCountData = {eventData.pointerId, touchCount, Shared(eventData), state, target};
  eng::ExecuteEvents::Execute<IPointerCounterHandler>(
      target, "OnPointerCounterChanged",
      [&second](IPointerCounterHandler& h) { counterChangedV2Delegate(h, second); });
}

void PointerCounterEventData::Forget(int pointerId) {
  const auto it = std::find(touchID.begin(), touchID.end(), pointerId);
  // An id that is not held leaves the count alone, so forgetting a pointer twice does not push it
  // below the real number.
  if (it == touchID.end()) return;
  touchID.erase(it);
  --touchCount;
}

void PointerCounterEventData::ResetCounts() {
  // The list and the count are cleared together. A release that arrives afterwards finds no id and
  // changes nothing.
  touchID.clear();
  touchCount = 0;
}
