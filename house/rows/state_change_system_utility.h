#pragma once
// Named visual states of a widget ("enable", "disable" on a row's add button): each state lists objects
// to show or hide, images and texts to recolour, texts to rewrite and actions to run. Switching to the
// state already shown does nothing, so callers may ask for their state every frame.
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace StateChangeSystemUtility {

class IExecute {
 public:
  virtual ~IExecute() = default;
  virtual void Execute() = 0;
};

// Each object still alive is shown (enableValue) or hidden.
class EnableDisableEffect : public IExecute {
 public:
  bool enableValue = true;
  std::vector<eng::Ref<eng::GameObject>> objsArray;
  void Execute() override;
};

class ColorChangeEffectForImage : public IExecute {
 public:
  glm::vec4 colorValue{1.0f};
  std::vector<eng::Ref<eng::Image>> objsArray;
  void Execute() override;
};

class ColorChangeEffectForText : public IExecute {
 public:
  glm::vec4 colorValue{1.0f};
  std::vector<eng::Ref<eng::Text>> objsArray;
  void Execute() override;
};

class TextChangeEffectForText : public IExecute {
 public:
  std::string text;
  std::vector<eng::Ref<eng::Text>> objsArray;
  void Execute() override;
};

// Wired by the scene builder.
class ActionForEffect : public IExecute {
 public:
  eng::EventList<> onChange;
  void Execute() override { onChange.Invoke(); }
};

// One named state. Execute runs its lists in this order: show/hide, image colours, text colours, texts,
// actions.
class StateEffectInfo : public IExecute {
 public:
  std::string title;
  std::vector<EnableDisableEffect> enableDisableEffect;
  std::vector<ColorChangeEffectForImage> colorChangeEffectForImage;
  std::vector<ColorChangeEffectForText> colorChangeEffectForText;
  std::vector<TextChangeEffectForText> textChangeEffectForText;
  std::vector<ActionForEffect> actionForEffect;
  void Execute() override;
};

class StateChangeUtility {
 public:
  std::vector<StateEffectInfo> stateEffectInfo;
  // The state switched to last; empty at first.
  std::string previousState;

  // Runs every state titled `elementStatus` unless it is the state already shown.
  void DoEffect(const std::string& elementStatus);
};

// Puts its widget into defaultStartingState when it starts.
class StateChangeEffectComponant : public eng::Component {
  DW_COMPONENT(StateChangeEffectComponant)

 public:
  std::string defaultStartingState;
  StateChangeUtility stateChangeSystemUtility;

  void Start() override { stateChangeSystemUtility.DoEffect(defaultStartingState); }
};

}  // namespace StateChangeSystemUtility
