#pragma once
// Sits on a HUD panel and hands the drags that start on it, unchanged, to the house camera's drag
// handling, so that dragging across the panel steers the camera.
//
// The receiver is found through a lookup that the house coordinator installs (its panZoom); while
// there is none, or it yields nothing, drags on the panel do nothing.
#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

class EventPass : public eng::Component,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler,
                  public eng::IEndDragHandler {
  DW_COMPONENT(EventPass)

 public:
  // What the drags go to; the house camera's PanZoom implements it.
  class IDragReceiver {
   public:
    virtual ~IDragReceiver() = default;
    virtual void HandleDragStart(eng::PointerEventData& eventData) = 0;
    virtual void HandleDrag(eng::PointerEventData& eventData) = 0;
    virtual void HandleDragEnd(eng::PointerEventData& eventData) = 0;
  };
  // Asked at every event; the pointer is used for that event only.
  using ReceiverLookup = std::function<IDragReceiver*()>;
  static void SetReceiverLookup(ReceiverLookup lookup);

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

 private:
  static IDragReceiver* Receiver();
};
