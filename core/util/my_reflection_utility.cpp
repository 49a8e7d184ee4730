/*
 * Holds the class list that registration fills and that listing, naming and creation read. Both
 * the type and the name act as unique keys, and lookups are linear scans in registration order.
 * Creation by name resolves the name to a type and then goes through creation by type, which does
 * the logging and throws on failure.
 */
#include "core/util/my_reflection_utility.h"

#include <exception>

#include "platform/log/log.h"

std::vector<MyReflectionUtility::ClassInfo>& MyReflectionUtility::Classes() {
  static std::vector<ClassInfo> classes;
  return classes;
}

// An exact repeat, with the same type and the same name, returns false without a warning; only a
// partial clash is logged.
bool MyReflectionUtility::Add(ClassInfo info) {
  for (const ClassInfo& known : Classes()) {
    if (known.type == info.type || known.fullName == info.fullName) {
      if (known.type != info.type || known.fullName != info.fullName) {
        eng::Log::Warning(
            "MyReflectionUtility: \"{0}\" clashes with the registered \"{1}\"; it is not registered",
            info.fullName, known.fullName);
      }
      return false;
    }
  }
  Classes().push_back(std::move(info));
  return true;
}

// The pointer reaches into the vector, so keep it no longer than the next successful Add, which
// may move the entries.
const MyReflectionUtility::ClassInfo* MyReflectionUtility::Find(Type t) {
  for (const ClassInfo& info : Classes())
    if (info.type == t) return &info;
  return nullptr;
}

const MyReflectionUtility::ClassInfo* MyReflectionUtility::Find(std::string_view fullName) {
  for (const ClassInfo& info : Classes())
    if (info.fullName == fullName) return &info;
  return nullptr;
}

std::vector<MyReflectionUtility::Type> MyReflectionUtility::GetClassWithBaseOptions(Type baseType,
                                                                                    bool isInterface) {
  std::vector<Type> found;
  for (const ClassInfo& info : Classes()) {
    // Asking for a registered interface therefore yields its implementers but not the interface
    // itself, although the next line would match it.
    if (isInterface && info.isInterface) continue;
    bool matches = info.type == baseType;
    for (const BaseEntry& base : info.bases) matches = matches || base.type == baseType;
    if (matches) found.push_back(info.type);
  }
  return found;
}

std::vector<MyReflectionUtility::Type> MyReflectionUtility::GetClassWithBase(Type interfaceType) {
  return GetClassWithBaseOptions(interfaceType, true);
}

std::vector<MyReflectionUtility::Type> MyReflectionUtility::GetClassWithBase(Type parentType, bool) {
  return GetClassWithBaseOptions(parentType, true);
}

MyReflectionUtility::Instance MyReflectionUtility::CreateInstance(Type t) {
  const ClassInfo* info = Find(t);
  // An unregistered type has no registered name, so the messages fall back on the implementation's
  // own type name.
  const std::string name = info ? info->fullName : std::string(t.name());
  if (!info || !info->make) {
    eng::Log::Error("MyReflectionUtility: cannot create an instance of {0}", name);
    throw std::invalid_argument("MyReflectionUtility: " + name + " cannot be created");
  }
  try {
    Instance made;
    made.object_ = info->make();
    made.type_ = info->type;
    return made;
  } catch (...) {
    eng::Log::Error("MyReflectionUtility: creating {0} failed", name);
    throw;
  }
}

MyReflectionUtility::Instance MyReflectionUtility::CreateInstance(std::string_view binderType) {
  const ClassInfo* info = Find(binderType);
  if (!info) {
    eng::Log::Warning("MyReflectionUtility: no class named \"{0}\"; nothing is created", binderType);
    return {};
  }
  try {
    // Its failures are already logged inside the call, so the handler below only turns them into
    // an empty result.
    return CreateInstance(info->type);
  } catch (const std::exception&) {
    return {};
  }
}

std::string MyReflectionUtility::TypeName(Type t) {
  const ClassInfo* info = Find(t);
  return info ? info->fullName : std::string();
}
