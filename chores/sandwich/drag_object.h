#pragma once
// An ingredient on the sandwich table. Picking it up leaves a fresh copy in its place, so the table
// never runs out; dropped within 1 of the stack when it is the ingredient the recipe asks for
// next, it joins the stack, otherwise it goes back to the table beside its copy.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/world_raycaster.h"

class SandwichManager;

class DragObject : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(DragObject)

 public:
  static constexpr float kTableScale = 0.5f;
  static constexpr float kHeldScale = 0.7f;
  static constexpr float kDropDistance = 1.0f;
  static constexpr float kHoverAboveStack = 0.2f;

  glm::vec3 mOffset{0.0f};
  float mZCoord = 0.0f;
  eng::Ref<eng::Transform> myTrans;
  eng::Ref<eng::Transform> TargetTrans;
  eng::Ref<SandwichManager> manager;
  glm::vec3 startPos{0.0f};
  eng::Ref<eng::GameObject> ps;
  int myID = 0;
  // How the ingredient is built; the table copies are made from it.
  eng::Template look;

  void Init();
  void SetOriginPos(eng::Transform* game);

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  bool Blocked() const;
  glm::vec3 PointerWorld() const;
};
