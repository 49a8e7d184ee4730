/*
 * Checks two singleton bases and some small components inside a headless engine. MakeSingleton
 * creates its object on demand and removes duplicate components, while Singleton only finds what
 * the scene already holds and logs an error when there are several. Destruction takes effect when
 * frames run, so the tests step the harness after Destroy before looking again. The component
 * tests advance time in the same way and watch targets through Ref, which turns false once its
 * object is gone.
 */
#include <gtest/gtest.h>

#include "core/util/auto_destroy_object.h"
#include "core/util/base_behaviour.h"
#include "core/util/destroyer.h"
#include "core/util/make_singleton.h"
#include "core/util/singleton.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/destroy.h"
#include "tests/support/engine_harness.h"

namespace {

class Host : public MakeSingleton<Host> {
  DW_COMPONENT(Host)
};

class Manager : public Singleton<Manager> {
  DW_COMPONENT(Manager)
};

// The harness is a member, so each test starts with its own engine and can create objects at once.
class Singletons : public ::testing::Test {
 protected:
  eng::test::EngineHarness h;
};

TEST_F(Singletons, MakeSingletonCreatesOnceAndAgainAfterDestruction) {
  Host* made = Host::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetGameObject()->GetName(), "GameObject");
  EXPECT_EQ(Host::Instance(), made);
  EXPECT_EQ(eng::FindObjectsOfType<Host>().size(), 1u);

  eng::Destroy(made->GetGameObject());
  h.RunFrames(1);
  Host* again = Host::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(eng::FindObjectsOfType<Host>().size(), 1u);
  // The second instance is removed as well, so that no live Host is left behind when the engine
  // goes away.
  eng::Destroy(again->GetGameObject());
  h.RunFrames(1);
}

// The later component goes but its game object stays, because that object may carry other
// components. secondObject can therefore still be dereferenced after the frame.
TEST_F(Singletons, MakeSingletonKeepsTheFirstAndDestroysOnlyTheOtherComponents) {
  Host* first = eng::GameObject::Create("first")->AddComponent<Host>();
  eng::GameObject* secondObject = eng::GameObject::Create("second");
  secondObject->AddComponent<Host>();
  eng::Ref<eng::GameObject> secondRef(secondObject);

  EXPECT_EQ(Host::Instance(), first);
  h.RunFrames(1);
  EXPECT_TRUE(secondRef);
  EXPECT_EQ(secondObject->GetComponent<Host>(), nullptr);
  EXPECT_EQ(Host::Instance(), first);
  eng::Destroy(first->GetGameObject());
  h.RunFrames(1);
}

// Unlike MakeSingleton, a second Manager is reported and left alive, which is why Instance can
// move on to b once a is destroyed.
TEST_F(Singletons, SingletonFindsNeverMakesAndLooksAgainAfterDestruction) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(eng::FindObjectsOfType<Manager>().empty());

  eng::LogCapture cap;
  Manager* a = eng::GameObject::Create("a")->AddComponent<Manager>();
  Manager* b = eng::GameObject::Create("b")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), a);
  EXPECT_TRUE(
      cap.Contains(eng::LogLevel::Error,
                   "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                   "Reopening the scene might fix it."));

  eng::Destroy(a->GetGameObject());
  h.RunFrames(1);
  EXPECT_EQ(Manager::Instance(), b);
  eng::Destroy(b->GetGameObject());
  h.RunFrames(1);
}

// The first loop comes within two frames. With a rate of 0.5, one more second adds two loops,
// making three, and the count stays there after the object is destroyed.
TEST_F(Singletons, BaseBehaviourLoopsEveryRepeatRateUntilDestroyed) {
  eng::GameObject* go = eng::GameObject::Create("looper");
  auto* looper = go->AddComponent<BaseBehaviour>();
  looper->repeatRate = 0.5f;
  int loops = 0;
  looper->loopEvent += [&] { ++loops; };
  h.RunFrames(2);  // start, then the one-frame wait
  EXPECT_EQ(loops, 1);
  h.RunSeconds(1.0);
  EXPECT_EQ(loops, 3);
  eng::Destroy(go);
  h.RunSeconds(1.0);
  EXPECT_EQ(loops, 3);
}

TEST_F(Singletons, SmallComponentsDestroyTheirTargets) {
  // The faller starts three units above the trigger, clear of it, and is then moved into it by
  // hand. Being kinematic, it does not drop under gravity in the meantime. Only the object that
  // enters is destroyed, not the pit.
  eng::GameObject* pit = eng::GameObject::Create("pit");
  pit->AddComponent<eng::BoxCollider>()->isTrigger = true;
  pit->AddComponent<DESTROYER>();
  eng::GameObject* faller = eng::GameObject::Create("faller");
  faller->GetTransform()->SetPosition({0, 3, 0});
  faller->AddComponent<eng::SphereCollider>()->radius = 0.25f;
  faller->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  eng::Ref<eng::GameObject> fallerRef(faller), pitRef(pit);
  h.RunFrames(2);
  EXPECT_TRUE(fallerRef);
  faller->GetTransform()->SetPosition({0, 0, 0});
  h.RunFrames(3);
  EXPECT_FALSE(fallerRef);
  EXPECT_TRUE(pitRef);

  eng::GameObject* effect = eng::GameObject::Create("effect");
  effect->AddComponent<AutoDestroyObject>()->time = 0.5f;
  eng::Ref<eng::GameObject> effectRef(effect);
  // At 0.4 seconds the 0.5 second lifetime is still running; at 0.6 it has passed.
  h.RunSeconds(0.4);
  EXPECT_TRUE(effectRef);
  h.RunSeconds(0.2);
  EXPECT_FALSE(effectRef);
}

}  // namespace
