#pragma once
// A light the renderer applies to lit shaders. Directional lights shine along their transform's
// +Z; point lights fall off to zero at `range`. Enabled lights on active objects are listed by the
// render world.
#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/scene/component.h"

namespace eng {

enum class LightType { Directional, Point };

class Light : public Component {
  DW_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
