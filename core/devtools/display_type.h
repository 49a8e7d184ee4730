#pragma once
// Field marker: the editor offers a picker of the concrete classes derived from `basetype`. The
// class listing and making below are those of MyReflectionUtility, offered here as well so that a
// picker needs only its marker.
#include <memory>
#include <string_view>
#include <vector>

#include "core/util/my_reflection_utility.h"

class DisplayType {
 public:
  using Type = MyReflectionUtility::Type;

  explicit DisplayType(Type baseType, bool interfaceType = true)
      : basetype(baseType), isInterface(interfaceType) {}

  Type basetype;
  bool isInterface = true;

  static std::vector<Type> GetClassWithBaseOptions(Type baseType, bool isInterface);
  static std::vector<Type> GetClassWithBase(Type interfaceType);
  static std::vector<Type> GetClassWithBase(Type parentType, bool isInterfaceInclude);
  // Logs the type and throws on failure.
  static MyReflectionUtility::Instance CreateInstance(Type t);
  // An empty Instance on failure.
  static MyReflectionUtility::Instance CreateInstance(std::string_view binderType);
  template <class T>
  static std::shared_ptr<T> CreateInstance(std::string_view binderType) {
    return MyReflectionUtility::CreateInstance<T>(binderType);
  }
};
