/*
 * Checks when scenes load, activate and unload, and which objects outlive a load, by running
 * engine frames and comparing journal lines. The fixture registers three scenes, S0 to S2, with
 * two recorded objects in each, and writes load and unload notices to the same journal, so
 * callbacks and notices form one sequence. Each test loads S0 at once, then requests a change and
 * runs a known number of frames before looking at the result.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/scene.h"
#include "tests/platform/scene/recorder.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

using Lines = std::vector<std::string>;

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    SceneManager& sm = h.GetEngine().Scenes();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "S" + std::to_string(i);
      // The name is captured by value because the callback runs on a later load, when the loop's
      // variable is gone.
      sm.RegisterScene(i, name, [name](Scene& s) {
        s.CreateGameObject(name + "a")->AddComponent<Recorder>();
        s.CreateGameObject(name + "b")->AddComponent<Recorder>();
      });
    }
    sm.sceneLoaded += [](Scene& s, LoadSceneMode) { Journal().push_back("loaded." + s.GetName()); };
    sm.sceneUnloaded += [](Scene& s) { Journal().push_back("unloaded." + s.GetName()); };
  }
  SceneManager& Scenes() { return h.GetEngine().Scenes(); }
  // Drops lines that contain the part anywhere, so "Update" also removes FixedUpdate and
  // LateUpdate.
  static Lines Without(const Lines& j, const std::string& part) {
    Lines out;
    for (auto& l : j)
      if (l.find(part) == std::string::npos) out.push_back(l);
    return out;
  }
  EngineHarness h;
};

TEST_F(ScenesTest, ASingleLoadDestroysEveryOldSceneBeforeTheNewOnesCreation) {
  Scenes().LoadSceneNow(0);
  Scenes().LoadSceneNow(1, LoadSceneMode::Additive);
  h.RunFrames(1);
  Journal().clear();
  Scenes().LoadScene(2);
  EXPECT_EQ(Scenes().SceneCount(), 2);  // not before the next frame
  h.RunFrames(1);
  // The two old scenes give five lines each and the new one gives five more, so S2b.Start is the
  // sixteenth once S2a.Start is filtered out. The range below needs at least 16 lines.
  const Lines j = Without(Without(Journal(), "Update"), "S2a.Start");
  EXPECT_EQ(Lines(j.begin(), j.begin() + 16),
            (Lines{"S0a.OnDisable", "S0b.OnDisable", "S0a.OnDestroy", "S0b.OnDestroy", "unloaded.S0",
                   "S1a.OnDisable", "S1b.OnDisable", "S1a.OnDestroy", "S1b.OnDestroy", "unloaded.S1",
                   "S2a.Awake", "S2a.OnEnable", "S2b.Awake", "S2b.OnEnable", "loaded.S2", "S2b.Start"}));
  EXPECT_EQ(Scenes().SceneCount(), 1);
  EXPECT_EQ(Scenes().GetActiveScene()->GetName(), "S2");
}

TEST_F(ScenesTest, AdditiveLoadAndUnloadRaiseNotificationsAndKeepTheActiveScene) {
  Scenes().LoadSceneNow(0);
  auto op = Scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  int completed = 0;
  op->completed += [&completed](AsyncOperation&) { ++completed; };
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    h.RunFrames(1);
    progress.push_back(op->Progress());
  }
  // Loading takes two frames to reach 0.9 and activation comes on the third. The fourth frame
  // shows that completed is not raised again.
  EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 1.0f, 1.0f}));
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Scenes().SceneCount(), 2);
  EXPECT_EQ(Scenes().GetActiveScene()->GetName(), "S0");
  EXPECT_NE(GameObject::Find("S1a"), nullptr);

  Journal().clear();
  auto un = Scenes().UnloadSceneAsync(1);
  ASSERT_TRUE(un);
  h.RunFrames(1);
  EXPECT_TRUE(un->IsDone());
  // S0 is still loaded and its objects go on updating, so their lines are removed.
  const Lines j = Without(Journal(), "S0");
  EXPECT_EQ(j, (Lines{"S1a.OnDisable", "S1b.OnDisable", "S1a.OnDestroy", "S1b.OnDestroy", "unloaded.S1"}));
  EXPECT_EQ(GameObject::Find("S1a"), nullptr);

  LogCapture cap;
  EXPECT_EQ(Scenes().UnloadSceneAsync(0), nullptr);  // the last scene stays
  EXPECT_EQ(Scenes().LoadSceneAsync(9), nullptr);
  EXPECT_TRUE(cap.Contains("build index 9"));
}

TEST_F(ScenesTest, HeldActivationWaitsAtNinetyPercent) {
  Scenes().LoadSceneNow(0);
  auto op = Scenes().LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // The additive test reaches 0.9 in two frames, so five are enough to show that a held load stops
  // there and its scene cannot be looked up yet.
  h.RunFrames(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(Scenes().GetSceneByBuildIndex(1), nullptr);
  op->allowSceneActivation = true;
  h.RunFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Scenes().GetActiveScene()->GetName(), "S1");
}

TEST_F(ScenesTest, SurvivorsOutliveSingleLoads) {
  Scenes().LoadSceneNow(0);
  GameObject* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("child", keeper->GetTransform());
  KeepAcrossLoads(child);  // takes its root along
  Ref<GameObject> ref(keeper);
  Scenes().LoadScene(1);
  h.RunFrames(2);
  // Ends the test here if the object is gone, since the next lines go through the ref.
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->GetScene()->GetBuildIndex(), Scene::kSurvivorsIndex);
  EXPECT_TRUE(ref->ActiveInHierarchy());
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "keeper.OnDestroy"), 0);
  EXPECT_EQ(GameObject::Find("keeper/child"), child);
}

}  // namespace
}  // namespace eng::test
