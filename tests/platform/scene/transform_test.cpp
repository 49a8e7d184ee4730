/*
 * Pins down the rotation convention, the arithmetic of reparenting and the lookup rules of the
 * transform tree. Each test builds its own engine harness before it creates objects, then compares
 * vectors within a small tolerance, because rotations leave rounding errors. Refused operations
 * are checked by both their result and their log message.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST(TransformTest, EulerConventionMapsAxesAsDocumented) {
  // The last case fixes the order: roll, then pitch, then yaw. Roll 60 turns up into (-0.866, 0.5,
  // 0), pitch 30 makes it (-0.866, 0.433, 0.25), and yaw 45 gives the expected value. Forward is
  // unaffected by roll.
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;
    glm::vec3 up;
  } cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // yaw right
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll
      {{30, 45, 60}, {0.6123725f, -0.5f, 0.6123725f}, {-0.4355958f, 0.4330127f, 0.7891491f}},
  };
  EngineHarness h;
  GameObject* go = GameObject::Create("t");
  for (const Case& c : cases) {
    go->GetTransform()->SetEulerAngles(c.euler);
    EXPECT_TRUE(Near(go->GetTransform()->Forward(), c.forward))
        << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    EXPECT_TRUE(Near(go->GetTransform()->Up(), c.up)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    // At pitch 90 yaw and roll turn about the same line, so many triples describe one rotation;
    // the getter must still return the one that was set.
    EXPECT_TRUE(Near(go->GetTransform()->GetEulerAngles(), c.euler, 1e-3f));
  }
}

TEST(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  EngineHarness h;
  Transform* parent = GameObject::Create("parent")->GetTransform();
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* a = GameObject::Create("a")->GetTransform();
  a->SetPosition({10, 0, 2});
  a->SetParent(parent, true);
  EXPECT_TRUE(Near(a->GetPosition(), {10, 0, 2}));
  // The offset from the parent is (0, 0, 2). Undoing the 90 degree yaw gives (-2, 0, 0), and
  // dividing by scale 2 gives (-1, 0, 0).
  EXPECT_TRUE(Near(a->GetLocalPosition(), {-1, 0, 0}));
  EXPECT_TRUE(Near(a->GetLocalScale(), {0.5f, 0.5f, 0.5f}));

  Transform* b = GameObject::Create("b")->GetTransform();
  b->SetLocalPosition({1, 0, 0});
  b->SetParent(parent, false);
  EXPECT_TRUE(Near(b->GetLocalPosition(), {1, 0, 0}));
  // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by the parent's
  // position.
  EXPECT_TRUE(Near(b->GetPosition(), {10, 0, -2}));
  EXPECT_TRUE(Near(b->InverseTransformPoint(b->TransformPoint({1, 2, 3})), {1, 2, 3}));

  LogCapture cap;
  parent->SetParent(b);  // under its own descendant: refused
  EXPECT_EQ(parent->GetParent(), nullptr);
  EXPECT_TRUE(cap.Contains("cannot become a child"));
}

TEST(TransformTest, ChildrenKeepOrderAndAreFoundByNameAndPath) {
  EngineHarness h;
  Transform* root = GameObject::Create("root")->GetTransform();
  Transform* a = GameObject::Create("a", root)->GetTransform();
  Transform* b = GameObject::Create("b", root)->GetTransform();
  Transform* c = GameObject::Create("c", b)->GetTransform();
  c->GetGameObject()->SetActive(false);
  EXPECT_EQ(root->Find("b/c"), c);  // inactive children are found too
  EXPECT_EQ(root->Find("a"), a);
  EXPECT_EQ(root->Find("a/c"), nullptr);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  // Moving b to index 0 pushes a from 0 to 1.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  LogCapture cap;
  EXPECT_EQ(root->GetChild(5), nullptr);
  EXPECT_TRUE(cap.Contains("out of range"));
}

}  // namespace
}  // namespace eng::test
