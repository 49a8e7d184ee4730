/*
 * Collects the methods of a described class by walking from the target type up its chain of
 * baseType links in InspectorRegistry. GetAllFunction does the walk afresh on each call; the
 * public and non-public lists are filtered from its result.
 */
#include "core/devtools/reflection_utility_for_inspector.h"

#include <algorithm>
#include <optional>

#include "core/devtools/inspector_registry.h"
#include "core/devtools/reflection_utility_extension.h"

namespace ReflectionUtility {

std::vector<MethodInfo> ReflectionUtilityForInspector::GetAllFunction() const {
  std::vector<MethodInfo> all;
  std::vector<std::type_index> visited;
  std::optional<std::type_index> type = _targetType;
  while (type) {
    // A base chain that loops back (a registration slip) ends where it first repeats.
    if (std::find(visited.begin(), visited.end(), *type) != visited.end()) break;
    visited.push_back(*type);
    const ClassDescription* d = InspectorRegistry::Find(*type);
    // A base that is not described ends the walk, and the methods gathered from the nearer classes
    // are kept.
    if (!d) break;
    for (const MethodInfo& m : d->methods) {
      // `all` already holds the nearer classes' methods. With Play(Int32) in it, a base's
      // Play(Int32) is skipped but its Play(String) is added. The return type is not compared.
      const bool hidden = std::any_of(all.begin(), all.end(), [&m](const MethodInfo& known) {
        return known.Name == m.Name && known.ParameterTypeNames == m.ParameterTypeNames;
      });
      if (!hidden) all.push_back(m);
    }
    type = d->baseType;
  }
  return all;
}

std::vector<MethodInfo> ReflectionUtilityForInspector::GetAllPublicFunction() const {
  std::vector<MethodInfo> kept;
  for (const MethodInfo& m : GetAllFunction())
    if (m.IsPublic) kept.push_back(m);
  return kept;
}

std::vector<MethodInfo> ReflectionUtilityForInspector::GetAllNonPublicFunction() const {
  std::vector<MethodInfo> kept;
  for (const MethodInfo& m : GetAllFunction())
    if (!m.IsPublic) kept.push_back(m);
  return kept;
}

std::vector<MethodInfo> ReflectionUtilityForInspector::FilterMethodsWithVoidType(
    const std::vector<MethodInfo>& methods) const {
  return ReflectionUtilityExtension::FilterMethodsWithVoidType(methods);
}

std::vector<MethodInfo> ReflectionUtilityForInspector::FilterMethodsWithInspectorCompatible(
    const std::vector<MethodInfo>& methods) const {
  return ReflectionUtilityExtension::FilterMethodsWithInspectorCompatible(methods);
}

}  // namespace ReflectionUtility
