#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

BoxCollider* MakeBox(const char* name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f), int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(pos);
  go->SetLayer(layer);
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  return b;
}

TEST(RaycastTest, HitsBoxesAtTheRightPoint) {
  EngineHarness h;
  BoxCollider* box = MakeBox("box", {0, 0, 5}, {2, 2, 2});
  box->GetGameObject()->SetTag("Target");

  auto hit = Physics::Raycast({0.5f, 0.25f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, box);
  EXPECT_EQ(hit->gameObject->GetTag(), "Target");
  EXPECT_TRUE(Near(hit->point, {0.5f, 0.25f, 4}));
  EXPECT_TRUE(Near(hit->normal, {0, 0, -1}));
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
  EXPECT_EQ(hit->triangleIndex, -1);

  // Rotated and scaled at the time of the query, centre offset included.
  box->center = {0, 0, 1};
  box->GetTransform()->SetEulerAngles({0, 45, 0});
  box->GetTransform()->SetLocalScale({1, 1, 0.5f});
  hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The box's centre is now 1 * 0.5 along its own forward; the near face corner sits on the axis.
  const glm::vec3 c = box->GetTransform()->TransformPoint({0, 0, 1});
  EXPECT_TRUE(Near(c, {0.5f * std::sqrt(0.5f), 0, 5 + 0.5f * std::sqrt(0.5f)}));
  EXPECT_LT(hit->distance, 5.0f);

  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.0f));  // out of reach
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));       // behind
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST(RaycastTest, MasksTriggersAndOrder) {
  EngineHarness h;
  BoxCollider* nearBox = MakeBox("near", {0, 0, 2}, glm::vec3(1), 3);
  BoxCollider* trigger = MakeBox("zone", {0, 0, 4});
  trigger->isTrigger = true;
  BoxCollider* farBox = MakeBox("far", {0, 0, 6});
  MakeBox("ignored", {0, 0, 1}, glm::vec3(1), Physics::kIgnoreRaycastLayer);
  const std::uint32_t kNoNear = Physics::kDefaultRaycastLayers & ~(1u << 3);

  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, nearBox);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, kNoNear)->collider, trigger);
  EXPECT_EQ(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, kNoNear, QueryTriggerInteraction::Ignore)
          ->collider,
      farBox);
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, kNoNear)->collider, farBox);
  Physics::SetQueriesHitTriggers(true);
  // Everything along the line, nearest first; the ignore-raycast layer only with an explicit mask.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, nearBox);
  EXPECT_EQ(all[2].collider, farBox);
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers).size(), 4u);
  // From inside a box the ray goes on to the next one.
  EXPECT_EQ(Physics::Raycast({0, 0, 6}, {0, 0, -1}, Physics::kInfinity, Physics::kAllLayers)->collider,
            trigger);

  Destroy(nearBox->GetGameObject());
  h.RunFrames(1);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, trigger);
}

TEST(RaycastTest, MeshCollidersAreHitOnTheirTriangles) {
  EngineHarness h;
  GameObject* go = GameObject::Create("piece");
  go->GetTransform()->SetPosition({0, 0, 3});
  go->AddComponent<MeshFilter>()->SetSharedMesh(MakeSphere(1.0f, 32, 16));
  auto* mc = go->AddComponent<MeshCollider>();  // takes the filter's mesh

  auto hit = Physics::Raycast({0.3f, 0.2f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, mc);
  ASSERT_GE(hit->triangleIndex, 0);
  // The point lies on the hit triangle of the mesh (placed in the world) and near the sphere.
  const auto& v = mc->GetSharedMesh()->GetVertices();
  const std::vector<int> t = mc->GetSharedMesh()->GetTriangles();
  const glm::vec3 a = v[t[3 * hit->triangleIndex]] + glm::vec3(0, 0, 3);
  const glm::vec3 b = v[t[3 * hit->triangleIndex + 1]] + glm::vec3(0, 0, 3);
  const glm::vec3 c = v[t[3 * hit->triangleIndex + 2]] + glm::vec3(0, 0, 3);
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  EXPECT_NEAR(glm::dot(hit->point - a, n), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(hit->point - glm::vec3(0, 0, 3)), 1.0f, 0.01f);
  EXPECT_NEAR(hit->point.z, 3.0f - std::sqrt(1.0f - 0.09f - 0.04f), 0.01f);
  EXPECT_GT(glm::dot(hit->normal, n), 0.99f);
  EXPECT_LT(hit->normal.z, 0.0f);  // faces the ray

  // Back faces are not hit: from inside the sphere the ray gets out without a hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 3}, {0, 0, 1}));
  // The collider follows the object's current scale.
  go->GetTransform()->SetLocalScale(glm::vec3(2.0f));
  EXPECT_NEAR(Physics::Raycast({0, 0, -5}, {0, 0, 1})->point.z, 1.0f, 0.01f);
}

}  // namespace
}  // namespace eng::test
