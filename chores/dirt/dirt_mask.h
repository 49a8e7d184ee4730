#pragma once
// The dirt of a cleaning chore lives in its mesh's vertex colours: red 0 is dirty, red 1 clean
// (only red is read; writes are grey with alpha 1). Each frame the brush touches, a paint pass
// brightens the vertices inside the brush's footprint (the world box of a renderer that travels
// with it) and a progress pass counts the vertices above the clean level against a target.
//
//   DirtPaintRule rule = DirtPaintRule::Gradual(100, 200, DirtPaintRule::Haptic::BeforeChange);
//   std::shared_ptr<eng::Mesh> mesh = DirtMask::Take(*filter, "WashroomSystem");
//   DirtMask::Paint(*mesh, filter->GetTransform()->GetLocalToWorldMatrix(), brush->GetBounds(), rule, work);
//   float share = DirtMask::Share(DirtMask::CountClean(work, 0.9f), target);
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/physics/raycast_hit.h"
#include "platform/render/bounds.h"
#include "platform/render/mesh.h"

namespace eng {
class Camera;
class MeshFilter;
class Transform;
}  // namespace eng

// How a pass brightens one vertex, and when its haptic is judged.
struct DirtPaintRule {
  enum class Haptic { BeforeChange, AfterChange };
  // 0: instant (straight to white); otherwise v' = v + step while v <= cap, else white (v in 0..255).
  int step = 0;
  int cap = 0;
  Haptic haptic = Haptic::BeforeChange;

  static DirtPaintRule Instant() { return {}; }
  static DirtPaintRule Gradual(int step, int cap, Haptic haptic) { return {step, cap, haptic}; }
  bool IsInstant() const { return step <= 0; }
};

namespace DirtMask {

// A vertex under this red buzzes the pass's haptic.
inline constexpr float kHapticLevel = 0.9f;
// The clean level of most chores (a vertex is clean strictly above it).
inline constexpr float kCleanLevel = 0.9f;

// The new red of one vertex painted once. The level is taken to a whole 0..255 step first, so a
// value read back as 200/255 compares as 200 against the cap.
float PaintedRed(float red, const DirtPaintRule& rule);

// One paint pass: `work` becomes a copy of the mesh's colours, the vertices inside `footprint`
// (taken through `localToWorld`) are painted, and the list is written back. At most one medium
// haptic per pass; true when it played.
bool Paint(eng::Mesh& mesh, const glm::mat4& localToWorld, const eng::Bounds& footprint,
           const DirtPaintRule& rule, std::vector<glm::vec4>& work);

// Colours whose red is above `level`.
int CountClean(const std::vector<glm::vec4>& colors, float level);
// count / target within 0..1; 0 for an empty target.
float Share(int count, int target);
// vertexCount - margin. A mesh with no more vertices than the margin could never be finished, so
// it is logged and the whole count is the target instead.
int TargetCount(int vertexCount, int margin, std::string_view chore);

// The filter's own copy of its mesh, ready to paint. A mesh without vertex colours would never
// count a clean vertex: it is logged and made fully dirty.
std::shared_ptr<eng::Mesh> Take(eng::MeshFilter& filter, std::string_view chore);
// Every vertex grey at `value` (0 black, 1 white), alpha 1.
void Fill(eng::Mesh& mesh, float value);

// The nearest collider under the pointer through `cam`; `raised` lifts the point by 2.5 % of the
// screen height so the brush shows just above the finger.
std::optional<eng::RaycastHit> TouchRay(const eng::Camera& cam, bool raised);

// Turns `t` so that one of its axes points along `direction` (from the world axis).
void SetUp(eng::Transform& t, const glm::vec3& direction);
void SetForward(eng::Transform& t, const glm::vec3& direction);
void SetRight(eng::Transform& t, const glm::vec3& direction);

}  // namespace DirtMask
