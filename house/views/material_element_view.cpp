/*
 * Eases reveal parts towards their share of the element's progress and writes the value to a
 * material. Init comes first, since it fetches the material source and camera target the later
 * calls use. OnDataUpdated sets the goal, UpdateView moves `temp` towards it frame by frame and
 * UpdateViewInstance jumps there; both finish in Apply. SetVersion changes the look and leaves the
 * progress alone.
 */
#include "house/views/material_element_view.h"

#include "house/views/dissolve_shader_base.h"
#include "house/views/material_provider.h"
#include "house/views/material_version.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

void ShowRendererFromFirstUnit(ViewUpdateBehaviour& part) {
  if (auto* renderer = part.GetComponent<eng::Renderer>()) renderer->SetEnabled(part.ViewCurrentUnit() > 0);
}

// Parented to the part so that its local position shares the space of startPos and endPos.
eng::Transform* MakeCameraTargetChild(ViewUpdateBehaviour& part) {
  eng::GameObject* child = eng::GameObject::Create("CameraTarget_" + part.GetName(), part.GetTransform());
  return child->GetTransform();
}

// ---------------------------------------------------------------- MaterialElementView

void MaterialElementView::InitProvider() {
  // A fallback for parts that create no target child; MaterialElementView::Init replaces it
  // afterwards.
  if (!cameraTarget) cameraTarget = eng::Component::GetTransform();
  materialProvider = GetComponent<MaterialProvider>();
  materialVersion = GetComponent<MaterialVersion>();
  if (!materialProvider) {
    eng::Log::Error("{0}: no material provider on {1}", GetTypeName(), GetName());
    return;
  }
  // Has to run before the first Apply, because an instance provider makes its material copy here.
  materialProvider->Init();
}

void MaterialElementView::Init() {
  InitProvider();
  dissolveShaderBase = GetComponent<DissolveShaderBase>();
  if (!dissolveShaderBase) eng::Log::Error("{0}: no dissolve set-up on {1}", GetTypeName(), GetName());
  cameraTarget = MakeCameraTargetChild(*this);
}

// The renderer switches at once, but only the goal changes here; the material follows with the
// next UpdateView or UpdateViewInstance.
void MaterialElementView::OnDataUpdated() {
  ShowRendererFromFirstUnit(*this);
  localProgress = LocalProgressFor(progress());
}

void MaterialElementView::Apply(bool moveTarget) {
  // A provider may remove itself when the element completes, so the reference is checked on each
  // call.
  if (!materialProvider.IsAlive()) return;
  if (const std::shared_ptr<eng::Material> m = materialProvider->GetMaterial())
    m->SetFloat(materialPropertyName, temp);
  if (moveTarget && dissolveShaderBase && cameraTarget)
    cameraTarget->SetLocalPosition(eng::Lerp(dissolveShaderBase->startPos, dissolveShaderBase->endPos, temp));
}

void MaterialElementView::UpdateView() {
  // Covers a fraction of the remaining gap per frame: with lerpSpeed 2 and 0.1 s frames, `temp`
  // goes from 0 towards 1 as 0.2, then 0.36.
  temp = eng::Lerp(temp, localProgress, eng::Time::DeltaTime() * lerpSpeed);
  Apply(true);
}

void MaterialElementView::UpdateViewInstance() {
  temp = localProgress;
  Apply(true);
}

void MaterialElementView::SetVersion(int i) {
  if (materialVersion.IsUsable()) materialVersion->SetVersion(*this, i);
}

void MaterialElementView::Reset() { materialProvider = GetComponent<MaterialProvider>(); }

// ---------------------------------------------------------------- the default and paint parts

void MaterialElementViewDefault::Init() { InitProvider(); }

void MaterialElementViewDefault::UpdateView() {
  temp = eng::Lerp(temp, localProgress, eng::Time::DeltaTime() * lerpSpeed);
  // Passes false because cameraTarget can be the piece's own transform here, and moving that would
  // move the piece.
  Apply(false);
}

void MaterialElementViewDefault::UpdateViewInstance() {
  temp = localProgress;
  Apply(false);
}

// ---------------------------------------------------------------- MaterialElementViewWithTarget

void MaterialElementViewWithTarget::Init() {
  // No provider is involved, so SetVersion has to keep this member and the renderer's material the
  // same.
  if (auto* renderer = GetComponent<eng::Renderer>()) material = renderer->GetMaterial();
  dissolveShaderBase = GetComponent<DissolveShaderBase>();
  if (!dissolveShaderBase) eng::Log::Error("{0}: no dissolve set-up on {1}", GetTypeName(), GetName());
  cameraTarget = MakeCameraTargetChild(*this);
}

void MaterialElementViewWithTarget::OnDataUpdated() {
  ShowRendererFromFirstUnit(*this);
  localProgress = LocalProgressFor(progress());
}

void MaterialElementViewWithTarget::Apply() {
  if (material) material->SetFloat(materialPropertyName, temp);
  if (dissolveShaderBase && cameraTarget)
    cameraTarget->SetLocalPosition(eng::Lerp(dissolveShaderBase->startPos, dissolveShaderBase->endPos, temp));
}

void MaterialElementViewWithTarget::UpdateView() {
  temp = eng::Lerp(temp, localProgress, eng::Time::DeltaTime() * lerpSpeed);
  Apply();
}

void MaterialElementViewWithTarget::UpdateViewInstance() {
  temp = localProgress;
  Apply();
}

void MaterialElementViewWithTarget::SetVersion(int i) {
  if (materialOptions.empty()) {
    eng::Log::Error("{0}: no version materials on {1}", GetTypeName(), GetName());
    return;
  }
  if (i < 0 || i >= static_cast<int>(materialOptions.size())) {
    eng::Log::Error("{0}: no material for version {1} on {2}; showing the first", GetTypeName(), i,
                    GetName());
    i = 0;
  }
  const std::shared_ptr<eng::Material>& option = materialOptions[static_cast<std::size_t>(i)];
  // An empty entry keeps the current material.
  if (!option) return;
  // The copy it replaces is dropped with the renderer's slot.
  material = std::make_shared<eng::Material>(*option);
  if (auto* renderer = GetComponent<eng::Renderer>()) renderer->SetMaterial(material);
  // The fresh copy carries the option's own property value; writing `temp` now keeps the reveal
  // where it was.
  Apply();
}
