#pragma once
// The fridge chore: hold and rub a brush over the fridge. Spiders ("Spid...") vanish when touched;
// loose things tagged "Intractable" (magnets) are pushed off and kept under the game. The mask is
// painted white at once under the brush; progress counts the clean vertices against the vertex
// count less 11000 (the mesh's hidden inner shell, which no brush reaches).
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class FridgeSystem : public ChoreAbstractClass {
  DW_COMPONENT(FridgeSystem)

 public:
  static constexpr int kMargin = 11000;
  static constexpr float kPushForce = 1000.0f;

  eng::Ref<eng::Camera> myCam;
  eng::Ref<eng::Renderer> detect;
  eng::Ref<eng::MeshFilter> mf;
  eng::Ref<eng::Transform> brush;
  float Smooth = 12.0f;
  std::shared_ptr<eng::Mesh> mesh;
  std::vector<glm::vec4> vColors;
  int vcount = 0;
  eng::Ref<eng::GameObject> view;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;
  void CleanAll() override;

  void PaintVerts();
  void CheckProgress();

  void OnEnable() override { StartGame(); }
  void Update() override;
};
