#pragma once
// On the root of a jigsaw board: how large the board is, which chooses the finishing view's field
// of view.
#include "platform/scene/component.h"
#include "woodshop/catalog/wood_enums.h"

class Size : public eng::Component {
  DW_COMPONENT(Size)

 public:
  SizeType _size = SizeType::None;
};
