/*
 * Keeps one program-wide table of class descriptions and uses it to list and press developer
 * buttons. A class is declared first; fields, methods, buttons and object lookups are then
 * attached by type, and those for an undeclared type are logged and refused. Targets finds the
 * objects a description applies to, and PressOn takes such an object with a method name, checks
 * that the button may be called, and runs its stored function with its stored arguments.
 */
#include "core/devtools/inspector_registry.h"

#include <deque>
#include <exception>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace {

// A deque keeps every description where it is while more are declared, so the pointers handed out
// stay good.
std::deque<ClassDescription>& Descriptions() {
  // Built on first use, so a declaration made while other files' static objects are being
  // initialised still finds the table ready.
  static std::deque<ClassDescription> descriptions;
  return descriptions;
}

// Returns the first match, which is also the sole one, because Declare refuses a type that is
// already in the table.
ClassDescription* FindDescription(std::type_index t) {
  for (ClassDescription& d : Descriptions())
    if (d.type == t) return &d;
  return nullptr;
}

}  // namespace

// ================================================================== ClassDescription

const FieldDescription* ClassDescription::FindField(std::string_view fieldName) const {
  for (const FieldDescription& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

// Overloads can share a name, since AddMethodTo compares parameter types too. This returns
// whichever of them was described first.
const ReflectionUtility::MethodInfo* ClassDescription::FindMethod(std::string_view methodName) const {
  for (const ReflectionUtility::MethodInfo& m : methods)
    if (m.Name == methodName) return &m;
  return nullptr;
}

const InspectorButton* ClassDescription::FindButton(std::string_view methodName) const {
  for (const InspectorButton& b : buttons)
    if (b.methodName == methodName) return &b;
  return nullptr;
}

// ================================================================== describing

bool InspectorRegistry::Declare(ClassDescription description) {
  for (const ClassDescription& known : Descriptions()) {
    // Either match is enough to refuse, because Find looks classes up by type and by name. A
    // second type declared as "AttributeTest" is turned away even though its type is new.
    if (known.type == description.type || known.name == description.name) {
      eng::Log::Warning("InspectorRegistry: class \"{0}\" is already declared (as \"{1}\"); the first stays",
                        description.name, known.name);
      return false;
    }
  }
  Descriptions().push_back(std::move(description));
  return true;
}

// Shared first step of the functions that add to a class. The text in what serves the warning
// alone, and a null result tells the caller to return false.
ClassDescription* InspectorRegistry::Describe(Type t, std::string_view what) {
  ClassDescription* d = FindDescription(t);
  if (!d)
    eng::Log::Warning("InspectorRegistry: {0} for an undeclared class ({1}) is refused", what, t.name());
  return d;
}

bool InspectorRegistry::AddFieldTo(Type t, FieldDescription field) {
  ClassDescription* d = Describe(t, "field \"" + field.name + "\"");
  if (!d) return false;
  if (d->FindField(field.name)) {
    eng::Log::Warning("InspectorRegistry: {0}.{1} is already described", d->name, field.name);
    return false;
  }
  d->fields.push_back(std::move(field));
  return true;
}

bool InspectorRegistry::AddMethodTo(Type t, ReflectionUtility::MethodInfo method) {
  ClassDescription* d = Describe(t, "method \"" + method.Name + "\"");
  if (!d) return false;
  for (const ReflectionUtility::MethodInfo& m : d->methods) {
    // Name and parameter types must both match to count as a repeat, so Add(int) and Add(int,
    // float) can stand side by side.
    if (m.Name == method.Name && m.ParameterTypeNames == method.ParameterTypeNames) {
      eng::Log::Warning("InspectorRegistry: {0}.{1} is already described", d->name, method.Name);
      return false;
    }
  }
  // Replaces whatever the caller put there, so the method names its class exactly as it was
  // declared.
  method.DeclaringType = d->name;
  d->methods.push_back(std::move(method));
  return true;
}

bool InspectorRegistry::SetExecutionOrderOf(Type t, ScriptExecutionOrderAttribute order) {
  ClassDescription* d = Describe(t, "an execution order");
  if (!d) return false;
  // A later call replaces the earlier order, where a repeated field or button is refused.
  d->executionOrder = order;
  return true;
}

bool InspectorRegistry::SetObjectsOf(Type t,
                                     std::function<std::vector<std::pair<void*, std::string>>()> lookup) {
  ClassDescription* d = Describe(t, "an object lookup");
  if (!d) return false;
  // Targets consults the lookup before it walks the scenes, so accepting one here would hide the
  // component objects found in them.
  if (d->fromComponent) {
    eng::Log::Warning("InspectorRegistry: {0} is a component class; its objects are the scenes' own",
                      d->name);
    return false;
  }
  d->objects = std::move(lookup);
  return true;
}

// Goes to the engine by name and does not touch the table, so the class need not be declared.
void InspectorRegistry::ApplyStartOrder(std::string_view typeName, int order) {
  eng::SetStartOrder(typeName, order);
}

bool InspectorRegistry::AddButtonTo(Type t, std::string methodName, ButtonInspector attribute,
                                    std::function<void(void*, const InspectorArgs&)> call) {
  ClassDescription* d = Describe(t, "button \"" + methodName + "\"");
  if (!d) return false;
  // An empty std::function throws when called, so it is refused at registration instead of failing
  // at the press.
  if (!call) {
    eng::Log::Warning("InspectorRegistry: button {0}.{1} has nothing to call; it is refused", d->name,
                      methodName);
    return false;
  }
  // Buttons are unique by name alone, without regard to parameters, because PressOn has just the
  // name to find them by.
  if (d->FindButton(methodName)) {
    eng::Log::Warning("InspectorRegistry: button {0}.{1} is already registered", d->name, methodName);
    return false;
  }
  d->buttons.push_back(
      InspectorButton{d->name, std::move(methodName), std::move(attribute), std::move(call)});
  return true;
}

// ================================================================== reading

const ClassDescription* InspectorRegistry::Find(Type t) { return FindDescription(t); }

const ClassDescription* InspectorRegistry::Find(std::string_view name) {
  for (const ClassDescription& d : Descriptions())
    if (d.name == name) return &d;
  return nullptr;
}

std::vector<const ClassDescription*> InspectorRegistry::Classes() {
  std::vector<const ClassDescription*> all;
  for (const ClassDescription& d : Descriptions()) all.push_back(&d);
  return all;
}

// Matches the exact type: buttons declared for a base class are not gathered, and an undeclared
// type gives an empty list.
std::vector<const InspectorButton*> InspectorRegistry::RuntimeButtons(Type t) {
  std::vector<const InspectorButton*> offered;
  if (const ClassDescription* d = Find(t)) {
    for (const InspectorButton& b : d->buttons)
      if (IsOfferedAtRunTime(b.attribute.mode)) offered.push_back(&b);
  }
  return offered;
}

std::vector<std::pair<eng::Component*, const InspectorButton*>> InspectorRegistry::RuntimeButtonsOn(
    const eng::GameObject& object) {
  std::vector<std::pair<eng::Component*, const InspectorButton*>> offered;
  for (const auto& c : object.Components()) {
    // typeid on the dereferenced pointer gives the component's run-time class, not eng::Component,
    // so each component brings the buttons of its own class.
    for (const InspectorButton* b : RuntimeButtons(typeid(*c))) offered.emplace_back(c.get(), b);
  }
  return offered;
}

std::vector<InspectorTarget> InspectorRegistry::Targets(const ClassDescription& description) {
  std::vector<InspectorTarget> targets;
  // A lookup of its own settles the matter for a class. Even when it returns nothing, the scenes
  // are not searched; null objects in its answer are skipped.
  if (description.objects) {
    for (auto& [object, name] : description.objects())
      if (object) targets.push_back({&description, object, std::move(name)});
    return targets;
  }
  eng::Engine* engine = eng::Engine::Current();
  // A class with neither a lookup nor a component conversion has no way to find its objects, so
  // the list stays empty, as it does without a running engine.
  if (!description.fromComponent || !engine) return targets;
  for (eng::GameObject* root : engine->Scenes().RootsOfLoadedScenes()) {
    for (eng::Component* c : root->GetComponentsInChildren<eng::Component>(true)) {
      // The conversion also acts as the filter, with null meaning that the component does not
      // belong to this class. The converted pointer is stored instead of c because the button
      // receives a void pointer, and with several base classes the two addresses can differ.
      if (void* object = description.fromComponent(*c))
        targets.push_back({&description, object, c->GetGameObject()->GetName()});
    }
  }
  return targets;
}

// ================================================================== pressing

PressResult InspectorRegistry::PressOn(const InspectorTarget& target, std::string_view methodName,
                                       const Confirm& confirm) {
  // A missing object gives the same UnknownClass result as a missing description, so the caller
  // cannot tell them apart from the result.
  if (!target.description || !target.object) {
    eng::Log::Warning("InspectorRegistry: nothing to press \"{0}\" on", methodName);
    return PressResult::UnknownClass;
  }
  return PressOn(target.description->type, target.object, methodName, confirm);
}

// The checks run in a fixed order: class, button, work mode, confirmation. An EditorOnlyAndAsk
// button therefore returns EditorOnly without the question being put. The target must be an object
// of type t, since it is passed on as a void pointer with no check here.
PressResult InspectorRegistry::PressOn(Type t, void* target, std::string_view methodName,
                                       const Confirm& confirm) {
  const ClassDescription* d = Find(t);
  if (!d) {
    eng::Log::Warning("InspectorRegistry: no buttons for an undeclared class ({0})", t.name());
    return PressResult::UnknownClass;
  }
  const InspectorButton* button = d->FindButton(methodName);
  if (!button) {
    eng::Log::Warning("InspectorRegistry: {0} has no button \"{1}\"", d->name, methodName);
    return PressResult::UnknownButton;
  }
  if (!IsOfferedAtRunTime(button->attribute.mode)) {
    eng::Log::Warning("InspectorRegistry: {0}.{1} is offered in the editor only", d->name,
                      button->methodName);
    return PressResult::EditorOnly;
  }
  // A missing confirm function counts as a refusal: a BothAndAsk button pressed without one
  // returns NotConfirmed.
  if (AsksBeforeCalling(button->attribute.mode) && !(confirm && confirm(*button))) {
    eng::Log::Info("InspectorRegistry: {0}.{1} was not confirmed; nothing is called", d->name,
                   button->methodName);
    return PressResult::NotConfirmed;
  }
  // An exception derived from std::exception is logged under the class and method name and becomes
  // Failed; anything else that is thrown passes on to the caller.
  try {
    button->call(target, button->attribute.args);
  } catch (const std::exception& e) {
    eng::Log::Exception(d->name + "." + button->methodName, e);
    return PressResult::Failed;
  }
  return PressResult::Called;
}
