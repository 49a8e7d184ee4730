// Element events, clicks, haptics, sounds, the cash effect and the popup factories.
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/data/data_manager.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/my_popup_with_predefine_buttons1.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"

using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupManager;

namespace {

// A room with no elements counts as maxed, because the loop finds nothing to refuse it.
bool AllMaxed(const RoomElement& room) {
  for (const Element& e : room.Elements) {
    if (e.CurrentElementsMade() < e.MaxLimit) return false;
  }
  return true;
}

// An empty or destroyed source is skipped silently, so callers test only the sound setting.
void Play(const eng::Ref<eng::AudioSource>& source) {
  if (eng::AudioSource* s = source.Get()) s->Play();
}

}  // namespace

// ================================================================== element events

void GameManager::OnElementMade(ElementViewBaseController& row) {
  lastAccessElement = &row;
  // The listeners run before the view and the other rows are refreshed, so a listener that reads
  // the view still sees the previous progress.
  onElementMade.Invoke(row);
  Element* element = row.data;
  if (!element) return;
  // Looked up without the registry's missing-key log: most purchases in a house without views have none.
  BaseElementView* view = nullptr;
  if (viewManager) {
    auto it = viewManager->mappingDict.find(row.elementID);
    if (it != viewManager->mappingDict.end()) view = it->second.View.Get();
  }
  if (view) {
    const int m = element->CurrentElementsMade();
    const int limit = element->MaxLimit;
    view->currentUnit = m;
    view->totalUnit = limit;
    view->OnDataUpdated();
    const RoomElement* owner = element->roomElement.Get();
    // An exterior element goes to the house camera whatever its changeCameraForThisElement says;
    // that flag matters only for the other rooms.
    if (owner && owner->roomID == RoomID::Exterior) {
      if (hooks.moveHouseCamera) hooks.moveHouseCamera(row);
    } else if (element->changeCameraForThisElement) {
      // Progress as a fraction: 3 made of 10 gives 0.3. The casts prevent integer division, which
      // would give 0 until the limit is reached, and a limit below 1 is read as 1 so that nothing
      // is divided by zero.
      const float ratio = static_cast<float>(m) / static_cast<float>(limit < 1 ? 1 : limit);
      if (eng::Transform* lookAt = view->GetElementTransform(ratio)) {
        if (hooks.moveRoomCamera) hooks.moveRoomCamera(row, lookAt, view->GetCameraPosTransform(ratio));
      }
    }
  }
  RoomElement* room = element->roomElement.Get();
  if (!room) return;
  // The loop variable hides the outer element pointer. The bought row is checked again along with
  // its neighbours, but it keeps its glow while the others lose theirs.
  for (Element& element : room->Elements) {
    ElementViewBaseController* other = element.controller.Get();
    if (!other) continue;
    other->CheckRequirements1();
    if (other != &row) other->DisableGlow();
  }
}

// Reports the completion, then pays the keys in two steps: the amount is first recorded as
// pending, and it is moved to the player's keys when the popup closes, or at once when there is no
// popup.
void GameManager::OnElementCompleted(ElementViewBaseController& row) {
  Element* element = row.data;
  if (!element) return;
  AnalyticsManager::LogCustomEvent("element_maxed", "element", ToName(element->elementID));
  if (RoomElement* room = element->roomElement.Get(); room && AllMaxed(*room)) {
    AnalyticsManager::LogCustomEvent("room_completed", "room", ToName(room->roomID));
    // The scan runs only once this room is full, and it covers the rooms of every home, not just
    // the home that owns this room.
    bool homeMaxed = true;
    for (const HomeElement& home : Homes()) {
      for (const RoomElement& r : home.Rooms) homeMaxed = homeMaxed && AllMaxed(r);
    }
    if (homeMaxed) AnalyticsManager::LogCustomEvent("home_completed", AnalyticsManager::StringMap{});
  }

  ElementViewBaseController* target = &row;
  eng::Tweens::DelayedCall(this, 5.0f, [this, target] { OptimizeMaterials(*target); });

  // The keys are owed from now on: a game left before the popup closes pays them at the next start.
  const int keys = element->KeysAwarded;
  // Added to what is already owed: with 2 keys pending and an element worth 3, the stored debt
  // becomes 5. Once this popup closes it drops back to 2 and the 3 are credited.
  if (keys > 0) SetPendingKeys(PendingKeys() + static_cast<float>(keys));

  MyPopUP* popup = DisplayElementCompletedPopup(row);
  if (popup) {
    eng::Ref<GameManager> self(this);
    popup->onHidden.AddListener([self, target, keys] {
      if (!self || keys <= 0) return;
      // The debt is reduced before the reward is credited. The floor at zero keeps a negative
      // value out of the store, which PendingKeys would log as unreadable.
      SetPendingKeys(std::max(0.0f, PendingKeys() - static_cast<float>(keys)));
      if (target->IsCompleted()) DisplayKeyRewardPopup(*target);
    });
    eng::Ref<MyPopUP> shown(popup);
    // The popup may have been closed and destroyed before the two seconds are over, so the call
    // holds a reference and tests it instead of keeping the bare pointer.
    eng::Tweens::DelayedCall(this, 2.0f, [shown] {
      if (MyPopUP* p = shown.Get()) p->Hide();
    });
  } else if (keys > 0) {
    // No popup to wait for: the keys are paid at once.
    SetPendingKeys(std::max(0.0f, PendingKeys() - static_cast<float>(keys)));
    DisplayKeyRewardPopup(row);
  }

  // The row takes no input for two seconds, the same time after which the popup is hidden.
  row.SetEnableInput(false);
  eng::Tweens::DelayedCall(this, 2.0f, [target] { target->SetEnableInput(true); });
}

MyPopUP* GameManager::DisplayElementCompletedPopup(ElementViewBaseController& row) {
  // A null result is passed on to the caller, which then pays the keys without waiting for a popup
  // to close.
  MyPopUP* popup = PopupManager::GetInstance("element_completed", kElementCompletedInstanceKey);
  if (!popup) return nullptr;
  popup->autoDestroy = true;
  // A popup of another type is still shown, with the text but without the picture.
  if (auto* withPicture = dynamic_cast<MyPopUPWithPredefineButtons1*>(popup)) {
    if (withPicture->image) withPicture->image->SetSprite(row.data->ElementTexture);
  }
  popup->Display(row.data->title + "\nCompleted");
  return popup;
}

void GameManager::DisplayKeyRewardPopup(ElementViewBaseController& row) {
  const int keys = row.data ? row.data->KeysAwarded : 0;
  GameData data;
  data.SetCurrentKeys(data.CurrentKeys() + static_cast<float>(keys));
  // The method runs without a coordinator of its own, so the keys are credited first and the sound
  // and the icon are added only if an instance exists.
  GameManager* gm = GameManager::Instance();
  if (gm) {
    gm->PlayKeyCollectSound();
    if (gm->hooks.highLightKeyIcon) gm->hooks.highLightKeyIcon();
  }
  PopupExtensions::DisplayAutoDestroyPopup(
      "keyPopup", eng::Log::Format(keys > 1 ? "You win {0} keys" : "You win {0} key", keys));
}

void GameManager::OptimizeMaterials(ElementViewBaseController& row) {
  // The call arrives five seconds after the completion, so the state is tested again here.
  if (!row.IsCompleted()) return;
  if (viewManager) viewManager->OnElementCompleted(row.elementID);
  // Releasing assets no longer in use is nothing to do for generated content.
}

float GameManager::PendingKeys() {
  const float keys = DataManager::GetFloat(kPendingKeysKey, 0.0f);
  // NaN must be caught explicitly: it fails every comparison, so it would pass the test for zero
  // or less in PayPendingKeys and be added to the player's keys.
  if (!std::isfinite(keys) || keys < 0.0f) {
    eng::Log::Error("GameManager: unreadable pending keys {0}; read as 0", keys);
    return 0.0f;
  }
  return keys;
}

void GameManager::SetPendingKeys(float keys) { DataManager::SetFloat(kPendingKeysKey, keys); }

void GameManager::PayPendingKeys() {
  const float keys = PendingKeys();
  // With nothing owed, the key count and the store are left untouched and no log line is written.
  if (keys <= 0.0f) return;
  GameData data;
  data.SetCurrentKeys(data.CurrentKeys() + keys);
  SetPendingKeys(0.0f);
  eng::Log::Info("GameManager: {0} keys of an earlier completion paid", keys);
}

void GameManager::NoCoinAvailableForAddElement(ElementViewBaseController& row) {
  if (EffectScreen* notices = effectScreen.Get()) notices->DisplayNotification("Not enough cash");
  // The event fires even when there is no effect screen to show the notice.
  onNotEnoughCashPopupDisplayed.Invoke(row);
}

void GameManager::OnCatalogSelectBtnClicked(ElementViewBaseController& row) {
  if (hooks.openCatalog) hooks.openCatalog(row);
}

bool GameManager::AreOtherElementViewsOfRoomComplete(const ElementViewBaseController& row) {
  // Elements without a 3D view do not count.
  const RoomElement* room = row.data ? row.data->roomElement.Get() : nullptr;
  const RoomView* view = room ? room->roomView.Get() : nullptr;
  if (!view) return true;
  for (const eng::Ref<BaseElementView>& other : view->elementViews) {
    const BaseElementView* v = other.Get();
    // Destroyed views and the row's own element are passed over, so the answer concerns the others
    // only.
    if (!v || v->elementID == row.elementID) continue;
    // Reads the counts that OnElementMade writes into the views, not the element records. One
    // neighbour at 4 of 5 is enough for false.
    if (v->currentUnit < v->totalUnit) return false;
  }
  return true;
}

// ================================================================== clicks, haptics and sounds

GameSettings& GameManager::gameSettings() {
  // Built on first use and kept, so later calls share the same settings object.
  if (!m_gameSettings) m_gameSettings.emplace();
  return *m_gameSettings;
}

void GameManager::PlayButtonClickedSound() {
  if (gameSettings().IsSoundOn()) Play(m_btnClickedSound);
  const int t = gameData->totalClickCount();
  totalClickPerSession += 1;
  // Widened to 64 bits so that adding one at INT_MAX cannot overflow. A count of 41 sends 42 to
  // the listeners and then stores 42; when the next value reaches INT_MAX, the listeners get
  // INT_MAX and the stored count restarts at 0.
  const std::int64_t next = static_cast<std::int64_t>(t) + 1;
  onClicked.Invoke(static_cast<int>(std::min<std::int64_t>(next, INT_MAX)));
  gameData->SetTotalClickCount(next >= INT_MAX ? 0 : static_cast<int>(next));
}

void GameManager::PlayHaptic() { PlayHaptic(HapticImpact::Light); }

void GameManager::PlayHaptic(HapticImpact strength) {
  if (!gameSettings().IsHapticOn() || !hapticSupported) return;
  // Converted by number, so both enums must keep the same values in the same order.
  eng::Services::Current().Haptics().Impact(static_cast<eng::HapticStrength>(static_cast<int>(strength)));
}

void GameManager::PlayKeyCollectSound() {
  if (gameSettings().IsSoundOn()) Play(m_coinCollect);
}

void GameManager::PlayErroSound() {
  if (gameSettings().IsSoundOn()) Play(errorSound);
}

void GameManager::UpdateBGSound() {
  eng::AudioSource* music = bgAudioSource.Get();
  if (!music) return;
  if (gameSettings().IsMusicOn()) {
    // Music that is already playing is left alone, so calling this again does not restart the
    // track.
    if (!music->IsPlaying()) music->Play();
  } else {
    music->Stop();
  }
}

void GameManager::DisplayCashCollectionParticles() {
  if (eng::ParticleSystem* particles = cashCollectParticles.Get()) {
    particles->GetGameObject()->SetActive(true);
    particles->Play();
  }
  if (gameSettings().IsSoundOn() && coinCollectSound) {
    eng::Ref<eng::AudioSource> sound = coinCollectSound;
    // The sound setting is read when the call is scheduled, not when it plays, and the source is
    // tested again because it may be gone after 1.1 seconds.
    eng::Tweens::DelayedCall(this, 1.1f, [sound] {
      if (eng::AudioSource* s = sound.Get()) s->Play();
    });
  }
}

void GameManager::SpawnCoinParticles(eng::Transform* parent) {
  if (!coinParticleSystem || !parent) return;
  // Each call makes a new object that removes itself after three seconds.
  if (eng::GameObject* coins = eng::Instantiate(coinParticleSystem, parent)) eng::Destroy(coins, 3.0f);
}

void GameManager::SpawnAddEffect(const std::string& message, const glm::vec3& worldPosition) {
  if (hooks.spawnAddEffect) hooks.spawnAddEffect(message, worldPosition);
}

// ================================================================== popup factories

namespace {

// Creates a new popup on each call and resets its scale and position under the parent, replacing
// the template's own values. The result is null without a template or when creation fails, so
// callers of the factories below must test it.
eng::GameObject* MakePopup(const eng::Template& popupTemplate, const eng::Ref<eng::Transform>& parent) {
  if (!popupTemplate) return nullptr;
  eng::GameObject* popup = eng::Instantiate(popupTemplate, parent.Get());
  if (!popup) return nullptr;
  popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  popup->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
  return popup;
}

}  // namespace

eng::GameObject* GameManager::GetCoolingDownPopupInstance() {
  return MakePopup(coolingDownPopup, popupCanvasParent);
}

eng::GameObject* GameManager::GetTimeTravelPopupInstance() {
  return MakePopup(travelPopupTemplate, popupCanvasParent);
}

eng::GameObject* GameManager::GetCatalogPopupInstance() {
  return MakePopup(catalogOptionsTemplate, popupCanvasParent);
}

eng::GameObject* GameManager::GetTownUnlockPopupInstance() {
  return MakePopup(townUnlockPopupTemplate, popupCanvasParent);
}

eng::GameObject* GameManager::GeTriviaPopupInstance() {
  return MakePopup(triviaScreenTemplate, popupCanvasParent);
}

void GameManager::DisplayTriviaPopup() {
  // The press is counted and sounded even when no trivia hook is set.
  PlayButtonClickedSound();
  if (hooks.displayTrivia) hooks.displayTrivia();
}

void GameManager::OnTutorialFinished() {
  onTutorialFinished.Invoke();
  if (hooks.initRewardBubbles) hooks.initRewardBubbles();
}
