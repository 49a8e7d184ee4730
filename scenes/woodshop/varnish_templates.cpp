#include "scenes/woodshop/varnish_templates.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "woodshop/activity/drag_handler.h"
#include "woodshop/varnish/rotate_gun_based_on_pos.h"
#include "woodshop/varnish/varnisher.h"

namespace VarnishTemplates {
namespace {

std::shared_ptr<eng::Material> Colored(glm::vec4 c) {
  auto m = std::make_shared<eng::Material>("Lit");
  m->SetColor(c);
  return m;
}

eng::MeshRenderer* Draw(eng::GameObject* o, std::shared_ptr<eng::Mesh> mesh,
                        std::shared_ptr<eng::Material> m) {
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* r = o->AddComponent<eng::MeshRenderer>();
  r->SetSharedMaterial(std::move(m));
  return r;
}

eng::ParticleSystem* Particles(eng::GameObject* o, float speed, float lifetime, float size) {
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->startSpeed = speed;
  ps->startLifetime = lifetime;
  ps->startSize = size;
  ps->emissionRate = 60.0f;
  ps->shapeAngle = 12.0f;
  ps->shapeRadius = 0.01f;
  return ps;
}

}  // namespace

eng::Template Controller() {
  return eng::Template("VarnishController", [](eng::GameObject& root) {
    auto* v = root.AddComponent<Varnisher>();
    eng::Transform* rt = root.GetTransform();

    eng::GameObject* camObj = eng::GameObject::Create("VarnishCamera", rt);
    camObj->GetTransform()->SetLocalPosition({0.0f, 0.6f, -3.0f});
    // Level, so that the gun's drag plane is upright and it never drifts toward the camera.
    camObj->GetTransform()->LookAt({0.0f, 0.6f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->depth = 1.0f;
    cam->fieldOfView = 40.0f;
    cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};

    // The gun hovers just in front of the piece, its nozzle's +z the spray direction. From the top of
    // its reach it looks down onto a seat or a table top; from the bottom it reaches the feet. The
    // camera stands back far enough for a drag over most of the screen to span that reach.
    eng::GameObject* gun = eng::GameObject::Create("SprayGun", rt);
    gun->GetTransform()->SetLocalPosition({0.0f, 0.6f, -0.55f});
    Draw(eng::GameObject::Create("Body", gun->GetTransform()), eng::MakeBox({0.06f, 0.1f, 0.16f}),
         Colored({0.25f, 0.45f, 0.75f, 1.0f}));
    auto* drag = gun->AddComponent<DragHandler>();
    drag->latheCamera = cam;
    drag->XclampValue = {-0.45f, 0.45f};
    drag->YclampValue = {0.05f, 1.15f};
    auto* tilt = gun->AddComponent<RotateGunBasedOnPos>();
    tilt->screenHeight = {0.1f, 1.15f};
    tilt->screenWidth = {-0.45f, 0.45f};
    tilt->pitchValues = {0.0f, 45.0f};
    tilt->yawValues = {25.0f, -25.0f};
    v->dragHandler = drag;

    eng::GameObject* nozzle = eng::GameObject::Create("Nozzle", gun->GetTransform());
    nozzle->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.09f});
    eng::GameObject* sphere = eng::GameObject::Create("Spraysphere", nozzle->GetTransform());
    v->Spraysphere = Draw(sphere, eng::MakeSphere(0.025f, 12, 8), Colored({1.0f, 1.0f, 1.0f, 1.0f}));

    eng::GameObject* sprayObj = eng::GameObject::Create(Varnisher::kSprayName, sphere->GetTransform());
    Particles(sprayObj, 1.2f, 0.6f, 0.03f);
    eng::GameObject* splash = eng::GameObject::Create("SprayPaint_COLIDE", sprayObj->GetTransform());
    eng::ParticleSystem* splashPs = Particles(splash, 0.3f, 0.3f, 0.02f);
    splashPs->shape = eng::ParticleShape::Sphere;
    splashPs->playOnAwake = true;
    eng::GameObject* marker = eng::GameObject::Create("Circle", sprayObj->GetTransform());
    Draw(marker, eng::MakeSphere(0.015f, 8, 6), Colored({1.0f, 1.0f, 1.0f, 0.8f}));
    sprayObj->SetActive(false);
    v->spray = sprayObj;
    v->circle = marker;

    // A painted piece shows its vertex colours as they are.
    v->Mat_For_MultiColor = Colored({1.0f, 1.0f, 1.0f, 1.0f});
  });
}

}  // namespace VarnishTemplates
