#include "ui/bubbles/bubble_templates.h"

#include "platform/physics/primitive_colliders.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "ui/bubbles/virus_manager.h"

namespace BubbleTemplates {

eng::Template Virus() {
  return eng::Template("Virus", [](eng::GameObject& root) {
    auto* renderer = root.AddComponent<eng::SpriteRenderer>();
    auto* collider = root.AddComponent<eng::SphereCollider>();
    collider->radius = 0.6f;
    auto* virus = root.AddComponent<VirusBehaviour>();
    virus->spriteRenderer = renderer;
    root.AddComponent<VirusPathFollower>();
    root.GetTransform()->SetLocalScale(glm::vec3(1.5f));
  });
}

VirusManager* BuildManager(eng::Transform* parent) {
  eng::GameObject* go = eng::GameObject::Create("VirusManager", parent);
  // Paths sweep the sky over the house, left to right and back, about 16 to 20 units long: at the
  // bubbles' speed of 10 (1 unit a second) a bubble stays in view for a quarter of a minute or so.
  const std::vector<std::vector<glm::vec3>> paths = {
      {{-9.0f, 6.0f, 0.0f}, {-3.0f, 8.0f, 0.0f}, {3.0f, 7.0f, 0.0f}, {9.0f, 8.5f, 0.0f}},
      {{9.0f, 5.0f, -2.0f}, {4.0f, 3.5f, -1.0f}, {-2.0f, 5.5f, 0.0f}, {-9.0f, 4.5f, 1.0f}},
      {{-8.0f, 2.5f, 3.0f}, {-2.0f, 6.5f, 2.0f}, {2.0f, 3.0f, 2.0f}, {8.0f, 6.0f, 3.0f}},
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    eng::GameObject* p = eng::GameObject::Create("Path_" + std::to_string(i), go->GetTransform());
    p->AddComponent<PathCurve>()->SetPoints(paths[i]);
  }
  eng::GameObject* viruses = eng::GameObject::Create("Viruses", go->GetTransform());
  auto* manager = go->AddComponent<VirusManager>();
  manager->virusTemplate = Virus();
  manager->virusParentTranform = viruses->GetTransform();
  for (const char* name : {"bubble_time_travel", "bubble_diamonds", "bubble_key", "bubble_trivia"}) {
    manager->sprites.push_back(eng::Sprite::Create(name, {128.0f, 128.0f}));
  }
  return manager;
}

}  // namespace BubbleTemplates
