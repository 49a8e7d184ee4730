#pragma once
// The sofa chore: the sofa turns on the spot and the player holds and rubs a vacuum over it,
// picking up the hairs ("Hair1"...) lying on it. Each pass adds 30/255 to a vertex up to 170/255
// and then whitens it. Progress mixes the cleaned share (0.75) with the hairs picked up (0.25), so a
// spotless sofa needs at least 60 % of its hairs for the 0.9 threshold.
//
// Hairs are counted by name (lower-cased, containing "hair" but not "chair", over every active
// object of the sofa, the root included) and picked up by prefix ("Hai", case-sensitive): a sofa
// whose counted hairs are not all pickable could never be finished, so authors check it with
// UnpickableHairs().
#include <memory>
#include <string_view>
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

class SofaCleanSystem : public ChoreAbstractClass {
  DW_COMPONENT(SofaCleanSystem)

 public:
  eng::Ref<eng::Transform> Cleaner;
  eng::Ref<eng::Renderer> detector;
  eng::Ref<eng::MeshFilter> SofaMeshF;
  std::vector<eng::Template> sofas;
  eng::Ref<eng::GameObject> view;
  eng::Ref<eng::Transform> sofaP;
  float rotSpeed = 50.0f;
  std::shared_ptr<eng::Mesh> sMesh;
  int vertCount = 0;
  std::vector<glm::vec4> vertCols;
  glm::vec3 defpos{0.0f, 1.0f, -1.8f};
  glm::vec3 defRot{0.0f, 230.0f, -15.0f};
  eng::Ref<eng::ParticleSystem> shines;
  glm::vec3 rotation{0.0f};
  eng::Ref<eng::Camera> cam;
  int HairCountMax = 0;
  int HairCountDone = 0;

  // 0.75 x the cleaned share (above 0.99 counts as 1) + 0.25 x the hairs picked up; the share alone
  // when the sofa has no hairs.
  static float Progress(float cleanedShare, int hairsDone, int hairsMax);
  static bool IsCountedHair(std::string_view name);
  static bool IsPickableHair(std::string_view name);
  static int CountHairs(const eng::GameObject& sofa);
  // Names counted as hairs that no touch can pick up (empty for a sound sofa).
  static std::vector<std::string> UnpickableHairs(const eng::GameObject& sofa);

  void Initialize() override;
  void StartGame() override { GetGameObject()->SetActive(true); }
  void EndGame() override;

  void PaintVerts();
  void CheckProgress();
  void ResetCleaner();
  int GetGameIndex() const;
  bool HasMask() const { return sMesh != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  eng::Ref<eng::GameObject> spawned_;
};
