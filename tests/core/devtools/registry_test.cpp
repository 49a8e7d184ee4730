// Declaring classes, adding buttons and pressing them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/devtools/inspector_registry.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

// One class per test, since declarations last for the whole program.
struct Undeclared {
  // Empty because it never runs: only its address is needed, and pressing an Undeclared ends at
  // UnknownClass.
  void Go() {}
};

struct Counter {
  int calls = 0;
  std::vector<int> received;
  void Bump() { ++calls; }
};

// Both methods raise the same counter, so a final value of 1 proves that the refused Edit did not
// run.
class Console : public eng::Component {
  DW_COMPONENT(Console)

 public:
  int runs = 0;
  void Run() { ++runs; }
  void Edit() { ++runs; }
};

// Throws on purpose, to show that an exception from a button's method stops inside Press.
struct Flaky {
  void Fail() { throw std::runtime_error("jammed"); }
};

// Has no buttons, so it adds nothing when the buttons of an object are listed. Its declaration
// belongs to the start order test alone.
class StartsLate : public eng::Component {
  DW_COMPONENT(StartsLate)
};

}  // namespace

// Refusals return false and leave the registry as it was, which is why Find still gives nullptr
// after three attempts to add to an undeclared class.
TEST(InspectorRegistryTest, RefusesWhatIsAddedToAnUndeclaredClassOrAddedTwice) {
  eng::LogCapture log;
  EXPECT_FALSE(InspectorRegistry::AddButton<Undeclared>("Go", ButtonInspector(), &Undeclared::Go));
  EXPECT_FALSE(InspectorRegistry::AddField<Undeclared>({"x", "int", {}}));
  EXPECT_FALSE(InspectorRegistry::AddMethod<Undeclared>({"Go", "void", {}, true, false, {}}));
  EXPECT_EQ(InspectorRegistry::Find(typeid(Undeclared)), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "undeclared class"));

  ASSERT_TRUE(InspectorRegistry::DeclareClass<Counter>("Counter"));
  // A class can be declared once, whatever the second name; the next line shows that a name can be
  // taken once, whatever the class.
  EXPECT_FALSE(InspectorRegistry::DeclareClass<Counter>("Counter again"));
  EXPECT_FALSE(InspectorRegistry::DeclareClass<Undeclared>("Counter"));
  EXPECT_TRUE(InspectorRegistry::AddButton<Counter>("Bump", ButtonInspector(), &Counter::Bump));
  // The differing label "Other" makes it visible below which of the two registrations was kept.
  EXPECT_FALSE(InspectorRegistry::AddButton<Counter>("Bump", ButtonInspector("Other"), &Counter::Bump));
  // A null method is refused when added, so no button without a target gets into the list.
  EXPECT_FALSE(InspectorRegistry::AddButton<Counter>("Nothing", ButtonInspector(), nullptr));
  const ClassDescription* d = InspectorRegistry::Find("Counter");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->buttons.size(), 1u);
  // The first registration stays.
  EXPECT_EQ(d->buttons[0].Label(), "Bump");

  Counter counter;
  Undeclared stranger;
  // The class is looked up before the button: Undeclared has neither, and UnknownClass is the
  // answer.
  EXPECT_EQ(InspectorRegistry::Press(stranger, "Go"), PressResult::UnknownClass);
  EXPECT_EQ(InspectorRegistry::Press(counter, "Bumpp"), PressResult::UnknownButton);
  EXPECT_EQ(InspectorRegistry::Press(counter, "Bump"), PressResult::Called);
  EXPECT_EQ(counter.calls, 1);
}

TEST(InspectorRegistryTest, PressingHonoursTheModeAndPassesTheValues) {
  eng::LogCapture log;
  struct Target {
    std::vector<int> received;
  };
  ASSERT_TRUE(InspectorRegistry::DeclareClass<Target>("PressTarget"));
  // Expects every value to hold an int; any_cast throws on another type.
  auto record = [](Target& t, const InspectorArgs& args) {
    for (const std::any& a : args) t.received.push_back(std::any_cast<int>(a));
  };
  InspectorRegistry::AddButton<Target>("Both", ButtonInspector("Both", InspectorArgs{1, 2}), record);
  InspectorRegistry::AddButton<Target>("Editor", ButtonInspector(ButtonWorkMode::EditorOnly, {3}), record);
  InspectorRegistry::AddButton<Target>("Ask", ButtonInspector(ButtonWorkMode::RuntimeOnlyAndAsk, {4}),
                                       record);
  InspectorRegistry::AddButton<Target>("AskToo", ButtonInspector(ButtonWorkMode::BothAndAsk, {5}), record);

  Target t;
  std::vector<std::string> asked;
  auto yes = [&asked](const InspectorButton& b) {
    asked.push_back(b.Label());
    return true;
  };
  auto no = [](const InspectorButton&) { return false; };
  EXPECT_EQ(InspectorRegistry::Press(t, "Both"), PressResult::Called);
  // The mode is tested before anyone is asked: the callback would agree, yet "Editor" never
  // appears in the list of asked labels.
  EXPECT_EQ(InspectorRegistry::Press(t, "Editor", yes), PressResult::EditorOnly);
  // Without a callback to ask, an asking button counts as declined.
  EXPECT_EQ(InspectorRegistry::Press(t, "Ask"), PressResult::NotConfirmed);
  EXPECT_EQ(InspectorRegistry::Press(t, "Ask", no), PressResult::NotConfirmed);
  EXPECT_EQ(InspectorRegistry::Press(t, "Ask", yes), PressResult::Called);
  EXPECT_EQ(InspectorRegistry::Press(t, "AskToo", yes), PressResult::Called);
  // The 3 is missing because the editor button was refused. The 4 appears once although "Ask" was
  // pressed three times, since only the confirmed press called the method.
  EXPECT_EQ(t.received, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(asked, (std::vector<std::string>{"Ask", "AskToo"}));

  // The listing leaves out what is editor-only but includes the asking buttons, because
  // confirmation is settled only on pressing.
  std::vector<std::string> offered;
  for (const InspectorButton* b : InspectorRegistry::RuntimeButtons(typeid(Target)))
    offered.push_back(b->methodName);
  EXPECT_EQ(offered, (std::vector<std::string>{"Both", "Ask", "AskToo"}));
}

// Press turns the exception into a result and puts its text in the log, so a caller needs no try
// block for it.
TEST(InspectorRegistryTest, AMethodThatThrowsIsLoggedAndReported) {
  eng::LogCapture log;
  ASSERT_TRUE(InspectorRegistry::DeclareClass<Flaky>("Flaky"));
  InspectorRegistry::AddButton<Flaky>("Fail", ButtonInspector(), &Flaky::Fail);
  Flaky f;
  EXPECT_EQ(InspectorRegistry::Press(f, "Fail"), PressResult::Failed);
  EXPECT_TRUE(log.Contains("jammed"));
}

TEST(InspectorRegistryTest, AnObjectListsAndPressesTheRunTimeButtonsOfItsComponents) {
  eng::LogCapture log;
  eng::test::EngineHarness harness;
  // Naming eng::Component as the base links Console to the type through which it is pressed
  // further down.
  ASSERT_TRUE((InspectorRegistry::DeclareClass<Console, eng::Component>("Console")));
  InspectorRegistry::AddButton<Console>("Run", ButtonInspector(), &Console::Run);
  InspectorRegistry::AddButton<Console>("Edit", ButtonInspector(ButtonWorkMode::EditorOnly), &Console::Edit);

  eng::GameObject* object = eng::GameObject::Create("Desk");
  // A component without buttons ahead of the Console checks that the listing passes over it.
  object->AddComponent<StartsLate>();
  auto* console = object->AddComponent<Console>();
  const auto offered = InspectorRegistry::RuntimeButtonsOn(*object);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].first, console);
  EXPECT_EQ(offered[0].second->methodName, "Run");

  // Pressed through the component base, as a menu holding the listing would.
  eng::Component& asComponent = *offered[0].first;
  // The static type is only Component, so the button must be found through the object's actual
  // class, Console.
  EXPECT_EQ(InspectorRegistry::Press(asComponent, "Run"), PressResult::Called);
  EXPECT_EQ(InspectorRegistry::Press(asComponent, "Edit"), PressResult::EditorOnly);
  EXPECT_EQ(console->runs, 1);
}

// The order is kept in two places that must agree: the class description, and the engine's start
// order under the component's TypeName.
TEST(InspectorRegistryTest, AnExecutionOrderBecomesTheClassesStartOrder) {
  ASSERT_TRUE((InspectorRegistry::DeclareClass<StartsLate, eng::Component>("StartsLate")));
  ASSERT_TRUE(InspectorRegistry::SetExecutionOrder<StartsLate>(ScriptExecutionOrderAttribute(200)));
  EXPECT_EQ(InspectorRegistry::Find(typeid(StartsLate))->executionOrder->GetOrder(), 200);
  EXPECT_EQ(eng::GetStartOrder(StartsLate::TypeName), 200);
}

// Marker<T>() finds a marker by its type and gives nullptr if the field does not carry one, so the
// two markers of propertyName are found separately and EnumFlagsAttribute is not found there.
TEST(InspectorRegistryTest, FieldsCarryTheirMarkers) {
  struct Tinted {};
  ASSERT_TRUE(InspectorRegistry::DeclareClass<Tinted>("Tinted"));
  namespace A = Telvorin::Core::Attributes;
  InspectorRegistry::AddField<Tinted>(
      {"propertyName", "string", {DisplayOption({"_Color", "_Dissolve"}), A::ReadOnlyAttribute{}}});
  InspectorRegistry::AddField<Tinted>({"layers", "Layers", {EnumFlagsAttribute{}}});
  const ClassDescription* d = InspectorRegistry::Find(typeid(Tinted));
  ASSERT_NE(d, nullptr);
  const FieldDescription* name = d->FindField("propertyName");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(name->Marker<DisplayOption>(), nullptr);
  EXPECT_EQ(name->Marker<DisplayOption>()->stringOptions, (std::vector<std::string>{"_Color", "_Dissolve"}));
  EXPECT_NE(name->Marker<A::ReadOnlyAttribute>(), nullptr);
  EXPECT_EQ(name->Marker<EnumFlagsAttribute>(), nullptr);
  EXPECT_NE(d->FindField("layers")->Marker<EnumFlagsAttribute>(), nullptr);
  EXPECT_EQ(d->FindField("missing"), nullptr);
}
