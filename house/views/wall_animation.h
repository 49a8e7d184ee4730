#pragma once
// Progress-to-visual components for walls and floors that are driven by value rather than by a view:
//   WallAnimation   four walls that rise one after the other, each over a quarter of the progress, their
//                   heights eased after the frame's updates
//   FloorlAnimation two targets that split the progress at one half
// Nothing in the house feeds them yet; a wall with no value set stays at height 0.
#include <glm/vec3.hpp>

#include <vector>

#include "house/views/view_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ISetViewData : public IGetViewTarget {
 public:
  virtual void SetData(float value) = 0;
  virtual void SetDataInstant(float value) = 0;
  // The world position of GetElementTransform(value); the origin when there is none.
  virtual glm::vec3 GetElementPosition(float value) = 0;
};

class WallAnimation final : public eng::Component, public ISetViewData {
  DW_COMPONENT(WallAnimation)

 public:
  std::vector<eng::Ref<eng::Transform>> walls;
  std::vector<float> values;
  float minY = 0.0f;
  float maxY = 0.0f;

  void Awake() override;
  void LateUpdate() override;
  void SetData(float value) override;
  void SetDataInstant(float value) override;
  eng::Transform* GetElementTransform(float value) override;
  glm::vec3 GetElementPosition(float value) override;
};

class FloorlAnimation final : public eng::Component, public ISetViewData {
  DW_COMPONENT(FloorlAnimation)

 public:
  std::vector<eng::Ref<eng::Transform>> targets;

  void SetData(float) override {}
  void SetDataInstant(float) override {}
  eng::Transform* GetElementTransform(float value) override;
  glm::vec3 GetElementPosition(float value) override;
};
