#pragma once
// Sizes its own rectangle to its content along each axis it fits: to the preferred size of the
// layout group on the same object, or else of its graphic (a text's measured size, an image's
// sprite). The list content of a scroll view grows with its rows this way. MinSize and
// PreferredSize are the same in this layout model.
#include "platform/scene/component.h"

namespace eng {

class ContentSizeFitter final : public Component {
  DW_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the layout pass calls it, children first).
  void Fit();
};

}  // namespace eng
