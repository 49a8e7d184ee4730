/*
 * Once per input phase, brings the canvas layout up to date when needed, turns the touches or the
 * mouse into samples and runs each through ProcessPointer, then handles world presses. Each sample
 * is ray cast once, and the hover, press, drag, release and scroll steps follow in that order,
 * each reading what earlier ones left in the pointer's shared PointerEventData. The entries in
 * pointers_ carry a press and its hover chain from frame to frame. World presses keep their own
 * state in worldPress_ and worldHeld_ and read the input directly, so clearing pointers_ does not
 * end them.
 */
#include "platform/ui/event_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace EE = ExecuteEvents;

EventSystem::EventSystem(Engine& engine) : engine_(engine), ui_(engine.Service<UiSystem>()) {
  hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

// The hook captures this, so it must not outlive the object.
EventSystem::~EventSystem() { engine_.RemovePhaseHook(hook_); }

EventSystem* EventSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<EventSystem>() : nullptr;
}

PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.data.get();
}

// Answers from the pointer's last processed sample; no new ray is cast.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = GetPointer(pointerId);
  if (!p && pointerId == PointerEventData::kMousePointerId && !pointers_.empty())
    p = pointers_.begin()->second.data.get();
  return p && p->pointerCurrentRaycast.gameObject.Get() != nullptr;
}

UiRaycastResult EventSystem::RaycastUi(glm::vec2 screenPoint) const { return ui_.Raycast(screenPoint); }

// ================================================================ the frame

bool EventSystem::NeedsFreshLayout(const InputFrameState& in) const {
  // Before the first pass there are no lists to cast against, and a new screen size moves the
  // rectangles.
  if (ui_.PassCount() == 0 || in.screenSize != lastScreenSize_) return true;
  if (!in.touches.empty() || in.scrollDelta != glm::vec2(0.0f)) return true;
  if (in.held[0] || in.downThisFrame[0] || in.upThisFrame[0]) return true;
  // Under the lock no pointer is tracked, and only a press (the world check) casts.
  if (!enabled_) return false;
  auto mouse = pointers_.find(PointerEventData::kMousePointerId);
  if (mouse == pointers_.end() || mouse->second.down || mouse->second.data->position != in.mousePosition)
    return true;
  // A finger still tracked with no touches in the input is about to be cancelled, which casts and
  // sends events.
  return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& kv) { return kv.first >= 0; });
}

void EventSystem::Process() {
  const InputFrameState& in = Input::Queue().State();
  // Presses, moves, the wheel and fingers are cast against the UI as it stands now. A resting
  // mouse only tracks what it hovers: the lists the last frame presented hold all that frame did,
  // and the canvas pass is the largest part of a frame's engine work, so it is not run twice for
  // that. (Edits made between frames reach its hover one frame later; a canvas or graphic that
  // came or went rebuilds the lists on the ray cast regardless.)
  if (NeedsFreshLayout(in)) ui_.UpdateCanvases();
  // Stored only after NeedsFreshLayout has compared it with the new size.
  lastScreenSize_ = in.screenSize;

  if (!enabled_) {
    // The lock: drop every press in progress without a word. A pointer still held when the lock
    // lifts has no press on record, so its release sends nothing.
    pointers_.clear();
  } else if (!in.touches.empty() ||
             std::any_of(pointers_.begin(), pointers_.end(), [](const auto& kv) { return kv.first >= 0; })) {
    // Samples are gathered before any is processed: ProcessPointer erases finished fingers from
    // pointers_, which would break the loop over that map below.
    std::vector<Sample> samples;
    for (const Touch& t : in.touches) {
      Sample s{t.fingerId, t.position, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended,
               t.phase == TouchPhase::Canceled};
      // A finger first met at its end gets a press in the same sample, so a tap shorter than a
      // frame still sends down, up and click. One held through the lock is in fingersSeen_ though
      // not in pointers_, so its end is not taken for such a tap.
      if ((s.released || s.canceled) && !fingersSeen_.count(t.fingerId) && !pointers_.count(t.fingerId))
        s.pressed = !s.canceled;
      samples.push_back(s);
    }
    // A tracked finger that vanished from the input (a reset) is cancelled.
    for (const auto& [id, tracked] : pointers_) {
      if (id < 0) continue;
      const bool present = std::any_of(in.touches.begin(), in.touches.end(),
                                       [id = id](const Touch& t) { return t.fingerId == id; });
      if (!present) samples.push_back(Sample{id, tracked.data->position, false, false, true});
    }
    for (const Sample& s : samples) ProcessPointer(s);
  } else {
    const glm::vec2 pos = in.mousePosition;
    const bool down = in.downThisFrame[0], up = in.upThisFrame[0], held = in.held[0];
    auto it = pointers_.find(PointerEventData::kMousePointerId);
    const bool wasDown = it != pointers_.end() && it->second.down;
    // The old press must end before the new one starts, so this takes two samples. Only the second
    // carries the wheel, or OnScroll would be sent twice.
    if (down && up && held && wasDown) {
      // Released and pressed again within the frame.
      ProcessPointer(Sample{PointerEventData::kMousePointerId, pos, false, true, false});
      ProcessPointer(Sample{PointerEventData::kMousePointerId, pos, true, false, false, in.scrollDelta});
    } else {
      // With down and up both set, held tells the order. Not held: press and release go in one
      // sample, a full click. Held with no press tracked: the release belongs to an earlier press,
      // so only the new press is passed on.
      ProcessPointer(
          Sample{PointerEventData::kMousePointerId, pos, down, up && !(down && held), false, in.scrollDelta});
    }
  }

  // Refreshed under the lock too, so that fingers held across it are known when it lifts.
  fingersSeen_.clear();
  for (const Touch& t : in.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingersSeen_.insert(t.fingerId);

  ProcessWorld();
}

void EventSystem::ProcessPointer(const Sample& s) {
  auto [it, fresh] = pointers_.try_emplace(s.id);
  Tracked& t = it->second;
  // A new record starts at the sample's own position, so its first delta is zero.
  if (fresh) {
    t.data = std::make_shared<PointerEventData>();
    t.data->pointerId = s.id;
    t.data->position = s.position;
  }
  // Handlers may keep the record; hold it here too, as the map entry can go below.
  const std::shared_ptr<PointerEventData> keep = t.data;
  PointerEventData& p = *keep;
  p.delta = s.position - p.position;
  p.position = s.position;
  p.scrollDelta = s.scroll;
  p.pointerCurrentRaycast = ui_.Raycast(s.position);
  GameObject* over = p.pointerCurrentRaycast.gameObject.Get();

  const bool isMouse = s.id == PointerEventData::kMousePointerId;
  // A finger hovers only from its press on; one without a press on record sends no enter events.
  if (isMouse || s.pressed || t.down) EnterExit(t, over);
  if (s.pressed) {
    Press(p);
    t.down = true;
  }
  // Press, drag and release are tested in turn, not as alternatives, so one sample can carry a
  // whole tap.
  if (t.down) Drag(p);
  if (t.down && (s.released || s.canceled)) {
    Release(p, s.canceled);
    t.down = false;
  }
  if (isMouse && p.IsScrolling()) {
    EE::ExecuteHierarchy<IScrollHandler>(over, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(p); });
  }
  // A lifted finger hovers over nothing: every object in its chain gets its exit before the record
  // is dropped. The mouse keeps its record between presses.
  if (!isMouse && (s.released || s.canceled)) {
    EnterExit(t, nullptr);
    pointers_.erase(s.id);
  }
}

void EventSystem::Press(PointerEventData& p) {
  p.eligibleForClick = true;
  p.dragging = false;
  // Reset before any handler runs, so OnPointerDown or OnInitializePotentialDrag can switch the
  // threshold off for this press.
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();

  // OnPointerDown runs before pointerPress, clickCount and pointerDrag are written for this press.
  GameObject* pressed = EE::ExecuteHierarchy<IPointerDownHandler>(
      hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  if (!pressed) pressed = EE::GetEventHandler<IPointerClickHandler>(hit);

  const float now = Time::UnscaledTime();
  // clickTime moves with each press, so the limit applies between neighbours: presses on one
  // object at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1.
  if (pressed && p.lastPress.Get() == pressed && now - p.clickTime < 0.3f) {
    ++p.clickCount;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  p.lastPress = pressed;
  p.pointerPress = pressed;
  p.rawPointerPress = hit;
  p.pointerDrag = EE::GetEventHandler<IDragHandler>(hit);
  if (GameObject* d = p.pointerDrag.Get()) {
    EE::Execute<IInitializePotentialDragHandler>(
        d, "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
  }
}

void EventSystem::Drag(PointerEventData& p) {
  GameObject* d = p.pointerDrag.Get();
  if (!d) return;
  const bool moving = p.IsPointerMoving();
  if (!p.dragging && moving) {
    const glm::vec2 off = p.position - p.pressPosition;
    const float limit = static_cast<float>(dragThreshold_);
    // Squared lengths are compared, which saves a root. With a threshold of 10, an offset of (6,
    // 8) gives 100 >= 100 and begins the drag.
    if (!p.useDragThreshold || glm::dot(off, off) >= limit * limit) {
      // The handler still sees dragging as false; the first OnDrag follows in the same call.
      EE::Execute<IBeginDragHandler>(d, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
      p.dragging = true;
    }
  }
  if (!p.dragging) return;
  // On later frames of the drag pressed is already null, and Execute ignores a null object.
  if (GameObject* pressed = p.pointerPress.Get(); pressed != d) {
    // The drag took over: the pressed element is let go and will not see a click.
    EE::Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  if (moving) EE::Execute<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
}

// Sends up, then click, then end-drag, and clears the press only afterwards, so all three handlers
// can still read pointerDrag and dragging. A cancelled press gets no click but does get its up and
// end-drag.
void EventSystem::Release(PointerEventData& p, bool canceled) {
  GameObject* pressed = p.pointerPress.Get();
  EE::Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* clickHandler =
      EE::GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.Get());
  // A drag handled by the pressed object itself leaves eligibleForClick set, so letting go over
  // that object still clicks unless a handler cleared the flag.
  if (!canceled && pressed && pressed == clickHandler && p.eligibleForClick) {
    EE::Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  }
  if (GameObject* d = p.pointerDrag.Get(); d && p.dragging) {
    EE::Execute<IEndDragHandler>(d, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  }
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
}

void EventSystem::EnterExit(Tracked& t, GameObject* now) {
  PointerEventData& p = *t.data;
  // pointerEnter can read null while hovered still lists objects; then the exits below have to go
  // out even though nothing new is entered.
  if (p.pointerEnter.Get() == now && (now || t.hovered.empty())) return;
  // Only the difference between the chains is told: moving from A to its sibling B under P exits A
  // and enters B, while P hears nothing.
  std::vector<GameObject*> chain;
  for (GameObject* o = now; o; o = o->GetParent()) chain.push_back(o);
  auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };

  // A copy, because hovered is rebuilt below while wasHovered still needs the old chain.
  const std::vector<Ref<GameObject>> before = t.hovered;
  for (const Ref<GameObject>& h : before) {
    GameObject* o = h.Get();
    if (o && !inChain(o))
      EE::Execute<IPointerExitHandler>(o, "OnPointerExit",
                                       [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
  }
  auto wasHovered = [&](GameObject* o) {
    return std::any_of(before.begin(), before.end(), [o](const Ref<GameObject>& h) { return h.Get() == o; });
  };
  // Exit handlers have seen the previous pointerEnter; enter handlers see the new one.
  p.pointerEnter = now;
  t.hovered.clear();
  for (GameObject* o : chain) {
    t.hovered.emplace_back(o);
    if (!wasHovered(o))
      EE::Execute<IPointerEnterHandler>(o, "OnPointerEnter",
                                        [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
  }
}

// ================================================================ world objects

GameObject* EventSystem::CastWorld(glm::vec2 screenPoint) {
  const UiRaycastResult top = ui_.Raycast(screenPoint);
  // A point with no UI target at all passes through to the world as well.
  if (GameObject* ui = top.gameObject.Get(); ui && !ui->GetComponent<WorldViewPanel>()) return nullptr;
  return RaycastWorld(screenPoint);
}

GameObject* EventSystem::RaycastWorld(glm::vec2 screenPoint) const {
  if (!raycaster_ || !screenRay_) return nullptr;
  try {
    const std::optional<ScreenRay> ray = screenRay_(screenPoint);
    if (!ray) return nullptr;
    const float len = glm::length(ray->direction);
    // Written as a negation so that NaN is rejected along with zero, which could not be normalised
    // below.
    if (!(len > 0.0f) || !std::isfinite(len)) return nullptr;
    // The direction is scaled to length 1, so the maximum distance does not depend on the length
    // the ray function returned.
    const std::optional<WorldHit> hit =
        raycaster_->Raycast(ray->origin, ray->direction / len, worldRayMaxDistance_);
    return hit ? hit->object.Get() : nullptr;
  } catch (const std::exception& e) {
    // A ray function or raycaster that throws is logged and counts as a miss, so the rest of the
    // frame goes on.
    Log::Exception("EventSystem world ray cast", e);
  } catch (...) {
    Log::Exception("EventSystem world ray cast", "unknown exception");
  }
  return nullptr;
}

void EventSystem::ProcessWorld() {
  const InputFrameState& in = Input::Queue().State();
  const bool down = in.downThisFrame[0], up = in.upThisFrame[0], held = in.held[0];
  const glm::vec2 pos = in.mousePosition;
  const bool canCast = raycaster_ && screenRay_;
  auto send = [](GameObject* o, const char* what, void (IPointer3DHandler::*fn)()) {
    EE::Execute<IPointer3DHandler>(o, what, [fn](IPointer3DHandler& h) { (h.*fn)(); });
  };
  // OnMouseUp goes to the pressed object wherever the pointer is now; OnMouseUpAsButton needs a
  // second cast that hits the same object.
  auto release = [&] {
    if (GameObject* target = worldPress_.Get()) {
      send(target, "OnMouseUp", &IPointer3DHandler::OnMouseUp);
      if (canCast && CastWorld(pos) == target)
        send(target, "OnMouseUpAsButton", &IPointer3DHandler::OnMouseUpAsButton);
    }
    worldPress_.Reset();
    worldHeld_ = false;
  };

  if (down) {
    if (worldHeld_ && up && held) release();  // released and pressed again within the frame
    worldPress_ = canCast ? CastWorld(pos) : nullptr;
    // Set even when the press hit nothing, so that press runs to its release without picking up a
    // target on the way.
    worldHeld_ = true;
    if (GameObject* target = worldPress_.Get()) send(target, "OnMouseDown", &IPointer3DHandler::OnMouseDown);
    // Down and up within one frame: the object gets both callbacks now.
    if (up && !held) release();
    return;
  }
  if (!worldHeld_) return;
  // A button no longer held ends the press even if no up was reported.
  if (up || !held) {
    release();
    return;
  }
  // Sent on each held frame after the press, whether or not the pointer moved.
  if (GameObject* target = worldPress_.Get()) send(target, "OnMouseDrag", &IPointer3DHandler::OnMouseDrag);
}

}  // namespace eng
