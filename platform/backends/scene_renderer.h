#pragma once
// Draws the 3D scene of the render world: every camera in depth order, with its viewport, clear
// flags and culling mask; in each, the visible renderers (meshes by material and submesh, lines
// as camera-facing strips, 3D text, flat sprites) and then the particle systems as billboards.
//
// Materials pick the program by shader name (shader.h): "Unlit", "Sprite", "Particle", "Line" and
// "Text" are unlit; "VertexColorBlend" blends two looks by vertex red; the dissolve shader adds
// the reveal clip; "Lit" and any other name are lit. Queues from the transparent one up are
// alpha blended without depth writes. A missing or destroyed material draws the default look.
// Mesh buffers are uploaded once per (mesh id, version) and dropped when unused for a while.
//
// A mesh drawn on its own is skipped when its bounds lie wholly outside the camera's view.
//
// Batching: opaque static meshes of one submesh that share a plain (lit or unlit) material are drawn
// together in one call per material and camera, from one buffer of their vertices in world space. A mesh
// counts as static once its placement has held for a second's worth of frames: one that moves is drawn
// on its own meanwhile, so that the batch around it stays as it is. The buffer is kept while the
// members, their meshes and their placements stay the same, and remade when any of them changes; a
// material with a single such mesh draws it on its own.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/gl_resources.h"
#include "platform/backends/text_cache.h"
#include "platform/backends/texture_store.h"

namespace eng {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class LineRenderer;
class TextMesh;
class SpriteRenderer;
class ParticleSystem;
class RenderWorld;
struct GizmoLine;

class SceneRenderer {
 public:
  SceneRenderer(TextureStore& textures, TextCache& texts);
  ~SceneRenderer();

  // Compiles the programs; false with the reason when one fails.
  bool Init(std::string& error);

  // Draws every camera of the world (clearing to black first when there is none).
  void Draw(RenderWorld* world, glm::ivec2 screen, long long frame);

  long long DrawCalls() const { return drawCalls_; }
  size_t CachedMeshes() const { return meshes_.size(); }
  long long MeshUploads() const { return meshUploads_; }
  // Batch buffers made (remade when a member changed) since the start.
  long long BatchBuilds() const { return batchBuilds_; }

 private:
  struct MeshBuffers {
    std::unique_ptr<GlGeometry> geometry;
    std::uint64_t version = 0;
    std::vector<std::pair<size_t, size_t>> submeshes;  // first index, count
    long long lastUsed = 0;
  };
  struct CameraState {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f}, projection{1.0f};
    glm::vec3 position{0.0f}, forward{0.0f, 0.0f, 1.0f}, right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};

    // The unit direction across a strip that runs `along` through `point`, so that the strip faces
    // the camera; `up` where the strip points at the eye.
    glm::vec3 Across(const glm::vec3& point, const glm::vec3& along) const;
  };

  // Without a material: the unlit program for strips, text, sprites and particles, lit for meshes.
  GlProgram& ProgramFor(const Material* material, bool unlitDefault = false);
  // Binds the program for a material with its properties and the camera; returns whether the
  // draw blends.
  bool Bind(const Material* material, const glm::mat4& model, const CameraState& cam, const glm::vec4& tint,
            bool unlitDefault = false);
  void UploadLights();
  MeshBuffers* Buffers(const Mesh& mesh, long long frame);
  void DrawMesh(const MeshRenderer& r, const CameraState& cam, long long frame);
  // The vertices and triangle indices to upload for a mesh (normals made when it has none).
  static void MeshVertices(const Mesh& mesh, std::vector<Vertex3D>& v, std::vector<unsigned>& indices,
                           std::vector<std::pair<size_t, size_t>>& submeshes);
  // Whether the renderer can join the batch of its material (its placement noted for the test of stillness).
  bool Batchable(const MeshRenderer& r, long long frame);
  void DrawBatch(const Material& material, const std::vector<const MeshRenderer*>& members,
                 const CameraState& cam, long long frame);
  void DrawLine(const LineRenderer& r, const CameraState& cam);
  void DrawTextMesh(const TextMesh& r, const CameraState& cam, long long frame);
  void DrawSprite(const SpriteRenderer& r, const CameraState& cam);
  void DrawParticles(const ParticleSystem& p, const CameraState& cam);
  // The developer lines of the frame (gizmos.h), over the picture.
  void DrawGizmoLines(const std::vector<GizmoLine>& lines, const CameraState& cam);
  void DrawDynamic(const std::vector<Vertex3D>& v, const std::vector<unsigned>& idx);

  TextureStore& textures_;
  TextCache& texts_;
  RenderWorld* world_ = nullptr;
  GlProgram unlit_, lit_, blend_, dissolve_;
  std::unique_ptr<GlGeometry> dynamic_;
  std::unordered_map<std::uint64_t, MeshBuffers> meshes_;
  struct Batch {
    std::unique_ptr<GlGeometry> geometry;
    std::uint64_t key = 0;
    size_t indexCount = 0;
    long long lastUsed = 0;
  };
  // By material and camera.
  std::unordered_map<std::uint64_t, Batch> batches_;
  struct Placement {
    glm::mat4 model{1.0f};
    long long movedFrame = 0, seenFrame = 0;
  };
  std::unordered_map<const MeshRenderer*, Placement> placements_;
  long long batchBuilds_ = 0;
  std::vector<Vertex3D> scratch_;
  std::vector<unsigned> scratchIdx_;
  long long drawCalls_ = 0;
  long long meshUploads_ = 0;
};

}  // namespace eng
