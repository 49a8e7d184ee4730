#pragma once
// A press-and-hold element: it reports the press, the pointer's movement every frame while it is
// held, and the release. Scenes wire the listeners, e.g. a drag-to-turn handle:
//
//   auto* handle = rt->GetGameObject()->AddComponent<CustomTouchButton>();   // over a raycast image
//   handle->onTouchHold.AddListener([](CustomTouchButton::HoldData d) { Turn(d.delta.x); });
//
// Each hold report carries the movement since the previous one (the first: since the press). The
// release is reported wherever the pointer is let go, also off the element. A hold that is cut off
// (the element deactivated, the application paused or resumed, the element destroyed, the UI input
// lock taking the press away) simply ends: no release is reported for it.
#include <glm/vec2.hpp>

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_list.h"
#include "platform/ui/pointer_event_data.h"

class CustomTouchButton : public eng::Component,
                          public eng::IPointerDownHandler,
                          public eng::IPointerUpHandler {
  DW_COMPONENT(CustomTouchButton)

 public:
  // Where the pointer is (screen pixels, y from the bottom) and how far it moved.
  struct HoldData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};

    HoldData() = default;
    HoldData(glm::vec2 position, glm::vec2 delta) : position(position), delta(delta) {}
    explicit HoldData(const eng::PointerEventData& eventData)
        : position(eventData.position), delta(eventData.delta) {}
    friend bool operator==(const HoldData&, const HoldData&) = default;
  };

  class CustomTouchButtonEvent : public eng::EventList<HoldData> {};

  CustomTouchButtonEvent onTouchDown;
  CustomTouchButtonEvent onTouchUp;
  CustomTouchButtonEvent onTouchHold;
  bool isHold = false;
  // The pointer position last reported: at the press, then at each hold report.
  glm::vec2 m_touchDownData{0.0f};
  // The last hold report.
  HoldData holdData;

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void EndHold();
  // Whether the event system still tracks the press that began the hold.
  bool PressStillTracked() const;
  glm::vec2 PointerPosition() const;

  // The pointer that began the hold; the event system keeps its position current. Empty when the
  // press did not come from the event system (then the primary pointer is followed).
  std::shared_ptr<eng::PointerEventData> pointer_;
};
