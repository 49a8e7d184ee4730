#pragma once
// The templates of the kitchen chores driven by finger movement (vegetable chopping, breakfast
// pouring), built in code from primitive meshes. Each brings its own camera.
#include "platform/scene/object_template.h"

namespace ChoresScene {

eng::Template VegChopTemplate();
eng::Template BreakfastTemplate();

}  // namespace ChoresScene
