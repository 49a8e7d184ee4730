/*
 * Forwards each call unchanged to MyReflectionUtility, so the rules for listing and making classes
 * are kept in one place.
 */
#include "core/devtools/display_type.h"

std::vector<DisplayType::Type> DisplayType::GetClassWithBaseOptions(Type baseType, bool isInterface) {
  return MyReflectionUtility::GetClassWithBaseOptions(baseType, isInterface);
}

// Uses the one-argument overload instead of picking a value for isInterfaceInclude here, which
// leaves that choice to MyReflectionUtility.
std::vector<DisplayType::Type> DisplayType::GetClassWithBase(Type interfaceType) {
  return MyReflectionUtility::GetClassWithBase(interfaceType);
}

std::vector<DisplayType::Type> DisplayType::GetClassWithBase(Type parentType, bool isInterfaceInclude) {
  return MyReflectionUtility::GetClassWithBase(parentType, isInterfaceInclude);
}

MyReflectionUtility::Instance DisplayType::CreateInstance(Type t) {
  return MyReflectionUtility::CreateInstance(t);
}

MyReflectionUtility::Instance DisplayType::CreateInstance(std::string_view binderType) {
  return MyReflectionUtility::CreateInstance(binderType);
}
