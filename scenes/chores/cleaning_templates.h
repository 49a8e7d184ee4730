#pragma once
// The templates of the cleaning chores (fridge, washroom, car wash, sofa, ironing, carpet), built in
// code from primitive meshes with dirt masks in their vertex colours. Each brings its own camera.
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace ChoresScene {

eng::Template FridgeTemplate();
eng::Template WashroomTemplate();
eng::Template CarWashTemplate();
eng::Template SofaTemplate();
eng::Template IroningTemplate();
eng::Template CarpetTemplate();

// Scenery around a chore: lit, drawn only, never hit by a press. The chores' bright light washes
// colours out, so the mesh's colours are darkened to show as given.
eng::GameObject* Decor(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                       glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f));
eng::GameObject* DecorBox(std::string name, eng::Transform* parent, glm::vec3 size, glm::vec3 position,
                          glm::vec4 color);

}  // namespace ChoresScene
