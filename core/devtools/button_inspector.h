#pragma once
// The marker that offers a method as a developer button: its label (the method's name when
// empty), where it is offered, and the values the method is called with.
//
//   InspectorRegistry::AddButton<GameManager>("AddKeyForTest", ButtonInspector(),
//   &GameManager::AddKeyForTest);
//
// Each constructor fills in what it is not given: a nameless button with no mode is run-time only,
// while one given a name or arguments is offered everywhere.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/devtools/button_work_mode.h"

// The values a button passes to its method, in order.
using InspectorArgs = std::vector<std::any>;

class ButtonInspector {
 public:
  std::string buttonName;
  ButtonWorkMode mode = ButtonWorkMode::RuntimeOnly;
  InspectorArgs args;

  ButtonInspector() = default;
  explicit ButtonInspector(std::string name) : buttonName(std::move(name)), mode(ButtonWorkMode::Both) {}
  explicit ButtonInspector(ButtonWorkMode workMode) : mode(workMode) {}
  explicit ButtonInspector(InspectorArgs values) : mode(ButtonWorkMode::Both), args(std::move(values)) {}
  ButtonInspector(std::string name, ButtonWorkMode workMode) : buttonName(std::move(name)), mode(workMode) {}
  ButtonInspector(ButtonWorkMode workMode, InspectorArgs values) : mode(workMode), args(std::move(values)) {}
  ButtonInspector(std::string name, InspectorArgs values)
      : buttonName(std::move(name)), mode(ButtonWorkMode::Both), args(std::move(values)) {}
  ButtonInspector(std::string name, ButtonWorkMode workMode, InspectorArgs values)
      : buttonName(std::move(name)), mode(workMode), args(std::move(values)) {}
};
