#pragma once
// The methods of a described class (InspectorRegistry), for offering them as buttons: its own
// methods first, then those of each described base in turn; a base's method that the class declares
// again (same name and parameter types) is listed once, as the class's.
#include <typeindex>
#include <vector>

#include "core/devtools/method_info.h"

namespace ReflectionUtility {

class ReflectionUtilityForInspector {
 public:
  ReflectionUtilityForInspector(std::type_index targetType, void* targetObject)
      : _targetType(targetType), _targetObject(targetObject) {}

  // Every method declared or inherited, instance and static, public and not. An undescribed type
  // has none.
  std::vector<MethodInfo> GetAllFunction() const;
  std::vector<MethodInfo> GetAllPublicFunction() const;
  std::vector<MethodInfo> GetAllNonPublicFunction() const;

  std::vector<MethodInfo> FilterMethodsWithVoidType(const std::vector<MethodInfo>& methods) const;
  std::vector<MethodInfo> FilterMethodsWithInspectorCompatible(const std::vector<MethodInfo>& methods) const;

  std::type_index _targetType;
  // The object the listed methods would be called on; the listing itself does not read it.
  void* _targetObject = nullptr;
};

}  // namespace ReflectionUtility
