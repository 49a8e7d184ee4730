/*
 * Reads and writes dirt as vertex colours, keeping no state of its own: the caller holds the mesh,
 * the working colour list and the target. Take supplies a mesh with one colour per vertex, and
 * Paint runs the vertices inside the footprint through PaintedRed and writes the whole list back
 * once. CountClean and Share then turn that same list into a progress fraction. The remaining
 * functions find the touched point and orient the brush there.
 */
#include "chores/dirt/dirt_mask.h"

#include <algorithm>
#include <cmath>

#include "chores/host/chore_abstract_class.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/transform.h"

namespace DirtMask {

float PaintedRed(float red, const DirtPaintRule& rule) {
  // Must come before the arithmetic: with step 0 and cap 0 a black vertex would get 0 + 0 and
  // never brighten.
  if (rule.IsInstant()) return 1.0f;
  if (red >= 1.0f) return red;
  const float v = std::round(255.0f * red);
  // With step 100 and cap 200 the levels run 0, 100, 200, 255: 200 is still within the cap, and
  // its sum of 300 is clamped.
  const float next = std::clamp(
      v <= static_cast<float>(rule.cap) ? v + static_cast<float>(rule.step) : 255.0f, 0.0f, 255.0f);
  return next / 255.0f;
}

bool Paint(eng::Mesh& mesh, const glm::mat4& localToWorld, const eng::Bounds& footprint,
           const DirtPaintRule& rule, std::vector<glm::vec4>& work) {
  work = mesh.GetColors();
  const std::vector<glm::vec3>& vertices = mesh.GetVertices();
  // Guards against lists of different length; a mesh without colours gives n = 0 and nothing is
  // painted.
  const std::size_t n = std::min(work.size(), vertices.size());
  bool buzzed = false;
  for (std::size_t i = 0; i < n; ++i) {
    // Vertices are in mesh space and the box is in world space, hence the transform. Only position
    // counts, so vertices on a hidden side are painted too when the box reaches them.
    if (!footprint.Contains(eng::TransformPoint(localToWorld, vertices[i]))) continue;
    const float before = work[i].r;
    const float after = PaintedRed(before, rule);
    // The choice matters on the last step: going from 180/255 to white, the old value 0.71 buzzes
    // and the new value 1 does not.
    const float judged = rule.haptic == DirtPaintRule::Haptic::BeforeChange ? before : after;
    if (!buzzed && judged < kHapticLevel) {
      buzzed = true;
      ChoreAbstractClass::PlayHapticMedium();
    }
    // A gradual rule leaves a white vertex untouched. An instant rule writes it anyway, which also
    // sets green, blue and alpha to 1.
    if (after != before || rule.IsInstant()) work[i] = glm::vec4(after, after, after, 1.0f);
  }
  mesh.SetColors(work);
  return buzzed;
}

int CountClean(const std::vector<glm::vec4>& colors, float level) {
  // The comparison is strict: at level 0.9, 229/255 (0.898) is still dirty and 230/255 (0.902) is
  // clean.
  return static_cast<int>(
      std::count_if(colors.begin(), colors.end(), [level](const glm::vec4& c) { return c.r > level; }));
}

float Share(int count, int target) {
  if (target <= 0) return 0.0f;
  // The count covers the whole mesh while the target leaves out the margin, so 9000 clean against
  // 7950 would exceed 1 without the clamp.
  return std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f);
}

int TargetCount(int vertexCount, int margin, std::string_view chore) {
  const int target = vertexCount - margin;
  if (target > 0) return target;
  eng::Log::Error("{0}: its mask has {1} vertices, not more than the margin {2}; counting all of them", chore,
                  vertexCount, margin);
  // 2000 vertices with a margin of 2050 give -50, so the target becomes 2000; an empty mesh gives
  // 1.
  return std::max(vertexCount, 1);
}

std::shared_ptr<eng::Mesh> Take(eng::MeshFilter& filter, std::string_view chore) {
  std::shared_ptr<eng::Mesh> mesh = filter.GetMesh();
  if (!mesh) {
    eng::Log::Error("{0}: its mask object has no mesh", chore);
    return nullptr;
  }
  // Compares the sizes, so a partly filled colour list is replaced as well; Paint could not reach
  // the vertices beyond its end.
  if (static_cast<int>(mesh->GetColors().size()) != mesh->VertexCount()) {
    eng::Log::Warning("{0}: its mask mesh has no vertex colours; starting it fully dirty", chore);
    Fill(*mesh, 0.0f);
  }
  return mesh;
}

void Fill(eng::Mesh& mesh, float value) {
  mesh.SetColors(std::vector<glm::vec4>(static_cast<std::size_t>(mesh.VertexCount()),
                                        glm::vec4(value, value, value, 1.0f)));
}

std::optional<eng::RaycastHit> TouchRay(const eng::Camera& cam, bool raised) {
  glm::vec2 p(eng::Input::MousePosition());
  // On a screen 1000 pixels high the point is raised by 25 pixels.
  if (raised) p.y += 0.025f * static_cast<float>(eng::Screen::Height());
  return eng::Physics::Raycast(cam.ScreenPointToRay(p), eng::Physics::kInfinity, eng::Physics::kAllLayers);
}

void SetUp(eng::Transform& t, const glm::vec3& direction) {
  // Replaces the whole rotation, so any earlier spin about the direction is lost.
  t.SetRotation(eng::FromToRotation(glm::vec3(0, 1, 0), direction));
}

void SetForward(eng::Transform& t, const glm::vec3& direction) {
  t.SetRotation(eng::LookRotation(direction));
}

void SetRight(eng::Transform& t, const glm::vec3& direction) {
  t.SetRotation(eng::FromToRotation(glm::vec3(1, 0, 0), direction));
}

}  // namespace DirtMask
