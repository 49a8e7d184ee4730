#pragma once
// Turns pointer input into UI pointer events, once per frame in the input phase (after the input
// queue is applied, before any Start or Update).
//
// Pointers: every finger on the screen is a pointer (its finger id); without touches the mouse's
// left button is pointer -1. For each pointer, the top-most raycast target graphic under it
// (canvas order, then drawing order: children over parents, later siblings over earlier ones)
// is the object it is over. Events go to the nearest object from there upwards that has an
// enabled handler for them:
//   enter/exit   as the object under the pointer changes (the mouse also while not pressed)
//   down         at the press; the object that takes it (or, with no down handler, the nearest
//                click handler) is the pressed object
//   drag         the nearest drag handler at the press; begin-drag once the pointer has moved
//                pixelDragThreshold pixels from the press, then drag each frame it moves, end-drag
//                at the release. When the drag goes to another object than the pressed one, the
//                pressed object gets its up event then and no click.
//   up           at the release, to the pressed object
//   click        at the release, when the nearest click handler under the pointer is the
//                pressed object (down and up on the same element)
//   scroll       the mouse wheel, to the nearest scroll handler under the mouse
// Positions are screen pixels, y from the bottom; delta is the movement since the last frame.
//
// SetEnabled(false) is the global UI lock: no UI pointer event is sent while it holds; a press in
// progress is dropped without further events and a pointer held across the unlock counts again
// only after it is released. Raw input (Input) is not affected.
//
// World objects: when the primary pointer (Input's mouse, which follows the first finger) goes
// down, the ray from the screen-ray function is cast through the world raycaster and the object
// hit gets IPointer3DHandler callbacks (see world_raycaster.h). These are not stopped by the UI
// lock. UI under the pointer takes the press: the world gets it only when the top-most raycast
// target there is a WorldViewPanel (the full-screen panel that takes drags over the 3D view).
#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/world_raycaster.h"

namespace eng {

struct InputFrameState;
class UiSystem;

class EventSystem final : public EngineService {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  // The current engine's (made on first use); nullptr without an engine.
  static EventSystem* Current();

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  int GetPixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // The tracked pointer, or nullptr.
  PointerEventData* GetPointer(int pointerId) const;
  // True while the pointer is over a UI raycast target (the mouse when pointerId is -1 and no
  // finger is down, else the first finger).
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;
  // The top-most UI raycast target under a screen point.
  UiRaycastResult RaycastUi(glm::vec2 screenPoint) const;

  // ------------------------------------------------------------ world objects
  void SetWorldRaycaster(std::shared_ptr<IWorldRaycaster> raycaster) { raycaster_ = std::move(raycaster); }
  void SetScreenRayFunction(ScreenRayFunction fn) { screenRay_ = std::move(fn); }
  void SetWorldRayMaxDistance(float d) { worldRayMaxDistance_ = d; }
  // The world object the ray through a screen point hits, whatever UI lies there; nullptr when
  // nothing is hit or no ray caster is installed.
  GameObject* RaycastWorld(glm::vec2 screenPoint) const;
  // The object holding the world press, or nullptr.
  GameObject* GetWorldPressTarget() const { return worldPress_.Get(); }

  // One frame of processing; the input phase calls it.
  void Process();

 private:
  struct Sample {
    int id;
    glm::vec2 position;
    bool pressed;   // went down this frame
    bool released;  // went up this frame
    bool canceled;  // went away without a release (no click)
    glm::vec2 scroll{0.0f};
  };

  struct Tracked {
    std::shared_ptr<PointerEventData> data;
    bool down = false;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
  };

  bool NeedsFreshLayout(const InputFrameState& in) const;
  void ProcessPointer(const Sample& s);
  void Press(PointerEventData& p);
  void Drag(PointerEventData& p);
  void Release(PointerEventData& p, bool canceled);
  void EnterExit(Tracked& t, GameObject* now);
  void ProcessWorld();
  GameObject* CastWorld(glm::vec2 screenPoint);

  Engine& engine_;
  UiSystem& ui_;
  int hook_ = 0;
  bool enabled_ = true;
  int dragThreshold_ = 10;
  std::map<int, Tracked> pointers_;
  // Fingers on the screen at the end of the last frame: a finger that ends without having been
  // seen went down and up within one frame.
  std::set<int> fingersSeen_;
  glm::ivec2 lastScreenSize_{0};

  std::shared_ptr<IWorldRaycaster> raycaster_;
  ScreenRayFunction screenRay_;
  float worldRayMaxDistance_ = 1e30f;
  Ref<GameObject> worldPress_;
  bool worldHeld_ = false;
};

}  // namespace eng
