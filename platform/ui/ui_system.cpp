/*
 * Turns the registered canvases into batches of draw items and answers pointer queries from those
 * batches. UpdateCanvases picks the canvases that head a batch, sorts them bottom first, then runs
 * Fit and Visit over each one's tree. Visit carries transform, group state and clip downwards and
 * appends graphics in drawing order, so the ray casts find the top-most by walking backwards.
 * PartsOf caches an object's sorted components for both walks. A dirty flag makes the next read of
 * the lists run the pass first.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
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
  // Comparing these paths element by element gives depth-first order: sibling index 2 under
  // sibling index 1 under root 4 gives {4, 1, 2}, which sorts after its parent's {4, 1} and before
  // {4, 2}.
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
  // A call from inside the pass, for instance through Batches(), would otherwise start over on
  // half-built lists.
  if (updating_) return;
  updating_ = true;
  ++passes_;
  // Cleared before the work, so a change reported while the pass runs still leaves the lists stale
  // and forces a rebuild on the next read.
  dirty_ = false;
  // The item lists of the last pass are refilled, so a steady screen allocates nothing.
  std::vector<UiCanvasBatch> previous = std::move(batches_);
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
    // A nested canvas without its own sorting heads no batch; Visit lists its graphics in the
    // batch of the canvas around it.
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
    // Camera canvases (0) come before overlays (1), so overlays end up on top whatever their
    // sorting order; ties on order fall to the hierarchy path.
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
    Fit(go);
    UiCanvasBatch batch;
    // The number of finished batches is the index of this one, so it takes the item storage of the
    // batch that held the same position last time.
    if (batches_.size() < previous.size()) {
      batch.items = std::move(previous[batches_.size()].items);
      batch.items.clear();
    }
    batch.canvas = c;
    batch.renderMode = h.overlay ? CanvasRenderMode::ScreenSpaceOverlay : CanvasRenderMode::ScreenSpaceCamera;
    batch.sortingOrder = h.order;
    VisitState state;
    GameObject* parent = go->GetParent();
    glm::mat4 parentToScreen(1.0f);
    UiRect parentRect;
    bool hasParentRect = false;
    // A nested canvas starts in the middle of a tree, so what Visit would have carried down to it
    // is gathered here: groups, parent matrix and parent rectangle. The clip is not, so masks
    // above a canvas with its own sorting do not cut it.
    if (parent) {
      const CanvasGroup::State groups = CanvasGroup::Combined(parent);
      state.alpha = groups.alpha;
      state.blocks = groups.blocksRaycasts;
      state.interactable = groups.interactable;
      parentToScreen = parent->GetTransform()->GetLocalToWorldMatrix();
      if (const RectTransform* prt = c->GetRectTransform()->GetParentRect()) {
        parentRect = prt->GetRect();
        hasParentRect = true;
      }
    }
    int depth = 0;
    Visit(go, parentToScreen, hasParentRect ? &parentRect : nullptr, state, batch, go, depth);
    batches_.push_back(std::move(batch));
  }
  DropUnseenParts();
  updating_ = false;
}

// Fit and Visit both come here, so the pass number makes an object count once. The returned
// reference stays good while children add entries, because unordered_map does not move its
// elements; entries are erased only after the canvases are visited.
UiSystem::NodeParts& UiSystem::PartsOf(GameObject* object) {
  NodeParts& n = parts_[object];
  if (n.seenPass != passes_) {
    n.seenPass = passes_;
    ++seenThisPass_;
  }
  if (n.stamp == object->ComponentsStamp()) return n;
  n.stamp = object->ComponentsStamp();
  n.rect = n.firstRect = nullptr;
  n.fitter = nullptr;
  n.firstGraphic = nullptr;
  n.parts.clear();
  std::vector<Part> selectables, graphics;
  for (const auto& c : object->Components()) {
    Component* p = c.get();
    // The same tests, in the same order, as a walk over the components would make.
    if (auto* r = dynamic_cast<RectTransform*>(p)) {
      n.rect = r;
      if (!n.firstRect) n.firstRect = r;
    } else if (dynamic_cast<CanvasGroup*>(p)) {
      n.parts.push_back({PartKind::Group, p});
    } else if (dynamic_cast<LayoutGroup*>(p)) {
      n.parts.push_back({PartKind::Layout, p});
    } else if (dynamic_cast<Mask*>(p)) {
      n.parts.push_back({PartKind::Mask, p});
    } else if (dynamic_cast<RectMask2D*>(p)) {
      n.parts.push_back({PartKind::RectMask, p});
    } else if (dynamic_cast<Canvas*>(p)) {
      n.parts.push_back({PartKind::Canvas, p});
    }
    if (auto* f = dynamic_cast<ContentSizeFitter*>(p); f && !n.fitter) n.fitter = f;
    if (dynamic_cast<Selectable*>(p)) selectables.push_back({PartKind::Selectable, p});
    if (auto* g = dynamic_cast<Graphic*>(p)) {
      graphics.push_back({PartKind::Graphic, p});
      if (!n.firstGraphic) n.firstGraphic = g;
    }
  }
  // Two settings, one selectable and three graphics give selectablesBegin 2, graphicsBegin 3 and a
  // size of 6; Visit runs its three loops between these bounds.
  n.selectablesBegin = static_cast<std::uint32_t>(n.parts.size());
  n.parts.insert(n.parts.end(), selectables.begin(), selectables.end());
  n.graphicsBegin = static_cast<std::uint32_t>(n.parts.size());
  n.parts.insert(n.parts.end(), graphics.begin(), graphics.end());
  return n;
}

// With 100 objects seen, nothing is erased until more than 456 entries are held, which spares a
// steady screen the scan.
void UiSystem::DropUnseenParts() {
  // Objects that left every canvas (or were freed) are forgotten once they outnumber the live
  // ones, so the cache stays proportional to the UI on screen.
  if (parts_.size() > 2 * seenThisPass_ + 256)
    std::erase_if(parts_, [this](const auto& kv) { return kv.second.seenPass != passes_; });
  seenThisPass_ = 0;
}

void UiSystem::Fit(GameObject* object) {
  // Children before parents, as UiLayout::FitSubtree does.
  if (!object->ActiveSelf()) return;
  for (const auto& child : object->Children()) Fit(child.get());
  ContentSizeFitter* f = PartsOf(object).fitter;
  if (f && f->IsEnabled()) f->Fit();
}

// Works in a fixed order: settings, placement, tints, own graphics, clip for the children, layout,
// children. state is a copy, so changes reach the object's descendants but not its siblings, while
// depth is shared by reference and numbers the whole batch.
void UiSystem::Visit(GameObject* object, const glm::mat4& parentToScreen, const UiRect* parentRect,
                     VisitState state, UiCanvasBatch& batch, GameObject* batchRoot, int& depth) {
  if (!object->ActiveSelf()) return;
  const NodeParts& n = PartsOf(object);
  LayoutGroup* layout = nullptr;
  const Mask* mask = nullptr;
  bool clips = false;
  bool groupsRestart = false;
  bool ownInteractable = true;
  for (std::uint32_t i = 0; i < n.selectablesBegin; ++i) {
    const Part& part = n.parts[i];
    if (!part.component->IsEnabled()) continue;
    switch (part.kind) {
      case PartKind::Group: {
        auto* g = static_cast<CanvasGroup*>(part.component);
        // Under an incoming alpha of 0.5, a group with alpha 0.5 yields 0.25, or 0.5 when it
        // ignores the groups above.
        if (g->GetIgnoreParentGroups()) {
          state.alpha = g->GetAlpha();
          state.blocks = g->GetBlocksRaycasts();
          groupsRestart = true;
        } else {
          state.alpha *= g->GetAlpha();
          state.blocks = state.blocks && g->GetBlocksRaycasts();
        }
        // Kept apart from the incoming state because a later group on the object may still discard
        // that state, but not what the object's own groups say.
        ownInteractable = ownInteractable && g->GetInteractable();
        break;
      }
      case PartKind::Layout:
        layout = static_cast<LayoutGroup*>(part.component);
        break;
      case PartKind::Mask:
        mask = static_cast<const Mask*>(part.component);
        clips = true;
        break;
      case PartKind::RectMask:
        clips = true;
        break;
      case PartKind::Canvas:
        // A nested canvas that sorts on its own is drawn as its own batch.
        if (object != batchRoot && static_cast<Canvas*>(part.component)->overrideSorting) return;
        break;
      default:
        break;
    }
  }
  // Interaction combines every group on the object, and stops climbing at one that ignores the
  // groups above (what a selectable asking for itself would find).
  state.interactable = (groupsRestart || state.interactable) && ownInteractable;

  RectTransform* rt = n.rect;
  if (rt) rt->SyncTransformIn(parentRect);
  const glm::mat4 toScreen = parentToScreen * ui_math::LocalMatrix(object->GetTransform());
  const UiRect rect = rt ? rt->RectIn(parentRect) : UiRect();
  UiRect childParentRect;
  const UiRect* childParent = nullptr;
  // An object without a RectTransform hands its children no parent rectangle, though its transform
  // still counts.
  if (n.firstRect) {
    childParentRect = n.firstRect == rt ? rect : n.firstRect->RectIn(parentRect);
    childParent = &childParentRect;
  }

  for (std::uint32_t i = n.selectablesBegin; i < n.graphicsBegin; ++i) {
    auto* s = static_cast<Selectable*>(n.parts[i].component);
    // Runs before the graphics are listed, so a tint it sets is in this pass's colours.
    if (s->IsEnabled()) s->ApplyTint(state.interactable, n.firstGraphic);
  }
  if (rt) {
    for (std::uint32_t i = n.graphicsBegin; i < n.parts.size(); ++i) {
      auto* g = static_cast<Graphic*>(n.parts[i].component);
      if (!g->IsEnabled()) continue;
      UiDrawItem item;
      item.graphic = g;
      item.localToScreen = toScreen;
      item.rect = rect;
      item.color = g->GetColor() * g->GetTint();
      item.color.a *= state.alpha;
      item.visible = !(mask && !mask->showMaskGraphic);
      item.raycastTarget = g->GetRaycastTarget() && state.blocks;
      // Takes the clip from above; the object's own mask narrows it only after this loop, so a
      // mask does not cut its own graphics.
      item.clipped = state.clipped;
      item.clipRect = state.clip;
      item.depth = depth++;
      batch.items.push_back(item);
    }
  }

  // The clip is a screen-aligned box, so a rotated mask clips to its bounding box, and nested
  // masks leave only their overlap.
  if (clips && rt) {
    const UiRect box = ui_math::ScreenBox(toScreen, rect);
    state.clip = state.clipped ? UiRect::Intersect(state.clip, box) : box;
    state.clipped = true;
  }
  // The children must be arranged before they are visited, or their items would carry the
  // positions from before this layout.
  if (layout) layout->ArrangeChildren();
  for (const auto& child : object->Children())
    Visit(child.get(), toScreen, childParent, state, batch, batchRoot, depth);
}

// ---------------------------------------------------------------- ray casts

bool UiSystem::Hits(const UiDrawItem& item, glm::vec2 p) {
  // Visibility and alpha are not tested, so a hidden mask graphic or a fully transparent one still
  // takes the pointer.
  if (!item.raycastTarget) return false;
  if (item.clipped && !item.clipRect.Contains(p)) return false;
  // Asked afresh, since the graphic may have been disabled after the pass that listed it.
  if (!item.graphic->IsActiveAndEnabled()) return false;
  glm::vec2 local;
  // The pointer is brought into the graphic's own space, so a rotated rectangle is tested by its
  // real outline, not by its screen box.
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

// Goes on after a hit, unlike Raycast: items covered by others are listed too, and an object with
// two hit graphics appears twice.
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
