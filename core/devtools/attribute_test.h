#pragma once
// A test bed for the developer markers: one button per work mode, and fields holding plain objects
// with a button of their own. Each button writes its own signature line to the log.
#include <vector>

#include "platform/scene/component.h"

class AttributeTest : public eng::Component {
  DW_COMPONENT(AttributeTest)

 public:
  class Demo {
   public:
    bool b = false;
    void Call();
  };

  std::vector<Demo> arrayObjTest;
  Demo singleObjTest;

  void ButtonInspector_Both();
  void ButtonInspector_EditorOnly();
  void ButtonInspector_RuntimeOnly();

  // Declares AttributeTest and AttributeTest.Demo, their fields, methods and buttons.
  static void RegisterInspector();
};
