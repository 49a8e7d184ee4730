/*
 * Keeps a list of drawers and gathers the lines they emit. Collect empties the line buffer, then
 * calls each drawer back, and the drawer's DrawLine and DrawWireCube calls append to that buffer
 * in the current colour.
 */
#include "platform/render/gizmos.h"

#include <algorithm>
#include <exception>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace eng {

Gizmos::Gizmos(Engine&) {}

Gizmos* Gizmos::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<Gizmos>() : nullptr;
}

Gizmos* Gizmos::Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindService<Gizmos>() : nullptr;
}

void Gizmos::SetSelected(GameObject* object) { selected_ = object; }

void Gizmos::Add(GizmoDrawer* drawer, Component* owner) {
  if (!drawer) return;
  // A repeated drawer keeps its first owner; to change the owner, call Remove first.
  for (const Entry& e : drawers_)
    if (e.drawer == drawer) return;
  drawers_.push_back({drawer, owner});
}

void Gizmos::Remove(GizmoDrawer* drawer) {
  drawers_.erase(std::remove_if(drawers_.begin(), drawers_.end(),
                                [drawer](const Entry& e) { return e.drawer == drawer; }),
                 drawers_.end());
}

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) { lines_.push_back({from, to, color}); }

void Gizmos::DrawWireCube(const glm::vec3& center, const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  auto corner = [&](int i) {
    return center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
  };
  // Corners differ in one bit along each edge.
  for (int i = 0; i < 8; ++i) {
    for (int bit : {1, 2, 4}) {
      // Taking only edges that set a clear bit draws each once: corner 0 starts three, corner 7
      // none, twelve in total.
      if (!(i & bit)) DrawLine(corner(i), corner(i | bit));
    }
  }
}

const std::vector<GizmoLine>& Gizmos::Collect() {
  lines_.clear();
  // A drawer may add or remove drawers while it draws: walk a copy.
  const std::vector<Entry> drawers = drawers_;
  GameObject* selected = selected_.Get();
  for (int pass = 0; pass < 2; ++pass) {
    for (const Entry& e : drawers) {
      Component* owner = e.owner.Get();
      // An entry whose owner is null is passed over before its raw drawer pointer is used.
      if (!owner) continue;
      if (pass == 1 && (!selected || owner->GetGameObject() != selected)) continue;
      // Reset for each drawer and pass, so one drawer's colour can't carry over to the next.
      color = glm::vec4(1.0f);
      try {
        if (pass == 0)
          e.drawer->OnDrawGizmos(*this);
        else
          e.drawer->OnDrawGizmosSelected(*this);
      } catch (const std::exception& ex) {
        Log::Exception(owner->GetTypeName(), ex);
      }
    }
  }
  color = glm::vec4(1.0f);
  // The reference is to the member buffer, which the next Collect refills.
  return lines_;
}

}  // namespace eng
