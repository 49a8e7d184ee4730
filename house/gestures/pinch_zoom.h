#pragma once
// Two-finger pinch gesture on a full-screen panel. It counts the pointers that go down on its panel; the
// moment exactly two are down it raises the start event, then a move every frame while exactly two stay
// down, and the end event when one of the two goes up. A third finger pauses the moves (no end); they
// resume once two remain. The data carries both fingers' press and current positions, the first and second
// pointer taken in the order they went down.
//
// A panel that is switched off mid-touch never hears those fingers go up: it forgets them then, and every
// count is dropped when the application pauses, so a stale finger can never complete a later pinch.
// Update1 is a variant over the raw touches that nothing calls.
#include <glm/vec2.hpp>

#include <utility>
#include <vector>

#include "house/gestures/pointer_counter.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_list.h"

class PinchZoom final : public eng::Component,
                        public IPointerCounterHandler,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
  DW_COMPONENT(PinchZoom)

 public:
  struct PinchZoomData {
    glm::vec2 initialPosition1{0.0f};
    glm::vec2 initialPosition2{0.0f};
    glm::vec2 currentPosition1{0.0f};
    glm::vec2 currentPosition2{0.0f};
    eng::Touch t1, t2;
    float deltaEditor = 0.0f;
  };
  using OnPinchZoomEvent = eng::EventList<PinchZoomData>;

  // Used by Update1 only.
  glm::vec2 pos1{0.0f}, pos2{0.0f};
  eng::Touch t1, t2;
  bool InitialEvent = false;

  OnPinchZoomEvent onPinchZoomEvent, onPinchZoomEndEvent, onPinchZoomStarEvent;
  // The pointers down on the panel, in the order they went down.
  std::vector<std::pair<int, PointerCounterEventData>> map;

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnPointerCounterChanged(int touchCount) override;
  void OnPointerCounterChanged(PointerCounterEventData& touchCountData) override;

  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // Raises `zoomEvent` with the data of the first two pointers of `map`.
  void SetnData(const OnPinchZoomEvent& zoomEvent) const;
  void Update1();

 private:
  bool InMap(int pointerId) const;
};
