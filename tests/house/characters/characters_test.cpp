// Wandering characters: walking the waypoint graph, the arrival check and the manager's spawning.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "house/characters/animated_model_view.h"
#include "house/characters/character_templates.h"
#include "house/characters/characters_host.h"
#include "house/characters/nav_mesh_manager.h"
#include "house/characters/spawner.h"
#include "house/characters/waypoint_agent.h"
#include "house/characters/waypoint_graph.h"
#include "house/views/room_view.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

// Two rooms side by side, x 0..4 and 4..8, z 0..4, with the wall between them at x = 4 open only at the
// doorway z = 3..4. Each room's points and the doorway waypoint are joined; nothing else is.
constexpr glm::vec3 kA1{1.0f, 0.0f, 0.5f}, kA2{2.0f, 0.0f, 2.0f};
// The only point in both groups, so every route from one room to the other runs through it. It
// lies on the wall line x = 4, in the middle of the opening.
constexpr glm::vec3 kDoor{4.0f, 0.0f, 3.5f};
constexpr glm::vec3 kB1{7.0f, 0.0f, 0.5f}, kB2{6.0f, 0.0f, 2.5f};
// Far from both rooms and not part of the graph, so a character standing here can only have been
// placed from the exterior list.
constexpr glm::vec3 kOut{20.0f, 0.0f, 20.0f};

// No edge joins an A point directly to a B point. Adding one would let the agent cut through the
// wall and would break the doorway test.
std::shared_ptr<WaypointGraph> TwoRooms() {
  auto g = std::make_shared<WaypointGraph>();
  const int a1 = g->AddPoint(kA1), a2 = g->AddPoint(kA2), door = g->AddPoint(kDoor);
  const int b1 = g->AddPoint(kB1), b2 = g->AddPoint(kB2);
  g->ConnectAll({a1, a2, door});
  g->ConnectAll({b1, b2, door});
  return g;
}

// Supplies the points and the per-frame event that the characters code asks its host for. The
// lists are public so that a test can swap them between frames and recognise a newly chosen
// destination by its position.
class FakeCharactersHost final : public ICharactersHost {
 public:
  std::vector<glm::vec3> interior{kA1, kB1};
  std::vector<glm::vec3> exterior{kOut};
  eng::Event<> customUpdate;
  bool miniGame = false;

  eng::Transform* ModelParent() override { return nullptr; }
  std::vector<glm::vec3> InteriorPoints() override { return interior; }
  std::vector<glm::vec3> ExteriorPoints() override { return exterior; }
  eng::Event<>* CustomUpdate() override { return &customUpdate; }
  bool IsMiniGameActive() override { return miniGame; }
};

// Projects p onto the line through a and b, then measures to that spot. For p (2, 1), a (0, 0), b
// (4, 0), t is 8 / 16 = 0.5, the nearest spot is (2, 0) and the result is 1. a and b must differ,
// as the squared length is the divisor.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // The clamp keeps the nearest spot on the segment; a point beyond an end is measured to that
  // end, not to the endless line.
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + t * ab);
}

class CharactersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    CharactersHost::Set(&host);
    auto* root = eng::GameObject::Create("Characters");
    models = root->AddComponent<AnimatedModelDataWrpapper>();
    CharacterTemplates::FillDefinitions(*models);
    manager = root->AddComponent<NavMeshManager>();
    // The manager gets its definitions and graph by hand, before any frame runs or any character
    // is asked for.
    manager->animatedModelDataWrpapper = models;
    manager->graph = graph;
  }
  void TearDown() override { CharactersHost::Set(nullptr); }

  // One frame of the house: the engine's frame, then the coordinator's per-frame list.
  void Frame() {
    // Agents move inside the engine's frame, so listeners of customUpdate see the positions they
    // reached in this same frame.
    harness.RunFrames(1);
    host.customUpdate.Invoke();
  }

  eng::test::EngineHarness harness;
  FakeCharactersHost host;
  std::shared_ptr<WaypointGraph> graph = TwoRooms();
  AnimatedModelDataWrpapper* models = nullptr;
  NavMeshManager* manager = nullptr;
};

TEST_F(CharactersTest, WalksBetweenRoomsOnlyAlongGraphEdgesThroughTheDoor) {
  auto* walker = eng::GameObject::Create("Walker");
  walker->GetTransform()->SetPosition(kA1);
  auto* agent = walker->AddComponent<WaypointAgent>();
  agent->graph = graph;
  agent->speed = 2.0f;
  agent->SetDestination(kB1);
  // The route is known as soon as the destination is set, without a frame. Each leg is the
  // diagonal of a 3 by 3 square, about 4.24, which makes 8.49 in all; the straight line through
  // the wall would be only 6.
  EXPECT_NEAR(agent->RemainingDistance(), glm::distance(kA1, kDoor) + glm::distance(kDoor, kB1), 1e-4f);

  // Every edge of the graph as a ground segment.
  std::vector<std::pair<glm::vec2, glm::vec2>> edges;
  for (int i = 0; i < static_cast<int>(graph->PointCount()); ++i) {
    // Starting at i + 1 takes each pair once and never pairs a point with itself, which would give
    // DistanceToSegment a segment of no length.
    for (int j = i + 1; j < static_cast<int>(graph->PointCount()); ++j) {
      if (graph->Connected(i, j)) {
        edges.emplace_back(glm::vec2(graph->Point(i).x, graph->Point(i).z),
                           glm::vec2(graph->Point(j).x, graph->Point(j).z));
      }
    }
  }
  bool passedTheDoor = false;
  // At speed 2 the 8.49 units take a little over 4 seconds. The frame limit ends the loop if the
  // agent gets stuck, and the checks after it then fail.
  for (int frame = 0; frame < 600 && agent->RemainingDistance() > 0.0f; ++frame) {
    harness.RunFrames(1);
    const glm::vec3 p = walker->GetTransform()->GetPosition();
    float nearest = 1e9f;
    // Lying on any one edge is enough, so only the smallest distance counts.
    for (const auto& [a, b] : edges) nearest = std::min(nearest, DistanceToSegment({p.x, p.z}, a, b));
    ASSERT_LT(nearest, 1e-3f) << "off the graph at frame " << frame << " (" << p.x << ", " << p.z << ")";
    // The band around the wall is 0.1 wide in total. It has to be wider than the agent's step in x
    // per frame, or the crossing could fall between two frames and go unseen.
    if (std::abs(p.x - 4.0f) < 0.05f) {
      EXPECT_GE(p.z, 3.0f) << "crossed the wall outside the doorway";
      passedTheDoor = true;
    }
  }
  EXPECT_TRUE(passedTheDoor);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
  EXPECT_NEAR(glm::distance(walker->GetTransform()->GetPosition(), kB1), 0.0f, 1e-4f);
}

// Both points exist but nothing joins them. The position is compared exactly, so even a slight
// drift towards the goal fails.
TEST_F(CharactersTest, UnconnectedGoalLeavesTheAgentStanding) {
  auto g = std::make_shared<WaypointGraph>();
  g->AddPoint(kA1);
  g->AddPoint(kB1);
  auto* walker = eng::GameObject::Create("Walker");
  walker->GetTransform()->SetPosition(kA1);
  auto* agent = walker->AddComponent<WaypointAgent>();
  agent->graph = g;
  agent->SetDestination(kB1);
  harness.RunFrames(30);
  EXPECT_EQ(walker->GetTransform()->GetPosition(), kA1);
}

TEST_F(CharactersTest, OnlyUnlockedKindsGetACharacterAndTheUnlockIsSaved) {
  // With every kind still locked this makes nobody, which also shows that the definitions start
  // out locked.
  manager->GenerateUnlockedAgents();
  EXPECT_TRUE(manager->navMeshAgents.empty());

  const auto* female = models->Find(AnimatedModelType::Female);
  female->SetIsUnlocked(true);
  // The default of 0 is what a missing key would give, so reading 1 proves that the unlock was
  // stored.
  EXPECT_EQ(DataManager::GetInt("AnimatedModelDataModel1", 0), 1);
  models->Find(AnimatedModelType::DogFamel)->SetIsUnlocked(true);
  manager->GenerateUnlockedAgents();
  ASSERT_EQ(manager->navMeshAgents.size(), 2u);
  EXPECT_EQ(manager->navMeshAgents[0]->animatedModelType, AnimatedModelType::Female);
  const glm::vec3 dog = manager->navMeshAgents[1]->GetTransform()->GetPosition();
  // The exterior list holds a single point, so the choice of point cannot vary, and the height is
  // set to 0.
  EXPECT_EQ(dog, glm::vec3(kOut.x, 0.0f, kOut.z)) << "outside kinds stand at exterior points";

  manager->ChangeScale(2.0f);
  for (const auto& v : manager->navMeshAgents) EXPECT_EQ(v->GetTransform()->GetLocalScale(), glm::vec3(2.0f));
}

TEST_F(CharactersTest, ArrivalGetsANewDestinationInTheSameFrameExceptDuringAMiniGame) {
  host.interior = {kA1};  // one point: every new destination is kA1 again, so arrival is immediate
  // GenerateAgent does not ask whether the kind is unlocked: Male is still locked here and gets a
  // character all the same.
  AnimatedModelView* view = manager->GenerateAgent(AnimatedModelType::Male);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetTransform()->GetPosition(), glm::vec3(kA1.x, 0.0f, kA1.z));

  // From here a new destination can only be kB2, while the old one is kA1, so the destination
  // alone tells whether a new path was given.
  host.interior = {kB2};
  host.miniGame = true;
  Frame();
  EXPECT_EQ(view->navMeshAgent->GetDestination(), glm::vec3(kA1.x, 0.0f, kA1.z))
      << "no new path during a mini-game";
  host.miniGame = false;
  Frame();
  EXPECT_EQ(view->navMeshAgent->GetDestination(), glm::vec3(kB2.x, 0.0f, kB2.z));
  // The arrival flag is already down again by the end of the frame that handed out the new
  // destination.
  EXPECT_FALSE(view->isReachedToDestination);
}

TEST_F(CharactersTest, UnlockInARoomPlacesTheCharacterAtThatRoomsPoints) {
  auto* kitchen = eng::GameObject::Create("Kitchen")->AddComponent<RoomView>();
  auto* points = eng::GameObject::Create("Points", kitchen->GetTransform());
  // The room's points are the children of navMeshPointsParent. With just one child the place is
  // certain.
  eng::GameObject::Create("P", points->GetTransform())->GetTransform()->SetPosition(kB2);
  kitchen->navMeshPointsParent = points;

  eng::Transform* baby = manager->GenerateAgentInCurrentArea(AnimatedModelType::BabyBoy, kitchen);
  ASSERT_NE(baby, nullptr);
  EXPECT_EQ(baby->GetPosition(), glm::vec3(kB2.x, 0.0f, kB2.z));
  // The room matters only to inside kinds; a dog goes to the exterior point even when a room is
  // passed.
  eng::Transform* dog = manager->GenerateAgentInCurrentArea(AnimatedModelType::DogMale, kitchen);
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->GetPosition(), glm::vec3(kOut.x, 0.0f, kOut.z));
  // No room on screen: an inside kind falls back to the home's inside points.
  eng::Transform* man = manager->GenerateAgentInCurrentArea(AnimatedModelType::Male, nullptr);
  ASSERT_NE(man, nullptr);
  const glm::vec3 p = man->GetPosition();
  // Two inside points are on offer and either may be picked, so both are accepted.
  EXPECT_TRUE(p == glm::vec3(kA1.x, 0.0f, kA1.z) || p == glm::vec3(kB1.x, 0.0f, kB1.z));
}

TEST_F(CharactersTest, NoPointsMakesNoCharacter) {
  // With nowhere to stand, the call returns null, logs the reason and leaves no entry behind in
  // navMeshAgents.
  host.interior.clear();
  eng::LogCapture cap;
  EXPECT_EQ(manager->GenerateAgent(AnimatedModelType::Male), nullptr);
  EXPECT_TRUE(cap.Contains("no points"));
  EXPECT_TRUE(manager->navMeshAgents.empty());
}

// ---------------------------------------------------------------- the stand-alone spawner

class SpawnerTest : public ::testing::Test {
 protected:
  // Five kinds: each template names itself and carries an animator with a clip of its own.
  static eng::Template Kind(int i) {
    // i is captured by value because the template runs the lambda later, when a copy is made, and
    // by then the parameter is gone.
    return eng::Template("Kind" + std::to_string(i), [i](eng::GameObject& root) {
      auto* animator = root.AddComponent<eng::Animator>();
      auto own = std::make_shared<eng::AnimationClip>();
      own->name = "Own" + std::to_string(i);
      animator->AddClip(own);
    });
  }
  // defaultClip repeats the name of the controller's only clip, so the clip a copy is playing
  // tells which controller it was given.
  static std::shared_ptr<AnimatorController> Controller(const std::string& clipName) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = clipName;
    c->clips = {clip};
    c->defaultClip = clipName;
    return c;
  }

  eng::test::EngineHarness harness;
};

TEST_F(SpawnerTest, HalvesGetTheirControllersAndTheLastKindIsNeverSpawned) {
  auto* spawner = eng::GameObject::Create("Spawner")->AddComponent<SPAWNER>();
  for (int i = 0; i < 5; ++i) spawner->characters.push_back(Kind(i));
  spawner->F_anim = Controller("Walk_F");
  spawner->M_anim = Controller("Walk_M");
  spawner->deviation = 30.0f;
  spawner->GetTransform()->SetPosition({10.0f, 0.0f, 5.0f});
  // The controllers are handed out during this first frame, so the list of kinds, both controllers
  // and the deviation have to be set before it.
  harness.RunFrames(1);

  // n = 5: entries 0 and 1 are the women, 3 the man; 2 (the middle) and 4 (the last) keep their own.
  const char* expected[] = {"Walk_F", "Walk_F", nullptr, "Walk_M", nullptr};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto c = spawner->ControllerOf(i);
    if (expected[i]) {
      ASSERT_NE(c, nullptr) << i;
      EXPECT_EQ(c->defaultClip, expected[i]) << i;
    } else {
      EXPECT_EQ(c, nullptr) << i;
    }
  }

  // Over a minute: one spawn every 1 to 3 s, never the last kind, a unit at most to the side, turned no
  // more than the deviation, and each copy walking with its entry's controller.
  harness.RunSeconds(60.0);
  const auto& made = spawner->Spawned();
  // Sixty seconds at one spawn every 3 s gives 20, and at one every second gives 60; the upper
  // bound allows one more.
  EXPECT_GE(made.size(), 20u);
  EXPECT_LE(made.size(), 61u);
  for (const auto& copy : made) {
    ASSERT_TRUE(copy);
    const std::string name = copy->GetName();
    EXPECT_EQ(name.find("Kind4"), std::string::npos) << name;
    const glm::vec3 p = copy->GetTransform()->GetPosition();
    EXPECT_LE(std::abs(p.x - 10.0f), 1.0f + 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    const float yaw = copy->GetTransform()->GetEulerAngles().y;
    // Yaw is read in the range 0 to 360, so a turn of -30 shows up as 330. The two tests therefore
    // cover both sides of straight ahead, with 0.01 to spare.
    EXPECT_TRUE(yaw <= 30.01f || yaw >= 329.99f) << yaw;
    auto* animator = copy->GetComponent<eng::Animator>();
    // The digit follows the four letters of "Kind", which works only while there are at most ten
    // kinds.
    const int kind = name[4] - '0';
    const char* clip = expected[kind] ? expected[kind] : nullptr;
    // Kind 2 has a clip of its own but no controller, so no clip is current and the name is empty.
    EXPECT_EQ(animator->GetCurrentClipName(), clip ? std::string(clip) : std::string()) << name;
  }
}

// The last kind is never spawned, so a list of one leaves nothing to choose from. Ten seconds is
// more than three times the longest gap of 3 s, enough for a wrong spawn to appear.
TEST_F(SpawnerTest, FewerThanTwoKindsSpawnNothing) {
  auto* spawner = eng::GameObject::Create("Spawner")->AddComponent<SPAWNER>();
  spawner->characters.push_back(Kind(0));
  harness.RunSeconds(10.0);
  EXPECT_TRUE(spawner->Spawned().empty());
}

}  // namespace
