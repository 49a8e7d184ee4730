/*
 * Turns lists of method descriptions into shorter lists or into text. The filters copy the
 * matching descriptions in their given order and leave the input alone. All text is built by the
 * overload that appends to `builder`; the overloads that return a string call it on a string of
 * their own.
 */
#include "core/devtools/reflection_utility_extension.h"

namespace ReflectionUtility {

std::vector<MethodInfo> ReflectionUtilityExtension::FilterMethodsWithInspectorCompatible(
    const std::vector<MethodInfo>& methods) {
  std::vector<MethodInfo> kept;
  // Only the number of parameters counts, not their types: one parameter of whatever type passes,
  // two do not.
  for (const MethodInfo& m : methods)
    if (m.ParameterTypeNames.size() < 2) kept.push_back(m);
  return kept;
}

std::vector<MethodInfo> ReflectionUtilityExtension::FilterMethodsWithVoidType(
    const std::vector<MethodInfo>& methods) {
  std::vector<MethodInfo> kept;
  for (const MethodInfo& m : methods)
    if (IsVoidMethod(m)) kept.push_back(m);
  return kept;
}

bool ReflectionUtilityExtension::IsVoidMethod(const MethodInfo& method) {
  // Compares the text itself, so the registration must spell the type exactly as kVoid does;
  // "Void" would count as a returned value.
  return method.ReturnTypeName == MethodInfo::kVoid;
}

bool ReflectionUtilityExtension::IsMethodHasNoArguments(const MethodInfo& method) {
  return method.ParameterTypeNames.empty();
}

void ReflectionUtilityExtension::GetLogFromMethodInfo(const MethodInfo& method, std::string& builder) {
  builder += IsVoidMethod(method) ? std::string("void ") : method.ReturnTypeName + " ";
  builder += method.Name;
  if (IsMethodHasNoArguments(method)) {
    builder += "()";
    return;
  }
  builder += "(";
  for (const std::string& type : method.ParameterTypeNames) builder += type + " ";
  builder += ")";
}

std::string ReflectionUtilityExtension::GetLogFromMethodInfo(const MethodInfo& method) {
  std::string line;
  GetLogFromMethodInfo(method, line);
  return line;
}

std::string ReflectionUtilityExtension::GetLogFromMethodInfo(const std::vector<MethodInfo>& methods) {
  std::string lines;
  for (const MethodInfo& m : methods) {
    GetLogFromMethodInfo(m, lines);
    lines += "\n";
  }
  return lines;
}

}  // namespace ReflectionUtility
