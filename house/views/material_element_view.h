#pragma once
// Dissolve parts: the piece grows out of nothing as its slice of the progress fills. Each frame the shown
// value `temp` eases towards the goal `localProgress` and is written to the material float
// `materialPropertyName` ("_Cutoff"); the piece's renderer is on exactly while the element has a unit.
//
//   MaterialElementView            material from the provider on the piece; a camera-target child
//                                  ("CameraTarget_" + piece name) rides the reveal front between the
//                                  dissolve set-up's start and end
//   MaterialElementViewDefault     provider and version only: material float, no moving target
//   MaterialElementViewForPaint    as the default one, for painted surfaces
//   MaterialElementViewWithTarget  animates the renderer's own material, one material per version
//
// A part whose provider or dissolve set-up is missing logs the piece's name at Init and then leaves the
// material and the camera target alone.
#include <memory>
#include <string>
#include <vector>

#include "house/views/view_update_behaviour.h"
#include "platform/render/material.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/ref.h"

class MaterialProvider;
class MaterialVersion;

class MaterialElementView : public ViewUpdateBehaviour {
  DW_COMPONENT(MaterialElementView)

 public:
  eng::Ref<MaterialProvider> materialProvider;
  eng::Ref<MaterialVersion> materialVersion;
  std::string materialPropertyName = eng::ShaderProperty::kCutoff;
  float temp = 0.0f;
  float localProgress = 0.0f;
  eng::Ref<eng::Transform> cameraTarget;

  void Init() override;
  void OnDataUpdated() override;
  void UpdateView() override;
  void UpdateViewInstance() override;
  void SetVersion(int i) override;
  eng::Transform* GetTargetTransform() override { return cameraTarget.Get(); }
  void Reset() override;

 protected:
  // Provider and version from the piece, the provider's Init; logs a missing provider.
  void InitProvider();
  // Writes `temp` to the material (and, with `moveTarget`, moves the camera target).
  void Apply(bool moveTarget);
};

class MaterialElementViewDefault : public MaterialElementView {
  DW_COMPONENT(MaterialElementViewDefault)

 public:
  void Init() override;
  void UpdateView() override;
  void UpdateViewInstance() override;
};

class MaterialElementViewForPaint final : public MaterialElementViewDefault {
  DW_COMPONENT(MaterialElementViewForPaint)
};

class MaterialElementViewWithTarget final : public ViewUpdateBehaviour {
  DW_COMPONENT(MaterialElementViewWithTarget)

 public:
  std::string materialPropertyName = eng::ShaderProperty::kCutoff;
  float temp = 0.0f;
  float localProgress = 0.0f;
  eng::Ref<eng::Transform> cameraTarget;
  std::shared_ptr<eng::Material> material;
  // One per catalogue version of the element.
  std::vector<std::shared_ptr<eng::Material>> materialOptions;

  void Init() override;
  void OnDataUpdated() override;
  void UpdateView() override;
  void UpdateViewInstance() override;
  // The renderer draws a fresh copy of materialOptions[i]; an index past the list shows the first.
  void SetVersion(int i) override;
  eng::Transform* GetTargetTransform() override { return cameraTarget.Get(); }

 private:
  void Apply();
};

// Shared by the dissolve parts: the piece's renderer is on exactly while the element has a unit.
void ShowRendererFromFirstUnit(ViewUpdateBehaviour& part);
// Creates the camera-target child "CameraTarget_" + the piece's name under the part.
eng::Transform* MakeCameraTargetChild(ViewUpdateBehaviour& part);
