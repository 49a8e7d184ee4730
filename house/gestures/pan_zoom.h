#pragma once
// One-finger drag gesture on a full-screen panel: a start, a move for each drag step and an end, each
// delivered first to the bindable event and then to the native delegate. A move names the dominant axis of
// the drag so far (ties are horizontal), its direction and sign; start and end carry sign 0. Moves read the
// primary pointer (the mouse, which follows the first finger). Moves outside a start-end span are ignored.
//
// The panel's own drag notifications reach it directly; EventPass forwards those of other panels.
#include <glm/vec2.hpp>

#include "core/util/event_pass.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_list.h"
#include "platform/ui/pointer_event_data.h"

class PanZoom final : public eng::Component,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler,
                      public EventPass::IDragReceiver {
  DW_COMPONENT(PanZoom)

 public:
  enum class MoveAxis { Horizontal = 0, Vertical = 1 };
  enum class MoveDir { Up = 0, Down = 1, Left = 2, Right = 3 };

  struct PanZoomData {
    glm::vec2 initialPosition1{0.0f};
    glm::vec2 currentPosition1{0.0f};
    float deltaEditor = 0.0f;
    MoveAxis moveAxis = MoveAxis::Horizontal;
    MoveDir moveDir = MoveDir::Up;
    int dirSign = 0;
  };

  using OnPanZoomEvent = eng::EventList<PanZoomData>;
  using OnPanZoomNativeEvent = eng::Event<PanZoomData>;

  // Where the current drag started, in screen pixels (y from the bottom).
  glm::vec2 initialPos{0.0f};
  // A drag is live.
  bool InitialEvent = false;
  OnPanZoomEvent onPanZoomEvent, onPanZoomEndEvent, onPanZoomStarEvent;
  OnPanZoomNativeEvent onPanZoomNativeEvent, onPanZoomEndNativeEvent, onPanZoomStarNativeEvent;

  void HandleDragStart(eng::PointerEventData& eventData) override;
  void HandleDrag(eng::PointerEventData& eventData) override;
  void HandleDragEnd(eng::PointerEventData& eventData) override;

  void OnBeginDrag(eng::PointerEventData& eventData) override { HandleDragStart(eventData); }
  void OnDrag(eng::PointerEventData& eventData) override { HandleDrag(eventData); }
  void OnEndDrag(eng::PointerEventData& eventData) override { HandleDragEnd(eventData); }

  // The move data for a drag from `from` to `to`.
  static PanZoomData MoveData(glm::vec2 from, glm::vec2 to);
};
