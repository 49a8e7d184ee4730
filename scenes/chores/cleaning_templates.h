#pragma once
// The templates of the cleaning chores (fridge, washroom, car wash, sofa, ironing, carpet), built in
// code from primitive meshes with dirt masks in their vertex colours. Each brings its own camera.
#include "platform/scene/object_template.h"

namespace ChoresScene {

eng::Template FridgeTemplate();
eng::Template WashroomTemplate();
eng::Template CarWashTemplate();
eng::Template SofaTemplate();
eng::Template IroningTemplate();
eng::Template CarpetTemplate();

}  // namespace ChoresScene
