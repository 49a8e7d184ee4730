#include "platform/ui/ui_system.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_math.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  // After the destruction flush, before the back end draws.
  presentHook_ = engine_.AddPhaseHook(
      FramePhase::Present, [this] { UpdateCanvases(); }, -1000);
}

UiSystem::~UiSystem() { engine_.RemovePhaseHook(presentHook_); }

UiSystem* UiSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<UiSystem>() : nullptr;
}

void UiSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
  canvas->enableSequence_ = nextSequence_++;
  canvases_.push_back(canvas);
  dirty_ = true;
}

void UiSystem::Unregister(Canvas* canvas) {
  std::erase(canvases_, canvas);
  // The lists may point into the canvas's tree, which can be freed right after (scene unload).
  dirty_ = true;
}

// ---------------------------------------------------------------- the pass

namespace {

// Sibling indices from the scene root down, led by the root's place among all roots: the order
// in which the hierarchy is drawn.
std::vector<int> HierarchyPath(const GameObject* o,
                               const std::unordered_map<const GameObject*, int>& rootIndex) {
  std::vector<int> path;
  const GameObject* top = o;
  for (; top->GetParent(); top = top->GetParent()) path.push_back(top->GetTransform()->GetSiblingIndex());
  auto it = rootIndex.find(top);
  path.push_back(it == rootIndex.end() ? 0 : it->second);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void UiSystem::UpdateCanvases() {
  if (updating_) return;
  updating_ = true;
  ++passes_;
  dirty_ = false;
  batches_.clear();

  struct Head {
    Canvas* canvas;
    int overlay;
    int order;
    std::vector<int> path;
  };
  std::vector<Head> heads;
  for (Canvas* c : canvases_) {
    if (!c->IsActiveAndEnabled()) continue;
    const bool root = c->IsRootCanvas();
    if (!root && !c->overrideSorting) continue;
    Canvas* rootCanvas = root ? c : c->GetRootCanvas();
    heads.push_back(Head{c,
                         rootCanvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0,
                         c->GetEffectiveSortingOrder(),
                         {}});
  }
  if (heads.size() > 1) {
    std::unordered_map<const GameObject*, int> rootIndex;
    int i = 0;
    for (GameObject* r : engine_.AllRootObjects()) rootIndex.emplace(r, i++);
    for (Head& h : heads) h.path = HierarchyPath(h.canvas->GetGameObject(), rootIndex);
    std::stable_sort(heads.begin(), heads.end(), [](const Head& a, const Head& b) {
      if (a.overlay != b.overlay) return a.overlay < b.overlay;
      if (a.order != b.order) return a.order < b.order;
      return a.path < b.path;
    });
  }

  for (const Head& h : heads) {
    Canvas* c = h.canvas;
    GameObject* go = c->GetGameObject();
    c->RefreshScreen();
    UiLayout::FitSubtree(go);
    UiCanvasBatch batch;
    batch.canvas = c;
    batch.renderMode = h.overlay ? CanvasRenderMode::ScreenSpaceOverlay : CanvasRenderMode::ScreenSpaceCamera;
    batch.sortingOrder = h.order;
    VisitState state;
    GameObject* parent = go->GetParent();
    glm::mat4 parentToScreen(1.0f);
    if (parent) {
      const CanvasGroup::State groups = CanvasGroup::Combined(parent);
      state.alpha = groups.alpha;
      state.blocks = groups.blocksRaycasts;
      parentToScreen = parent->GetTransform()->GetLocalToWorldMatrix();
    }
    int depth = 0;
    Visit(go, parentToScreen, state, batch, go, depth);
    batches_.push_back(std::move(batch));
  }
  updating_ = false;
}

void UiSystem::Visit(GameObject* object, const glm::mat4& parentToScreen, VisitState state,
                     UiCanvasBatch& batch, GameObject* batchRoot, int& depth) {
  if (!object->ActiveSelf()) return;
  RectTransform* rt = nullptr;
  LayoutGroup* layout = nullptr;
  const Mask* mask = nullptr;
  bool clips = false;
  for (const auto& c : object->Components()) {
    Component* p = c.get();
    if (auto* r = dynamic_cast<RectTransform*>(p)) {
      rt = r;
    } else if (auto* g = dynamic_cast<CanvasGroup*>(p)) {
      if (!g->IsEnabled()) continue;
      if (g->GetIgnoreParentGroups()) {
        state.alpha = g->GetAlpha();
        state.blocks = g->GetBlocksRaycasts();
      } else {
        state.alpha *= g->GetAlpha();
        state.blocks = state.blocks && g->GetBlocksRaycasts();
      }
    } else if (auto* l = dynamic_cast<LayoutGroup*>(p)) {
      if (l->IsEnabled()) layout = l;
    } else if (auto* m = dynamic_cast<Mask*>(p)) {
      if (m->IsEnabled()) {
        mask = m;
        clips = true;
      }
    } else if (auto* m2 = dynamic_cast<RectMask2D*>(p)) {
      if (m2->IsEnabled()) clips = true;
    } else if (auto* nested = dynamic_cast<Canvas*>(p)) {
      // A nested canvas that sorts on its own is drawn as its own batch.
      if (object != batchRoot && nested->IsEnabled() && nested->overrideSorting) return;
    }
  }

  if (rt) rt->SyncTransform();
  const glm::mat4 toScreen = parentToScreen * ui_math::LocalMatrix(object->GetTransform());
  const UiRect rect = rt ? rt->GetRect() : UiRect();

  for (const auto& c : object->Components()) {
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsEnabled()) s->UpdateTint();
  }
  for (const auto& c : object->Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->IsEnabled() || !rt) continue;
    UiDrawItem item;
    item.graphic = g;
    item.localToScreen = toScreen;
    item.rect = rect;
    item.color = g->GetColor() * g->GetTint();
    item.color.a *= state.alpha;
    item.visible = !(mask && !mask->showMaskGraphic);
    item.raycastTarget = g->GetRaycastTarget() && state.blocks;
    item.clipped = state.clipped;
    item.clipRect = state.clip;
    item.depth = depth++;
    batch.items.push_back(item);
  }

  if (clips && rt) {
    const UiRect box = ui_math::ScreenBox(toScreen, rect);
    state.clip = state.clipped ? UiRect::Intersect(state.clip, box) : box;
    state.clipped = true;
  }
  if (layout) layout->ArrangeChildren();
  for (const auto& child : object->Children()) Visit(child.get(), toScreen, state, batch, batchRoot, depth);
}

// ---------------------------------------------------------------- ray casts

bool UiSystem::Hits(const UiDrawItem& item, glm::vec2 p) {
  if (!item.raycastTarget) return false;
  if (item.clipped && !item.clipRect.Contains(p)) return false;
  if (!item.graphic->IsActiveAndEnabled()) return false;
  glm::vec2 local;
  return ui_math::ScreenToLocal(item.localToScreen, p, local) && item.rect.Contains(local);
}

UiRaycastResult UiSystem::Raycast(glm::vec2 screenPoint) {
  if (dirty_) UpdateCanvases();
  for (auto b = batches_.rbegin(); b != batches_.rend(); ++b) {
    for (auto it = b->items.rbegin(); it != b->items.rend(); ++it) {
      if (!Hits(*it, screenPoint)) continue;
      UiRaycastResult r;
      r.gameObject = it->graphic->GetGameObject();
      r.graphic = it->graphic;
      r.screenPosition = screenPoint;
      r.sortingOrder = b->sortingOrder;
      r.depth = it->depth;
      return r;
    }
  }
  return {};
}

std::vector<UiRaycastResult> UiSystem::RaycastAll(glm::vec2 screenPoint) {
  if (dirty_) UpdateCanvases();
  std::vector<UiRaycastResult> out;
  for (auto b = batches_.rbegin(); b != batches_.rend(); ++b) {
    for (auto it = b->items.rbegin(); it != b->items.rend(); ++it) {
      if (!Hits(*it, screenPoint)) continue;
      UiRaycastResult r;
      r.gameObject = it->graphic->GetGameObject();
      r.graphic = it->graphic;
      r.screenPosition = screenPoint;
      r.sortingOrder = b->sortingOrder;
      r.depth = it->depth;
      out.push_back(r);
    }
  }
  return out;
}

}  // namespace eng
