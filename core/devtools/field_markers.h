#pragma once
// Markers the editor reads from a field's description (see InspectorRegistry::AddField). They carry
// no behaviour: the game runs the same without them.
#include <string>
#include <utility>
#include <vector>

// A picker among the given texts (a material property name, for one).
class DisplayOption {
 public:
  explicit DisplayOption(std::vector<std::string> options) : stringOptions(std::move(options)) {}
  std::vector<std::string> stringOptions;
};

// A flag enumeration edited as a set of check boxes.
class EnumFlagsAttribute {};

// The field holds a plain object whose method `MethodName` is offered as a button.
class ButtonOnInspectorForPlainClass {
 public:
  explicit ButtonOnInspectorForPlainClass(std::string methodName) : MethodName(std::move(methodName)) {}
  std::string MethodName;
};

namespace Telvorin::Core::Attributes {
// One field shown without edits.
class ReadOnlyAttribute {};
// Every field from this marker up to the end marker is shown without edits.
class BeginReadOnlyGroupAttribute {};
class EndReadOnlyGroupAttribute {};
}  // namespace Telvorin::Core::Attributes
