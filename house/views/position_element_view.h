#pragma once
// A reveal part that slides `target` from `startPos` to `endPos` (local positions) across its slice of
// the progress: a garage door coming down, a drawer closing.
#include <glm/vec3.hpp>

#include "house/views/view_update_behaviour.h"
#include "platform/scene/ref.h"

class PositionElementView final : public ViewUpdateBehaviour {
  DW_COMPONENT(PositionElementView)

 public:
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> cameraTarget;
  float localProgress = 0.0f;
  float temp = 0.0f;

  void Init() override;
  void OnDataUpdated() override;
  void UpdateView() override;
  void UpdateViewInstance() override;
  void SetVersion(int) override {}
  eng::Transform* GetTargetTransform() override { return cameraTarget.Get(); }
  void Reset() override;

  // Authoring: the part's current local position becomes the start or the end.
  void SetAsStartPos();
  void SetAsEndPos();

 private:
  void Apply();
};
