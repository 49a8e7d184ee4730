#pragma once
// Clipping for a subtree: graphics below a Mask or RectMask2D are drawn, and take the pointer,
// only inside the masking object's rectangle (a scroll view's viewport hides and protects the
// rows scrolled out of it). A Mask also draws its own graphic unless showMaskGraphic is false;
// the hidden graphic still takes the pointer. Clipping is to the screen-aligned box of the
// rectangle.
#include "platform/scene/component.h"

namespace eng {

class Mask final : public Component {
  DW_COMPONENT(Mask)

 public:
  bool showMaskGraphic = true;
};

class RectMask2D final : public Component {
  DW_COMPONENT(RectMask2D)
};

}  // namespace eng
