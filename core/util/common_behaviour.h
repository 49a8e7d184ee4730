#pragma once
// A per-frame notification for code that is not a component (the welcome-back screen's pointer, for
// one). The house scene carries one CommonBehaviour for as long as anything listens; nothing makes
// it on demand.
#include <mutex>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class CommonBehaviour : public eng::Component {
  DW_COMPONENT(CommonBehaviour)

 public:
  using OnUpdateEvent = eng::Delegate<>;

  // The static event. Subscribing and unsubscribing are safe from any thread; it is raised on the
  // main thread over the handlers subscribed when the frame's call began.
  class OnUpdateEventList {
   public:
    OnUpdateEventList& operator+=(OnUpdateEvent handler);
    OnUpdateEventList& operator-=(const OnUpdateEvent& handler);
    void Invoke() const;
    bool HasSubscribers() const;
    void Clear();

   private:
    mutable std::mutex mutex_;
    eng::Event<> event_;
  };

  static inline eng::Ref<CommonBehaviour> instance;
  static inline OnUpdateEventList onUpdate;

  void Awake() override;
  void Update() override;
};
