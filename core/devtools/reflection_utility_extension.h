#pragma once
// Filters over method descriptions and their one-line signatures, for listing a class's methods as
// developer buttons. A signature line reads "void Name()", "Int32 Name(Single )" or
// "void Name(Int32 String )": each parameter's type name is followed by a blank.
#include <string>
#include <vector>

#include "core/devtools/method_info.h"

namespace ReflectionUtility {

class ReflectionUtilityExtension {
 public:
  // Those with fewer than two parameters.
  static std::vector<MethodInfo> FilterMethodsWithInspectorCompatible(const std::vector<MethodInfo>& methods);
  // Those that return nothing.
  static std::vector<MethodInfo> FilterMethodsWithVoidType(const std::vector<MethodInfo>& methods);
  static bool IsVoidMethod(const MethodInfo& method);
  static bool IsMethodHasNoArguments(const MethodInfo& method);

  // Appends the method's signature line to `builder`.
  static void GetLogFromMethodInfo(const MethodInfo& method, std::string& builder);
  static std::string GetLogFromMethodInfo(const MethodInfo& method);
  // One signature line per method, each followed by a line break.
  static std::string GetLogFromMethodInfo(const std::vector<MethodInfo>& methods);
};

}  // namespace ReflectionUtility
