#pragma once
// The lathe's authored pieces, built in code. One frame for all: the lathe axis is the model's local
// y, rings are 0.032 apart along it starting at the model's origin, and the tool comes in from +x.
//
//   LatheTemplates::Register();                       // the shipped step models ("StoolLeg")
//   host->latheTemplate = LatheTemplates::Controller();
//
// Model(name, radii) authors a step model from the finished profile: one target radius per ring
// (each below the stock's radius, 0.25 x the piece's cylinder size). The model carries its
// LatheEditor with one ray origin per ring ("RayOrigins", beside the stock); the editor lays out the
// markers and they get the sizes its ray casts measure against EditorStock (s = radius / 0.25).
#include <string>
#include <vector>

#include "platform/scene/object_template.h"
#include "woodshop/lathe/lathe_editor.h"

namespace LatheTemplates {

// The editor lays a model's markers out at its own spacing; the stock's rings must meet them.
inline constexpr float kRingSpacing = LatheEditor::kMarkerSpacing;
inline constexpr float kStockRadius = 0.25f;
inline constexpr int kRingCount = 12;
// Where the stock and the piece stand under the run's root.
inline constexpr float kBaseHeight = 0.25f;
// The editor's ray origins, in the model's space: beside the stock, a little off the facet seam.
inline constexpr const char* kRayOriginsName = "RayOrigins";
inline constexpr float kRayOriginX = 1.0f;
inline constexpr float kRayOriginZ = 0.004f;

eng::Template Controller();
eng::Template Machine();
eng::Template Stock(int rings = kRingCount);
eng::Template Model(std::string name, std::vector<float> radii, float cylinderScale = 1.0f);
// The stock the editor measures against: a mesh collider tagged "Cylinder" of the stock's radius
// over `rings` rings, in the model's frame.
eng::Template EditorStock(int rings = kRingCount);
// The shipped step models, added to the template registry once.
void Register();

}  // namespace LatheTemplates
