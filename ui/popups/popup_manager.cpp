/*
 * Keeps two static maps, templates by kind and popups by instance key, plus the canvas that
 * parents new popups. GetInstance returns the usable popup under a key or instantiates the kind's
 * template and registers the result. Popups call back into Remove when they close for good or are
 * destroyed. Both the parent and the kind must be set before a new popup can be made.
 */
#include "ui/popups/popup_manager.h"

#include "platform/scene/destroy.h"
#include "ui/effects/effects_util.h"

namespace MyPopupUtility {

void PopupManager::Init(eng::Transform* popupCanvas) { popupParent = popupCanvas; }

// Affects popups created from now on; those already made are not moved, and IsAnyPopupActive
// counts the new canvas only.
void PopupManager::UpdatePopupParent(eng::Transform* popupCanvas) { popupParent = popupCanvas; }

bool PopupManager::SetPopupTemplate(const std::string& templateKey, eng::Template popupTemplate) {
  if (_popupTemplate.contains(templateKey)) {
    eng::Log::Error("PopupManager: the popup kind \"{0}\" is already registered", templateKey);
    return false;
  }
  _popupTemplate.emplace(templateKey, std::move(popupTemplate));
  return true;
}

MyPopUP* PopupManager::GetInstance(const std::string& templateKey, const std::string& instanceKey) {
  if (!IsInitialized()) {
    eng::Log::Error("PopupManager not initialized yet");
    return nullptr;
  }
  if (auto it = _popupInstace.find(instanceKey); it != _popupInstace.end()) {
    // A popup already asked to go away (destroyed with its scene this frame) is no longer live.
    if (it->second.IsUsable()) return it->second.Get();
    // The stale entry goes before anything below can fail, so the key is free even when no new
    // popup is made.
    _popupInstace.erase(it);
  }
  auto kind = _popupTemplate.find(templateKey);
  if (kind == _popupTemplate.end()) {
    eng::Log::Error("PopupManager: no popup kind \"{0}\" is registered", templateKey);
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(kind->second, popupParent.Get());
  if (!copy) return nullptr;
  auto* popup = copy->GetComponent<MyPopUP>();
  if (!popup) {
    eng::Log::Error("PopupManager: the template of popup kind \"{0}\" has no MyPopUP", templateKey);
    eng::Destroy(copy);
    return nullptr;
  }
  // The map key and popupKey must agree, because Remove looks the entry up through popupKey.
  _popupInstace[instanceKey] = popup;
  popup->popupKey = instanceKey;
  copy->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  return popup;
}

bool PopupManager::HasInstance(const std::string& key) {
  auto it = _popupInstace.find(key);
  return it != _popupInstace.end() && it->second.IsUsable();
}

void PopupManager::Remove(MyPopUP* popup) {
  if (!popup) return;
  auto it = _popupInstace.find(popup->popupKey);
  // A popup that gave its key up while closing must not take the newer popup's entry with it.
  if (it != _popupInstace.end() && (it->second.Get() == popup || !it->second)) _popupInstace.erase(it);
}

bool PopupManager::IsInitialized() { return static_cast<bool>(popupParent); }

bool PopupManager::IsAnyPopupActive() {
  eng::Transform* parent = popupParent.Get();
  return parent && parent->ChildCount() > 0;
}

// Popups still open are not destroyed here. When one of them calls Remove later, it finds no entry
// of its own and changes nothing.
void PopupManager::ReleaseResources() {
  popupParent.Reset();
  _popupInstace.clear();
  _popupTemplate.clear();
}

void PopupManager::ButtonClickEffect(eng::GameObject* target, std::function<void()> onAnimationDone,
                                     float duretion) {
  EffectsUtil::ButtonClickEffect(target, std::move(onAnimationDone), duretion);
}

void PopupManager::ButtonClickEffect(eng::GameObject* target, float scale,
                                     std::function<void()> onAnimationDone, float duretion) {
  EffectsUtil::ButtonClickEffect(target, scale, std::move(onAnimationDone), duretion);
}

}  // namespace MyPopupUtility
