#pragma once
// A trigger volume that destroys whatever enters it (objects that fall or fly out of play).
#include "platform/physics/collider.h"
#include "platform/physics/contact_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/destroy.h"

class DESTROYER : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(DESTROYER)

 public:
  void OnTriggerEnter(eng::Collider* other) override {
    if (other) eng::Destroy(other->GetGameObject());
  }
};
