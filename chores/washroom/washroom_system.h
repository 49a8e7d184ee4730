#pragma once
// The washroom chore: one of the washroom templates is spawned dirty and the player scrubs it with
// a brush on a handle. Only touches below 78 % of the screen height count (the top strip holds the
// bar and the back button); "Intractable" things (a towel) take the brush but are not painted.
// Each pass adds 100/255 to a vertex up to 200/255 and then whitens it, so a spot is clean on the
// third pass. The target leaves out the tiles no brush can reach (340 for the third template,
// 120 for the others).
#include <memory>
#include <vector>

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

class WashroomSystem : public ChoreAbstractClass {
  DW_COMPONENT(WashroomSystem)

 public:
  static constexpr float kTouchHeight = 0.78f;
  static constexpr float kFollow = 25.0f;
  static constexpr glm::vec3 kRestPoint{3.38f, 0.54f, -0.99f};

  eng::Ref<eng::Transform> brushHandle;
  eng::Ref<eng::Renderer> brush;
  std::vector<eng::Template> washroomTemplates;
  eng::Ref<eng::MeshFilter> MeshF;
  std::shared_ptr<eng::Mesh> mMesh;
  eng::Ref<eng::Transform> levelP;
  eng::Ref<eng::GameObject> view;
  eng::Ref<eng::ParticleSystem> shines;
  int vCount = 0;
  std::vector<glm::vec4> vColors;
  eng::Ref<eng::GameObject> spawn;
  eng::Ref<eng::Camera> cam;
  // The template index drawn at the start.
  int templateIndex = -1;

  // "IsFirstGamePlayed_Washroom": kept for saves, read by nothing.
  static bool IsFirstGamePlayed();
  static void SetIsFirstGamePlayed(bool played);

  void Initialize() override;
  void StartGame() override;
  void EndGame() override;
  void SetEndCam() override {}
  void CleanAll() override;

  void paintMeshVerts();
  void CheckPercent();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MoveBrushToward(const glm::vec3& handle, const glm::vec3& head, float t);
  void StopSound();
};
