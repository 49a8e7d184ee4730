/*
 * Prepares a piece's dissolve material and works out where its reveal starts and ends. The writes
 * go to the renderer's shared material, so they reach whatever else draws with it.
 * SetPosBasedOnAxis takes the box from GetBounds and the offsets from AxisEnds, then stores the
 * two points in the fields, the material and the piece's MaterialData. A missing renderer or
 * material just skips the material write.
 */
#include "house/views/dissolve_shader_base.h"

#include "house/views/material_provider.h"
#include "platform/log/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"

std::shared_ptr<eng::Material> DissolveShaderBase::SharedMaterial() const {
  auto* renderer = GetComponent<eng::Renderer>();
  return renderer ? renderer->GetSharedMaterial() : nullptr;
}

void DissolveShaderBase::Reset() {
  shader = eng::Shader::Find(eng::ShaderName::kDissolve);
  material = SharedMaterial();
}

void DissolveShaderBase::SetShader() {
  material = SharedMaterial();
  if (material && shader) material->SetShader(shader);
}

void DissolveShaderBase::DissolveBandSizes() {
  material = SharedMaterial();
  if (material) material->SetFloat(eng::ShaderProperty::kDissolveBand, bandSize1);
}

// Uses the material an earlier operation stored instead of fetching it, so it does nothing while
// `material` is empty.
void DissolveShaderBase::SetFull() {
  if (material) material->SetFloat(eng::ShaderProperty::kDissolveScale, 0.0f);
}

eng::Bounds DissolveShaderBase::GetBounds() const {
  auto* filter = GetComponent<eng::MeshFilter>();
  const eng::Mesh* mesh = filter ? filter->GetSharedMesh().get() : nullptr;
  // Also keeps the average below from dividing by zero.
  if (!mesh || mesh->VertexCount() == 0) return eng::Bounds();
  const std::vector<glm::vec3>& vertices = mesh->GetVertices();
  glm::vec3 sum(0.0f);
  for (const glm::vec3& v : vertices) sum += v;
  // Starts as a point at the vertex average, which lies within the mesh's extent; starting at the
  // origin would stretch the box of an off-centre mesh.
  eng::Bounds box(sum / static_cast<float>(vertices.size()), glm::vec3(0.0f));
  for (const glm::vec3& v : vertices) box.Encapsulate(v);
  return box;
}

void DissolveShaderBase::AxisEnds(Axis axis, const glm::vec3& size, float s, glm::vec3& start,
                                  glm::vec3& end) {
  // Size (2, 4, 6) with s = 1 gives e = (1, 2, 3), so Y runs from (0, 2, 0) to (0, -2, 0).
  const glm::vec3 e = size * halfScale * s;
  switch (axis) {
    case Axis::X:
      start = {e.x, 0, 0};
      break;
    case Axis::Y:
      start = {0, e.y, 0};
      break;
    case Axis::Z:
      start = {0, 0, e.z};
      break;
    case Axis::XY:
      start = {e.x, e.y, 0};
      break;
    case Axis::YZ:
      start = {0, e.y, e.z};
      break;
    case Axis::ZX:
      start = {e.x, 0, e.z};
      break;
    case Axis::XYZ:
      start = e;
      break;
    case Axis::X_YZ:
      start = {-e.x, e.y, e.z};
      break;
    case Axis::XY_Z:
      start = {-e.x, -e.y, e.z};
      break;
    default:
      start = {e.x, 0, 0};
      break;
  }
  end = -start;
}

void DissolveShaderBase::SetPosBasedOnAxis() {
  const eng::Bounds box = GetBounds();
  glm::vec3 start, end;
  AxisEnds(axis, box.GetSize(), scale, start, end);
  // AxisEnds works around the origin; adding the centre places the points on the actual mesh.
  start += box.center;
  end += box.center;
  startPos = start;
  endPos = end;
  material = SharedMaterial();
  if (material) {
    material->SetVector(eng::ShaderProperty::kDissolveStart, glm::vec4(start, 0.0f));
    material->SetVector(eng::ShaderProperty::kDissolveEnd, glm::vec4(end, 0.0f));
  }
  if (auto* data = GetComponent<MaterialData>()) {
    data->startPos = start;
    data->endPos = end;
  }
}
