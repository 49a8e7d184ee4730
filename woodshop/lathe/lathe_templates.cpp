/*
 * Builds the lathe's object trees as templates: the machine, the ring stock, the step model, the
 * editor's stock, and the controller that holds the first two. The lathe code finds parts by
 * object name, tag and child order, so those are as binding here as the sizes. Shared spacing,
 * radius and base height keep rings, triggers and markers level with each other. Builders capture
 * their inputs by copy, as they can run after the function that made them has returned.
 */
#include "woodshop/lathe/lathe_templates.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/drag_handler.h"
#include "woodshop/lathe/lathe_contacts.h"
#include "woodshop/lathe/lathe_controller.h"
#include "woodshop/lathe/lathe_editor.h"
#include "woodshop/lathe/set_cylinder_size.h"

namespace LatheTemplates {
namespace {

constexpr glm::vec4 kWood{0.5764706f, 0.40784314f, 0.24705882f, 1.0f};
constexpr glm::vec4 kStock{0.85f, 0.68f, 0.45f, 1.0f};
constexpr glm::vec4 kSteel{0.55f, 0.58f, 0.62f, 1.0f};

// The mesh is shared, not copied, so several objects can draw the same one, as the rings do.
void Draw(eng::GameObject& o, std::shared_ptr<eng::Mesh> mesh) {
  o.AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o.AddComponent<eng::MeshRenderer>();
}

eng::BoxCollider* Trigger(eng::GameObject& o) {
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  return box;
}

}  // namespace

eng::Template Machine() {
  return eng::Template("LatheMachine", [](eng::GameObject& root) {
    // Placed so that the tool's rest (and push-back) point, local (0.53, 0.5, 0), is just off the
    // stock at its middle.
    root.GetTransform()->SetLocalPosition({-0.2f, -0.05f, 0.0f});
    eng::GameObject* tool = eng::GameObject::Create(LatheController::kToolName, root.GetTransform());
    // With the run's root at the origin this is x = 0.33, y = 0.45. The tip, centred 0.05 further
    // in with radius 0.008, then reaches to 0.272, just outside the stock's 0.25.
    tool->GetTransform()->SetLocalPosition({0.53f, 0.5f, 0.0f});
    Draw(*tool, eng::MakeBox({0.1f, 0.04f, 0.04f}, glm::ivec3(1), kSteel));
    auto* drag = tool->AddComponent<DragHandler>();
    // World limits of the tool: the tip reaches the axis and every ring.
    drag->XclampValue = {0.05f, 0.45f};
    // This gives 0.20 to 0.684, past the lowest ring at 0.25 and the top one at 0.602. In x, the
    // lower limit of 0.05 puts the tip, 0.05 nearer the axis, at 0.
    drag->YclampValue = {kBaseHeight - 0.05f, kBaseHeight + kRingSpacing * kRingCount + 0.05f};

    eng::GameObject* tip = eng::GameObject::Create("Tip", tool->GetTransform());
    // The contact components test for this tag, so the tip is the part that cuts and reaches
    // markers.
    tip->SetTag(kLathePointTag);
    tip->GetTransform()->SetLocalPosition({-0.05f, 0.0f, 0.0f});
    Draw(*tip, eng::MakeSphere(0.008f, 8, 6, kSteel));
    auto* sphere = tip->AddComponent<eng::SphereCollider>();
    sphere->radius = 0.008f;
    sphere->isTrigger = true;
    // Kinematic and without gravity, the tip stays in place on the tool and follows it as it is
    // dragged or pushed back.
    auto* body = tip->AddComponent<eng::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);

    // Init looks for this name directly under the tool. The dust is not optional: without it
    // MyUpdate returns before it moves the tool.
    eng::GameObject* dust = eng::GameObject::Create(LatheController::kDustName, tool->GetTransform());
    dust->GetTransform()->SetLocalPosition({-0.05f, 0.0f, 0.0f});
    auto* ps = dust->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startColor = kStock;
  });
}

eng::Template Stock(int rings) {
  // The name is part of a path: SectionComplete searches from the root for kRingCollidersPath,
  // which is this name with "(Clone)" added. Renaming one without the other leaves the markers
  // with no ring box, and no section counts.
  return eng::Template(LatheController::kStockName, [rings](eng::GameObject& root) {
    root.GetTransform()->SetLocalPosition({0.0f, kBaseHeight, 0.0f});
    eng::GameObject* pot = eng::GameObject::Create(LatheController::kRingsName, root.GetTransform());
    eng::GameObject* boxes =
        eng::GameObject::Create(LatheController::kRingCollidersName, root.GetTransform());
    // A ring's axis is its local x, turned onto the lathe axis: its radial axes are local y and z.
    auto ringMesh = eng::MakeRevolved({{kStockRadius, -0.016f}, {kStockRadius, 0.016f}}, 24,
                                      eng::RevolveAxis::X, true, kStock);
    // One loop builds ring i and box i, so they share a sibling index, which is how a cut finds
    // its ring. A ring is 0.032 long, equal to the spacing, so neighbours meet without a gap.
    for (int i = 0; i < rings; ++i) {
      const glm::vec3 at(0.0f, kRingSpacing * static_cast<float>(i), 0.0f);
      eng::GameObject* ring = eng::GameObject::Create("Ring" + std::to_string(i), pot->GetTransform());
      ring->GetTransform()->SetLocalPosition(at);
      ring->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
      Draw(*ring, ringMesh);
      eng::GameObject* box = eng::GameObject::Create(std::to_string(i), boxes->GetTransform());
      box->GetTransform()->SetLocalPosition(at);
      // 0.5 is the diameter of an uncut ring; Init and SegmentCollider both keep the box at half
      // the ring's scale.
      box->GetTransform()->SetLocalScale({0.5f, 0.02f, 0.5f});
      Trigger(*box);
      box->AddComponent<SegmentCollider>()->pot = pot->GetTransform();
    }
  });
}

eng::Template Model(std::string name, std::vector<float> radii, float cylinderScale) {
  return eng::Template(std::move(name), [radii, cylinderScale](eng::GameObject& root) {
    root.GetTransform()->SetLocalPosition({0.0f, kBaseHeight, 0.0f});
    root.SetTag(LatheEditor::kOriginalTag);
    std::vector<glm::vec2> profile;
    for (std::size_t i = 0; i < radii.size(); ++i)
      profile.push_back({radii[i], kRingSpacing * static_cast<float>(i)});
    Draw(root, eng::MakeRevolved(profile, 24, eng::RevolveAxis::Y, true, kWood));

    // The markers as the editor lays them out: one ray origin per ring beside the stock.
    auto* editor = root.AddComponent<LatheEditor>();
    editor->model = &root;
    // The origins are created before the marker groups, which CreateSectionAndGameOverPoint then
    // moves in front of them to child 0 and 1.
    eng::Transform* origins = eng::GameObject::Create(kRayOriginsName, root.GetTransform())->GetTransform();
    for (std::size_t i = 0; i < radii.size(); ++i)
      eng::GameObject::Create(std::to_string(i), origins)
          ->GetTransform()
          ->SetLocalPosition({kRayOriginX, kRingSpacing * static_cast<float>(i), kRayOriginZ});
    editor->originList = origins;
    editor->CreateSectionAndGameOverPoint();
    editor->SetSectionCompletePosition();
    editor->SetGameOverOints();
    // FindHitPoint needs the live physics world, which a template's build does not have; these are
    // the sizes it measures against the standard stock (s = radius / 0.25; a test keeps them equal).
    for (std::size_t i = 0; i < radii.size(); ++i) {
      // A radius of 0.20 gives s = 0.8: a target marker 0.40 across and an over-cut marker of
      // 0.20. The groups are new, so child i is the marker named i.
      const float s = radii[i] / kStockRadius;
      LatheEditor::SetSectionScale(*editor->sectionCompletePoints->GetChild(static_cast<int>(i)), s);
      LatheEditor::SetGameOverScale(*editor->gameOverPoints->GetChild(static_cast<int>(i)), s);
    }
    // Without the component Init leaves the stock at full size. The scale has to keep the stock
    // wider than the piece: 0.9 gives radius 0.225 against a widest radius of 0.20 on "StoolLeg".
    if (cylinderScale != 1.0f) root.AddComponent<SetCylinderSize>()->scale = cylinderScale;
  });
}

eng::Template EditorStock(int rings) {
  return eng::Template("LatheEditorStock", [rings](eng::GameObject& root) {
    root.SetTag(LatheEditor::kCylinderTag);
    // Half a ring past the last centre: for 12 rings 0.032 x 11 + 0.016 = 0.368. Measured from
    // -0.016 the stock is 0.384 long, the same as the 12 rings together.
    const float top = kRingSpacing * static_cast<float>(rings - 1) + 0.016f;
    auto* collider = root.AddComponent<eng::MeshCollider>();
    collider->SetSharedMesh(eng::MakeRevolved({{kStockRadius, -0.016f}, {kStockRadius, top}}, 48,
                                              eng::RevolveAxis::Y, true, kStock));
  });
}

eng::Template Controller() {
  return eng::Template("LatheController", [](eng::GameObject& root) {
    auto* lathe = root.AddComponent<LatheController>();
    lathe->machineTemplate = Machine();
    // The default of 12 rings makes the controller's total 10, so nine counted sections finish the
    // step and three may stay uncut.
    lathe->cylinderTemplate = Stock();
    eng::GameObject* camObj = eng::GameObject::Create("LatheCamera", root.GetTransform());
    // Completion moves the camera from here to z = -2.3 at the same height.
    camObj->GetTransform()->SetLocalPosition({0.0f, 0.43f, -2.8f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->fieldOfView = 30.0f;
    cam->nearClipPlane = 0.1f;
    cam->depth = 1.0f;
    cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};
    // Clears just the preview layer's bit, so this camera does not draw the copy that Init puts on
    // that layer.
    cam->cullingMask &= ~(1u << LatheController::kPreviewLayer);
    lathe->latheCamera = camObj;
    lathe->transparentMatrial = std::make_shared<eng::Material>();
    lathe->transparentMatrial->SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    lathe->borderMatrial = std::make_shared<eng::Material>();
  });
}

// The model has twelve radii, one for each ring of the default stock. A marker beyond the last
// ring would find no box and never count.
void Register() {
  // A repeated call finds the name and returns, so nothing is registered twice.
  if (eng::TemplateRegistry::Find("StoolLeg")) return;
  // A spindle: beads near the ends, a slim waist, a foot at the bottom.
  eng::TemplateRegistry::Register(
      Model("StoolLeg", {0.20f, 0.19f, 0.15f, 0.13f, 0.12f, 0.11f, 0.11f, 0.12f, 0.14f, 0.17f, 0.19f, 0.20f},
            0.9f));
}

}  // namespace LatheTemplates
