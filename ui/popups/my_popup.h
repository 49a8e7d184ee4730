#pragma once
// A message popup: a text, a column of buttons made from a button template, and a body that pops
// in (0.5 -> 1) and out (1 -> 0.5) over 0.2 s on unscaled time, so it animates while the game's
// time is paused. By default it destroys itself once hidden.
//
// Life of a popup: made unshown by PopupManager::GetInstance -> Display (show animation) -> open,
// possibly re-filled by another request under its instance key (the new message and buttons
// replace the old) -> Hide (hide animation) -> deactivated, onHidden, clean-up -> destroyed at the
// end of that frame when auto-destroying, else kept inactive under its key for the next request.
//
// An auto-destroying popup gives up its instance key as soon as its hide begins: a request
// arriving while it closes gets a fresh popup instead of re-filling one that is about to vanish
// with the new message.
//
// Event lists: listeners wired by the template (authored) stay for the popup's life; run-time
// listeners of onHidden, onDisplayed, onHide and onDisplay are dropped by the clean-up after
// each hide.
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "platform/event/delegate.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/tween/ease.h"
#include "platform/ui/event_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/popups/my_popup_button.h"
#include "ui/popups/popup_builder.h"
#include "ui/popups/popup_buttons_data.h"

namespace MyPopupUtility {

class MyPopUP : public eng::Component {
  DW_COMPONENT(MyPopUP)

 public:
  static constexpr float kAnimationTime = 0.2f;
  static constexpr float kHiddenScale = 0.5f;
  static constexpr float kButtonPressTime = 0.2f;

  // The instance key it is registered under.
  std::string popupKey;
  bool autoDestroy = true;
  // A MyPopupButton template; created buttons are copies of it under buttonsParent.
  eng::Template buttonTemplate;
  eng::Ref<eng::Transform> buttonsParent;
  // The body that scales in and out.
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Text> mesagText;
  // Template decoration; nothing reads these.
  std::vector<glm::vec4> imageColor;
  eng::Ref<eng::Image> tint;
  // The buttons and button data currently shown (empty when none).
  std::vector<eng::Ref<MyPopupButton>> myPopupButtons;
  std::vector<PopupButtonsData> popupButtonsData;

  eng::EventList<> onAnyButtonClicked;
  eng::EventList<> onHidden;
  eng::EventList<> onDisplayed;
  eng::EventList<> onHide;
  eng::EventList<> onDisplay;

  void Display(const PopupBuilder& popupBuilder);
  void Display(std::string message, std::vector<PopupButtonsData> buttons);
  void Display(std::string message);
  // Shows again with the message and buttons it holds (users that set the text and picture
  // themselves call this).
  void Display();
  // Builds the buttons and runs the show animation.
  virtual void DisplayIt();
  // Runs the hide animation, then deactivates, raises onHidden and cleans up.
  void Hide();
  // One button pressed: onAnyButtonClicked, then the entry's action with this popup.
  void OnClicked(const PopupButtonsData& entry);
  // A press on one of its buttons is taken: false while an earlier press is still on its way to
  // its action, or while the popup hides, so that a second tap cannot run an answer twice.
  bool TakePress();
  // Removes the shown buttons and the run-time listeners (authored listeners stay).
  void ClearAllRegisteredEvents();

  // Between Hide and the end of its animation.
  bool IsHiding() const { return hiding_; }
  // Hidden and about to be destroyed (it no longer holds its instance key).
  bool IsClosingForGood() const { return closingForGood_; }

  void OnDestroy() override;

 protected:
  // Steps shared by every DisplayIt after the buttons are bound: the self-destroy listener, the
  // activation, the show animation and the layout refresh.
  void ShowBody();
  // What the clean-up does with the shown buttons: created buttons are destroyed.
  virtual void ReleaseButtons();

 private:
  eng::Routine RefreshLayout();
  void Animate(float to, eng::Ease ease, std::function<void()> onDone);

  eng::Delegate<> destroyOnHidden_;
  bool hiding_ = false;
  bool closingForGood_ = false;
  bool answering_ = false;
};

}  // namespace MyPopupUtility
