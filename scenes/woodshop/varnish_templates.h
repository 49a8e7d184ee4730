#pragma once
// The varnish step's controller template built in code: its camera, the spray gun that follows the
// pointer and tilts toward the piece, the nozzle with its spray sphere, the spray and splash
// particles and the aim marker, and the material a painted piece is shown in. The step's model is
// the assembled piece the screw-in step registers.
#include "platform/scene/object_template.h"

namespace VarnishTemplates {

eng::Template Controller();

}  // namespace VarnishTemplates
