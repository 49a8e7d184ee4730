#pragma once
// The developer's inspector panel: every class described in the InspectorRegistry, each with its
// buttons under their menu texts, pressed on a live object of the class from any loaded scene (or
// on the plain object the class's lookup hands out). A class with several objects offers a picker
// on its heading. An asking button ("AndAsk") first asks in a box; an editor-only button is listed
// but cannot be pressed while the game runs. Under the list the panel shows what the last press
// wrote to the log.
//
// The list is built when the panel opens (and on its Refresh button); each press looks its object
// up again, so an object gone since the listing is reported instead of touched.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/devtools/inspector_registry.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace eng

class InspectorPanel : public eng::Component {
  DW_COMPONENT(InspectorPanel)

 public:
  eng::Ref<eng::ScrollRect> scroll;
  eng::Ref<eng::RectTransform> content;
  eng::Ref<eng::Text> logText;
  eng::Ref<eng::GameObject> confirmBox;
  eng::Ref<eng::Text> confirmText;

  void Display();
  void Close();
  // Lists the classes and their buttons anew.
  void Refresh();
  // A press of a listed button: asks first for an asking button, else runs it at once.
  void Request(const std::string& className, const std::string& methodName);
  // The answer of the box: yes runs the asked button, no leaves it.
  void Answer(bool yes);
  // The next object of the class for its buttons (wraps).
  void NextTarget(const std::string& className);

  // Name of a listed button's object, for finding it: "<class>.<method>".
  static std::string RowName(const std::string& className, const std::string& methodName);

  // "InspectorPanel": the panel, inactive.
  static eng::Template Template();

 private:
  struct Asked {
    std::string className;
    std::string methodName;
  };
  void Run(const std::string& className, const std::string& methodName, bool confirmed);
  std::optional<InspectorTarget> Selected(const ClassDescription& description);

  std::map<std::string, void*> selected_;  // the picked object of each class
  std::optional<Asked> asked_;
};
