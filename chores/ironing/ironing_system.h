#pragma once
// The ironing chore: press anywhere and drag; the iron follows the finger with the offset it had at
// the press (at most 3.5 units a second, inside the limiting box, always at depth 9) and turns
// toward the direction of the drag from the press point. Under the iron the cloth is ironed at
// once; every vertex of the cloth counts.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class IroningSystem : public ChoreAbstractClass {
  DW_COMPONENT(IroningSystem)

 public:
  static constexpr float kIronDepth = 9.0f;
  static constexpr float kSpeed = 3.5f;

  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Transform> quad;
  eng::Ref<eng::Transform> levelP;
  eng::Ref<eng::Renderer> spr;
  eng::Ref<eng::Renderer> boundry;
  eng::Ref<eng::MeshFilter> cloth;
  std::vector<glm::vec4> vCols;
  bool drag = false;
  eng::Ref<eng::ParticleSystem> steam;
  eng::Ref<eng::ParticleSystem> shines;
  std::vector<eng::Template> Allcloths;
  eng::Ref<eng::GameObject> view;
  std::shared_ptr<eng::Mesh> clothMesh;
  int vertCount = 0;
  glm::vec3 offset{0.0f};
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 initQuadPos{0.0f};
  eng::Ref<eng::Transform> tr_IronParent;
  glm::vec2 PrevPosition{0.0f};

  void Initialize() override;
  void StartGame() override { GetGameObject()->SetActive(true); }
  void EndGame() override;

  void Iron();
  void paintMeshVerts();
  void CheckPercent();
  int GetGameIndex() const;
  // A screen point relative to the screen centre.
  static glm::vec2 FixScreenPos(const glm::vec2& temp);
  static glm::vec2 FixScreenPos(const glm::vec3& temp);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override {
    if (InputActive) Iron();
  }

 private:
  eng::Ref<eng::GameObject> spawned_;
};
