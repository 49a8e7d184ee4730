/*
 * Adds small props to a house that already stands, looking up each room or piece by name and
 * hanging the prop under it. Each prop's geometry is put together from coloured primitives in a
 * Shape, turned into one mesh by Model, and then given the colliders, bodies and scripts that make
 * it move or respond. One material serves them all, since the colours come from the shapes. The
 * fruit bowl and the bed gain a script and no new geometry.
 */
#include "scenes/house/house_props.h"

#include <cmath>
#include <memory>
#include <string>

#include "house/content/shape.h"
#include "house/props/analog_clock_script.h"
#include "house/props/animate_rake.h"
#include "house/props/disable_my_bodies.h"
#include "house/props/element_test.h"
#include "house/props/fruit_script.h"
#include "house/props/glassmovement.h"
#include "house/props/interactee.h"
#include "house/props/set_plant_anim_progress.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/transform.h"
#include "ui/touch/world_ui_button.h"

namespace {

// The name serves both the object and its mesh. The material is shared, not copied, so a change to
// it shows on every prop.
eng::GameObject* Model(const std::string& name, eng::Transform* parent, const Shape& shape,
                       const std::shared_ptr<eng::Material>& material) {
  eng::GameObject* object = eng::GameObject::Create(name, parent);
  object->AddComponent<eng::MeshFilter>()->SetSharedMesh(shape.Build(name));
  object->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

// Null when the home has no child of that name; Build tests for this before placing anything.
eng::Transform* Room(eng::GameObject& home, const char* name) { return home.GetTransform()->Find(name); }

void Clock(eng::Transform* room, const std::shared_ptr<eng::Material>& m) {
  // On the right wall, its face towards the room; the hands turn about the face's axis.
  Shape face;
  // Turned 90 degrees about x, the cylinders' flat ends face along z. The pale disc's front is at
  // 0.002 + 0.0225 = 0.0245, just ahead of the rim's 0.02, so it shows as the dial.
  face.Cylinder(0.24f, 0.04f, {0, 0, 0}, Rgb(90, 60, 40), {90, 0, 0}, 24)
      .Cylinder(0.21f, 0.045f, {0, 0, 0.002f}, Rgb(250, 248, 240), {90, 0, 0}, 24);
  // Twelve marks 30 degrees (0.5236 radians) apart. Sine gives x, so k = 0 is at the top and k = 3
  // at (0.18, 0), turned by -90 degrees to point outwards.
  for (int k = 0; k < 12; ++k) {
    face.Box({0.015f, 0.04f, 0.01f}, {0.18f * std::sin(k * 0.5236f), 0.18f * std::cos(k * 0.5236f), 0.026f},
             Rgb(40, 40, 46), {0, 0, -30.0f * static_cast<float>(k)});
  }
  eng::GameObject* clock = Model("WallClock", room, face, m);
  clock->GetTransform()->SetLocalPosition({1.85f, 1.5f, 0.6f});
  clock->GetTransform()->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  auto hand = [&](const char* name, float length, float width, float depth, const glm::vec4& color) {
    Shape s;
    // Shifted so that the hand's origin, about which it turns, is 0.02 from its tail: the hour
    // hand runs from -0.02 to 0.09.
    s.Box({width, length, 0.006f}, {0, length / 2 - 0.02f, 0}, color);
    eng::GameObject* h = Model(name, clock->GetTransform(), s, m);
    h->GetTransform()->SetLocalPosition({0, 0, depth});
    return h;
  };
  auto* script = clock->AddComponent<AnalogClockScript>();
  // The depths are one hand's thickness (0.006) apart, so the hands stack without cutting into
  // each other. The second hand's tip, at 0.16, just reaches the inner ends of the marks.
  script->hourHand = hand("HourHand", 0.11f, 0.025f, 0.03f, Rgb(30, 30, 34));
  script->minuteHand = hand("MinuteHand", 0.16f, 0.016f, 0.036f, Rgb(30, 30, 34));
  script->secondHand = hand("SecondHand", 0.18f, 0.006f, 0.042f, Rgb(200, 40, 40));
}

void Glass(eng::Transform* room, const std::shared_ptr<eng::Material>& m) {
  // A glass sliding slowly up and down the dining table, turned back at each end.
  Shape glass;
  // The disc at height 0.08 has radius 0.034, inside the wall's 0.0367 there, so it does not poke
  // through.
  glass.Revolved({{0.03f, 0.0f}, {0.04f, 0.12f}}, {0, 0, 0}, Rgb(200, 225, 240))
      .Disc(0.034f, {0, 0.08f, 0}, Rgb(220, 120, 90));
  eng::GameObject* object = Model("Glass", room, glass, m);
  object->GetTransform()->SetLocalPosition({0.2f, 0.87f, -0.4f});
  auto* body = object->AddComponent<eng::Rigidbody>();
  // Kinematic and without gravity: the script moves the glass, and physics neither drops nor
  // pushes it.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  object->AddComponent<eng::SphereCollider>()->radius = 0.05f;
  object->AddComponent<Glassmovement>()->speed = 0.08f;
  // The triggers' inner faces are at z = -0.70 and 0.90; with the collider's radius of 0.05 the
  // glass meets them at -0.65 and 0.85. Its start at -0.4 has to stay between these.
  for (float z : {-0.75f, 0.95f}) {
    eng::GameObject* end = eng::GameObject::Create("back", room);
    end->GetTransform()->SetLocalPosition({0.2f, 0.9f, z});
    auto* trigger = end->AddComponent<eng::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {0.3f, 0.3f, 0.1f};
  }
}

void Garden(eng::Transform* exterior, const std::shared_ptr<eng::Material>& m) {
  // Modelled from the foot up, so the origin is on the ground and the 15 degree lean pivots there.
  Shape rake;
  rake.Cylinder(0.02f, 1.5f, {0, 0.75f, 0}, Rgb(170, 120, 70), {}, 8)
      .Box({0.45f, 0.04f, 0.05f}, {0, 1.5f, 0}, Rgb(120, 120, 128));
  // Eight tines from -0.2 to 0.199, within the bar's half width of 0.225.
  for (int k = 0; k < 8; ++k)
    rake.Box({0.015f, 0.1f, 0.015f}, {-0.2f + 0.057f * static_cast<float>(k), 1.55f, 0}, Rgb(120, 120, 128));
  eng::GameObject* tool = Model("Rake", exterior, rake, m);
  tool->GetTransform()->SetLocalPosition({-10.1f, 0.0f, 3.3f});
  tool->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
  auto* hit = tool->AddComponent<eng::BoxCollider>();
  // Spans -0.05 to 1.65 in height, a little beyond the rake, and is far deeper than the thin
  // handle, which makes it easier to tap.
  hit->center = {0.0f, 0.8f, 0.0f};
  hit->size = {0.5f, 1.7f, 0.3f};
  auto* swing = tool->AddComponent<AnimateRake>();
  tool->AddComponent<Interactee>();
  // Held as a Ref and tested at each tap, so the listener does nothing once the swing component is
  // gone.
  eng::Ref<AnimateRake> swingRef(swing);
  tool->AddComponent<WorldUI::WorldUIButton>()->onClick.AddListener([swingRef] {
    if (swingRef) swingRef->AnimateMe();
  });

  Shape ball;
  ball.Sphere(0.2f, {0, 0.2f, 0}, Rgb(240, 80, 70)).Sphere(0.201f, {0, 0.2f, 0.0f}, Rgb(250, 250, 250));
  eng::GameObject* beachBall = Model("BeachBall", exterior, ball, m);
  beachBall->GetTransform()->SetLocalPosition({8.4f, 0.0f, -0.6f});
  auto* body = beachBall->AddComponent<eng::Rigidbody>();
  // Kinematic and without gravity, the ball stays put both before and after its body is removed.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  beachBall->AddComponent<eng::SphereCollider>()->radius = 0.2f;
  beachBall->AddComponent<DisableMyBodies>();

  Shape plant;
  // The lower sphere reaches down to 0.35, 0.05 below the pot's rim at 0.4, so the leaves seem to
  // grow out of it.
  plant.Revolved({{0.14f, 0.0f}, {0.2f, 0.4f}}, {0, 0, 0}, Rgb(180, 100, 70))
      .Sphere(0.3f, {0, 0.65f, 0}, Rgb(70, 140, 70))
      .Sphere(0.22f, {0.12f, 0.88f, 0.05f}, Rgb(100, 170, 80));
  eng::GameObject* potted = Model("PorchPlant", exterior, plant, m);
  potted->GetTransform()->SetLocalPosition({-9.6f, 0.16f, -2.45f});
  // The Animator is already on the object when the component that works with it is added.
  potted->AddComponent<eng::Animator>();
  potted->AddComponent<SetPlantAnimProgress>();
}

}  // namespace

namespace HouseProps {

// Nothing checks for props already present, so a second call on the same home would add another
// set.
void Build(eng::GameObject& home) {
  auto material = std::make_shared<eng::Material>(eng::ShaderName::kLit);
  material->name = "Props";
  if (eng::Transform* living = Room(home, "LivingRoom")) Clock(living, material);
  if (eng::Transform* dining = Room(home, "DiningRoom")) Glass(dining, material);
  if (eng::Transform* exterior = Room(home, "Exterior")) Garden(exterior, material);
  // The path is followed from child to child, so a missing link anywhere along it gives null and
  // the script is skipped.
  if (eng::Transform* fruit = home.GetTransform()->Find("Kitchen/Kitchen_ACCESSORIES/FruitBowl"))
    fruit->GetGameObject()->AddComponent<FruitScript>();
  if (eng::Transform* bed = home.GetTransform()->Find("BedRoom/BedRoom_Bed"))
    bed->GetGameObject()->AddComponent<ElementTest>();
}

}  // namespace HouseProps
