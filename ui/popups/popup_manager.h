#pragma once
// The registry of popup kinds and live popups.
//
// A kind is a template registered once under a template key; a live popup is registered under an
// instance key. Asking for an instance key that has a live popup returns that popup, whatever
// kind it was made from and whether it is showing or not; the caller re-fills and shows it.
//
//   PopupManager::Init(popupCanvas);
//   PopupManager::SetPopupTemplate("general", PopupTemplates::General());
//   if (MyPopUP* p = PopupManager::GetInstance("general", "general")) p->Display("Ad not available");
//
// Every popup lives as a child of the popup parent (the house's popup canvas, or a mini-game
// scene's while one runs); IsAnyPopupActive reports whether that canvas has any child at all,
// so keep it for popups only. ReleaseResources forgets the parent and both maps when the house
// scene ends.
#include <functional>
#include <map>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "ui/popups/my_popup.h"

namespace MyPopupUtility {

class PopupManager {
 public:
  static inline eng::Ref<eng::Transform> popupParent;
  static inline std::map<std::string, eng::Ref<MyPopUP>> _popupInstace;
  static inline std::map<std::string, eng::Template> _popupTemplate;

  static void Init(eng::Transform* popupCanvas);
  static void UpdatePopupParent(eng::Transform* popupCanvas);
  // Registers a kind. A key already registered is refused (logged, false); the first stays.
  static bool SetPopupTemplate(const std::string& templateKey, eng::Template popupTemplate);
  // The live popup under `instanceKey`, or a new one made from the kind under `templateKey` as a
  // child of the popup parent (registered under `instanceKey`, local scale 1, not yet shown).
  // nullptr with a log line when the registry is not initialised ("PopupManager not initialized
  // yet"), the kind is unknown or its template has no MyPopUP.
  static MyPopUP* GetInstance(const std::string& templateKey, const std::string& instanceKey);
  // GetInstance as a popup class; nullptr (logged) when the popup is of another class.
  template <class T>
  static T* GetInstanceAs(const std::string& templateKey, const std::string& instanceKey) {
    MyPopUP* p = GetInstance(templateKey, instanceKey);
    if (!p) return nullptr;
    if (auto* t = dynamic_cast<T*>(p)) return t;
    eng::Log::Error("PopupManager: the popup under \"{0}\" is a {1}, not a {2}", instanceKey,
                    p->GetTypeName(), T::TypeName);
    return nullptr;
  }
  // A live popup holds the key.
  static bool HasInstance(const std::string& key);
  // Drops the registration under the popup's key when it is this popup's.
  static void Remove(MyPopUP* popup);
  // The popup parent is set (and still exists).
  static bool IsInitialized();
  // The popup parent has at least one child, shown or not, of any class, including one being
  // destroyed this frame.
  static bool IsAnyPopupActive();
  static void ReleaseResources();

  // The press pop of popup buttons (see EffectsUtil).
  static void ButtonClickEffect(eng::GameObject* target, std::function<void()> onAnimationDone,
                                float duretion);
  static void ButtonClickEffect(eng::GameObject* target, float scale, std::function<void()> onAnimationDone,
                                float duretion);
};

}  // namespace MyPopupUtility
