#include "ui/bubbles/bubble_templates.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_build.h"
#include "ui/bubbles/view_follower.h"
#include "ui/bubbles/virus_manager.h"

namespace BubbleTemplates {

namespace {

// A control point: where on the screen (viewport fractions across the path band) and how far in front of
// the camera. Closer than the house (about 25 units away), so a tap finds the bubble before the house.
struct ViewPoint {
  float x, y, depth;
};

// Left to right high, right to left through the middle, left to right low in the band; each wanders up
// and down so a bubble's flight lasts ten seconds or so at the bubbles' speed of 10 (1 unit a second).
const std::vector<std::vector<ViewPoint>> kPaths = {
    {{0.0f, 0.7f, 13.0f},
     {0.3f, 0.95f, 13.0f},
     {0.55f, 0.65f, 12.5f},
     {0.8f, 1.0f, 13.0f},
     {1.0f, 0.8f, 13.0f}},
    {{1.0f, 0.55f, 14.0f},
     {0.7f, 0.3f, 14.0f},
     {0.45f, 0.7f, 14.5f},
     {0.2f, 0.45f, 14.0f},
     {0.0f, 0.6f, 14.0f}},
    {{0.0f, 0.2f, 12.0f},
     {0.25f, 0.5f, 12.0f},
     {0.5f, 0.05f, 12.5f},
     {0.75f, 0.4f, 12.0f},
     {1.0f, 0.15f, 12.0f}},
};

// The point in the view space of a camera of that field of view and aspect.
glm::vec3 InView(const ViewPoint& p, float fieldOfView, float aspect) {
  const float vx = kPathSide + p.x * (1.0f - 2.0f * kPathSide);
  const float vy = kPathBottom + p.y * (kPathTop - kPathBottom);
  const float halfHeight = p.depth * std::tan(glm::radians(fieldOfView) * 0.5f);
  return {(2.0f * vx - 1.0f) * halfHeight * aspect, (2.0f * vy - 1.0f) * halfHeight, p.depth};
}

}  // namespace

eng::Template Virus() {
  return eng::Template("Virus", [](eng::GameObject& root) {
    // Without a material of its own a sprite is drawn with the transparent objects, after the house.
    auto* renderer = root.AddComponent<eng::SpriteRenderer>();
    auto* collider = root.AddComponent<eng::SphereCollider>();
    collider->radius = 0.6f;
    auto* virus = root.AddComponent<VirusBehaviour>();
    virus->spriteRenderer = renderer;
    root.AddComponent<VirusPathFollower>();
    // About an eighth of the screen's width where the paths run.
    root.GetTransform()->SetLocalScale(glm::vec3(1.15f));
  });
}

VirusManager* BuildManager(eng::Transform* parent, eng::Camera* view) {
  eng::GameObject* go = eng::GameObject::Create("VirusManager", parent);
  auto* follow = go->AddComponent<ViewFollower>();
  follow->SetView(view);
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    std::vector<glm::vec3> points;
    for (const ViewPoint& p : kPaths[i])
      points.push_back(InView(p, follow->layoutFieldOfView, follow->layoutAspect));
    eng::GameObject* p = eng::GameObject::Create("Path_" + std::to_string(i), go->GetTransform());
    p->AddComponent<PathCurve>()->SetPoints(std::move(points));
  }
  eng::GameObject* viruses = eng::GameObject::Create("Viruses", go->GetTransform());
  auto* manager = go->AddComponent<VirusManager>();
  manager->virusTemplate = Virus();
  manager->virusParentTranform = viruses->GetTransform();
  // One look per reward, in the order of the rewards; each name's last word picks its generated shape.
  for (const char* name : {"bubble_time_clock", "bubble_diamond", "bubble_key", "bubble_trivia_question"}) {
    manager->sprites.push_back(eng::UiBuild::NamedSprite(name));
  }
  return manager;
}

}  // namespace BubbleTemplates
