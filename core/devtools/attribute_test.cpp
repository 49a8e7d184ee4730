#include "core/devtools/attribute_test.h"

#include "core/devtools/inspector_registry.h"
#include "core/devtools/reflection_utility_extension.h"
#include "platform/log/log.h"

namespace {

using ReflectionUtility::MethodInfo;

// Each method logs the same description that it is registered with.
const MethodInfo& BothInfo() {
  static const MethodInfo info{"ButtonInspector_Both", MethodInfo::kVoid, {}, true, false, "AttributeTest"};
  return info;
}
const MethodInfo& EditorOnlyInfo() {
  static const MethodInfo info{
      "ButtonInspector_EditorOnly", MethodInfo::kVoid, {}, true, false, "AttributeTest"};
  return info;
}
const MethodInfo& RuntimeOnlyInfo() {
  static const MethodInfo info{
      "ButtonInspector_RuntimeOnly", MethodInfo::kVoid, {}, true, false, "AttributeTest"};
  return info;
}
const MethodInfo& CallInfo() {
  static const MethodInfo info{"Call", MethodInfo::kVoid, {}, true, false, "AttributeTest.Demo"};
  return info;
}

void LogSignature(const MethodInfo& info) {
  eng::Log::Info("{0}", ReflectionUtility::ReflectionUtilityExtension::GetLogFromMethodInfo(info));
}

}  // namespace

void AttributeTest::Demo::Call() { LogSignature(CallInfo()); }

void AttributeTest::ButtonInspector_Both() { LogSignature(BothInfo()); }
void AttributeTest::ButtonInspector_EditorOnly() { LogSignature(EditorOnlyInfo()); }
void AttributeTest::ButtonInspector_RuntimeOnly() { LogSignature(RuntimeOnlyInfo()); }

void AttributeTest::RegisterInspector() {
  if (InspectorRegistry::Find(typeid(AttributeTest))) return;
  InspectorRegistry::DeclareClass<Demo>("AttributeTest.Demo");
  InspectorRegistry::AddField<Demo>({"b", "bool", {}});
  InspectorRegistry::AddMethod<Demo>(CallInfo());

  InspectorRegistry::DeclareClass<AttributeTest, eng::Component>("AttributeTest");
  InspectorRegistry::AddField<AttributeTest>(
      {"arrayObjTest", "std::vector<AttributeTest::Demo>", {ButtonOnInspectorForPlainClass("Call")}});
  InspectorRegistry::AddField<AttributeTest>(
      {"singleObjTest", "AttributeTest::Demo", {ButtonOnInspectorForPlainClass("Call")}});
  for (const MethodInfo* info : {&BothInfo(), &EditorOnlyInfo(), &RuntimeOnlyInfo()})
    InspectorRegistry::AddMethod<AttributeTest>(*info);
  InspectorRegistry::AddButton<AttributeTest>("ButtonInspector_Both", ButtonInspector(ButtonWorkMode::Both),
                                              &AttributeTest::ButtonInspector_Both);
  InspectorRegistry::AddButton<AttributeTest>("ButtonInspector_EditorOnly",
                                              ButtonInspector(ButtonWorkMode::EditorOnly),
                                              &AttributeTest::ButtonInspector_EditorOnly);
  InspectorRegistry::AddButton<AttributeTest>("ButtonInspector_RuntimeOnly",
                                              ButtonInspector(ButtonWorkMode::RuntimeOnly),
                                              &AttributeTest::ButtonInspector_RuntimeOnly);
}
