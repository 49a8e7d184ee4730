/*
 * Tests the life of scene objects and components: destruction, activation, start order, callbacks
 * during a frame, named calls, messages, templates and queries. Recorder components write their
 * callbacks to one journal, and most tests compare its lines, in order or by count, after running
 * a few frames. Creation and activation act at once, while Start, Update and destruction wait for
 * a frame, so a test has to run one before it checks them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "tests/platform/scene/recorder.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

using Lines = std::vector<std::string>;

class ObjectsTest : public ::testing::Test {
 protected:
  // The journal is reached through a free function and shared by the tests, so lines from an
  // earlier one must be dropped here.
  void SetUp() override { Journal().clear(); }
  EngineHarness h;
};

// ---------------------------------------------------------------- handles and destruction

TEST_F(ObjectsTest, DestroyIsDeferredToTheFlushAndEmptiesEveryHandle) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->GetTransform());
  auto* rec = child->AddComponent<Recorder>();
  Ref<GameObject> parentRef(parent), childRef(child);
  Ref<Recorder> recRef(rec);
  // Drops the lines written by creating the recorder, so the emptiness check below concerns
  // Destroy alone.
  Journal().clear();

  // Marks the whole tree below the object at once, children and components included.
  Destroy(parent);
  EXPECT_TRUE(parent->IsDestroying());
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_TRUE(rec->IsDestroying());
  // Until the flush it is all still there: counted as a child, found by queries.
  EXPECT_TRUE(childRef);
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), rec);
  EXPECT_TRUE(Journal().empty());

  h.RunFrames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(recRef.Get(), nullptr);
  // It lived through this frame (Start, Update...) and went at its end.
  const Lines tail(Journal().end() - 2, Journal().end());
  // Only the last two lines are compared, because the frame's other callbacks were recorded before
  // them.
  EXPECT_EQ(tail, (Lines{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(ObjectsTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("go");
  Ref<Recorder> rec(go->AddComponent<Recorder>());
  Destroy(rec);
  h.RunFrames(1);
  EXPECT_FALSE(rec);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // Destroying the one component must not reach its owner.
  EXPECT_EQ(go->ComponentCount(), 1);  // the Transform
}

TEST_F(ObjectsTest, DelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> go(GameObject::Create("go"));
  Destroy(go.Get(), 0.5f);
  // After 0.4 s the delay of 0.5 s has not passed; the next 0.2 s bring the total to 0.6 s.
  h.RunSeconds(0.4);
  EXPECT_TRUE(go);
  h.RunSeconds(0.2);
  EXPECT_FALSE(go);
}

TEST_F(ObjectsTest, ANeverActiveObjectGetsNoCreationOrDestructionCallbacks) {
  GameObject* go = GameObject::Create("sleeper");
  // Deactivated before the component is added, so Awake never runs. OnDestroy is then left out
  // too, since it pairs with Awake.
  go->SetActive(false);
  go->AddComponent<Recorder>();
  h.RunFrames(2);
  Destroy(go);
  h.RunFrames(1);
  EXPECT_TRUE(Journal().empty());
}

// ---------------------------------------------------------------- activation

TEST_F(ObjectsTest, AwakeRunsOnFirstActivationAndEnableFollowsTheHierarchy) {
  GameObject* root = GameObject::Create("root");
  root->SetActive(false);
  GameObject* leaf = GameObject::Create("leaf", root->GetTransform());
  auto* rec = leaf->AddComponent<Recorder>();
  rec->SetEnabled(false);
  // The leaf's own flag stays on; it is inactive only because its parent is.
  EXPECT_TRUE(leaf->ActiveSelf());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_TRUE(Journal().empty());

  root->SetActive(true);  // Awake runs even though the component is disabled
  EXPECT_EQ(Journal(), (Lines{"leaf.Awake"}));
  rec->SetEnabled(true);
  // Toggling the root reaches the leaf through the hierarchy. OnEnable repeats each time, but
  // Awake does not.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"leaf.Awake", "leaf.OnEnable", "leaf.OnDisable", "leaf.OnEnable"}));

  Journal().clear();
  h.RunFrames(1);
  // Start was held back until a frame ran, although the component had already been enabled twice.
  EXPECT_EQ(Journal(), (Lines{"leaf.Start", "leaf.Update", "leaf.LateUpdate"}));
}

TEST_F(ObjectsTest, StartWaitsUntilTheComponentIsFirstEnabledOnAFrame) {
  GameObject* go = GameObject::Create("go");
  auto* rec = go->AddComponent<Recorder>();
  rec->SetEnabled(false);
  h.RunFrames(2);
  // Two frames passed without Start, because the component was disabled before the first one.
  EXPECT_EQ(Journal(), (Lines{"go.Awake", "go.OnEnable", "go.OnDisable"}));
  rec->SetEnabled(true);
  h.RunFrames(2);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "go.Start"), 1);
  // The first three journal entries are those compared above, so entry 3 is the first one after
  // enabling.
  EXPECT_EQ(Journal()[3], "go.OnEnable");
  EXPECT_EQ(Journal()[4], "go.Start");
}

// Adds no behaviour; it only needs to be a type of its own, because the start order is set per
// class.
class Hud : public Recorder {
  DW_COMPONENT(Hud)
 public:
  using Recorder::Recorder;
};
class Coordinator : public Recorder {
  DW_COMPONENT(Coordinator)
 public:
  using Recorder::Recorder;
};

TEST_F(ObjectsTest, StartOrderPutsAClassFirstAndCreationComesBeforeAnyStart) {
  // Lower values start first, so -100 puts Hud ahead of the default although its object is created
  // second.
  SetStartOrder<Hud>(-100);
  h.GetEngine().Scenes().RegisterScene(0, "House", [](Scene& s) {
    s.CreateGameObject("manager")->AddComponent<Coordinator>();
    s.CreateGameObject("hud")->AddComponent<Hud>();
  });
  // Only requests the load; the scene is built during the next frame, before that frame's Start
  // calls.
  h.GetEngine().Scenes().LoadScene(0);
  h.RunFrames(1);
  // The order belongs to the class and not to an object, so it is put back for later tests.
  SetStartOrder<Hud>(0);
  const Lines& j = Journal();
  // Needs at least six journal lines, and leaves out the Update lines that follow them.
  const Lines head(j.begin(), j.begin() + 6);
  EXPECT_EQ(head, (Lines{"manager.Awake", "manager.OnEnable", "hud.Awake", "hud.OnEnable", "hud.Start",
                         "manager.Start"}));
}

// A component that finds its sibling in Awake: the whole scene exists before any Awake.
class Seeker : public Component {
  DW_COMPONENT(Seeker)
 public:
  void Awake() override { found = GameObject::Find("later") != nullptr; }
  bool found = false;
};

TEST_F(ObjectsTest, ASceneIsCompleteBeforeItsFirstAwake) {
  h.GetEngine().Scenes().RegisterScene(0, "S", [](Scene& s) {
    // Created before the object it looks for, so an Awake run straight from AddComponent would not
    // find it.
    s.CreateGameObject("first")->AddComponent<Seeker>();
    s.CreateGameObject("later");
  });
  // Loads at once, so no frame has to run before the check.
  h.GetEngine().Scenes().LoadSceneNow(0);
  EXPECT_TRUE(GameObject::Find("first")->GetComponent<Seeker>()->found);
}

// ---------------------------------------------------------------- walks over snapshots

class Spawner : public Component {
  DW_COMPONENT(Spawner)
 public:
  // Changes the set of components while the engine is walking it: the victim is disabled each
  // time, and a new recorder is added once.
  void Update() override {
    ++updates;
    if (victim) victim->SetEnabled(false);
    if (!spawned) spawned = GetGameObject()->AddComponent<Recorder>("spawned");
  }
  int updates = 0;
  // Not owned, and may stay null when there is nothing to disable.
  Recorder* victim = nullptr;
  Recorder* spawned = nullptr;
};

TEST_F(ObjectsTest, UpdateWalksTheListAsItWasAndSkipsWhatWasDisabledBeforeItsTurn) {
  GameObject* go = GameObject::Create("go");
  // Must be created before the victim, so that its Update comes first and can disable the victim
  // before its turn.
  auto* spawner = go->AddComponent<Spawner>();
  spawner->victim = GameObject::Create("victim")->AddComponent<Recorder>();
  h.RunFrames(1);
  // A copy, since the journal is cleared below while these lines are still being compared.
  Lines j = Journal();
  EXPECT_EQ(std::count(j.begin(), j.end(), "victim.Update"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Update"), 0);
  // Awake runs as soon as the component is added, but Start and Update wait for the next frame
  // because the current walk does not include it.
  EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Awake"), 1);
  Journal().clear();
  h.RunFrames(1);
  j = Journal();
  EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Update"), 1);
}

class Thrower : public Component {
  DW_COMPONENT(Thrower)
 public:
  // Throws on each call, so the test can see whether the engine keeps calling a component that has
  // failed.
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(ObjectsTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture cap;
  GameObject::Create("bad")->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<Recorder>();
  h.RunFrames(2);
  // One entry for each of the two frames: the exception does not disable the component.
  EXPECT_EQ(cap.Count("Thrower.Update"), 2);
  EXPECT_TRUE(cap.Contains(LogLevel::Exception, "boom"));
  const Lines& j = Journal();
  EXPECT_EQ(std::count(j.begin(), j.end(), "good.Update"), 2);
}

TEST_F(ObjectsTest, PauseReachesAwakeComponentsOfActiveObjectsOncePerChange) {
  GameObject::Create("on")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<Recorder>();
  // Deactivated only after its recorder was added, so that component is awake and misses the pause
  // because its object is inactive.
  off->SetActive(false);
  Journal().clear();
  h.GetEngine().SetPaused(true);
  // Already paused, so this call changes nothing and sends no second callback.
  h.GetEngine().SetPaused(true);
  h.GetEngine().SetPaused(false);
  EXPECT_EQ(Journal(), (Lines{"on.Pause", "on.Resume"}));
}

// ---------------------------------------------------------------- named calls and messages

class Caller : public Component {
  DW_COMPONENT(Caller)
 public:
  Caller() {
    RegisterMethod("Ping", [this] { ++pings; });
    // The argument must hold exactly an int; std::any_cast throws for any other type.
    RegisterMessage("Add", [this](const std::any& a) { total += std::any_cast<int>(a); });
  }
  int pings = 0;
  int total = 0;
};

TEST_F(ObjectsTest, NamedCallsRunOnScaledTimeWhileInactiveAndEndWithTheComponent) {
  GameObject* go = GameObject::Create("go");
  auto* c = go->AddComponent<Caller>();
  c->InvokeRepeating("Ping", 0.1f, 0.1f);
  go->SetActive(false);  // keeps firing while the object is hidden
  h.RunSeconds(0.35);
  // Calls fall due at 0.1, 0.2 and 0.3 s, so 0.35 s give three.
  EXPECT_EQ(c->pings, 3);
  EXPECT_TRUE(c->IsInvoking("Ping"));
  // Named calls follow scaled time, so a whole second at scale zero adds none.
  Time::SetTimeScale(0.0f);
  h.RunSeconds(1.0);
  EXPECT_EQ(c->pings, 3);
  Time::SetTimeScale(1.0f);
  c->CancelInvoke("Ping");
  EXPECT_FALSE(c->IsInvoking());

  LogCapture cap;
  // No method is registered under this name and no function is passed, so the call is refused and
  // logged.
  c->Invoke("Nope", 0.1f);
  EXPECT_TRUE(cap.Contains("Caller.Nope couldn't be called"));

  int late = 0;
  // With a function given, the name is only a label and needs no registration.
  c->Invoke("late", 0.1f, [&late] { ++late; });
  Destroy(go);
  h.RunSeconds(0.3);  // destroyed at the first flush: the call never comes
  EXPECT_EQ(late, 0);
}

TEST_F(ObjectsTest, BroadcastReachesActiveDescendantsWithTheArgument) {
  GameObject* root = GameObject::Create("root");
  auto* a = root->AddComponent<Caller>();
  GameObject* kid = GameObject::Create("kid", root->GetTransform());
  auto* b = kid->AddComponent<Caller>();
  GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
  auto* c = hidden->AddComponent<Caller>();
  hidden->SetActive(false);
  EXPECT_TRUE(root->BroadcastMessage("Add", 5));
  // The root and the active child add 5 each, and the hidden child adds nothing.
  EXPECT_EQ(a->total + b->total + c->total, 10);
  EXPECT_EQ(c->total, 0);
  // The result tells whether a component handled the message; here none has registered it.
  EXPECT_FALSE(root->SendMessage("Missing"));
}

// ---------------------------------------------------------------- templates and queries

TEST_F(ObjectsTest, InstantiateNamesTheCopyAndRunsCreationForTheWholeTree) {
  Template t("Bubble", [](GameObject& root) {
    root.AddComponent<Recorder>("root");
    GameObject* c = GameObject::Create("Child", root.GetTransform());
    c->AddComponent<Recorder>("child");
    root.GetTransform()->SetLocalPosition({1, 2, 3});
  });
  GameObject* holder = GameObject::Create("holder");
  holder->GetTransform()->SetPosition({10, 0, 0});
  GameObject* copy = Instantiate(t, holder->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Bubble(Clone)");
  EXPECT_EQ(copy->GetTransform()->GetParent(), holder->GetTransform());
  // The template places its root at (1, 2, 3), which is taken as local to the holder at (10, 0, 0)
  // and gives (11, 2, 3).
  EXPECT_EQ(copy->GetTransform()->GetPosition(), glm::vec3(11, 2, 3));  // local placement kept
  // Compared before the second copy is made, which would add the same four lines again.
  EXPECT_EQ(Journal(), (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_NE(copy->GetTransform()->Find("Child"), nullptr);

  // Passing true keeps the world position, so the offset from the holder becomes (-9, 2, 3).
  GameObject* world = Instantiate(t, holder->GetTransform(), true);
  EXPECT_EQ(world->GetTransform()->GetPosition(), glm::vec3(1, 2, 3));  // world placement kept

  LogCapture cap;
  // An unknown template name gives null and a log line instead of an empty object.
  EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_TRUE(cap.Contains("NoSuchTemplate"));
}

TEST_F(ObjectsTest, QueriesSkipInactiveObjectsUnlessAsked) {
  GameObject* root = GameObject::Create("root");
  GameObject* off = GameObject::Create("off", root->GetTransform());
  off->AddComponent<Caller>();
  off->SetActive(false);
  off->SetTag("Player");
  EXPECT_EQ(root->GetComponentInChildren<Caller>(), nullptr);
  // Passing true includes inactive objects, both here and in FindObjectsOfType.
  EXPECT_NE(root->GetComponentInChildren<Caller>(true), nullptr);
  EXPECT_EQ(FindObjectOfType<Caller>(), nullptr);
  EXPECT_EQ(FindObjectsOfType<Caller>(true).size(), 1u);
  // The tag was set while the object was inactive. The search skips it for now but finds it after
  // activation without tagging it again.
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  off->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("Player"), off);
  // A path from the root and the bare name must lead to the same object.
  EXPECT_EQ(GameObject::Find("root/off"), off);
  EXPECT_EQ(GameObject::Find("off"), off);
}

}  // namespace
}  // namespace eng::test
