#pragma once
// The car-wash chore: the car turns slowly and the player holds and rubs a foamy sponge over it.
// Each pass adds 30/255 to a vertex up to 170/255 and then whitens it (seven passes over a spot);
// the target leaves out the 2050 underside vertices. A dirty and a clean look are drawn as a pair
// from the `dirty` / `clean` lists. Releasing the finger always stops the foam and the sound, even
// after the host has ended the chore.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "ui/effects/motion_effects.h"

class CarWashSystem : public ChoreAbstractClass {
  DW_COMPONENT(CarWashSystem)

 public:
  static constexpr int kMargin = 2050;

  eng::Ref<eng::MeshFilter> car;
  eng::Ref<eng::Renderer> detect;
  eng::Ref<eng::GameObject> view;
  eng::Ref<eng::Transform> brush;
  glm::vec3 defPos{0.0f};
  float Smooth = 12.0f;
  // Texture names, paired by index: dirty[i] goes with clean[i].
  std::vector<std::string> dirty;
  std::vector<std::string> clean;
  std::shared_ptr<eng::Mesh> carMesh;
  std::vector<glm::vec4> vColors;
  int vertCount = 0;
  eng::Ref<eng::Camera> myCam;
  eng::Ref<eng::ParticleSystem> myFoam;
  float DefaultCamFOV = 50.0f;
  float FinalCamFOV = 40.0f;
  eng::Ref<rotate> myCarRotationScript;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;
  void SetEndCam() override;
  void CleanAll() override;

  void PaintVerts();
  void CheckProgress();

  void Awake() override;
  void OnEnable() override { StartGame(); }
  void Update() override;
};
