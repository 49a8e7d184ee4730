#pragma once
// Drags its object in a camera's screen plane: the object keeps its offset from the pointer taken at
// the press and the depth it had then; world x and y are kept within the limits. The top-left corner
// (above 0.8 of the height and left of 0.2 of the width) holds the back button: a pointer there is
// ignored, so a drag that enters it freezes the object until it leaves.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "woodshop/activity/my_input_interface.h"

class DragHandler : public eng::Component {
  DW_COMPONENT(DragHandler)

 public:
  eng::Ref<eng::Camera> latheCamera;
  glm::vec3 objScreenPoint{0.0f};
  glm::vec3 offSetDistance{0.0f};
  glm::vec3 currentPosi{0.0f};
  // (minimum, maximum) of world x and of world y.
  glm::vec2 XclampValue{-1.0f, 1.0f};
  glm::vec2 YclampValue{-1.0f, 1.0f};
  std::shared_ptr<MyInputInterface> inputInterface;

  // Called once per frame by the activity that owns the handler.
  virtual void MyUpdate();
};
