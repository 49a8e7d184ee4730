#pragma once
// One reward bubble in flight. A tap on its collider (a world pointer click) calls onClick with the
// bubble; the manager decides the rest.
#include <functional>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_handlers.h"

class VirusBehaviour : public eng::Component, public eng::IPointerClickHandler {
  DW_COMPONENT(VirusBehaviour)

 public:
  // The bubble's kind ("timeTravel", "freeDiamonds", "key" or "trivia").
  std::string id;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  std::function<void(VirusBehaviour*)> onClick;
  // Decoration of the template; nothing reads them.
  eng::Ref<eng::GameObject> animatedModel;
  eng::Ref<eng::GameObject> adIcon;

  void OnPointerClick(eng::PointerEventData& eventData) override;
  // What a tap does, without the pointer event.
  void OnClick();
};

// A tappable flying object of another design; nothing uses it.
class FlyingObjBehaviour : public eng::Component {
  DW_COMPONENT(FlyingObjBehaviour)

 public:
  std::function<void(FlyingObjBehaviour*)> onClick;
  void OnClick() {
    if (onClick) onClick(this);
  }
};
