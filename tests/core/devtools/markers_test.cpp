// The button marker's defaults, the signature lines and the method filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devtools/button_inspector.h"
#include "core/devtools/display_type.h"
#include "core/devtools/inspector_registry.h"
#include "core/devtools/reflection_utility_extension.h"
#include "core/devtools/reflection_utility_for_inspector.h"
#include "platform/log/log.h"

using ReflectionUtility::MethodInfo;
using ReflectionUtility::ReflectionUtilityExtension;
using ReflectionUtility::ReflectionUtilityForInspector;

// Compares hand-written tables and small class families with what the button marker, the signature
// text, the method filters and the class listings return. The marker tests need no registry: they
// build values and read them back. The listing tests first declare their classes, then query them
// by type or name. Those declarations are shared by the whole program, so each such test uses
// classes of its own and asserts that declaring them worked. In the constructor table, the form
// without arguments defaults to RuntimeOnly, while a name or values given without a mode yield
// Both.
TEST(ButtonInspectorTest, EachConstructorFillsInItsDefaults) {
  const InspectorArgs args{1, std::string("x")};
  struct Case {
    const char* form;
    ButtonInspector made;
    std::string name;
    ButtonWorkMode mode;
    size_t argCount;
  };
  const Case cases[] = {
      {"()", ButtonInspector(), "", ButtonWorkMode::RuntimeOnly, 0},
      {"(name)", ButtonInspector(std::string("Go")), "Go", ButtonWorkMode::Both, 0},
      {"(mode)", ButtonInspector(ButtonWorkMode::EditorOnlyAndAsk), "", ButtonWorkMode::EditorOnlyAndAsk, 0},
      {"(args)", ButtonInspector(args), "", ButtonWorkMode::Both, 2},
      {"(name, mode)", ButtonInspector("Go", ButtonWorkMode::BothAndAsk), "Go", ButtonWorkMode::BothAndAsk,
       0},
      {"(mode, args)", ButtonInspector(ButtonWorkMode::EditorOnly, args), "", ButtonWorkMode::EditorOnly, 2},
      {"(name, args)", ButtonInspector("Go", args), "Go", ButtonWorkMode::Both, 2},
      {"(name, mode, args)", ButtonInspector("Go", ButtonWorkMode::RuntimeOnlyAndAsk, args), "Go",
       ButtonWorkMode::RuntimeOnlyAndAsk, 2},
  };
  // The trace adds the constructor form to a failure, since all rows fail on the same lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.made.buttonName, c.name);
    EXPECT_EQ(c.made.mode, c.mode);
    EXPECT_EQ(c.made.args.size(), c.argCount);
  }
}

// Place and confirmation are independent: the AndAsk modes are offered exactly where their plain
// counterparts are and differ only in asking. The cast 0 answers no to all three questions, so
// such a value is offered nowhere.
TEST(ButtonInspectorTest, ModesSayWhereTheyAreOfferedAndWhetherTheyAsk) {
  struct Case {
    ButtonWorkMode mode;
    bool runTime, editor, asks;
  };
  const Case cases[] = {{ButtonWorkMode::EditorOnly, false, true, false},
                        {ButtonWorkMode::RuntimeOnly, true, false, false},
                        {ButtonWorkMode::EditorOnlyAndAsk, false, true, true},
                        {ButtonWorkMode::RuntimeOnlyAndAsk, true, false, true},
                        {ButtonWorkMode::Both, true, true, false},
                        {ButtonWorkMode::BothAndAsk, true, true, true},
                        {static_cast<ButtonWorkMode>(0), false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(IsOfferedAtRunTime(c.mode), c.runTime);
    EXPECT_EQ(IsOfferedInEditor(c.mode), c.editor);
    EXPECT_EQ(AsksBeforeCalling(c.mode), c.asks);
  }
}

namespace {

// Builds a description by hand. DeclaringType is left unset here; the listing test below expects
// it filled in once the method has been added to a class.
MethodInfo Method(std::string name, std::string returns, std::vector<std::string> parameters,
                  bool isPublic = true) {
  MethodInfo m;
  m.Name = std::move(name);
  m.ReturnTypeName = std::move(returns);
  m.ParameterTypeNames = std::move(parameters);
  m.IsPublic = isPublic;
  return m;
}

}  // namespace

// Parameter types are joined without commas, each followed by one blank. Two parameters therefore
// give "(int string )" with a blank before the bracket, and none gives "()".
TEST(ReflectionUtilityTest, SignatureLinesEndEachParameterWithABlank) {
  struct Case {
    MethodInfo method;
    const char* line;
  };
  const Case cases[] = {
      {Method("DoFull", "void", {}), "void DoFull()"},
      {Method("GetCount", "int", {"float"}), "int GetCount(float )"},
      {Method("Move", "void", {"int", "string"}), "void Move(int string )"},
      {Method("Make", "Vector3", {"float", "float", "float"}), "Vector3 Make(float float float )"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReflectionUtilityExtension::GetLogFromMethodInfo(c.method), c.line);
  }
  std::string builder = "> ";
  // This overload appends: the "> " already in the string must survive.
  ReflectionUtilityExtension::GetLogFromMethodInfo(cases[1].method, builder);
  EXPECT_EQ(builder, "> int GetCount(float )");
  // The list overload ends every line with a newline, the last one included.
  EXPECT_EQ(ReflectionUtilityExtension::GetLogFromMethodInfo({cases[0].method, cases[2].method}),
            "void DoFull()\nvoid Move(int string )\n");
  // The vector type is spelled out because a bare {} could also initialise a single MethodInfo.
  EXPECT_EQ(ReflectionUtilityExtension::GetLogFromMethodInfo(std::vector<MethodInfo>{}), "");
}

namespace {

// Keeps the order of the input, so comparing names also checks the order of a listing.
std::vector<std::string> Names(const std::vector<MethodInfo>& methods) {
  std::vector<std::string> names;
  for (const MethodInfo& m : methods) names.push_back(m.Name);
  return names;
}

// The virtual destructor makes the pair polymorphic, so typeid through a base reference names the
// derived class.
struct ListedBase {
  virtual ~ListedBase() = default;
};
struct ListedDerived : ListedBase {};

}  // namespace

// The two filters look at different things. B returns int but takes nothing, so only the second
// keeps it; D is void with two parameters, so only the first does. A and C pass both, E neither.
TEST(ReflectionUtilityTest, FiltersKeepVoidMethodsAndThoseWithFewerThanTwoParameters) {
  const std::vector<MethodInfo> methods = {Method("A", "void", {}), Method("B", "int", {}),
                                           Method("C", "void", {"int"}), Method("D", "void", {"int", "int"}),
                                           Method("E", "bool", {"int", "int", "int"})};
  EXPECT_EQ(Names(ReflectionUtilityExtension::FilterMethodsWithVoidType(methods)),
            (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(Names(ReflectionUtilityExtension::FilterMethodsWithInspectorCompatible(methods)),
            (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(ReflectionUtilityExtension::IsMethodHasNoArguments(methods[1]));
  EXPECT_FALSE(ReflectionUtilityExtension::IsVoidMethod(methods[1]));
}

TEST(ReflectionUtilityTest, ListsOwnMethodsThenInheritedOnesByVisibility) {
  ASSERT_TRUE(InspectorRegistry::DeclareClass<ListedBase>("ListedBase"));
  // The extra brackets keep the macro from splitting its argument at the comma between the
  // template arguments.
  ASSERT_TRUE((InspectorRegistry::DeclareClass<ListedDerived, ListedBase>("ListedDerived")));
  InspectorRegistry::AddMethod<ListedBase>(Method("Reset", "void", {}));
  InspectorRegistry::AddMethod<ListedBase>(Method("Helper", "int", {"int"}, false));
  InspectorRegistry::AddMethod<ListedDerived>(Method("Fill", "void", {"int"}));
  // Declared again by the derived class: listed once, as the derived class's.
  InspectorRegistry::AddMethod<ListedDerived>(Method("Reset", "void", {}, false));

  ListedDerived object;
  const ReflectionUtilityForInspector utility(typeid(ListedDerived), &object);
  const std::vector<MethodInfo> all = utility.GetAllFunction();
  // Own methods come first in the order they were added, then those of the base not already
  // listed: Fill, Reset, then Helper.
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Fill", "Reset", "Helper"}));
  EXPECT_EQ(all[1].DeclaringType, "ListedDerived");
  EXPECT_EQ(all[2].DeclaringType, "ListedBase");
  // Reset is public in the base but not in the derived class. The derived declaration decides, so
  // Reset moves to the non-public list and the base's version does not reappear here.
  EXPECT_EQ(Names(utility.GetAllPublicFunction()), (std::vector<std::string>{"Fill"}));
  EXPECT_EQ(Names(utility.GetAllNonPublicFunction()), (std::vector<std::string>{"Reset", "Helper"}));
  EXPECT_EQ(Names(utility.FilterMethodsWithVoidType(all)), (std::vector<std::string>{"Fill", "Reset"}));

  // A type that was never declared gives an empty list, even with a null object.
  const ReflectionUtilityForInspector undescribed(typeid(int), nullptr);
  EXPECT_TRUE(undescribed.GetAllFunction().empty());
}

namespace {

// Not abstract in C++ terms, so it is the registration as an interface, not the language, that
// keeps it from being created below.
struct Shape {
  virtual ~Shape() = default;
};
struct Square : Shape {};
struct Circle : Shape {};

}  // namespace

// DisplayType is held to the answers of MyReflectionUtility by comparing both on the same small
// family. The names carry the test's prefix because the registrations are shared.
TEST(DisplayTypeTest, ListsAndMakesClassesAsTheReflectionUtilityDoes) {
  eng::LogCapture log;
  MyReflectionUtility::RegisterInterface<Shape>("DisplayTypeTest.Shape");
  MyReflectionUtility::Register<Square, Shape>("DisplayTypeTest.Square");
  MyReflectionUtility::Register<Circle, Shape>("DisplayTypeTest.Circle");

  const DisplayType marker(typeid(Shape));
  EXPECT_TRUE(marker.isInterface);
  EXPECT_EQ(DisplayType::GetClassWithBase(marker.basetype),
            MyReflectionUtility::GetClassWithBase(typeid(Shape)));
  // Square and Circle; the interface itself is not counted.
  EXPECT_EQ(DisplayType::GetClassWithBase(typeid(Shape)).size(), 2u);
  EXPECT_EQ(DisplayType::GetClassWithBaseOptions(typeid(Shape), false),
            MyReflectionUtility::GetClassWithBaseOptions(typeid(Shape), false));
  EXPECT_EQ(DisplayType::GetClassWithBase(typeid(Shape), false),
            DisplayType::GetClassWithBase(typeid(Shape)));

  EXPECT_TRUE(DisplayType::CreateInstance("DisplayTypeTest.Circle").As<Circle>());
  // An unknown name yields an empty result instead of an exception.
  EXPECT_FALSE(DisplayType::CreateInstance("DisplayTypeTest.Triangle"));
  EXPECT_TRUE(DisplayType::CreateInstance<Shape>("DisplayTypeTest.Square"));
  // Asking for the interface by type does throw, and the error logged with its name is checked
  // next.
  EXPECT_THROW(DisplayType::CreateInstance(typeid(Shape)), std::invalid_argument);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "DisplayTypeTest.Shape"));
}
