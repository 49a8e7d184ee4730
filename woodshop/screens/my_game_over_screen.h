#pragma once
// The game-over screen and its panels. No path of the wood shop ends a level in failure, so nothing
// shows them; the handlers act only when bound to buttons and pressed.
#include <functional>
#include <string>

#include "platform/event/event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "woodshop/catalog/wood_enums.h"
#include "woodshop/screens/ui_system_base.h"

class MyGameOverScreen : public UISystemBase {
  DW_COMPONENT(MyGameOverScreen)

 public:
  eng::Ref<eng::Button> adBtn;
  eng::Ref<eng::Button> nothnxBtn;
  eng::Ref<eng::GameObject> sawGameoverUI;
  eng::Ref<eng::GameObject> lathGameoverUI;
  eng::Ref<eng::GameObject> screwGameoverUI;
};

class GameOverPanel : public eng::Component {
  DW_COMPONENT(GameOverPanel)

 public:
  static inline eng::Event<> OnClickNextCallBack;
  // What the panel's buttons do to the current run and the activities' counters; the wood-shop
  // scene fills them in (this library sits below the runs and the activities).
  static inline std::function<void(bool continued)> onRunChoice;
  static inline std::function<void()> onAdFail;
  eng::Ref<eng::Text> gameOverTxt;
  eng::Ref<eng::Text> adnotAvailableText;
  GameOverType gameOverType = GameOverType::SCREW_MISS;

  static std::string GetGameOverString(GameOverType type);
  void OnAdSuccess();
  void OnAdFail();
  void OnClickNoThanks();
  void OnEnable() override;
};

class GameOver : public eng::Component {
  DW_COMPONENT(GameOver)

 public:
  eng::Ref<eng::Text> youBrokeText;
  eng::Ref<eng::Button> rayImage;
  eng::Ref<eng::Button> breakButton;
  eng::Ref<eng::Button> buildButton;
  void OnClickContinue();
};
