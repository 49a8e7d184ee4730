#pragma once
// A tiled background that scrolls: the texture repeats once per texel of canvas space and its
// offset moves by `_texoffset` texture units per second.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/raw_image.h"

class UIOffset : public eng::Component {
  DW_COMPONENT(UIOffset)

 public:
  eng::Ref<eng::RawImage> _image;
  glm::vec2 _texoffset{0.0f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{1.0f};

  void Start() override;
  void Update() override;
};
