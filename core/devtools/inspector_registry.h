#pragma once
// The program's description of its classes for developer tools: the fields with their markers, the
// methods (for the method listings), the execution order, and the developer buttons with what they
// call. A class is declared once, then described:
//
//   InspectorRegistry::DeclareClass<GameVideoRecord, eng::Component>("GameVideoRecord");
//   InspectorRegistry::AddButton<GameVideoRecord>("DoFull", ButtonInspector(ButtonWorkMode::RuntimeOnly),
//                                                 &GameVideoRecord::DoFull);
//
// A developer menu, a console or a test lists the buttons offered while the game runs and presses
// one:
//
//   for (auto& [component, button] : InspectorRegistry::RuntimeButtonsOn(*object)) ...
//   InspectorRegistry::Press(*component, "DoFull", [](const InspectorButton&) { return true; });
//
// A developer panel lists the objects each class's buttons can be pressed on (the live components of
// every loaded scene, and plain objects a lookup hands out) and presses a button on one:
//
//   for (const InspectorTarget& t : InspectorRegistry::Targets(*description)) ...
//   InspectorRegistry::PressOn(target, "DoFull", confirm);
//
// Anything added to an undeclared class, or added twice, is refused with a log line and the first
// description stays. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "core/devtools/button_inspector.h"
#include "core/devtools/display_type.h"
#include "core/devtools/field_markers.h"
#include "core/devtools/method_info.h"
#include "core/devtools/script_execution_order_attribute.h"
#include "platform/scene/component.h"

namespace eng {
class GameObject;
}  // namespace eng

using FieldMarker =
    std::variant<DisplayType, DisplayOption, EnumFlagsAttribute, ButtonOnInspectorForPlainClass,
                 Telvorin::Core::Attributes::ReadOnlyAttribute,
                 Telvorin::Core::Attributes::BeginReadOnlyGroupAttribute,
                 Telvorin::Core::Attributes::EndReadOnlyGroupAttribute>;

struct FieldDescription {
  std::string name;
  std::string typeName;
  std::vector<FieldMarker> markers;

  // The first marker of kind M; nullptr when the field has none.
  template <class M>
  const M* Marker() const {
    for (const FieldMarker& m : markers)
      if (const M* found = std::get_if<M>(&m)) return found;
    return nullptr;
  }
};

struct InspectorButton {
  std::string className;
  std::string methodName;
  ButtonInspector attribute;
  // Calls the method on an object of the class (given as that class) with the values.
  std::function<void(void* target, const InspectorArgs& args)> call;

  // The button's name, or the method's when that is empty.
  const std::string& Label() const {
    return attribute.buttonName.empty() ? methodName : attribute.buttonName;
  }
};

struct ClassDescription {
  std::string name;
  std::type_index type;
  // The class it derives from, for inherited methods; empty when it derives from nothing described.
  std::optional<std::type_index> baseType;
  std::optional<ScriptExecutionOrderAttribute> executionOrder;
  std::vector<FieldDescription> fields;
  std::vector<ReflectionUtility::MethodInfo> methods;
  std::vector<InspectorButton> buttons;
  // For a component class: the component as an object of the class, or nullptr when it is not one.
  std::function<void*(eng::Component&)> fromComponent;
  // For a plain class: the objects its buttons can be pressed on, as the game holds them now.
  std::function<std::vector<std::pair<void*, std::string>>()> objects;

  const FieldDescription* FindField(std::string_view fieldName) const;
  const ReflectionUtility::MethodInfo* FindMethod(std::string_view methodName) const;
  const InspectorButton* FindButton(std::string_view methodName) const;
};

enum class PressResult {
  Called,
  UnknownClass,   // the object's class is not declared
  UnknownButton,  // the class has no button for that method
  EditorOnly,     // the button is not offered while the game runs
  NotConfirmed,   // an asking button without a confirmation, or the confirmation said no
  Failed          // the method threw (logged)
};

// One object a class's buttons can be pressed on, named for a developer to tell it apart.
struct InspectorTarget {
  const ClassDescription* description = nullptr;
  void* object = nullptr;
  std::string name;
};

class InspectorRegistry {
 public:
  using Type = std::type_index;
  // Asked before an "AndAsk" button calls its method; true goes ahead.
  using Confirm = std::function<bool(const InspectorButton& button)>;

  // ------------------------------------------------------------ describing
  // Base (void: none) is the described class whose methods T inherits.
  template <class T, class Base = void>
  static bool DeclareClass(std::string name) {
    std::optional<Type> base;
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>, "the base must be a base of the class");
      base = Type(typeid(Base));
    }
    ClassDescription d{std::move(name), typeid(T), base, std::nullopt, {}, {}, {}, {}, {}};
    if constexpr (std::is_base_of_v<eng::Component, T>)
      d.fromComponent = [](eng::Component& c) -> void* { return dynamic_cast<T*>(&c); };
    return Declare(std::move(d));
  }
  // The objects of a plain (non-component) class that its buttons are offered on.
  template <class T>
  static bool SetObjects(std::function<std::vector<std::pair<T*, std::string>>()> lookup) {
    return SetObjectsOf(typeid(T), [lookup = std::move(lookup)] {
      std::vector<std::pair<void*, std::string>> out;
      for (auto& [object, name] : lookup()) out.emplace_back(static_cast<void*>(object), std::move(name));
      return out;
    });
  }
  template <class T>
  static bool AddField(FieldDescription field) {
    return AddFieldTo(typeid(T), std::move(field));
  }
  // The declaring class is filled in from the registration.
  template <class T>
  static bool AddMethod(ReflectionUtility::MethodInfo method) {
    return AddMethodTo(typeid(T), std::move(method));
  }
  // Also gives the engine the class's start order when T is a component class.
  template <class T>
  static bool SetExecutionOrder(ScriptExecutionOrderAttribute order) {
    if (!SetExecutionOrderOf(typeid(T), order)) return false;
    if constexpr (requires { T::TypeName; }) ApplyStartOrder(T::TypeName, order.GetOrder());
    return true;
  }
  template <class T>
  static bool AddButton(std::string methodName, ButtonInspector attribute,
                        std::function<void(T&, const InspectorArgs&)> call) {
    if (!call) return AddButtonTo(typeid(T), std::move(methodName), std::move(attribute), nullptr);
    return AddButtonTo(typeid(T), std::move(methodName), std::move(attribute),
                       [call = std::move(call)](void* target, const InspectorArgs& args) {
                         call(*static_cast<T*>(target), args);
                       });
  }
  // A method without parameters (the button's values are not passed).
  template <class T>
  static bool AddButton(std::string methodName, ButtonInspector attribute, void (T::*method)()) {
    if (!method) return AddButtonTo(typeid(T), std::move(methodName), std::move(attribute), nullptr);
    return AddButton<T>(std::move(methodName), std::move(attribute),
                        std::function<void(T&, const InspectorArgs&)>(
                            [method](T& t, const InspectorArgs&) { (t.*method)(); }));
  }

  // Describes a public `void methodName()` and offers it as a button: the usual developer button.
  template <class T>
  static bool AddMethodButton(std::string methodName, ButtonInspector attribute, void (T::*method)()) {
    if (!AddMethod<T>({methodName, ReflectionUtility::MethodInfo::kVoid, {}, true, false, {}})) return false;
    return AddButton<T>(std::move(methodName), std::move(attribute), method);
  }

  // ------------------------------------------------------------ reading
  static const ClassDescription* Find(Type t);
  static const ClassDescription* Find(std::string_view name);
  // Every declared class, in declaration order.
  static std::vector<const ClassDescription*> Classes();
  // The class's buttons offered while the game runs, in registration order.
  static std::vector<const InspectorButton*> RuntimeButtons(Type t);
  // Every component of the object (and its buttons offered while the game runs), component order.
  static std::vector<std::pair<eng::Component*, const InspectorButton*>> RuntimeButtonsOn(
      const eng::GameObject& object);
  // What the class's buttons can be pressed on now: every component of the class in the loaded
  // scenes (inactive ones too), in scene and hierarchy order, or the plain class's objects.
  static std::vector<InspectorTarget> Targets(const ClassDescription& description);

  // ------------------------------------------------------------ pressing
  // Calls the button of `methodName` on `target` with the button's values. The object's own class is
  // looked up first, then T. Buttons that ask go ahead only when `confirm` says yes; editor-only
  // buttons are refused. Every refusal and failure is logged.
  template <class T>
  static PressResult Press(T& target, std::string_view methodName, const Confirm& confirm = {}) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (Find(typeid(target)) || !Find(typeid(T)))
        return PressOn(typeid(target), dynamic_cast<void*>(&target), methodName, confirm);
    }
    return PressOn(typeid(T), static_cast<void*>(&target), methodName, confirm);
  }
  // The same on a listed target.
  static PressResult PressOn(const InspectorTarget& target, std::string_view methodName,
                             const Confirm& confirm = {});

 private:
  static bool Declare(ClassDescription description);
  static bool AddFieldTo(Type t, FieldDescription field);
  static bool AddMethodTo(Type t, ReflectionUtility::MethodInfo method);
  static bool SetExecutionOrderOf(Type t, ScriptExecutionOrderAttribute order);
  static bool SetObjectsOf(Type t, std::function<std::vector<std::pair<void*, std::string>>()> lookup);
  static void ApplyStartOrder(std::string_view typeName, int order);
  static bool AddButtonTo(Type t, std::string methodName, ButtonInspector attribute,
                          std::function<void(void*, const InspectorArgs&)> call);
  static PressResult PressOn(Type t, void* target, std::string_view methodName, const Confirm& confirm);
  static ClassDescription* Describe(Type t, std::string_view what);
};
