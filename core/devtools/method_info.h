#pragma once
// The description of one method, written next to the class's registration (the language lists no
// methods by itself): what the method listings and signature lines read.
#include <string>
#include <vector>

namespace ReflectionUtility {

struct MethodInfo {
  static constexpr const char* kVoid = "void";

  std::string Name;
  // kVoid for a method that returns nothing.
  std::string ReturnTypeName = kVoid;
  std::vector<std::string> ParameterTypeNames;
  bool IsPublic = true;
  bool IsStatic = false;
  // The registered name of the class that declares it; the registry fills it in.
  std::string DeclaringType;
};

}  // namespace ReflectionUtility
