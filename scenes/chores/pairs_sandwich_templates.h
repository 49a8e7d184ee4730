#pragma once
// The templates of the pair-matching and sandwich chores, for the chores scene and for tests.
#include "platform/scene/object_template.h"

namespace ChoresScene {

eng::Template MatchSocksTemplate();
eng::Template SandwichTemplate();

}  // namespace ChoresScene
