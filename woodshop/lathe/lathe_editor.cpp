/*
 * Lays out and sizes the marker boxes of a lathe piece. The groups come first, then the markers,
 * then the sizes, since each stage looks up what the one before it made. Markers are named "0",
 * "1" and so on after their ray origin, and sizing finds them by that name. FindHitPoint switches
 * the stock and the marker boxes on and off in the scene while it measures, and leaves the stock
 * inactive.
 */
#include "woodshop/lathe/lathe_editor.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "woodshop/lathe/lathe_contacts.h"

namespace {

// The point a ray toward -x from `origin` hits on an object tagged `tag`; the origin of space when
// it hits nothing or something else.
std::optional<glm::vec3> HitOn(const glm::vec3& origin, const char* tag) {
  std::optional<eng::RaycastHit> hit =
      eng::Physics::Raycast(origin, {-1.0f, 0.0f, 0.0f}, eng::Physics::kInfinity,
                            eng::Physics::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore);
  // Only the nearest hit is tested, so an object with another tag in front hides the wanted one
  // behind it.
  if (!hit || !hit->gameObject || !hit->gameObject->CompareTag(tag)) return std::nullopt;
  return hit->point;
}

}  // namespace

void LatheEditor::SetSectionScale(eng::Transform& marker, float s) {
  if (auto* m = marker.GetGameObject()->GetComponent<SectionComplete>()) m->scale = s;
  // 0.5 is the stock's diameter: s = 0.8 stands for a radius of 0.20 and gives a marker 0.40
  // across.
  marker.SetLocalScale({0.5f * s, 0.01f, 0.5f * s});
}

void LatheEditor::SetGameOverScale(eng::Transform& marker, float s) {
  if (auto* m = marker.GetGameObject()->GetComponent<GameOverCollider>()) m->scale = s;
  marker.SetLocalScale({0.25f * s, 0.01f, 0.25f * s});
}

int LatheEditor::OriginCount() const { return originList ? originList->ChildCount() : 0; }

// Meant to be called once per model: every call creates a new pair of groups and points the two
// fields at it.
void LatheEditor::CreateSectionAndGameOverPoint() {
  eng::GameObject* piece = model.Get();
  if (!piece) {
    eng::Log::Error("The lathe editor has no model");
    return;
  }
  eng::Transform* sections =
      eng::GameObject::Create(kSectionGroupName, piece->GetTransform())->GetTransform();
  eng::Transform* overs = eng::GameObject::Create(kGameOverGroupName, piece->GetTransform())->GetTransform();
  // The step finds its markers as the model's first two children.
  sections->SetSiblingIndex(0);
  overs->SetSiblingIndex(1);
  sectionCompletePoints = sections;
  gameOverPoints = overs;
}

void LatheEditor::PlaceMarkers(eng::Transform* group, bool sections) {
  if (!group) {
    eng::Log::Error("The lathe editor has no {0} group", sections ? kSectionGroupName : kGameOverGroupName);
    return;
  }
  for (int i = 0; i < OriginCount(); ++i) {
    const std::string name = std::to_string(i);
    eng::Transform* marker = group->Find(name);
    // Reusing a marker by name lets this run again without duplicates. New markers are created in
    // origin order, which gives them the sibling index SectionComplete uses to find its ring's
    // box.
    if (!marker) marker = eng::GameObject::Create(name, group)->GetTransform();
    marker->SetLocalPosition({0.0f, kMarkerSpacing * static_cast<float>(i), 0.0f});
    eng::GameObject* o = marker->GetGameObject();
    if (sections && !o->GetComponent<SectionComplete>()) o->AddComponent<SectionComplete>();
    if (!sections && !o->GetComponent<GameOverCollider>()) o->AddComponent<GameOverCollider>();
    if (!o->GetComponent<eng::BoxCollider>()) o->AddComponent<eng::BoxCollider>()->isTrigger = true;
  }
}

void LatheEditor::SetSectionCompletePosition() { PlaceMarkers(sectionCompletePoints.Get(), true); }

void LatheEditor::SetGameOverOints() { PlaceMarkers(gameOverPoints.Get(), false); }

void LatheEditor::SetMarkerCollidersEnabled(bool enabled) {
  for (eng::Transform* group : {sectionCompletePoints.Get(), gameOverPoints.Get()})
    if (group)
      for (eng::BoxCollider* box : group->GetGameObject()->GetComponentsInChildren<eng::BoxCollider>(true))
        box->SetEnabled(enabled);
}

void LatheEditor::FindHitPoint() {
  eng::GameObject* stock = cylinder.Get();
  eng::MeshCollider* ms = stock ? stock->GetComponentInChildren<eng::MeshCollider>(true) : nullptr;
  if (!ms) {
    eng::Log::Warning("MS is NULL");
    return;
  }
  // The rays ignore triggers, but a marker that already had a box keeps it as it was, possibly
  // solid, so all of them are switched off while measuring.
  SetMarkerCollidersEnabled(false);
  stock->SetActive(true);
  for (int i = 0; i < OriginCount(); ++i) {
    const glm::vec3 origin = originList->GetChild(i)->GetPosition();
    // The first ray must stop at the stock and the second must pass through to the piece, so the
    // collider is turned on again for each origin.
    ms->SetEnabled(true);
    glm::vec3 a(0.0f), b(0.0f);
    if (std::optional<glm::vec3> hit = HitOn(origin, kCylinderTag)) {
      eng::Log::Info("Hit the cylinder");
      a = *hit;
    }
    ms->SetEnabled(false);
    if (std::optional<glm::vec3> hit = HitOn(origin, kOriginalTag)) {
      eng::Log::Info("Hit the Original");
      b = *hit;
    }
    // With the stock hit at x = 0.25 and the piece at 0.15, the depth is 0.1 and s is 0.6. A miss
    // leaves its point at 0: if both miss, s is 1; if only the piece is missed, s is 0 and the
    // marker has no width.
    const float s = 1.0f - 4.0f * std::abs(b.x - a.x);
    const std::string name = std::to_string(i);
    if (eng::Transform* m = sectionCompletePoints ? sectionCompletePoints->Find(name) : nullptr)
      SetSectionScale(*m, s);
    if (eng::Transform* m = gameOverPoints ? gameOverPoints->Find(name) : nullptr) SetGameOverScale(*m, s);
  }
  ms->SetEnabled(true);
  stock->SetActive(false);
  SetMarkerCollidersEnabled(true);
}
