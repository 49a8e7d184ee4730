#pragma once
// The canvas registry and the canvas pass. Every enabled canvas registers here; the pass lays out
// each canvas tree and lists its graphics in drawing order with their screen placement, colour
// and clipping (Batches()), which the back end draws and the event system ray casts against.
// The pass runs at the start of every pointer processing and again in the present phase, after
// the destruction flush, so the lists the back end reads in Present point only at live graphics.
// They are valid until the next destruction flush.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Component;
class ContentSizeFitter;
class Graphic;
class GameObject;
class RectTransform;

struct UiDrawItem {
  Graphic* graphic = nullptr;
  // From the graphic's own space (origin at its pivot) to screen pixels.
  glm::mat4 localToScreen{1.0f};
  UiRect rect;
  // Colour times the selectable tint, alpha times every canvas group above.
  glm::vec4 color{1.0f};
  // False for the graphic of a mask that hides it (it still takes the pointer).
  bool visible = true;
  // Takes the pointer: a raycast target with no canvas group above letting the pointer through.
  bool raycastTarget = false;
  bool clipped = false;
  UiRect clipRect;  // screen pixels
  int depth = 0;
};

struct UiCanvasBatch {
  Canvas* canvas = nullptr;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  std::vector<UiDrawItem> items;
};

class UiSystem final : public EngineService {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  // The current engine's (made on first use); nullptr without an engine.
  static UiSystem* Current();
  // The current engine's if it has been made.
  static UiSystem* Find() {
    Engine* e = Engine::Current();
    return e ? e->FindService<UiSystem>() : nullptr;
  }

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  const std::vector<Canvas*>& Canvases() const { return canvases_; }

  // Lays out every canvas and rebuilds the drawing lists.
  void UpdateCanvases();
  // The lists are rebuilt before they are next read (a graphic in them is being freed).
  void MarkStale() { dirty_ = true; }
  // Bottom first: the last item of the last batch is drawn on top. Rebuilt first when a canvas
  // came or went since the last pass.
  const std::vector<UiCanvasBatch>& Batches() {
    if (dirty_) UpdateCanvases();
    return batches_;
  }
  // The top-most raycast target under a screen point.
  UiRaycastResult Raycast(glm::vec2 screenPoint);
  // Every raycast target under the point, top-most first.
  std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint);
  long long PassCount() const { return passes_; }

 private:
  struct VisitState {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    UiRect clip;
  };
  // The components of one object that the pass looks at, sorted out once per change of the
  // object's component list (its components stamp) instead of type-tested every frame.
  enum class PartKind : std::uint8_t { Group, Layout, Mask, RectMask, Canvas, Selectable, Graphic };
  struct Part {
    PartKind kind;
    Component* component;
  };
  struct NodeParts {
    unsigned long long stamp = 0;
    long long seenPass = 0;
    RectTransform* rect = nullptr;       // the last one, the one the pass places and draws in
    RectTransform* firstRect = nullptr;  // the one children measure against
    ContentSizeFitter* fitter = nullptr;
    Graphic* firstGraphic = nullptr;
    // In component order: settings (groups, layout, masks, canvases), then selectables, then
    // graphics, as the pass needs them.
    std::vector<Part> parts;
    std::uint32_t selectablesBegin = 0;
    std::uint32_t graphicsBegin = 0;
  };
  NodeParts& PartsOf(GameObject* object);
  void Fit(GameObject* object);
  void Visit(GameObject* object, const glm::mat4& parentToScreen, const UiRect* parentRect, VisitState state,
             UiCanvasBatch& batch, GameObject* batchRoot, int& depth);
  void DropUnseenParts();
  static bool Hits(const UiDrawItem& item, glm::vec2 p);

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<UiCanvasBatch> batches_;
  std::unordered_map<const GameObject*, NodeParts> parts_;
  std::size_t seenThisPass_ = 0;
  long long passes_ = 0;
  bool dirty_ = false;
  bool updating_ = false;
  long long nextSequence_ = 1;
  int presentHook_ = 0;
};

}  // namespace eng
