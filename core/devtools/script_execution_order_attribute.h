#pragma once
// Class marker: the order in which the engine starts a component class among others (lower first).
// Registering it (InspectorRegistry::SetExecutionOrder) hands the number to the engine's start order.
class ScriptExecutionOrderAttribute {
 public:
  explicit ScriptExecutionOrderAttribute(int executionOrder) : order(executionOrder) {}
  int GetOrder() const { return order; }

  int order = 0;
};
