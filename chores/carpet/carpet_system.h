#pragma once
// The carpet chore, seen from above: press and drag the brush; it follows the finger with the
// offset it had at the press, at most 3.5 units a second, kept over the carpet. The carpet is
// brushed clean at once under it; a vertex counts above 0.999 and a share above 0.999 is done.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class CarpetSystem : public ChoreAbstractClass {
  DW_COMPONENT(CarpetSystem)

 public:
  static constexpr float kCleanLevel = 0.999f;
  static constexpr float kBrushHeight = 1.0f;
  static constexpr float kSpeed = 3.5f;

  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Transform> quad;
  eng::Ref<eng::Transform> levelP;
  eng::Ref<eng::Renderer> spr;
  eng::Ref<eng::MeshFilter> carpet;
  std::vector<glm::vec4> vCols;
  eng::Ref<eng::GameObject> view;
  std::vector<eng::Template> AllCarpets;
  std::shared_ptr<eng::Mesh> carpetMesh;
  bool drag = false;
  glm::vec3 Offset{0.0f};
  eng::Bounds boundry;
  int vertCount = 0;
  glm::vec3 initBrushPos{0.0f};
  eng::Ref<eng::ParticleSystem> shines;

  // The cleaned share as reported: above 0.999 it is 1.
  static float Reported(float share);

  void Initialize() override;
  void StartGame() override { GetGameObject()->SetActive(true); }
  void EndGame() override;
  void CleanAll() override;

  void CleanCarpet();
  void paintMeshVerts();
  void CheckPercent();
  int GetGameIndex() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override {
    if (InputActive) CleanCarpet();
  }

 private:
  eng::Ref<eng::GameObject> spawned_;
};
