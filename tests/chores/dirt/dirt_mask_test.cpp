/*
 * Checks the vertex-colour dirt mask, where red runs from 0 for dirty to 1 for clean. `Take` gives
 * a mesh filter a mesh of its own to paint, `Paint` brightens the vertices inside a world-space
 * box by a rule and leaves the colours in a work buffer, and `CountClean`, `TargetCount` and
 * `Share` turn them into progress. Haptics go out through a host hook, which the fixture replaces
 * with a counter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chores/dirt/add_color.h"
#include "chores/dirt/dirt_mask.h"
#include "chores/host/chores_host_hooks.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

using Haptic = DirtPaintRule::Haptic;

class DirtMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChoresHostHooks::Current() = {};
    ChoresHostHooks::Current().playHaptic = [this](int strength) {
      EXPECT_EQ(strength, 1);  // medium
      ++haptics;
    };
  }
  // The hook captures this fixture, so it has to be cleared before the fixture is destroyed; a
  // later call would reach a dead object.
  void TearDown() override { ChoresHostHooks::Current() = {}; }

  eng::test::EngineHarness h;
  int haptics = 0;
};

TEST_F(DirtMaskTest, PassesFromBlackToCleanAndToWhite) {
  struct Case {
    const char* name;
    DirtPaintRule rule;
    int cleanOnPass;
    int whiteOnPass;
  } cases[] = {
      {"washroom 100/200", DirtPaintRule::Gradual(100, 200, Haptic::BeforeChange), 3, 3},
      {"car and sofa 30/170", DirtPaintRule::Gradual(30, 170, Haptic::AfterChange), 7, 7},
      {"left shoe 15/200", DirtPaintRule::Gradual(15, 200, Haptic::AfterChange), 15, 15},
      {"right shoe 25/200", DirtPaintRule::Gradual(25, 200, Haptic::AfterChange), 10, 10},
      {"instant", DirtPaintRule::Instant(), 1, 1},
  };
  // A gradual rule holds a step and a limit in 255ths of red. A pass adds the step, unless red is
  // already past the limit, when it turns white. With 30/170 six passes give 180 and the seventh
  // whitens. With 25/200 the eighth gives exactly 200, which is not past the limit, so the ninth
  // gives 225 and the tenth whitens. With 100/200 the third pass would reach 300 and so is full
  // white.
  for (const Case& c : cases) {
    float red = 0.0f;
    int clean = 0, white = 0;
    // The cap of 40 passes ends the loop for a rule that never whitens; `white` then stays 0 and
    // the check fails.
    for (int pass = 1; pass <= 40 && white == 0; ++pass) {
      red = DirtMask::PaintedRed(red, c.rule);
      if (clean == 0 && red > DirtMask::kCleanLevel) clean = pass;
      if (red >= 1.0f) white = pass;
    }
    EXPECT_EQ(clean, c.cleanOnPass) << c.name;
    EXPECT_EQ(white, c.whiteOnPass) << c.name;
    // White stays white, and counts once.
    EXPECT_FLOAT_EQ(DirtMask::PaintedRed(1.0f, c.rule), 1.0f) << c.name;
  }
}

TEST_F(DirtMaskTest, ScriptedWipeCleansTheRowUnderTheFootprintInWorldSpace) {
  // 11 x 11 vertices one unit apart, moved away from the origin: the footprint is in world space.
  eng::GameObject* o = eng::GameObject::Create("Mask");
  // With the mesh 100 units away, a box compared with untransformed vertices would touch nothing.
  o->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
  auto* filter = o->AddComponent<eng::MeshFilter>();
  filter->SetSharedMesh(eng::MakePlane({10.0f, 10.0f}, {10, 10}, {0.0f, 0.0f, 0.0f, 1.0f}));
  auto mesh = DirtMask::Take(*filter, "test");
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(filter->HasOwnMesh());
  std::vector<glm::vec4> work;

  // Wipe along the row z = 0 from x = -5 to 4 (a 1.2-wide box stepping one unit): ten vertices.
  auto wipe = [&](const DirtPaintRule& rule) {
    // The box reaches 0.6 to each side and the vertices are 1 apart, so each step covers one
    // vertex and no pass repeats another's. The vertex at x = 5 stays dirty.
    for (int x = -5; x <= 4; ++x) {
      DirtMask::Paint(*mesh, o->GetTransform()->GetLocalToWorldMatrix(),
                      eng::Bounds({100.0f + static_cast<float>(x), 0.0f, 0.0f}, {1.2f, 1.0f, 1.2f}), rule,
                      work);
    }
  };
  const int n = mesh->VertexCount();
  ASSERT_EQ(n, 121);

  wipe(DirtPaintRule::Instant());
  EXPECT_EQ(DirtMask::CountClean(work, 0.9f), 10);
  EXPECT_FLOAT_EQ(DirtMask::Share(DirtMask::CountClean(work, 0.9f), n), 10.0f / 121.0f);
  EXPECT_EQ(haptics, 10);  // one per pass that found dirt
  // The buffer and the mesh must agree, as progress is counted from the buffer without reading the
  // mesh again.
  EXPECT_EQ(mesh->GetColors(), work);

  // The gradual washroom brush needs three wipes over the same row.
  DirtMask::Fill(*mesh, 0.0f);
  const auto washroom = DirtPaintRule::Gradual(100, 200, Haptic::BeforeChange);
  wipe(washroom);
  wipe(washroom);
  // Two wipes bring red to 200/255, about 0.78, which is still under the 0.9 asked for.
  EXPECT_EQ(DirtMask::CountClean(work, 0.9f), 0);
  wipe(washroom);
  EXPECT_EQ(DirtMask::CountClean(work, 0.9f), 10);
  EXPECT_EQ(work[0], glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));  // outside the row: untouched
}

TEST_F(DirtMaskTest, AtMostOneHapticPerPassJudgedBeforeOrAfterTheChange) {
  struct Case {
    const char* name;
    DirtPaintRule rule;
    float red;
    int haptics;
  } cases[] = {
      {"dirt before an instant pass", DirtPaintRule::Instant(), 0.0f, 1},
      {"clean before an instant pass", DirtPaintRule::Instant(), 0.9f, 0},
      {"still dirty after a gradual pass", DirtPaintRule::Gradual(30, 170, Haptic::AfterChange), 0.0f, 1},
      {"white after a gradual pass", DirtPaintRule::Gradual(30, 170, Haptic::AfterChange), 180.0f / 255.0f,
       0},
      {"dirty before the pass that whitens it", DirtPaintRule::Gradual(100, 200, Haptic::BeforeChange),
       200.0f / 255.0f, 1},
  };
  // The timing of the check decides the gradual rows. Red 180 is past the limit of 170, so the
  // pass whitens it and a check afterwards finds no dirt. Red 200 is whitened too, but a check
  // beforehand still sees dirt and fires.
  for (const Case& c : cases) {
    eng::Mesh mesh;
    // Fifty vertices share one point inside the box, so a haptic per vertex would show up as 50
    // and not 1.
    mesh.SetVertices(std::vector<glm::vec3>(50, glm::vec3(0.0f)));
    mesh.SetColors(std::vector<glm::vec4>(50, glm::vec4(c.red, c.red, c.red, 1.0f)));
    std::vector<glm::vec4> work;
    haptics = 0;
    DirtMask::Paint(mesh, glm::mat4(1.0f), eng::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)), c.rule, work);
    EXPECT_EQ(haptics, c.haptics) << c.name;
  }
}

TEST_F(DirtMaskTest, TargetsLeaveOutTheMarginAndNeverDivideByNothing) {
  struct Case {
    int vertices, margin, target;
  } cases[] = {
      {13501, 11000, 2501},  // fridge
      {961, 340, 621},       // washroom, third wall
      {961, 120, 841},       // washroom, the others
      {3384, 2050, 1334},    // car
  };
  for (const Case& c : cases) EXPECT_EQ(DirtMask::TargetCount(c.vertices, c.margin, "test"), c.target);
  // 3000 of 2501 would be about 1.2, so the share is capped at 1; margin vertices can be cleaned
  // too and push the count past the target.
  EXPECT_FLOAT_EQ(DirtMask::Share(3000, 2501), 1.0f);
  EXPECT_FLOAT_EQ(DirtMask::Share(5, 0), 0.0f);

  eng::LogCapture cap;
  // Taking 11000 from 9000 would leave a negative target, so the whole mesh counts and the log
  // names the chore.
  EXPECT_EQ(DirtMask::TargetCount(9000, 11000, "FridgeSystem"), 9000);
  EXPECT_TRUE(cap.Contains("FridgeSystem"));
}

TEST_F(DirtMaskTest, MasksStartDirtyAndAddColorBlackensOnEnable) {
  eng::LogCapture cap;
  eng::GameObject* bare = eng::GameObject::Create("Bare");
  auto* filter = bare->AddComponent<eng::MeshFilter>();
  auto noColours = std::make_shared<eng::Mesh>();
  noColours->SetVertices(std::vector<glm::vec3>(4, glm::vec3(0.0f)));
  filter->SetSharedMesh(noColours);
  auto mesh = DirtMask::Take(*filter, "Chore");
  ASSERT_EQ(mesh->GetColors().size(), 4u);
  EXPECT_EQ(mesh->GetColors()[3], glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(cap.Contains("no vertex colours"));

  auto white = eng::MakeBox();
  eng::GameObject* painted = eng::GameObject::Create("Painted");
  // Kept inactive while it is put together, so that `addColor` is enabled only once the filter has
  // its mesh.
  painted->SetActive(false);
  painted->AddComponent<eng::MeshFilter>()->SetSharedMesh(white);
  painted->AddComponent<addColor>();
  painted->SetActive(true);
  auto own = painted->GetComponent<eng::MeshFilter>()->GetSharedMesh();
  EXPECT_NE(own, white);  // the asset is never painted
  // A level of 0 counts any red above zero, so a count of 0 means that all vertices are fully
  // black.
  EXPECT_EQ(DirtMask::CountClean(own->GetColors(), 0.0f), 0);
  EXPECT_EQ(DirtMask::CountClean(white->GetColors(), 0.9f), white->VertexCount());
}

}  // namespace
