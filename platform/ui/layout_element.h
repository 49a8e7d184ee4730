#pragma once
// Per-child sizes for layout groups: a negative value means "no opinion" (the child's own
// rectangle size is used). ignoreLayout takes the child out of its parent's layout entirely.
#include "platform/scene/component.h"

namespace eng {

class LayoutElement final : public Component {
  DW_COMPONENT(LayoutElement)

 public:
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  bool ignoreLayout = false;
};

}  // namespace eng
