#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics/contact_handlers.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Writes "<object>:<event>:<other's tag>" for every callback it gets.
class Recorder : public Component, public ITriggerHandler, public ICollisionHandler {
  DW_COMPONENT(Recorder)

 public:
  std::vector<std::string>* log = nullptr;
  bool throwOnEnter = false;
  void OnTriggerEnter(Collider* other) override {
    Note("enter", other);
    if (throwOnEnter) throw std::runtime_error("handler failed");
  }
  void OnTriggerStay(Collider* other) override { ++stays; }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("hit", c.collider);
    if (!c.contacts.empty()) normal = c.contacts[0].normal;
  }
  int stays = 0;
  glm::vec3 normal{0.0f};

 private:
  void Note(const char* what, Collider* other) {
    log->push_back(GetName() + ":" + what + ":" + other->GetGameObject()->GetTag());
  }
};

TEST(ContactsTest, KinematicBodyMovingThroughATrigger) {
  EngineHarness h;  // fixed step 0.02 s, frames of 1/60 s
  std::vector<std::string> log;
  GameObject* zone = GameObject::Create("zone");
  zone->SetTag("perfect");
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  auto* zoneRec = zone->AddComponent<Recorder>();
  zoneRec->log = &log;
  zoneRec->throwOnEnter = true;  // must not stop the other side's callback
  zoneRec->SetEnabled(false);    // disabled components still hear about contacts

  GameObject* mover = GameObject::Create("mover");
  mover->SetTag("glass");
  mover->GetTransform()->SetPosition({-3, 0, 0});
  mover->AddComponent<SphereCollider>()->radius = 0.25f;
  mover->AddComponent<Rigidbody>()->SetKinematic(true);
  mover->AddComponent<Recorder>()->log = &log;

  // A static wall overlapping the zone: static pairs never report.
  GameObject* wall = GameObject::Create("wall");
  wall->AddComponent<BoxCollider>()->size = {0.2f, 3, 3};

  LogCapture cap;
  for (int i = 0; i < 120; ++i) {  // 2 s at 3 units a second: from x = -3 to x = 3
    mover->GetTransform()->SetPosition({-3.0f + 3.0f * static_cast<float>(i) / 60.0f, 0, 0});
    h.RunFrames(1);
  }
  const std::vector<std::string> want = {"zone:enter:glass", "mover:enter:perfect", "zone:exit:glass",
                                         "mover:exit:perfect"};
  EXPECT_EQ(log, want);
  EXPECT_GT(zoneRec->stays, 5);
  EXPECT_TRUE(cap.Contains("handler failed"));

  // Leaving by deactivation is silent.
  log.clear();
  mover->GetTransform()->SetPosition({0, 0, 0});
  h.RunFrames(3);
  ASSERT_EQ(log.size(), 2u);
  mover->SetActive(false);
  h.RunFrames(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST(ContactsTest, DynamicBodyFallsAndLands) {
  EngineHarness h;
  std::vector<std::string> log;
  GameObject* floor = GameObject::Create("floor");
  floor->SetTag("floor");
  floor->GetTransform()->SetPosition({0, -10, 0});
  floor->AddComponent<BoxCollider>()->size = {10, 1, 10};

  GameObject* crate = GameObject::Create("crate");
  crate->GetTransform()->SetPosition({0, 0, 0});
  crate->AddComponent<BoxCollider>();
  Rigidbody* rb = crate->AddComponent<Rigidbody>();
  crate->AddComponent<Recorder>()->log = &log;

  // 0.5 s of free fall: semi-implicit Euler at 0.02 s steps drops 0.5 g t^2 (1 + dt / t).
  h.RunSeconds(0.5);
  const int steps = static_cast<int>(std::lround(Time::FixedTime() / 0.02f));
  const float t = steps * 0.02f;
  EXPECT_NEAR(crate->GetTransform()->GetPosition().y, -0.5f * 9.81f * t * (t + 0.02f), 1e-3f);
  EXPECT_NEAR(rb->GetVelocity().y, -9.81f * t, 1e-3f);
  EXPECT_TRUE(log.empty());

  h.RunSeconds(3.0);  // lands on the floor (top at -9.5) and comes to rest
  EXPECT_NEAR(crate->GetTransform()->GetPosition().y, -9.0f, 0.05f);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "crate:hit:floor");
  EXPECT_GT(crate->GetComponent<Recorder>()->normal.y, 0.9f);  // from the floor toward the crate

  // Kinematic: it stays where game code puts it; VelocityChange on a dynamic body acts at once.
  rb->SetKinematic(true);
  crate->GetTransform()->SetPosition({0, 5, 0});
  h.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(crate->GetTransform()->GetPosition().y, 5.0f);
  rb->SetKinematic(false);
  rb->SetUseGravity(false);
  rb->SetVelocity(glm::vec3(0.0f));
  rb->AddForce({2, 0, 0}, ForceMode::VelocityChange);
  h.RunSeconds(0.5);
  EXPECT_NEAR(crate->GetTransform()->GetPosition().x, 2.0f * static_cast<float>(0.5), 0.05f);
  EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace eng::test
