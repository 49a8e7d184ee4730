/*
 * Each template here is a root name paired with a function that fills the root object it is
 * handed, so the parts are put together in code when that function runs. Two file-local helpers
 * carry the shared work: one gives an object a mesh and a material, the other sets up a one-shot
 * particle burst used for both coins and dust. Effects that should vanish carry their own removal
 * component on the root. No state is shared between templates, but sizes and offsets within one
 * template depend on each other.
 */
#include "scenes/house/house_templates.h"

#include <glm/vec4.hpp>

#include "core/game/on_mouse_down_select_room.h"
#include "core/util/auto_destroy_object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/motion_effects.h"
#include "ui/effects/self_removing_effects.h"
#include "ui/effects/tap_effects.h"
#include "ui/flipbook/sprite_animator.h"

namespace {

// Every call makes a fresh "Unlit" material, so a later change to one object's material leaves the
// others alone. No colour is set on it here; the callers give the colour to the mesh builder
// instead.
void AddMesh(eng::GameObject* object, std::shared_ptr<eng::Mesh> mesh) {
  object->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  object->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Unlit"));
}

// One lifetime value sets both the length of the effect and the life of each particle. The end
// colour keeps the same red, green and blue with zero alpha, so particles fade out without
// changing hue. The component belongs to the root; the returned pointer is there for callers that
// adjust it further, as the dust does.
eng::ParticleSystem* Burst(eng::GameObject& root, int count, glm::vec4 color, float size, float lifetime) {
  auto* particles = root.AddComponent<eng::ParticleSystem>();
  particles->looping = false;
  particles->duration = lifetime;
  particles->startLifetime = lifetime;
  particles->startSpeed = 3.0f;
  particles->startSize = size;
  particles->startColor = color;
  particles->endColor = glm::vec4(color.r, color.g, color.b, 0.0f);
  // With no steady emission, the single burst at time zero is the only source of particles: 12 for
  // coins, 30 for dust.
  particles->emissionRate = 0.0f;
  particles->bursts = {eng::ParticleBurst{0.0f, count}};
  particles->shape = eng::ParticleShape::Sphere;
  particles->shapeRadius = 0.2f;
  return particles;
}

// Both coin templates go through here, so their look can't drift apart. The signature matches a
// template's fill function, which lets it be passed directly.
void Coins(eng::GameObject& root) { Burst(root, 12, glm::vec4(1.0f, 0.85f, 0.2f, 1.0f), 0.3f, 0.8f); }

}  // namespace

namespace HouseTemplates {

// The anchors span the parent's top edge and the pivot lies on that edge too, so added height
// extends downwards. The height comes from the layout: three rows of 100 give 300, plus two gaps
// of 20 and 40 of padding, 380 in all.
eng::Template ListContent() {
  return eng::Template("Content", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    rt->Set(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.0f),
            glm::vec2(0.0f));
    auto* column = root.AddComponent<eng::VerticalLayoutGroup>();
    column->childAlignment = eng::TextAnchor::UpperCenter;
    column->spacing = kListSpacing;
    column->padding.top = 20.0f;
    column->padding.bottom = 20.0f;
    // Without forced expansion, rows aren't spread out to fill spare room, so the spacing stays as
    // set.
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    // The rect starts with zero height; the fitter is what gives it the column's preferred height.
    auto* fitter = root.AddComponent<eng::ContentSizeFitter>();
    fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  });
}

// The entrance animation sits on "Marker" and the tap animation on "BG" below it, so the two work
// on different transforms. The star, text and padlock are children of "BG" and therefore follow
// both.
eng::Template LockedRoomMarker() {
  return eng::Template("LockedRoom", [](eng::GameObject& root) {
    // Just over the walls: seen from the house camera it then stays over its own room and never covers
    // the neighbour's tap target.
    root.GetTransform()->SetLocalPosition(glm::vec3(0.0f, 2.4f, 0.0f));
    eng::GameObject* marker = eng::GameObject::Create("Marker", root.GetTransform());
    eng::GameObject* bg = eng::GameObject::Create("BG", marker->GetTransform());
    AddMesh(bg,
            eng::MakeBox(glm::vec3(2.4f, 1.2f, 0.2f), glm::ivec3(1), glm::vec4(0.95f, 0.75f, 0.2f, 1.0f)));
    // The collider repeats the plate's dimensions; change the two together, or the tappable area
    // no longer matches what is drawn.
    bg->AddComponent<eng::BoxCollider>()->size = glm::vec3(2.4f, 1.2f, 0.2f);
    bg->AddComponent<OnMouseDownSelectRoom>();
    // The plate pops when pressed, and the marker grows in the first time it shows.
    bg->AddComponent<TapAnimation>();
    auto* entrance = marker->AddComponent<AnimateMeWorld>();
    entrance->animationType = AnimationType::Scale;
    entrance->IsBounceEffect = true;
    // A star twinkles beside the padlock (built switched off, so that the animator starts configured).
    eng::GameObject* sparkle = eng::GameObject::Create("Sparkle", bg->GetTransform());
    sparkle->SetActive(false);
    sparkle->GetTransform()->SetLocalPosition(glm::vec3(-0.95f, 0.35f, -0.16f));
    sparkle->GetTransform()->SetLocalScale(glm::vec3(0.35f));
    auto* star = sparkle->AddComponent<eng::SpriteRenderer>();
    star->color = glm::vec4(1.0f, 0.95f, 0.6f, 1.0f);
    sparkle->AddComponent<SpriteRendererSpriteAnimation>()->image = star;
    auto* twinkle = sparkle->AddComponent<SpriteAnimator>();
    twinkle->animations.push_back(
        {"Twinkle", 4, {eng::UiBuild::NamedSprite("star"), eng::UiBuild::NamedSprite("soft")}, {}});
    // This has to match the name of the animation added just above.
    twinkle->playAnimationOnStart = "Twinkle";
    sparkle->SetActive(true);

    eng::GameObject* keys = eng::GameObject::Create("Keys", bg->GetTransform());
    // The plate is 0.2 deep, so its front face lies at z -0.1; the text stands 0.05 in front of
    // it. The shift to the right leaves room for the padlock.
    keys->GetTransform()->SetLocalPosition(glm::vec3(0.3f, 0.0f, -0.15f));
    auto* text = keys->AddComponent<eng::TextMesh>();
    // The key count is written by the house build.
    text->fontSize = 40;
    text->characterSize = 0.12f;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->color = glm::vec4(0.2f, 0.15f, 0.05f, 1.0f);
    // The text shader draws in the transparent queue, after the plate it sits on.
    text->SetSharedMaterial(std::make_shared<eng::Material>("Text"));

    eng::GameObject* padlock = eng::GameObject::Create("Padlock", bg->GetTransform());
    // At 0.1 deep, the padlock runs from z -0.2 to -0.1, its back just touching the plate's face.
    padlock->GetTransform()->SetLocalPosition(glm::vec3(-0.6f, 0.0f, -0.15f));
    AddMesh(padlock,
            eng::MakeBox(glm::vec3(0.5f, 0.6f, 0.1f), glm::ivec3(1), glm::vec4(0.3f, 0.3f, 0.35f, 1.0f)));
  });
}

// Nothing on this object removes it, so its user decides how long it stays. It has the same root
// name as the self-removing version, so the name alone doesn't tell them apart.
eng::Template CoinParticles() { return eng::Template("CoinBurst", Coins); }

eng::Template CoinBurst() {
  return eng::Template("CoinBurst", [](eng::GameObject& root) {
    Coins(root);
    root.AddComponent<ParticleAutoDestroy>();
  });
}

eng::Template DustParticles() {
  return eng::Template("Dust", [](eng::GameObject& root) {
    eng::ParticleSystem* dust = Burst(root, 30, glm::vec4(0.8f, 0.75f, 0.65f, 0.8f), 0.6f, 1.2f);
    dust->playOnAwake = false;
    // Negative gravity makes the dust drift upwards instead of falling.
    dust->gravityModifier = -0.1f;
    // A puff drawn in a few frames over the cloud, gone after its last; the whole goes when the cloud
    // has settled, three seconds on.
    eng::GameObject* puff = eng::GameObject::Create("Puff", root.GetTransform());
    auto* picture = puff->AddComponent<eng::SpriteRenderer>();
    picture->color = glm::vec4(0.9f, 0.85f, 0.75f, 0.8f);
    auto* frames = puff->AddComponent<DestroyParticleOnAnimationComplete>();
    // The order of the names is the order of the frames.
    for (const char* name : {"dot", "soft", "circle", "ring"})
      frames->sprites.push_back(eng::UiBuild::NamedSprite(name));
    frames->destroyAuto = true;
    // The particles live 1.2 seconds, so a cloud started at once has faded well before the root
    // and the puff below it are removed.
    root.AddComponent<AutoDestroyObject>()->time = 3.0f;
  });
}

}  // namespace HouseTemplates
