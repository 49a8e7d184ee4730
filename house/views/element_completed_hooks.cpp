/*
 * Hands the listed renderers one common material list; self-removal comes last, after the members
 * were used.
 */
#include "house/views/element_completed_hooks.h"

#include "platform/log/log.h"
#include "platform/scene/destroy.h"

void ElementCompletedReplaceMaterial::OnElementCompleted() {
  eng::Log::Info("OnElementCompleted");
  for (const auto& renderer : meshRenderers)
    if (renderer) renderer->SetSharedMaterials(materials);
  if (selfDestroy) eng::Destroy(this);
}
