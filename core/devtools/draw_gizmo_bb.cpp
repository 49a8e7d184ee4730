/*
 * Registers the component as a gizmo drawer while it is enabled and draws its mesh renderer's
 * bounds as a wire cube; both draw callbacks share DrawBounds.
 */
#include "core/devtools/draw_gizmo_bb.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

void DrawGizmoBB::OnEnable() {
  if (eng::Gizmos* gizmos = eng::Gizmos::Current()) gizmos->Add(this, this);
}

void DrawGizmoBB::OnDisable() {
  if (eng::Gizmos* gizmos = eng::Gizmos::Existing()) gizmos->Remove(this);
}

void DrawGizmoBB::OnDrawGizmos(eng::Gizmos& gizmos) { DrawBounds(gizmos); }

void DrawGizmoBB::OnDrawGizmosSelected(eng::Gizmos& gizmos) { DrawBounds(gizmos); }

void DrawGizmoBB::DrawBounds(eng::Gizmos& gizmos) {
  // Changes the component's own field, so a lower alpha set on it is overwritten, even when no
  // renderer is found.
  color.a = 1.0f;
  const eng::MeshRenderer* renderer = GetComponent<eng::MeshRenderer>();
  if (!renderer) return;
  const eng::Bounds bounds = renderer->GetBounds();
  gizmos.color = color;
  gizmos.DrawWireCube(bounds.center, bounds.GetSize());
}
