// The developer components: the wired button, the marker test bed and the bounding-box outline.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/devtools/attribute_test.h"
#include "core/devtools/button_inspector_component.h"
#include "core/devtools/draw_gizmo_bb.h"
#include "core/devtools/inspector_registry.h"
#include "platform/log/log.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

// Wires, presses and draws the components inside a running engine harness, then checks what
// reached the listeners, the log and the gizmo lines. Each test gets a fresh fixture. The log
// capture is declared first, so it exists before the harness starts and is destroyed after it.
// Class registrations are static and are not undone with the fixture, so the tests register
// through the components' own functions.
class DevComponents : public ::testing::Test {
 protected:
  eng::LogCapture log;
  eng::test::EngineHarness harness;
};

// The direct call before wiring must not be remembered: raised ends at 1, from the press by name
// alone.
TEST_F(DevComponents, CallTargetFunctionRaisesTheEventOnlyOnceSomethingListens) {
  auto* button = eng::GameObject::Create("Button")->AddComponent<ButtonInspectorComponent>();
  button->CallTargetFunction();  // nothing wired: nothing happens, nothing is logged as failing

  int raised = 0;
  button->targetFunction.AddAuthoredListener([&raised] { ++raised; });
  ButtonInspectorComponent::RegisterInspector();
  EXPECT_EQ(InspectorRegistry::Press(*button, "CallTargetFunction"), PressResult::Called);
  EXPECT_EQ(raised, 1);
}

// Two registrations must leave three buttons, not six, and no warning containing "already".
TEST_F(DevComponents, AttributeTestButtonsLogTheirOwnSignatures) {
  AttributeTest::RegisterInspector();
  AttributeTest::RegisterInspector();  // again: nothing doubles
  auto* test = eng::GameObject::Create("Markers")->AddComponent<AttributeTest>();
  EXPECT_EQ(InspectorRegistry::Press(*test, "ButtonInspector_Both"), PressResult::Called);
  EXPECT_EQ(InspectorRegistry::Press(*test, "ButtonInspector_RuntimeOnly"), PressResult::Called);
  // The registry refuses an editor-only button before its method runs, which is why its signature
  // must be absent from the log below.
  EXPECT_EQ(InspectorRegistry::Press(*test, "ButtonInspector_EditorOnly"), PressResult::EditorOnly);
  test->singleObjTest.Call();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "void ButtonInspector_Both()"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "void ButtonInspector_RuntimeOnly()"));
  EXPECT_FALSE(log.Contains("void ButtonInspector_EditorOnly()"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "void Call()"));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "already"));

  const ClassDescription* d = InspectorRegistry::Find("AttributeTest");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->buttons.size(), 3u);
  EXPECT_EQ(d->FindField("singleObjTest")->Marker<ButtonOnInspectorForPlainClass>()->MethodName, "Call");
}

// A 2 x 4 x 6 box centred at x = 10 spans x 9 to 11, y -2 to 2 and z -3 to 3, so its outline has
// four edges of each length.
TEST_F(DevComponents, DrawGizmoBBOutlinesTheMeshBoundsInItsColourMadeOpaque) {
  eng::GameObject* box = eng::GameObject::Create("Box");
  box->AddComponent<eng::MeshFilter>()->SetMesh(eng::MakeBox(glm::vec3(2.0f, 4.0f, 6.0f)));
  box->AddComponent<eng::MeshRenderer>();
  box->GetTransform()->SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
  auto* outline = box->AddComponent<DrawGizmoBB>();
  outline->color = glm::vec4(1.0f, 0.0f, 0.0f, 0.25f);
  auto* bare = eng::GameObject::Create("NoMesh")->AddComponent<DrawGizmoBB>();

  eng::Gizmos& gizmos = *eng::Gizmos::Current();
  const std::vector<eng::GizmoLine> lines = gizmos.Collect();
  ASSERT_EQ(lines.size(), 12u);  // the object without a mesh adds none
  // Read after collecting: the field was set to 0.25 and now holds 1, so the opacity is written
  // back to the component as well as given to the lines.
  EXPECT_FLOAT_EQ(outline->color.a, 1.0f);
  // The corners start far outside the scene on the wrong sides, so the first line replaces both.
  glm::vec3 low(1e9f), high(-1e9f);
  std::vector<int> edgeLengths;
  for (const eng::GizmoLine& l : lines) {
    EXPECT_EQ(l.color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    low = glm::min(low, glm::min(l.from, l.to));
    high = glm::max(high, glm::max(l.from, l.to));
    edgeLengths.push_back(static_cast<int>(std::lround(glm::length(l.to - l.from))));
  }
  // Sorted because the order in which the edges are drawn is not part of what is checked.
  std::sort(edgeLengths.begin(), edgeLengths.end());
  EXPECT_EQ(edgeLengths, (std::vector<int>{2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6}));
  EXPECT_NEAR(low.x, 9.0f, 1e-4f);
  EXPECT_NEAR(high.z, 3.0f, 1e-4f);
  EXPECT_NEAR(low.y, -2.0f, 1e-4f);

  // Selected, it is drawn a second time; switched off, not at all.
  gizmos.SetSelected(box);
  EXPECT_EQ(gizmos.Collect().size(), 24u);
  // The box stays selected, so the empty result shows that a disabled component draws nothing even
  // then.
  outline->SetEnabled(false);
  bare->SetEnabled(false);
  EXPECT_TRUE(gizmos.Collect().empty());
}
