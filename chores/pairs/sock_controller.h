#pragma once
// One draggable item of the pair-matching chore (a sock, a glove or a shoe). The player presses it,
// drags it over the floor (only while the pointer is between 15 % and 78 % of the screen height)
// and lets go of it near the circle; the game manager decides what the drop means. Items answer
// the pointer whatever the chore's InputActive says, also after the host's completion.
#include <glm/vec3.hpp>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/world_raycaster.h"

class SockController : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(SockController)

 public:
  static constexpr float kLiftHeight = 0.5f;
  static constexpr float kRestScale = 5.0f;
  static constexpr float kLiftScale = 5.2f;
  static constexpr float kNearScale = 5.5f;
  static constexpr float kDragMinScreen = 0.15f;
  static constexpr float kDragMaxScreen = 0.78f;
  static constexpr float kSnapDistance = 0.75f;
  static constexpr float kNearDistance = 1.25f;
  static constexpr float kDropDistance = 1.0f;
  static constexpr glm::vec4 kPickColor{0.80784315f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kTutorialColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  eng::Ref<eng::Transform> myTrans;
  // The first child: the highlight under the item.
  eng::Ref<eng::GameObject> GlowEffect;
  eng::Ref<eng::Camera> cam;
  eng::Ref<SockController> target;
  glm::vec3 pickPos{0.0f};
  bool IsTutorialSock = false;
  // How the item is built; the partner copy of a game is made from it.
  eng::Template look;

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  void MoveBackPos();

  // Highlight on with a colour, or off.
  void ShowGlow(const glm::vec4& color);
  void HideGlow();
  // Sets a uniform scale, keeping the sign of x (a mirrored shoe stays mirrored).
  void SetSignedScale(float s);
  void SetColliderEnabled(bool enabled);
  // Switches the item's attention pulse (PumpMe) on or off, when it has one.
  void SetPump(bool on);

 private:
  // Before the tutorial pair is matched only its two items react.
  bool Gated() const;
  void Bind();
};
