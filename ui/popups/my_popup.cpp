#include "ui/popups/my_popup.h"

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "ui/effects/effects_util.h"
#include "ui/popups/popup_manager.h"

namespace MyPopupUtility {

void MyPopUP::Display(const PopupBuilder& popupBuilder) {
  Display(popupBuilder.GetMessage(), popupBuilder.GetBtnDatas());
}

void MyPopUP::Display(std::string message, std::vector<PopupButtonsData> buttons) {
  if (mesagText) mesagText->SetText(std::move(message));
  popupButtonsData = std::move(buttons);
  DisplayIt();
}

void MyPopUP::Display(std::string message) { Display(std::move(message), {}); }

void MyPopUP::Display() { DisplayIt(); }

void MyPopUP::DisplayIt() {
  // A re-fill replaces the buttons of the previous fill rather than adding a second row.
  ReleaseButtons();
  myPopupButtons.clear();
  eng::Ref<MyPopUP> self(this);
  if (!popupButtonsData.empty()) {
    if (!buttonTemplate || !buttonsParent) {
      eng::Log::Error("MyPopUP \"{0}\": no button template or button parent; its buttons are not shown",
                      GetName());
    } else {
      for (const PopupButtonsData& entry : popupButtonsData) {
        eng::GameObject* copy = eng::Instantiate(buttonTemplate, buttonsParent.Get());
        auto* popupButton = copy ? copy->GetComponent<MyPopupButton>() : nullptr;
        if (!popupButton || !popupButton->button) {
          eng::Log::Error("MyPopUP \"{0}\": the button template \"{1}\" has no MyPopupButton with a button",
                          GetName(), buttonTemplate.GetName());
          if (copy) eng::Destroy(copy);
          continue;
        }
        myPopupButtons.emplace_back(popupButton);
        if (popupButton->text) popupButton->text->SetText(entry.buttonText);
        popupButton->button->onClick.RemoveAllListeners();
        eng::Ref<eng::GameObject> buttonObject(copy);
        popupButton->button->onClick.AddListener([self, buttonObject, entry] {
          if (!self || !self->TakePress()) return;
          EffectsUtil::ButtonClickEffect(
              buttonObject.Get(),
              [self, entry] {
                if (self) self->OnClicked(entry);
              },
              kButtonPressTime);
        });
        copy->SetActive(true);
      }
    }
  }
  ShowBody();
}

void MyPopUP::ShowBody() {
  hiding_ = false;
  answering_ = false;
  closingForGood_ = false;
  if (autoDestroy) {
    if (!destroyOnHidden_) {
      eng::Ref<eng::GameObject> me(GetGameObject());
      destroyOnHidden_ = eng::Delegate<>([me] { eng::Destroy(me); });
    }
    if (!onHidden.HasListener(destroyOnHidden_)) onHidden.AddListener(destroyOnHidden_);
  }
  GetGameObject()->SetActive(true);
  if (target) {
    target->GetGameObject()->SetActive(true);
    target->SetLocalScale(glm::vec3(kHiddenScale));
  }
  onDisplay.Invoke();
  eng::Ref<MyPopUP> self(this);
  Animate(1.0f, eng::Ease::OutBack, [self] {
    if (self) self->onDisplayed.Invoke();
  });
  StopCoroutine(std::string("RefreshLayout"));
  if (GetGameObject()->ActiveInHierarchy()) StartCoroutine("RefreshLayout", RefreshLayout());
}

void MyPopUP::Hide() {
  hiding_ = true;
  if (onHidden.HasListener(destroyOnHidden_)) {
    // This popup is gone once hidden: free its instance key now, so that a request made while it
    // closes makes a new popup instead of re-filling this one.
    closingForGood_ = true;
    PopupManager::Remove(this);
  }
  onHide.Invoke();
  eng::Ref<MyPopUP> self(this);
  Animate(kHiddenScale, eng::Ease::InBack, [self] {
    MyPopUP* p = self.Get();
    if (!p) return;
    p->GetGameObject()->SetActive(false);
    if (p->target) p->target->GetGameObject()->SetActive(false);
    p->onHidden.Invoke();
    p->ClearAllRegisteredEvents();
    p->hiding_ = false;
  });
}

bool MyPopUP::TakePress() {
  if (hiding_ || answering_) return false;
  answering_ = true;
  return true;
}

void MyPopUP::OnClicked(const PopupButtonsData& entry) {
  answering_ = true;
  eng::Ref<MyPopUP> self(this);
  onAnyButtonClicked.Invoke();
  if (entry.action) entry.action(this);
  // An answer that keeps the popup open leaves it ready for the next press.
  if (self) self->answering_ = false;
}

void MyPopUP::ClearAllRegisteredEvents() {
  ReleaseButtons();
  myPopupButtons.clear();
  popupButtonsData.clear();
  onHidden.RemoveAllListeners();
  onDisplayed.RemoveAllListeners();
  onHide.RemoveAllListeners();
  onDisplay.RemoveAllListeners();
}

void MyPopUP::ReleaseButtons() {
  for (const eng::Ref<MyPopupButton>& b : myPopupButtons) {
    if (!b) continue;
    // Deactivated at once so that the layout drops it this frame; freed at the end of the frame.
    b->GetGameObject()->SetActive(false);
    eng::Destroy(b->GetGameObject());
  }
}

void MyPopUP::OnDestroy() { PopupManager::Remove(this); }

void MyPopUP::Animate(float to, eng::Ease ease, std::function<void()> onDone) {
  eng::Transform* body = target.Get();
  if (!body) {
    eng::Log::Warning("MyPopUP \"{0}\": no body to animate", GetName());
    if (onDone) onDone();
    return;
  }
  // A show cuts a running hide short (and the other way round), so a hide that was under way
  // cannot deactivate the popup just shown.
  eng::Tweens::Kill(body);
  eng::Tweens::ScaleLocal(body, to, kAnimationTime)
      .SetEase(ease)
      .SetUnscaledTime(true)
      .OnComplete(std::move(onDone));
}

eng::Routine MyPopUP::RefreshLayout() {
  // Toggles the popup root's own layout components over three frames, so that a box sized to
  // its content takes the new message and buttons.
  co_await eng::NextFrame();
  std::vector<eng::Ref<eng::VerticalLayoutGroup>> groups;
  std::vector<eng::Ref<eng::ContentSizeFitter>> fitters;
  for (auto* g : GetComponents<eng::VerticalLayoutGroup>()) groups.emplace_back(g);
  for (auto* f : GetComponents<eng::ContentSizeFitter>()) fitters.emplace_back(f);
  co_await eng::NextFrame();
  for (auto& f : fitters)
    if (f) f->SetEnabled(false);
  for (auto& g : groups)
    if (g) g->SetEnabled(false);
  co_await eng::NextFrame();
  for (auto& g : groups)
    if (g) g->SetEnabled(true);
  for (auto& f : fitters)
    if (f) f->SetEnabled(true);
}

}  // namespace MyPopupUtility
