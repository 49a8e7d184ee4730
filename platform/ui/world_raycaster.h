#pragma once
// Pointer events on world objects. When the primary pointer goes down, the event system asks the
// screen-ray function for the camera ray through the pointer and casts it into the world through
// an IWorldRaycaster; the object hit receives IPointer3DHandler callbacks. The physics module
// implements the raycaster and the render module's main camera supplies the ray; both are
// injected (EventSystem::SetWorldRaycaster, SetScreenRayFunction), so this module depends on
// neither.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace eng {

struct WorldHit {
  Ref<GameObject> object;  // the object that owns the collider hit
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class IWorldRaycaster {
 public:
  virtual ~IWorldRaycaster() = default;
  // The nearest hit along the ray (direction of unit length), or nothing.
  virtual std::optional<WorldHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance) = 0;
};

struct ScreenRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// The ray from the main camera through a screen point (pixels, y from the bottom); nothing when
// there is no camera.
using ScreenRayFunction = std::function<std::optional<ScreenRay>(glm::vec2 screenPoint)>;

// A UI panel that stands for the 3D view under it (a full-screen surface that takes drags for the
// camera): a press that lands on it still reaches the world. A press that lands on any other UI
// never does.
class WorldViewPanel final : public Component {
  DW_COMPONENT(WorldViewPanel)
};

// Callbacks for a component on a world object hit by the primary pointer:
//   OnMouseDown        the press landed on the object
//   OnMouseDrag        every later frame while the press is held (wherever the pointer is)
//   OnMouseUp          the release of a press that began on the object
//   OnMouseUpAsButton  the same, when the pointer is still over the object (a click)
class IPointer3DHandler {
 public:
  virtual ~IPointer3DHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

}  // namespace eng
