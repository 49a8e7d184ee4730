/*
 * Draws a render world with OpenGL, camera by camera. Draw sends the lights, clears each camera's
 * rectangle, draws batches of still opaque meshes, then the remaining renderers, the particles and
 * finally the developer lines. Bind picks the program and sets its uniforms and blend state before
 * a draw, while lines, text, sprites, particles and gizmos build their vertices in shared scratch
 * lists and stream them through one dynamic buffer. Mesh buffers, batches and placements are
 * cached between frames and dropped when idle. Init has to succeed before Draw is used.
 */
#include "platform/backends/scene_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/backends/shader_sources.h"
#include "platform/log/log.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/shader_properties.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

namespace {

namespace P = ShaderProperty;
// Lights past the eighth, in the world's order, are ignored.
constexpr int kMaxLights = 8;
// How long an unused cache entry survives: about ten seconds at 60 frames a second.
constexpr long long kMeshIdleFrames = 600;
// A mesh whose placement has held this long joins its material's batch.
constexpr long long kStillFrames = 60;
// 3D text is rasterised at this many pixels per line whatever its world size.
constexpr int kTextMeshPixels = 64;
const glm::vec3 kAmbient(0.35f);

// Decides by name both which program a material gets and, in Batchable, which materials stay out
// of batches.
bool IsUnlit(const std::string& shader) {
  return shader == ShaderName::kUnlit || shader == ShaderName::kSprite || shader == ShaderName::kParticle ||
         shader == ShaderName::kLine || shader == ShaderName::kText;
}

// Whether a world box lies wholly outside one of the view's clip planes (so nothing of it can show).
bool OutsideView(const Bounds& box, const glm::mat4& viewProjection) {
  const glm::vec3 lo = box.GetMin(), hi = box.GetMax();
  // One counter for each clip plane: left, right, bottom, top, near, far.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  // The bits of k pick the corner: k = 5 takes the high x, the low y and the high z.
  for (int k = 0; k < 8; ++k) {
    const glm::vec4 c =
        viewProjection * glm::vec4(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1.0f);
    // Compared with w before any division, so corners behind the eye are judged correctly as well.
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  // All eight corners must be beyond the same plane. A box that misses the view while its corners
  // lie beyond different planes counts as visible, which costs a draw but hides nothing.
  for (int n : outside)
    if (n == 8) return true;
  return false;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureStore& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

SceneRenderer::~SceneRenderer() = default;

// Compiles one pair of sources into four programs that differ by their defines. It needs a current
// GL context and stops at the first failure, leaving the compiler's message in error.
bool SceneRenderer::Init(std::string& error) {
  using namespace shader_sources;
  if (!unlit_.Build(kSurfaceVertex, kSurfaceFragment, "", error)) return false;
  if (!lit_.Build(kSurfaceVertex, kSurfaceFragment, "#define LIT", error)) return false;
  if (!blend_.Build(kSurfaceVertex, kSurfaceFragment, "#define LIT\n#define BLEND", error)) return false;
  if (!dissolve_.Build(kSurfaceVertex, kSurfaceFragment, "#define LIT\n#define DISSOLVE", error))
    return false;
  dynamic_ = std::make_unique<GlGeometry>(GlGeometry::Layout::Mesh3D);
  return true;
}

// Unrecognised shader names are drawn lit. Without a material the caller's default decides, which
// is unlit for lines, text, sprites, particles and gizmos.
GlProgram& SceneRenderer::ProgramFor(const Material* material, bool unlitDefault) {
  if (!material) return unlitDefault ? unlit_ : lit_;
  const std::string& name = material->GetShaderName();
  if (IsUnlit(name)) return unlit_;
  if (name == ShaderName::kVertexColorBlend) return blend_;
  if (name == ShaderName::kDissolve) return dissolve_;
  return lit_;
}

void SceneRenderer::UploadLights() {
  // Uniforms stay with their program, so the lights go up once per frame, not per draw.
  std::vector<glm::vec4> pos, col;
  if (world_) {
    for (const Light* l : world_->Lights()) {
      if (static_cast<int>(pos.size()) >= kMaxLights) break;
      const Transform* t = l->GetTransform();
      // The fourth component tells the kinds apart: 0 with a direction, 1 with a position.
      pos.push_back(l->type == LightType::Directional ? glm::vec4(glm::normalize(t->Forward()), 0.0f)
                                                      : glm::vec4(t->GetPosition(), 1.0f));
      // Intensity is folded into the colour, and the fourth component carries the range for point
      // lights and 0 for others.
      col.push_back(
          glm::vec4(glm::vec3(l->color) * l->intensity, l->type == LightType::Point ? l->range : 0.0f));
    }
  }
  // glUniform calls act on the program in use, so each one is made current first. The count is
  // sent even when it is zero, or the previous frame's lights would stay on.
  for (GlProgram* program : {&lit_, &blend_, &dissolve_}) {
    program->Use();
    program->Set("uLightCount", static_cast<int>(pos.size()));
    program->Set("uAmbient", kAmbient);
    if (!pos.empty()) {
      glUniform4fv(program->Location("uLightPos[0]"), static_cast<GLsizei>(pos.size()), &pos[0].x);
      glUniform4fv(program->Location("uLightColor[0]"), static_cast<GLsizei>(col.size()), &col[0].x);
    }
  }
}

// Sets up everything a draw needs apart from its geometry, and returns whether blending was turned
// on. Callers with their own texture or blend state must apply it afterwards, since this call
// overwrites both. A null material means white, no emission and an unscaled texture.
bool SceneRenderer::Bind(const Material* material, const glm::mat4& model, const CameraState& cam,
                         const glm::vec4& tint, bool unlitDefault) {
  GlProgram& program = ProgramFor(material, unlitDefault);
  program.Use();
  program.Set("uModel", model);
  program.Set("uView", cam.view);
  program.Set("uProjection", cam.projection);
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: stretching x
  // by 2 halves a normal's x part.
  program.Set("uNormalMatrix", glm::inverseTranspose(model));
  program.Set("uMainTex", 0);

  glm::vec4 color = material ? material->GetColor() : glm::vec4(1.0f);
  color *= tint;
  program.Set("uColor", color);
  program.Set("uEmission", material ? material->GetVector(P::kEmissionColor) : glm::vec4(0.0f));
  glm::vec2 scale(1.0f), offset(0.0f);
  std::string mainTex;
  if (material) {
    mainTex = material->GetMainTexture();
    scale = material->GetMainTextureScale();
    offset = material->GetMainTextureOffset();
  }
  program.Set("uMainTexST", glm::vec4(scale, offset));
  textures_.ForName(mainTex).Bind(0);

  if (&program == &blend_) {
    program.Set("uTexA", 1);
    program.Set("uTexB", 2);
    textures_.ForName(material ? material->GetTexture(P::kTexA) : std::string()).Bind(1);
    textures_.ForName(material ? material->GetTexture(P::kTexB) : std::string()).Bind(2);
    program.Set("uColorA", material ? material->GetColor(P::kColorA) : glm::vec4(1.0f));
    program.Set("uColorB", material ? material->GetColor(P::kColorB) : glm::vec4(1.0f));
    // Leaves unit 0 active after the extra textures, so later texture calls do not land on unit 1
    // or 2.
    glActiveTexture(GL_TEXTURE0);
  }
  // The material cannot be null here, because ProgramFor returns this program only for a material
  // that names it.
  if (&program == &dissolve_) {
    program.Set("uCutoff", material->GetFloat(P::kCutoff));
    program.Set("uBand", material->GetFloat(P::kDissolveBand));
    program.Set("uNoiseScale", material->GetFloat(P::kDissolveScale));
    program.Set("uDissolveStart", glm::vec3(material->GetVector(P::kDissolveStart)));
    program.Set("uDissolveEnd", glm::vec3(material->GetVector(P::kDissolveEnd)));
    program.Set("uBandColor", material->GetColor(P::kDissolveBandColor));
    program.Set("uWorldSpace", material->GetFloat(P::kDissolveWorldSpace) != 0.0f ? 1 : 0);
  }

  // The margin under 1 keeps rounding in the colour product from turning an opaque surface
  // transparent.
  const bool blend =
      (material && material->GetRenderQueue() >= RenderQueue::kTransparent) || color.a < 0.999f;
  if (blend) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against depth but do not write it, so they cannot hide
    // what is drawn after them.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  return blend;
}

// Interleaves the mesh's separate arrays into vertices and joins its submeshes into one index
// list. The outputs are overwritten, so callers can reuse the same vectors; each submesh entry
// holds its first index and its index count.
void SceneRenderer::MeshVertices(const Mesh& mesh, std::vector<Vertex3D>& v, std::vector<unsigned>& indices,
                                 std::vector<std::pair<size_t, size_t>>& submeshes) {
  const auto& pos = mesh.GetVertices();
  const auto& nrm = mesh.GetNormals();
  const auto& uvs = mesh.GetUVs();
  const auto& col = mesh.GetColors();
  v.assign(pos.size(), Vertex3D{});
  for (size_t i = 0; i < pos.size(); ++i) {
    v[i].position = pos[i];
    // Attribute arrays may be shorter than the positions; the rest get defaults, with white as the
    // colour.
    v[i].normal = i < nrm.size() ? nrm[i] : glm::vec3(0.0f);
    v[i].uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
    v[i].color = i < col.size() ? col[i] : glm::vec4(1.0f);
  }
  indices.clear();
  submeshes.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const std::vector<int>& tri = mesh.GetTriangles(s);
    // Recorded before the indices are added, so the list's size is the submesh's start. The count
    // drops an incomplete last triangle, as the loop below does: 8 entries give 6.
    submeshes.emplace_back(indices.size(), tri.size() - tri.size() % 3);
    for (size_t i = 0; i + 2 < tri.size(); i += 3)
      for (int k = 0; k < 3; ++k) indices.push_back(static_cast<unsigned>(tri[i + k]));
  }
  if (nrm.size() != pos.size()) {
    // No normals of its own: area-weighted ones from the triangles (on the uploaded copy only).
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      Vertex3D &a = v[indices[i]], &b2 = v[indices[i + 1]], &c = v[indices[i + 2]];
      // The cross product's length is twice the triangle's area, so leaving it unnormalised is
      // what weights the sum by area.
      const glm::vec3 n = glm::cross(b2.position - a.position, c.position - a.position);
      a.normal += n;
      b2.normal += n;
      c.normal += n;
    }
    // The winding (mesh.h) makes cross(b - a, c - a) point out of the front.
    for (Vertex3D& x : v)
      x.normal = glm::length(x.normal) > 0.0f ? glm::normalize(x.normal) : glm::vec3(0, 1, 0);
  }
}

// Gives the mesh's GL buffers, uploading when the mesh is new or its version has changed. The
// frame stamp protects the entry from the idle sweep at the end of Draw.
SceneRenderer::MeshBuffers* SceneRenderer::Buffers(const Mesh& mesh, long long frame) {
  MeshBuffers& b = meshes_[mesh.Id()];
  b.lastUsed = frame;
  if (b.geometry && b.version == mesh.Version()) return &b;
  // A changed mesh refills its existing geometry object instead of getting a new one.
  if (!b.geometry) b.geometry = std::make_unique<GlGeometry>(GlGeometry::Layout::Mesh3D);
  std::vector<Vertex3D> v;
  std::vector<unsigned> indices;
  MeshVertices(mesh, v, indices, b.submeshes);
  b.geometry->Upload(v, indices, false);
  b.version = mesh.Version();
  ++meshUploads_;
  return &b;
}

// Besides answering, this records the renderer's placement, and the stillness test depends on that
// record. Asking again in the same frame, for a second camera, changes nothing as long as the mesh
// has not moved.
bool SceneRenderer::Batchable(const MeshRenderer& r, long long frame) {
  const Mesh* mesh = r.DrawMesh();
  if (!mesh || mesh->VertexCount() == 0 || mesh->SubMeshCount() != 1 || r.MaterialCount() != 1) return false;
  const Material* m = r.DrawMaterial(0);
  // Opaque surfaces can be drawn in any order because the depth test sorts them out. Transparent
  // ones cannot, so they stay out of batches.
  if (!m || m->GetRenderQueue() >= RenderQueue::kTransparent || m->GetColor().a < 0.999f) return false;
  const std::string& shader = m->GetShaderName();
  // The dissolve reads the mesh's own space and the colour blend two textures: they keep their own draws.
  if (shader == ShaderName::kDissolve || shader == ShaderName::kVertexColorBlend ||
      (shader != ShaderName::kUnlit && IsUnlit(shader)))
    return false;
  // Still for long enough? A first sighting counts as a move.
  const glm::mat4 model = r.GetTransform()->GetLocalToWorldMatrix();
  auto [it, fresh] = placements_.try_emplace(&r);
  Placement& p = it->second;
  if (fresh || p.model != model) {
    // Moving restarts the wait: a mesh last moved in frame 100 may join from frame 160. Without
    // it, a moving mesh would force its whole batch to be rebuilt each frame.
    p.model = model;
    p.movedFrame = frame;
  }
  p.seenFrame = frame;
  return frame - p.movedFrame >= kStillFrames;
}

// Merges the members into one world-space geometry and draws it with a single call. The merged
// copy is kept and rebuilt only when the key changes, so a still scene pays for hashing but not
// for transforming vertices.
void SceneRenderer::DrawBatch(const Material& material, const std::vector<const MeshRenderer*>& members,
                              const CameraState& cam, long long frame) {
  // The key: every member's mesh, its version and its placement, in order.
  std::uint64_t key = 1469598103934665603ull;
  // Multiplying after each exclusive-or makes the key depend on order, so the same members listed
  // differently count as a change.
  const auto mix = [&key](std::uint64_t x) { key = (key ^ x) * 1099511628211ull; };
  std::vector<glm::mat4> models;
  models.reserve(members.size());
  for (const MeshRenderer* r : members) {
    mix(r->DrawMesh()->Id());
    mix(r->DrawMesh()->Version());
    models.push_back(r->GetTransform()->GetLocalToWorldMatrix());
    const float* f = &models.back()[0][0];
    for (int i = 0; i < 16; ++i) {
      std::uint32_t bits;
      // Copying the bits reads the float as an integer without breaking the aliasing rules.
      std::memcpy(&bits, f + i, sizeof bits);
      mix(bits);
    }
  }
  // The camera is part of the slot because two cameras may see different members of one material.
  // Sharing a slot would make them rebuild each other's batch in turn.
  const std::uint64_t slot =
      reinterpret_cast<std::uintptr_t>(&material) * 31u + reinterpret_cast<std::uintptr_t>(cam.camera);
  Batch& batch = batches_[slot];
  batch.lastUsed = frame;
  if (!batch.geometry || batch.key != key) {
    std::vector<Vertex3D> all, v;
    std::vector<unsigned> indices, idx;
    std::vector<std::pair<size_t, size_t>> submeshes;
    for (size_t k = 0; k < members.size(); ++k) {
      MeshVertices(*members[k]->DrawMesh(), v, idx, submeshes);
      const glm::mat4& model = models[k];
      const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
      // Each mesh numbers its vertices from zero. After a first mesh of 24 vertices, index 0 of
      // the second must become 24.
      const unsigned base = static_cast<unsigned>(all.size());
      for (Vertex3D& x : v) {
        x.position = glm::vec3(model * glm::vec4(x.position, 1.0f));
        const glm::vec3 n = normal * x.normal;
        x.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
        all.push_back(x);
      }
      // A mirrored placement turns the winding over.
      const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
      // Swapping the last two indices turns 0, 1, 2 into 0, 2, 1. DrawMesh can flip the front face
      // for a whole draw instead, but one batch may mix mirrored and plain members.
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        indices.push_back(base + idx[i]);
        indices.push_back(base + idx[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + idx[mirrored ? i + 1 : i + 2]);
      }
    }
    if (!batch.geometry) batch.geometry = std::make_unique<GlGeometry>(GlGeometry::Layout::Mesh3D);
    batch.geometry->Upload(all, indices, false);
    batch.indexCount = indices.size();
    batch.key = key;
    ++batchBuilds_;
  }
  // Set again here because an earlier line, sprite or text draw leaves culling off.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  // The model matrix is the identity because the placements are already baked into the vertices.
  Bind(&material, glm::mat4(1.0f), cam, glm::vec4(1.0f));
  batch.geometry->Draw(0, batch.indexCount);
  ++drawCalls_;
}

// Draws one mesh from its cached buffers, with a separate Bind and draw for each submesh that has
// triangles.
void SceneRenderer::DrawMesh(const MeshRenderer& r, const CameraState& cam, long long frame) {
  const Mesh* mesh = r.DrawMesh();
  if (!mesh || mesh->VertexCount() == 0) return;
  MeshBuffers* b = Buffers(*mesh, frame);
  const glm::mat4 model = r.GetTransform()->GetLocalToWorldMatrix();
  // A mirrored placement turns the winding over.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
  glEnable(GL_CULL_FACE);
  const int slots = r.MaterialCount();
  for (size_t s = 0; s < b->submeshes.size(); ++s) {
    if (b->submeshes[s].second == 0) continue;
    // Submeshes beyond the material list reuse the last material: three submeshes with two
    // materials use slots 0, 1 and 1. With no materials at all, slot -1 leads to a null material
    // and the plain lit program.
    const int slot = slots == 0 ? -1 : std::min(static_cast<int>(s), slots - 1);
    const Material* m = slot >= 0 ? r.DrawMaterial(slot) : nullptr;
    Bind(m, model, cam, glm::vec4(1.0f));
    b->geometry->Draw(b->submeshes[s].first, b->submeshes[s].second);
    ++drawCalls_;
  }
  // Restores the usual winding, so a mirrored mesh does not affect later draws.
  glFrontFace(GL_CW);
}

// Gives a unit direction at right angles to both the line and the view, which turns a flat strip
// towards the camera. An orthographic camera looks along parallel rays, so there the point's
// position does not matter.
glm::vec3 SceneRenderer::CameraState::Across(const glm::vec3& point, const glm::vec3& along) const {
  const glm::vec3 toEye = camera->orthographic ? -forward : position - point;
  const glm::vec3 side = glm::cross(along, toEye);
  // A line pointing straight at the eye leaves no sideways direction, so the camera's up vector
  // stands in and avoids normalising a zero vector.
  return glm::length(side) > 1e-8f ? glm::normalize(side) : up;
}

// The shared buffer is refilled by each call, so its contents serve one draw. The program,
// textures and blend state must be set before calling.
void SceneRenderer::DrawDynamic(const std::vector<Vertex3D>& v, const std::vector<unsigned>& idx) {
  if (idx.empty()) return;
  dynamic_->Upload(v.data(), v.size() * sizeof(Vertex3D), idx, true);
  dynamic_->Draw(0, idx.size());
  ++drawCalls_;
}

// Builds a strip with two vertices per point, one on either side, turned towards the camera.
void SceneRenderer::DrawLine(const LineRenderer& r, const CameraState& cam) {
  const int n = r.PositionCount();
  if (n < 2) return;
  std::vector<glm::vec3> pts;
  pts.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i < n; ++i) pts.push_back(r.GetWorldPosition(i));
  // Repeats the first point to close the strip, which is why one extra place was reserved.
  if (r.loop) pts.push_back(pts.front());
  std::vector<float> along(pts.size(), 0.0f);
  // Running length from the start. Points at 0, 1 and 4 units get t = 0, 0.25 and 1, so width and
  // colour follow distance and not the number of points.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);
  // When all points coincide the length is zero, and 1 avoids dividing by it.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;

  scratch_.clear();
  scratchIdx_.clear();
  for (size_t i = 0; i < pts.size(); ++i) {
    // Inner points take their direction from both neighbours, so adjoining segments share one pair
    // of vertices and leave no gap at the bend. The two ends use their one segment.
    const glm::vec3 prev = pts[i == 0 ? 0 : i - 1], next = pts[std::min(i + 1, pts.size() - 1)];
    glm::vec3 tangent = next - prev;
    if (glm::length(tangent) < 1e-8f) tangent = cam.right;
    const glm::vec3 side = cam.Across(pts[i], tangent);
    const float t = along[i] / total;
    const float half = 0.5f * r.WidthAt(t);
    const glm::vec4 c = r.ColorAt(t);
    Vertex3D a, b;
    a.position = pts[i] - side * half;
    b.position = pts[i] + side * half;
    a.color = b.color = c;
    a.uv = {t, 0.0f};
    b.uv = {t, 1.0f};
    scratch_.push_back(a);
    scratch_.push_back(b);
    if (i > 0) {
      const unsigned k = static_cast<unsigned>(2 * i);
      // For i = 1, k is 2 and the indices are 0, 1, 3 and 0, 3, 2: the previous pair joined to the
      // new one.
      for (unsigned x : {k - 2, k - 1, k + 1, k - 2, k + 1, k}) scratchIdx_.push_back(x);
    }
  }
  // Either face may end up towards the camera, so culling could drop parts of the strip.
  glDisable(GL_CULL_FACE);
  Bind(r.DrawMaterial(0), glm::mat4(1.0f), cam, glm::vec4(1.0f), true);
  // Lines always blend: their colours commonly fade out along the strip.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawDynamic(scratch_, scratchIdx_);
}

// Lays the text out as one texture and draws it on a single quad in the object's own plane.
void SceneRenderer::DrawTextMesh(const TextMesh& r, const CameraState& cam, long long frame) {
  if (r.text.empty()) return;
  TextLayoutRequest request;
  request.pixelSize = kTextMeshPixels;
  request.lineSpacing = r.lineSpacing;
  request.align = r.alignment == TextAlignment::Left
                      ? TextHAlign::Left
                      : (r.alignment == TextAlignment::Center ? TextHAlign::Center : TextHAlign::Right);
  const TextTexture* tex = texts_.Get(r.text, request, frame);
  if (!tex || tex->size.x <= 0 || tex->lineHeight <= 0) return;
  // With a line height of 0.5 units and 50 pixels a line, a pixel is 0.01 units, and a texture 200
  // pixels wide covers 2 units.
  const float unitsPerPixel = r.LineHeight() / static_cast<float>(tex->lineHeight);
  const glm::vec2 size = glm::vec2(tex->size) * unitsPerPixel;
  // Anchors count across and then down a three by three grid. Value 5 gives column 2, row 1, so
  // the text ends at the origin horizontally and is centred on it vertically.
  const int col = static_cast<int>(r.anchor) % 3, row = static_cast<int>(r.anchor) / 3;
  const float x0 = -0.5f * static_cast<float>(col) * size.x;
  const float top = row == 0 ? 0.0f : (row == 1 ? size.y * 0.5f : size.y);
  const glm::vec2 lo(x0, top - size.y), hi(x0 + size.x, top);

  scratch_.assign(4, Vertex3D{});
  const glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    scratch_[i].position = glm::vec3(corners[i], 0.0f);
    scratch_[i].normal = {0.0f, 0.0f, -1.0f};
    scratch_[i].uv = uvs[i];
    scratch_[i].color = r.color;
  }
  scratchIdx_ = {0, 1, 2, 0, 2, 3};
  glDisable(GL_CULL_FACE);
  Bind(r.DrawMaterial(0), r.GetTransform()->GetLocalToWorldMatrix(), cam, glm::vec4(1.0f), true);
  // Has to follow Bind, which has just put the material's texture on unit 0.
  tex->texture.Bind(0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // The text's own texture replaces the material's; its scale and offset do not apply.
  ProgramFor(r.DrawMaterial(0), true).Set("uMainTexST", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
  DrawDynamic(scratch_, scratchIdx_);
}

// Draws a quad centred on the object's origin. As with text, the sprite's texture replaces the
// material's after Bind, and the material's scale and offset are reset because the coordinates are
// already final.
void SceneRenderer::DrawSprite(const SpriteRenderer& r, const CameraState& cam) {
  if (!r.sprite) return;
  const glm::vec2 h = r.GetSize() * 0.5f;
  UiRect uvRect;
  const GlTexture& tex = textures_.ForSprite(*r.sprite, uvRect);
  const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Flipping happens in the sprite's own 0 to 1 range before mapping to its rectangle. Done
  // afterwards, it would mirror about the whole texture and could land on another part of it.
  for (auto& uv : uvs) {
    if (r.flipX) uv.x = 1.0f - uv.x;
    if (r.flipY) uv.y = 1.0f - uv.y;
    uv = uvRect.min + uv * uvRect.size;
  }
  scratch_.assign(4, Vertex3D{});
  for (int i = 0; i < 4; ++i) {
    scratch_[i].position = glm::vec3(corners[i], 0.0f);
    scratch_[i].normal = {0.0f, 0.0f, -1.0f};
    scratch_[i].uv = uvs[i];
    scratch_[i].color = r.color;
  }
  scratchIdx_ = {0, 1, 2, 0, 2, 3};
  glDisable(GL_CULL_FACE);
  Bind(r.DrawMaterial(0), r.GetTransform()->GetLocalToWorldMatrix(), cam, glm::vec4(1.0f), true);
  tex.Bind(0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  ProgramFor(r.DrawMaterial(0), true).Set("uMainTexST", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
  DrawDynamic(scratch_, scratchIdx_);
}

// Draws a system's particles as camera-facing squares in one call, so its cost in draw calls does
// not grow with their number.
void SceneRenderer::DrawParticles(const ParticleSystem& ps, const CameraState& cam) {
  const std::vector<Particle>& particles = ps.Particles();
  if (particles.empty()) return;
  struct Item {
    glm::vec3 position;
    float depth;
    const Particle* p;
  };
  std::vector<Item> items;
  items.reserve(particles.size());
  for (const Particle& p : particles) {
    const glm::vec3 w = ps.WorldPosition(p);
    // Depth is measured along the view direction, not as the straight distance to the eye.
    items.push_back({w, glm::dot(w - cam.position, cam.forward), &p});
  }
  // Farthest first: blended squares must be laid over what is behind them, and no depth is written
  // to sort them out.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  scratch_.clear();
  scratchIdx_.clear();
  for (const Item& it : items) {
    const float h = it.p->size * 0.5f;
    const unsigned base = static_cast<unsigned>(scratch_.size());
    // Each offset spans one full camera axis either way, so multiplying by half the size gives a
    // square whose side is the particle's size.
    const glm::vec3 offsets[4] = {-cam.right - cam.up, cam.right - cam.up, cam.right + cam.up,
                                  -cam.right + cam.up};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      Vertex3D v;
      v.position = it.position + offsets[i] * h;
      v.normal = -cam.forward;
      v.uv = uvs[i];
      v.color = it.p->color;
      scratch_.push_back(v);
    }
    for (unsigned x : {0u, 1u, 2u, 0u, 2u, 3u}) scratchIdx_.push_back(base + x);
  }
  // A destroyed material counts as none, and the particles fall back to the unlit default.
  const Material* m = ps.material && !ps.material->IsDestroyed() ? ps.material.get() : nullptr;
  glDisable(GL_CULL_FACE);
  Bind(m, glm::mat4(1.0f), cam, glm::vec4(1.0f), true);
  const std::string tex = m ? m->GetMainTexture() : std::string();
  // Without a texture of its own the material would leave hard-edged squares, so a soft particle
  // sprite is bound over what Bind set.
  if (tex.empty()) {
    UiRect uv;
    textures_.ForSprite(*Sprite::Create("particle_soft", {64.0f, 64.0f}), uv).Bind(0);
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawDynamic(scratch_, scratchIdx_);
}

void SceneRenderer::DrawGizmoLines(const std::vector<GizmoLine>& lines, const CameraState& cam) {
  if (lines.empty()) return;
  // Thin camera-facing quads, a fixed share of the distance wide so they read alike near and far.
  constexpr float kWidthPerDistance = 0.002f;
  scratch_.clear();
  scratchIdx_.clear();
  for (const GizmoLine& line : lines) {
    const glm::vec3 along = line.to - line.from;
    if (glm::length(along) < 1e-8f) continue;
    const glm::vec3 middle = 0.5f * (line.from + line.to);
    // Orthographic views do not shrink with distance, so the view's size takes its place in
    // setting the width.
    const float distance =
        cam.camera->orthographic ? cam.camera->orthographicSize : glm::distance(cam.position, middle);
    // At a distance of 10 the line is 0.02 units wide, 0.01 to either side. The minimum keeps a
    // line passing through the eye from collapsing to nothing.
    const glm::vec3 side = cam.Across(middle, along) * (0.5f * kWidthPerDistance * std::max(distance, 0.01f));
    const unsigned k = static_cast<unsigned>(scratch_.size());
    for (const glm::vec3& p : {line.from - side, line.from + side, line.to + side, line.to - side}) {
      Vertex3D v;
      v.position = p;
      v.color = line.color;
      scratch_.push_back(v);
    }
    for (unsigned x : {k, k + 1, k + 2, k, k + 2, k + 3}) scratchIdx_.push_back(x);
  }
  glDisable(GL_CULL_FACE);
  Bind(nullptr, glm::mat4(1.0f), cam, glm::vec4(1.0f), true);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Over everything: a box is there to be seen through the walls it outlines.
  glDisable(GL_DEPTH_TEST);
  DrawDynamic(scratch_, scratchIdx_);
  // Turned back on because cameras drawn after this one rely on the depth test.
  glEnable(GL_DEPTH_TEST);
}

// Renders one frame to the whole screen. The frame number must not run backwards, since stillness
// and idle time are both measured as differences from it.
void SceneRenderer::Draw(RenderWorld* world, glm::ivec2 screen, long long frame) {
  world_ = world;
  // Scissoring and the depth mask both limit glClear, so state left from earlier drawing would
  // keep parts of the last frame.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screen.x, screen.y);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a world the frame ends as a black screen.
  if (!world) return;

  UploadLights();
  // Developer lines are gathered once a frame and drawn over the main camera's picture only.
  Gizmos* gizmos = Gizmos::Existing();
  const bool drawGizmos = gizmos && gizmos->IsEnabled();
  if (drawGizmos) gizmos->Collect();
  // Stays null when gizmos are off, so the comparison at the end of the camera loop matches no
  // camera.
  const Camera* gizmoCamera = drawGizmos ? world->MainCamera() : nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  for (Camera* camera : world->Cameras()) {
    const glm::vec4 px = camera->GetPixelRect();
    const GLint x = static_cast<GLint>(px.x), y = static_cast<GLint>(px.y);
    const GLsizei w = static_cast<GLsizei>(px.z), h = static_cast<GLsizei>(px.w);
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor is what confines a camera's clear to its own
    // rectangle.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // The previous camera may have ended on a blended draw with depth writes off, and the depth
    // clear would then do nothing.
    glDepthMask(GL_TRUE);
    switch (camera->clearFlags) {
      // A skybox camera is cleared to its background colour, just like a solid one.
      case CameraClearFlags::Skybox:
      case CameraClearFlags::SolidColor: {
        const glm::vec4 c = camera->backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      // Keeps the picture of the cameras before it while letting this one draw on top.
      case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    CameraState cam;
    cam.camera = camera;
    cam.view = camera->GetViewMatrix();
    cam.projection = camera->GetProjectionMatrix();
    const Transform* t = camera->GetTransform();
    cam.position = t->GetPosition();
    cam.forward = t->Forward();
    cam.right = t->Right();
    cam.up = t->Up();

    const glm::mat4 viewProjection = cam.projection * cam.view;
    // The opaque meshes that share a plain material go first, one draw per material.
    const std::vector<Renderer*> visible = world->VisibleRenderers(*camera);
    // Remembers materials in the order they were first seen, because the map's own order is
    // unspecified.
    std::vector<const Material*> order;
    std::unordered_map<const Material*, std::vector<const MeshRenderer*>> groups;
    // Keeps each renderer's answer, so the second pass agrees with the first about who was
    // batched.
    std::vector<bool> batchable(visible.size(), false);
    for (size_t i = 0; i < visible.size(); ++i) {
      Renderer* r = visible[i];
      if (r->Kind() != RendererKind::Mesh || !Batchable(static_cast<const MeshRenderer&>(*r), frame))
        continue;
      batchable[i] = true;
      const auto& mesh = static_cast<const MeshRenderer&>(*r);
      std::vector<const MeshRenderer*>& group = groups[mesh.DrawMaterial(0)];
      if (group.empty()) order.push_back(mesh.DrawMaterial(0));
      group.push_back(&mesh);
    }
    for (const Material* m : order) {
      const std::vector<const MeshRenderer*>& group = groups[m];
      // A lone mesh gains nothing from merging. The second pass tests for the same size of 2, so
      // each batchable mesh is handled by exactly one of the two passes.
      if (group.size() < 2) continue;
      try {
        DrawBatch(*m, group, cam, frame);
      } catch (const std::exception& e) {
        Log::Exception("SceneRenderer", e);
      }
    }
    for (size_t i = 0; i < visible.size(); ++i) {
      Renderer* r = visible[i];
      // Catching here costs one renderer its picture instead of ending the frame for the others.
      try {
        switch (r->Kind()) {
          case RendererKind::Mesh: {
            const auto& mesh = static_cast<const MeshRenderer&>(*r);
            if (batchable[i] && groups[mesh.DrawMaterial(0)].size() >= 2) break;  // drawn in its batch
            // The box test comes before Buffers is reached, so a mesh out of view is neither
            // uploaded nor stamped as used.
            if (OutsideView(mesh.GetBounds(), viewProjection)) break;
            DrawMesh(mesh, cam, frame);
            break;
          }
          case RendererKind::Line:
            DrawLine(static_cast<const LineRenderer&>(*r), cam);
            break;
          case RendererKind::Text:
            DrawTextMesh(static_cast<const TextMesh&>(*r), cam, frame);
            break;
          case RendererKind::Sprite:
            DrawSprite(static_cast<const SpriteRenderer&>(*r), cam);
            break;
        }
      } catch (const std::exception& e) {
        Log::Exception("SceneRenderer", e);
      }
    }
    // Particles come after the renderers so that they blend over surfaces already in the picture.
    // Their layer is checked here because they come from the world's own list, not from the
    // camera's visible one.
    for (ParticleSystem* ps : world->ParticleSystems()) {
      if (!camera->SeesLayer(ps->GetGameObject()->GetLayer())) continue;
      DrawParticles(*ps, cam);
    }
    if (camera == gizmoCamera) DrawGizmoLines(gizmos->Lines(), cam);
  }
  // Hands the context on in a plain state: depth writes on, blending, culling and depth testing
  // off, and the viewport back to the full screen.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, screen.x, screen.y);

  // Releases GL buffers of meshes not drawn for more than 600 frames. A mesh that comes back later
  // is simply uploaded again.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame - it->second.lastUsed > kMeshIdleFrames)
      it = meshes_.erase(it);
    else
      ++it;
  }
  // Placements are keyed by renderer address, so this sweep also clears entries left by renderers
  // that no longer turn up.
  for (auto it = placements_.begin(); it != placements_.end();) {
    if (frame - it->second.seenFrame > kMeshIdleFrames)
      it = placements_.erase(it);
    else
      ++it;
  }
  for (auto it = batches_.begin(); it != batches_.end();) {
    if (frame - it->second.lastUsed > kMeshIdleFrames)
      it = batches_.erase(it);
    else
      ++it;
  }
  // The world is borrowed for the length of the call, so no pointer to it is kept between frames.
  world_ = nullptr;
}

}  // namespace eng
