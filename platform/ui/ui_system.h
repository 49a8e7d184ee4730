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

#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Graphic;
class GameObject;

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
    bool clipped = false;
    UiRect clip;
  };
  void Visit(GameObject* object, const glm::mat4& parentToScreen, VisitState state, UiCanvasBatch& batch,
             GameObject* batchRoot, int& depth);
  static bool Hits(const UiDrawItem& item, glm::vec2 p);

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<UiCanvasBatch> batches_;
  long long passes_ = 0;
  bool dirty_ = false;
  bool updating_ = false;
  long long nextSequence_ = 1;
  int presentHook_ = 0;
};

}  // namespace eng
