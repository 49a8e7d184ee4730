/*
 * Turns pointer presses on a panel into pinch events. A press or release goes to the shared
 * counter, which calls back into this component, and the record form of that callback keeps `map`
 * up to date. The size of `map` decides everything: reaching two by a press starts a pinch, Update
 * raises moves while it is two, and a release from two ends it.
 */
#include "house/gestures/pinch_zoom.h"

#include <algorithm>

#include "platform/log/log.h"

bool PinchZoom::InMap(int pointerId) const {
  return std::any_of(map.begin(), map.end(), [pointerId](const auto& e) { return e.first == pointerId; });
}

void PinchZoom::OnPointerDown(eng::PointerEventData& eventData) {
  PointerCounterEventData::notifyPointerDown(eng::EventSystem::Current(), eventData, GetGameObject());
}

void PinchZoom::OnPointerUp(eng::PointerEventData& eventData) {
  PointerCounterEventData::notifyPointerUp(eng::EventSystem::Current(), eventData, GetGameObject());
}

void PinchZoom::OnPointerCounterChanged(int touchCount) {
  eng::Log::Info("Simple Finger Counter: {0}", touchCount);
}

void PinchZoom::OnPointerCounterChanged(PointerCounterEventData& data) {
  const int id = data.touchCountData.pointerId;
  switch (data.touchCountData.pointerState) {
    case PointerState::DOWN:
      if (InMap(id)) return;
      // The stored record shares the pointer's event data, which is how later frames read current
      // positions from it.
      map.emplace_back(id, data);
      if (map.size() == 2) SetnData(onPinchZoomStarEvent);
      break;
    case PointerState::UP:
      if (!InMap(id)) return;
      // Raised before the erase, because SetnData needs both pointers still in `map`. With three
      // down nothing is raised here; if the first lifts, the second and third become the pair and
      // moves go on without a new start.
      if (map.size() == 2) SetnData(onPinchZoomEndEvent);
      map.erase(std::find_if(map.begin(), map.end(), [id](const auto& e) { return e.first == id; }));
      break;
    default:
      break;
  }
}

void PinchZoom::Update() {
  if (map.size() == 2) SetnData(onPinchZoomEvent);
}

void PinchZoom::OnDisable() {
  // Gives back only this panel's pointers, so fingers counted by other panels stay counted.
  for (const auto& entry : map) PointerCounterEventData::Forget(entry.first);
  map.clear();
}

void PinchZoom::OnApplicationPause(bool paused) {
  if (!paused) return;
  map.clear();
  // Unlike OnDisable, this drops the counts of every panel.
  PointerCounterEventData::ResetCounts();
}

void PinchZoom::SetnData(const OnPinchZoomEvent& zoomEvent) const {
  if (map.size() < 2) return;
  const auto& first = map[0].second.touchCountData.eventData;
  const auto& second = map[1].second.touchCountData.eventData;
  // Without event data for both pointers there are no positions to report, so no event is raised.
  if (!first || !second) return;
  PinchZoomData data;
  data.initialPosition1 = first->pressPosition;
  data.initialPosition2 = second->pressPosition;
  data.currentPosition1 = first->position;
  data.currentPosition2 = second->position;
  zoomEvent.Invoke(data);
}

void PinchZoom::Update1() {
  const int count = eng::Input::TouchCount();
  if (count == 0) return;
  const eng::Touch touch0 = eng::Input::GetTouch(0);
  if (touch0.phase == eng::TouchPhase::Began) pos1 = touch0.position;
  if (count < 2) return;
  const eng::Touch touch1 = eng::Input::GetTouch(1);
  t1 = touch0;
  t2 = touch1;
  PinchZoomData data;
  data.initialPosition1 = pos1;
  data.currentPosition1 = touch0.position;
  data.currentPosition2 = touch1.position;
  data.t1 = touch0;
  data.t2 = touch1;
  if (touch1.phase == eng::TouchPhase::Began) {
    pos2 = touch1.position;
    data.initialPosition2 = pos2;
    InitialEvent = true;
    onPinchZoomStarEvent.Invoke(data);
  }
  // `data` is rebuilt on each call, so frames after the second touch began take its press position
  // from pos2.
  data.initialPosition2 = pos2;
  if (touch0.phase == eng::TouchPhase::Moved || touch1.phase == eng::TouchPhase::Moved) {
    InitialEvent = true;
    onPinchZoomEvent.Invoke(data);
  }
  if (touch0.phase == eng::TouchPhase::Ended || touch1.phase == eng::TouchPhase::Ended) {
    InitialEvent = false;
    onPinchZoomEndEvent.Invoke(data);
  }
}
