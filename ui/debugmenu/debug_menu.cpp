/*
 * Carries out the developer menu's commands on the running game. The currency commands write
 * through GameData, the house commands change the elements in GameValues and then ask HouseActions
 * to redraw, and the advertisement commands go to the AdsManager. ToggleUI and RestoreUI form a
 * pair that shares gameStateData and touchDetector: the first saves the active states, hides the
 * objects and sets up a touch detector, and the second, called by that detector, puts everything
 * back. Template builds the panel and binds one button to each command.
 */
#include "ui/debugmenu/debug_menu.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/config/constants.h"
#include "core/data/data_manager.h"
#include "core/data/game_data.h"
#include "core/game/game_values.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "services/ads/ads_manager.h"
#include "ui/bubbles/house_actions.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/store/screen_build.h"

using MyCurrency::IdleCurrency;

namespace {
constexpr int kTutorialEnd = 3;  // END_6
}

// Runs at each activation, so the listeners have to bear being called again when the object is
// switched off and on.
void ActionBasedOnDebugBuild::OnEnable() {
  if (Constants::TEST_MODE) {
    onTestModeOn.Invoke();
  } else {
    onTestMoveOff.Invoke();
  }
}

void DebugMenu::Display() { GetGameObject()->SetActive(true); }
void DebugMenu::Close() { GetGameObject()->SetActive(false); }

void DebugMenu::AddCoin() {
  GameData d;
  d.SetCurrentUnits(d.CurrentUnits() + IdleCurrency(900000000.0, 10));
}
// Setting to zero needs no read of the old balance, unlike the adding commands.
void DebugMenu::RemoveCoin() { GameData().SetCurrentUnits(IdleCurrency(0.0, 0)); }
void DebugMenu::AddDiamonds() {
  GameData d;
  d.SetCurrentDiamonds(d.CurrentDiamonds() + 3.0f);
}
void DebugMenu::RemoveDiamonds() { GameData().SetCurrentDiamonds(0.0f); }
void DebugMenu::AddKey() {
  GameData d;
  d.SetCurrentKeys(d.CurrentKeys() + 1.0f);
}
void DebugMenu::RemoveKey() { GameData().SetCurrentKeys(0.0f); }

// Sets the balances rather than adding to them: 5 keys and 5000 keys both become 1000.
void DebugMenu::FinishTutorial() {
  HouseActions::Current().SetTutorialStep(kTutorialEnd);
  GameData d;
  d.SetCurrentKeys(1000.0f);
  d.SetCurrentUnits(IdleCurrency(100.0, 125));
}

void DebugMenu::DoClear() {
  // front() on an empty list is undefined, so this check has to come first. DoFull loops over the
  // list and needs no such check.
  if (GameValues::finalHomeElements.empty()) {
    eng::Log::Warning("DebugMenu: no home to clear");
    return;
  }
  // Clears the first home alone, whereas DoFull goes through all of them.
  for (RoomElement& room : GameValues::finalHomeElements.front().Rooms) {
    for (Element& e : room.Elements) {
      // Saves 0 for a limit of 0 or more, and the limit itself when it is negative: 5 gives 0, -1
      // gives -1.
      e.SaveElement(std::min(0, e.MaxLimit));
      // The row is refreshed after its element is saved, so it can show the new level; the whole
      // view follows once, after the loops.
      HouseActions::Current().RefreshElementRow(e.elementID);
    }
  }
  HouseActions::Current().ForceUpdateView();
}

void DebugMenu::DoFull() {
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      // Unlocks the room and picks a version before the elements are raised to their limits, so
      // the house ends up complete and not just full.
      room.SetIsRoomUnlocked(1);
      for (Element& e : room.Elements) {
        e.SetVersionSelected(1);
        e.SetVersion(0);
        e.SaveElement(e.MaxLimit);
        HouseActions::Current().RefreshElementRow(e.elementID);
      }
    }
  }
  HouseActions::Current().ForceUpdateView();
}

void DebugMenu::ToggleUI() {
  // The active canvases of every loaded scene, and the swipe panels among them.
  std::vector<eng::GameObject*> canvases;
  std::vector<eng::GameObject*> kept;
  if (eng::Engine* engine = eng::Engine::Current()) {
    for (eng::GameObject* root : engine->Scenes().RootsOfLoadedScenes()) {
      // The false argument leaves out inactive canvases: what is hidden already needs no hiding
      // and must not be brought up by the restore.
      for (eng::Canvas* c : root->GetComponentsInChildren<eng::Canvas>(false)) {
        eng::GameObject* go = c->GetGameObject();
        canvases.push_back(go);
        auto* tag = go->GetComponent<SceneObjectID>();
        if (tag && tag->id == SceneObjectIDS::SWIPE_PANEL) kept.push_back(go);
      }
    }
  }
  // A kept panel stays with everything under it. A canvas that holds one is not hidden itself (that
  // would hide the panel with it): each of its children off the way to the panel is hidden instead.
  std::vector<eng::Ref<eng::GameObject>> hidden;
  // True for an object with a kept panel somewhere below it; the panel itself does not count as
  // its own holder.
  auto holdsKept = [&kept](eng::GameObject* o) {
    return std::any_of(kept.begin(), kept.end(), [o](eng::GameObject* k) {
      return k != o && k->GetTransform()->IsChildOf(o->GetTransform());
    });
  };
  // Walks down just where a kept panel lies below. For a canvas with the children Top, Middle and
  // Bottom, where Middle holds the swipe panel and a Hint, the list becomes Top, Hint, Bottom; the
  // canvas, Middle and the panel stay active. It is a std::function because the lambda calls
  // itself.
  std::function<void(eng::GameObject*)> hide = [&](eng::GameObject* o) {
    if (std::find(kept.begin(), kept.end(), o) != kept.end()) return;
    if (!holdsKept(o)) {
      // Nested canvases can lead to the same object twice, once from the outer canvas and once on
      // their own; it is listed once.
      if (std::find(hidden.begin(), hidden.end(), eng::Ref<eng::GameObject>(o)) == hidden.end())
        hidden.emplace_back(o);
      return;
    }
    eng::Transform* t = o->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
      eng::GameObject* child = t->GetChild(i)->GetGameObject();
      if (child->ActiveSelf()) hide(child);
    }
  };
  for (eng::GameObject* c : canvases) {
    if (std::any_of(kept.begin(), kept.end(), [c](eng::GameObject* k) {
          return c != k && c->GetTransform()->IsChildOf(k->GetTransform());
        }))
      continue;  // under a kept panel
    hide(c);
  }
  // A second hide while hidden keeps the first saved states, which are the ones to restore.
  if (!gameStateData) {
    // The states have to be saved before the loop below turns the objects off, or the restore
    // would bring back a hidden interface.
    gameStateData = std::make_unique<GameManager::GameStateData>(hidden);
    gameStateData->SaveState();
  }
  for (auto& o : hidden) {
    if (o) o->SetActive(false);
  }
  // A detector left from an earlier call is replaced, so that two do not wait for the same touch.
  if (touchDetector) eng::Destroy(touchDetector.Get());
  // The detector gets an object of its own, made after the hiding, because the menu's own canvas
  // can be among those just turned off.
  eng::GameObject* go = eng::GameObject::Create("touchDetector");
  auto* detector = go->AddComponent<DetechTouch>();
  detector->touchCount = 5;
  eng::Ref<DebugMenu> self(this);
  detector->onTouchDetect = [self](DetechTouch* d) {
    if (self) self->RestoreUI(d);
  };
  // Switched on last, when the finger count and the callback are in place.
  detector->isActive = true;
  touchDetector = go;
}

// Accepts a null detector, in which case the stored object is still removed and the states are
// still restored.
void DebugMenu::RestoreUI(DetechTouch* detechTouch) {
  if (detechTouch) {
    detechTouch->onTouchDetect = nullptr;
    // Destruction waits for the end of the frame, so the detector is stopped here at once and
    // cannot fire again in between.
    detechTouch->isActive = false;
  }
  if (touchDetector) eng::Destroy(touchDetector.Get());
  touchDetector = nullptr;
  if (gameStateData) {
    gameStateData->Restore();
    // An empty gameStateData is what lets the next ToggleUI save afresh.
    gameStateData.reset();
  }
}

void DebugMenu::DisplayFS() {
  AdsManager* ads = AdsManager::GetInstance<AdsManager>();
  if (!ads) return;
  if (ads->HasInterstitialAvailable()) {
    ads->DisplayInterstitial();
  } else {
    // Only asks for an advertisement; nothing is shown until the button is pressed again with one
    // loaded.
    ads->RequestInterstitial();
  }
}

void DebugMenu::DisplayRv() {
  AdsManager* ads = AdsManager::GetInstance<AdsManager>();
  if (!ads) return;
  if (ads->HasRewardAdAvailable()) {
    // Clears a callback left by an earlier offer, so that watching from this menu does not pay out
    // that reward.
    ads->onRewardDone = nullptr;
    ads->DisplayRewardAd();
  } else {
    ads->RequestRewardAd();
  }
}

void DebugMenu::DisplayBanner(bool display) {
  AdsManager* ads = AdsManager::GetInstance<AdsManager>();
  if (!ads) return;
  if (display) {
    ads->DisplayBannerAd();
  } else {
    ads->DistroyBannerAd();
  }
}

void DebugMenu::DisplayInspector() {
  if (inspectorPanel) inspectorPanel->Display();
}

void DebugMenu::ResetGame() {
  // This just leaves a mark in the saved data; no progress is erased in this method.
  DataManager::SetInt("IsReset", 1);
  // Committed before leaving, so a kill on the way still finds the reset requested.
  DataManager::Save();
  HouseActions::Current().LoadResetScene();
  MyPopupUtility::PopupManager::ReleaseResources();
  BaseScreenManager::ReleaseResources();
}

eng::Template DebugMenu::Template() {
  return eng::Template("DebugMenu", [](eng::GameObject& root) {
    ScreenBuild::Panel(root, {0.0f, 0.0f, 0.0f, 0.85f});
    eng::Transform* t = root.GetTransform();
    // The listeners hold this plain pointer. That works because the buttons sit under the same
    // root as the menu component and go with it.
    auto* menu = root.AddComponent<DebugMenu>();
    struct Entry {
      const char* name;
      const char* label;
      std::function<void()> command;
    };
    // The order here is the order on the panel, and a new command needs just one more entry.
    const Entry entries[] = {
        {"AddCoin", "Add cash", [menu] { menu->AddCoin(); }},
        {"RemoveCoin", "Zero cash", [menu] { menu->RemoveCoin(); }},
        {"AddDiamonds", "+3 diamonds", [menu] { menu->AddDiamonds(); }},
        {"RemoveDiamonds", "Zero diamonds", [menu] { menu->RemoveDiamonds(); }},
        {"AddKey", "+1 key", [menu] { menu->AddKey(); }},
        {"RemoveKey", "Zero keys", [menu] { menu->RemoveKey(); }},
        {"FinishTutorial", "Finish tutorial", [menu] { menu->FinishTutorial(); }},
        {"DoClear", "Clear house", [menu] { menu->DoClear(); }},
        {"DoFull", "Fill house", [menu] { menu->DoFull(); }},
        {"UnlockAllRooms", "Unlock rooms", [menu] { menu->UnlockAllRooms(); }},
        {"ToggleUI", "Hide UI (5 fingers)", [menu] { menu->ToggleUI(); }},
        {"DisplayFS", "Interstitial", [menu] { menu->DisplayFS(); }},
        {"DisplayRv", "Rewarded", [menu] { menu->DisplayRv(); }},
        {"BannerOn", "Banner on", [menu] { menu->DisplayBanner(true); }},
        {"BannerOff", "Banner off", [menu] { menu->DisplayBanner(false); }},
        {"ResetGame", "Reset game", [menu] { menu->ResetGame(); }},
        {"Inspector", "Inspector", [menu] { menu->DisplayInspector(); }},
    };
    int i = 0;
    for (const Entry& e : entries) {
      const float x = (i % 2 == 0) ? -250.0f : 250.0f;
      // Two columns, filled row by row: entry 0 is at (-250, 700), entry 1 at (250, 700), entry 2
      // at (-250, 530). The last of the 17, entry 16, lands at (-250, -660).
      const float y = 700.0f - static_cast<float>(i / 2) * 170.0f;
      eng::Button* b = ScreenBuild::Button(t, e.name, e.label, {x, y}, {460.0f, 140.0f});
      // The listener takes its own copy of the command, since the entries array ends with this
      // function.
      b->onClick.AddAuthoredListener(eng::EventList<>::Listener(e.command));
      ++i;
    }
    eng::Button* close = ScreenBuild::Button(t, "CloseButton", "X", {440.0f, 860.0f}, {140.0f, 140.0f},
                                             ScreenBuild::kButtonRed);
    close->onClick.AddAuthoredListener(eng::EventList<>::Listener(menu, &DebugMenu::Close));
    // Built inactive; Display turns it on.
    root.SetActive(false);
  });
}
