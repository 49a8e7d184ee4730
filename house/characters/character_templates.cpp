/*
 * Turns one table of looks into both the character templates and the definitions that refer to
 * them. FillDefinitions goes through the table and calls Model for each row, so a kind's title,
 * place, size and colour are set in a single spot. The bodies are plain coloured cylinders.
 */
#include "house/characters/character_templates.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "house/characters/animated_model_view.h"
#include "house/characters/waypoint_agent.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace {

struct Look {
  AnimatedModelType type;
  const char* title;
  bool isInside;
  float height;
  glm::vec4 color;
};

// The order is also the order of the definitions, and the first row is the fallback in LookOf.
constexpr Look kLooks[] = {
    {AnimatedModelType::Male, "Man", true, 1.7f, {0.25f, 0.45f, 0.8f, 1.0f}},
    {AnimatedModelType::Female, "Woman", true, 1.6f, {0.85f, 0.35f, 0.55f, 1.0f}},
    {AnimatedModelType::DogMale, "Dog", false, 0.5f, {0.55f, 0.38f, 0.2f, 1.0f}},
    {AnimatedModelType::DogFamel, "Dog", false, 0.45f, {0.8f, 0.65f, 0.4f, 1.0f}},
    {AnimatedModelType::BabyGirl, "Baby Girl", true, 0.7f, {0.95f, 0.6f, 0.75f, 1.0f}},
    {AnimatedModelType::BabyBoy, "Baby Boy", true, 0.7f, {0.5f, 0.75f, 0.95f, 1.0f}},
};

const Look& LookOf(AnimatedModelType type) {
  for (const Look& l : kLooks) {
    if (l.type == type) return l;
  }
  return kLooks[0];
}

}  // namespace

eng::Template CharacterTemplates::Model(AnimatedModelType type) {
  // A copy, captured by value below, so the template does not depend on this call's locals when it
  // builds a character.
  const Look look = LookOf(type);
  return eng::Template(
      std::string("Character_") + std::to_string(static_cast<int>(type)), [look](eng::GameObject& root) {
        eng::GameObject* body = eng::GameObject::Create("Body", root.GetTransform());
        // Raised by half its height, so a body centred on its own origin stands on the root: 0.85
        // up for the 1.7 man.
        body->GetTransform()->SetLocalPosition(glm::vec3(0.0f, look.height * 0.5f, 0.0f));
        // Thickness follows height: 0.18 of 1.7 is 0.306, of a 0.5 dog 0.09.
        body->AddComponent<eng::MeshFilter>()->SetSharedMesh(
            eng::MakeCylinder(look.height * 0.18f, look.height, 16, 1, true, look.color));
        body->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Lit"));
        // Added before the view, which needs it to measure arrival.
        auto* agent = root.AddComponent<WaypointAgent>();
        agent->speed = look.isInside ? 1.2f : 1.8f;
        auto* view = root.AddComponent<AnimatedModelView>();
        view->animatedModelType = look.type;
        view->navMeshAgent = agent;
      });
}

void CharacterTemplates::FillDefinitions(AnimatedModelDataWrpapper& wrapper) {
  // Filling twice must not list a kind twice; pointers from an earlier Find end here.
  wrapper.animatedModelDataModels.clear();
  for (const Look& look : kLooks) {
    AnimatedModelDataWrpapper::AnimatedModelDataModel d;
    d.title = look.title;
    d.modelType = look.type;
    d.isInside = look.isInside;
    d.sprite = eng::Sprite::Create("ui/character_" + std::to_string(static_cast<int>(look.type)));
    d.modelTemplate = Model(look.type);
    wrapper.animatedModelDataModels.push_back(std::move(d));
  }
}
