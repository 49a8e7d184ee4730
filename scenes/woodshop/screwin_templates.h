#pragma once
// The screw-in step's authored content built in code: its controller template (camera rig,
// screwdriver model and screwdriver controller with screw, dust and flush effect), and the finished
// pieces "StoolPiece", "SideTablePiece" and "ShelfPiece" registered by name. Each piece stands at the
// origin with vertex-coloured parts under FurnitureItem.woodenParents, drill points carrying no
// renderers (six children each, 2..5 the camera views), and no spin of its own.
#include "platform/scene/object_template.h"

namespace ScrewinTemplates {

// The controller template of the screw-in kind.
eng::Template Controller();
// Registers the piece models (once per process; later calls do nothing).
void RegisterPieces();

}  // namespace ScrewinTemplates
