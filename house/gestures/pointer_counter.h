#pragma once
// Pointer counting: a small custom event of the UI event system that tells the components of a panel how
// many pointers are down (over every counting panel) and which pointer changed. notifyPointerDown and
// notifyPointerUp count the pointer, then call every IPointerCounterHandler on the target twice: first with
// the count, then with the full record.
//
// The count and the ids are shared by every panel for the life of the process; an up of a pointer that
// was never counted changes nothing.
#include <memory>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_event_data.h"

enum class PointerState { NONE = 0, DOWN = 1, UP = 2 };

struct PointerCounterInfo {
  int pointerId = 0;
  // The count when the record was made.
  int touchCount = 0;
  // The pointer's event data; the event system keeps its position current while the pointer lives.
  std::shared_ptr<eng::PointerEventData> eventData;
  PointerState pointerState = PointerState::NONE;
  // The panel's object.
  eng::Ref<eng::GameObject> target;
};

class PointerCounterEventData;

class IPointerCounterHandler {
 public:
  virtual ~IPointerCounterHandler() = default;
  virtual void OnPointerCounterChanged(int touchCount) = 0;
  virtual void OnPointerCounterChanged(PointerCounterEventData& touchCountData) = 0;
};

class PointerCounterEventData {
 public:
  enum class CallBackType { TouchCountOnly = 0, CounterData = 1 };
  using Dispatch = void (*)(IPointerCounterHandler& handler, PointerCounterEventData& data);

  // Calls the count form, or the record form, of a handler.
  static const Dispatch counterChangedV1Delegate;
  static const Dispatch counterChangedV2Delegate;

  static int touchCount;
  static std::vector<int> touchID;

  // Making a record counts the pointer: DOWN adds an id not yet counted, UP removes a counted one.
  PointerCounterEventData(eng::EventSystem* eventSystem, int pointerId, PointerState state);

  eng::EventSystem* eventSystem = nullptr;
  PointerCounterInfo touchCountData;

  static void notifyPointerDown(eng::EventSystem* eventSystem, eng::PointerEventData& eventData,
                                eng::GameObject* target);
  static void notifyPointerUp(eng::EventSystem* eventSystem, eng::PointerEventData& eventData,
                              eng::GameObject* target);
  static void notifyfuncs(eng::EventSystem* eventSystem, eng::PointerEventData& eventData,
                          eng::GameObject* target, PointerState pointerStat);

  // Stops counting a pointer whose up will never arrive (its panel went away mid-touch).
  static void Forget(int pointerId);
  // Stops counting every pointer (the application paused: every finger is off the screen).
  static void ResetCounts();
};
