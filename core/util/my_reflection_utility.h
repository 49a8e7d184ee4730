#pragma once
// The program's registry of classes that can be listed by base type and made by name. Only
// registered classes are ever made, so a name that comes from outside (a remote value, a saved
// text) cannot reach any other type.
//
//   MyReflectionUtility::RegisterInterface<IRemoteConfig>("IRemoteConfig");
//   MyReflectionUtility::Register<RemoteConfigTrivia, IRemoteConfig>("RemoteConfigTrivia");
//   for (auto type : MyReflectionUtility::GetClassWithBase(typeid(IRemoteConfig)))
//     appliers.push_back(MyReflectionUtility::CreateInstance(type).As<IRemoteConfig>());
//
// List every base a class should be found under (direct or not); the registry does not walk
// inheritance itself. Registration order is the listing order. Main thread only.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class MyReflectionUtility {
 public:
  using Type = std::type_index;

  // A made object, viewed as any of its class's registered bases.
  class Instance {
   public:
    Instance() = default;
    explicit operator bool() const { return object_ != nullptr; }
    Type GetType() const { return type_; }
    // The object as a B; null when B is not the class or one of its registered bases.
    template <class B>
    std::shared_ptr<B> As() const;

   private:
    friend class MyReflectionUtility;
    std::shared_ptr<void> object_;
    Type type_ = typeid(void);
  };

  // Registers a class under its full name with the bases it should be listed under. Abstract or
  // not default-constructible classes are listed but cannot be made. A type or name registered
  // again is refused (logged) and the first registration stays.
  template <class T, class... Bases>
  static bool Register(std::string fullName);
  template <class T, class... Bases>
  static bool RegisterInterface(std::string fullName);

  // Every registered class that is baseType or lists it as a base, in registration order;
  // with isInterface true, interface types are left out.
  static std::vector<Type> GetClassWithBaseOptions(Type baseType, bool isInterface);
  static std::vector<Type> GetClassWithBase(Type interfaceType);
  // The same list as GetClassWithBase(parentType); the flag changes nothing.
  static std::vector<Type> GetClassWithBase(Type parentType, bool isInterfaceInclude);

  // A new object made by the class's parameterless constructor. A class that is not registered or
  // cannot be made, or a constructor that throws, is logged with the type's name and thrown.
  static Instance CreateInstance(Type t);
  // The class registered under the name; any failure gives an empty Instance.
  static Instance CreateInstance(std::string_view binderType);
  // The class registered under the name, as a T: an unknown name throws std::invalid_argument, a
  // class that is not a T throws std::bad_cast.
  template <class T>
  static std::shared_ptr<T> CreateInstance(std::string_view binderType);

  // The registered name of a type; "" when it is not registered.
  static std::string TypeName(Type t);

 private:
  struct BaseEntry {
    Type type;
    // From the made object (a T held as void) to the B inside it.
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> upcast;
  };
  struct ClassInfo {
    std::string fullName;
    Type type;
    bool isInterface = false;
    std::function<std::shared_ptr<void>()> make;  // empty: cannot be made
    std::vector<BaseEntry> bases;
  };

  static bool Add(ClassInfo info);
  static const ClassInfo* Find(Type t);
  static const ClassInfo* Find(std::string_view fullName);
  static std::vector<ClassInfo>& Classes();

  template <class T, class... Bases>
  static ClassInfo Describe(std::string fullName, bool isInterface);
};

// ---------------------------------------------------------------- templates

template <class B>
std::shared_ptr<B> MyReflectionUtility::Instance::As() const {
  if (!object_) return nullptr;
  if (type_ == Type(typeid(B))) return std::static_pointer_cast<B>(object_);
  const ClassInfo* info = Find(type_);
  if (!info) return nullptr;
  for (const BaseEntry& base : info->bases) {
    if (base.type == Type(typeid(B))) return std::static_pointer_cast<B>(base.upcast(object_));
  }
  return nullptr;
}

template <class T, class... Bases>
MyReflectionUtility::ClassInfo MyReflectionUtility::Describe(std::string fullName, bool isInterface) {
  static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of the class");
  ClassInfo info{std::move(fullName), typeid(T), isInterface, {}, {}};
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    if (!isInterface) info.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }
  (info.bases.push_back(BaseEntry{typeid(Bases),
                                  [](const std::shared_ptr<void>& p) {
                                    std::shared_ptr<Bases> asBase = std::static_pointer_cast<T>(p);
                                    return std::static_pointer_cast<void>(asBase);
                                  }}),
   ...);
  return info;
}

template <class T, class... Bases>
bool MyReflectionUtility::Register(std::string fullName) {
  return Add(Describe<T, Bases...>(std::move(fullName), false));
}

template <class T, class... Bases>
bool MyReflectionUtility::RegisterInterface(std::string fullName) {
  return Add(Describe<T, Bases...>(std::move(fullName), true));
}

template <class T>
std::shared_ptr<T> MyReflectionUtility::CreateInstance(std::string_view binderType) {
  const ClassInfo* info = Find(binderType);
  if (!info)
    throw std::invalid_argument("MyReflectionUtility: no class named \"" + std::string(binderType) + "\"");
  Instance made = CreateInstance(info->type);
  std::shared_ptr<T> typed = made.As<T>();
  if (!typed) throw std::bad_cast();
  return typed;
}
