#pragma once
// The shoe-polish chore's template, built in code: a pair of dirty box-shaped shoes turning on their
// stands, a brush on a handle, an orthographic camera looking along -z and the next-shoe button.
#include "platform/scene/object_template.h"

namespace ChoresScene {

eng::Template ShoePolishTemplate();

}  // namespace ChoresScene
