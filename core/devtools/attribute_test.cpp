/*
 * Writes a signature line to the log for each pressed button and describes the test classes to
 * InspectorRegistry. RegisterInspector declares each class before adding its fields, methods and
 * buttons, because the registry refuses additions to an undeclared class. The three buttons differ
 * in their work mode: InspectorRegistry::PressOn calls the Both and RuntimeOnly ones and answers
 * EditorOnly for the third.
 */
#include "core/devtools/attribute_test.h"

#include "core/devtools/inspector_registry.h"
#include "core/devtools/reflection_utility_extension.h"
#include "platform/log/log.h"

namespace {

// The line of a public `void name()`: the same description the buttons are registered with.
void LogSignature(const char* name) {
  const ReflectionUtility::MethodInfo info{name, ReflectionUtility::MethodInfo::kVoid, {}, true, false, {}};
  eng::Log::Info("{0}", ReflectionUtility::ReflectionUtilityExtension::GetLogFromMethodInfo(info));
}

}  // namespace

void AttributeTest::Demo::Call() { LogSignature("Call"); }

void AttributeTest::ButtonInspector_Both() { LogSignature("ButtonInspector_Both"); }
void AttributeTest::ButtonInspector_EditorOnly() { LogSignature("ButtonInspector_EditorOnly"); }
void AttributeTest::ButtonInspector_RuntimeOnly() { LogSignature("ButtonInspector_RuntimeOnly"); }

void AttributeTest::RegisterInspector() {
  // Makes a repeated call silent. Declare would otherwise refuse the known class and log a
  // warning.
  if (InspectorRegistry::Find(typeid(AttributeTest))) return;
  InspectorRegistry::DeclareClass<Demo>("AttributeTest.Demo");
  InspectorRegistry::AddField<Demo>({"b", "bool", {}});
  // Call is described as a method and gets no button entry of its own. The two field markers below
  // refer to it by the text "Call", so a rename has to change all of these places.
  InspectorRegistry::AddMethod<Demo>({"Call", ReflectionUtility::MethodInfo::kVoid, {}, true, false, {}});

  InspectorRegistry::DeclareClass<AttributeTest, eng::Component>("AttributeTest");
  InspectorRegistry::AddField<AttributeTest>(
      {"arrayObjTest", "std::vector<AttributeTest::Demo>", {ButtonOnInspectorForPlainClass("Call")}});
  InspectorRegistry::AddField<AttributeTest>(
      {"singleObjTest", "AttributeTest::Demo", {ButtonOnInspectorForPlainClass("Call")}});
  InspectorRegistry::AddMethodButton<AttributeTest>(
      "ButtonInspector_Both", ButtonInspector(ButtonWorkMode::Both), &AttributeTest::ButtonInspector_Both);
  InspectorRegistry::AddMethodButton<AttributeTest>("ButtonInspector_EditorOnly",
                                                    ButtonInspector(ButtonWorkMode::EditorOnly),
                                                    &AttributeTest::ButtonInspector_EditorOnly);
  InspectorRegistry::AddMethodButton<AttributeTest>("ButtonInspector_RuntimeOnly",
                                                    ButtonInspector(ButtonWorkMode::RuntimeOnly),
                                                    &AttributeTest::ButtonInspector_RuntimeOnly);
}
