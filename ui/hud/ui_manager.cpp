/*
 * Steps the stored tap quantity, switches the HUD back to the whole-house view and spawns floating
 * texts. Calls arrive directly or through three hooks placed on the GameManager, which are
 * installed in Awake and again in Start, then cleared in OnDestroy. The quantity is read through
 * Data() each time, so the button label follows changes made elsewhere. GoToFullHomeView swaps
 * lists and room selection at once, while EnableOutsideCamera does the camera half and clears
 * IsInsideView, after the fade-in if there is a fade screen.
 */
#include "ui/hud/ui_manager.h"

#include <algorithm>
#include <vector>

#include "core/game/game_manager.h"
#include "house/data/house_ids.h"
#include "house/rooms/plane_grass_controller.h"
#include "house/rows/element_scroll_view_item.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/tween/tweens.h"
#include "platform/ui/scroll_rect.h"
#include "ui/anim/add_effect.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/screens/fade_screen.h"

namespace {

constexpr float kRowPopStart = 0.8f;
constexpr float kRowPopTime = 0.1f;
constexpr float kFadeTime = 0.2f;

// An empty reference is skipped, so callers can pass optional scene objects unchecked.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

FadeScreen* Fade() {
  // A house without a fade switches at once; the registry logs the missing screen.
  return BaseScreenManager::GetScreen<FadeScreen>();
}

}  // namespace

// ================================================================== lifecycle

void UIManager::Awake() { InstallHooks(); }

// The coordinator may come into the scene after this component's creation step.
void UIManager::Start() { InstallHooks(); }

// Running this twice is harmless because each assignment replaces the earlier closure. The
// closures hold a Ref and test it before use instead of capturing a bare `this`.
void UIManager::InstallHooks() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  eng::Ref<UIManager> self(this);
  gm->hooks.setInsideView = [self](bool inside) {
    if (self) self->IsInsideView = inside;
  };
  gm->hooks.enableOutsideCamera = [self] {
    if (self) self->EnableOutsideCamera();
  };
  gm->hooks.spawnAddEffect = [self](const std::string& message, const glm::vec3& position) {
    if (self) self->SpawnAddEffect(message, position);
  };
}

void UIManager::OnDestroy() {
  if (GameManager* gm = GameManager::Instance()) {
    gm->hooks.setInsideView = nullptr;
    gm->hooks.enableOutsideCamera = nullptr;
    gm->hooks.spawnAddEffect = nullptr;
  }
  Singleton<UIManager>::OnDestroy();
}

// The coordinator's data wins whenever it exists. Otherwise a private store is loaded on first use
// and kept for later calls. Since the source can change between calls, callers here ask again each
// time instead of keeping the reference.
GameData& UIManager::Data() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameData) return *gm->gameData;
  if (!ownData_) {
    ownData_ = std::make_unique<GameData>();
    ownData_->Load();
  }
  return *ownData_;
}

// ================================================================== per-tap quantity

void UIManager::FixedUpdate() {
  // Whoever changed the stored quantity (the tutorial forces two), the button shows it.
  if (eng::Text* text = t_Multiplier.Get())
    text->SetText("MAKE\n" + std::to_string(Data().CurrentMultiplier()));
}

void UIManager::IncreaseMultiplier() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
  const int current = Data().CurrentMultiplier();
  const auto at = std::find(kMultiplierCycle.begin(), kMultiplierCycle.end(), current);
  if (at != kMultiplierCycle.end()) {
    // Wraps at the end of the cycle: 200 moves on to 500, and 500 goes back to 10. A stored 2 is
    // not found above, so this step is skipped.
    const auto next = at + 1 == kMultiplierCycle.end() ? kMultiplierCycle.begin() : at + 1;
    Data().SetCurrentMultiplier(*next);
  }
  UpdateMultiplierText();
}

// Reads the selected room afresh on each call and passes over elements that have no row controller
// or scroll item.
void UIManager::ScaleShownRows(float scale) {
  GameManager* gm = GameManager::Instance();
  RoomElement* room = gm ? gm->currentSelectRoom : nullptr;
  if (!room) return;
  for (Element& element : room->Elements) {
    ElementViewBaseController* row = element.controller.Get();
    ElementScrollViewItem* item = row ? row->scrollView.Get() : nullptr;
    if (item) item->GetTransform()->SetLocalScale(glm::vec3(scale));
  }
}

void UIManager::UpdateMultiplierText() {
  if (eng::Text* text = t_Multiplier.Get())
    text->SetText("MAKE\n" + std::to_string(Data().CurrentMultiplier()));

  // A second press restarts the pop from 0.8; the killed one never gets to its end, the new one does.
  rowPop_.Kill();
  // The tween's getter reads this field, so it has to hold 0.8 before the tween is created.
  rowScale_ = kRowPopStart;
  // Shrinks the rows within this call, without waiting for the tween's first update.
  ScaleShownRows(kRowPopStart);
  eng::Ref<UIManager> self(this);
  rowPop_ = eng::Tweens::To([self] { return self ? self->rowScale_ : 1.0f; },
                            [self](float v) {
                              if (self) self->rowScale_ = v;
                            },
                            1.0f, kRowPopTime)
                .SetTarget(this)
                .OnUpdate([self] {
                  if (self) self->ScaleShownRows(self->rowScale_);
                })
                .OnComplete([self] {
                  // Sets exactly 1 at the end, whatever value the last update applied.
                  if (self) self->ScaleShownRows(1.0f);
                });
}

// ================================================================== the whole-house view

void UIManager::GoToFullHomeView() {
  GameManager* gm = GameManager::Instance();
  eng::Ref<UIManager> self(this);
  // The camera half is kept in one closure because it has two routes: as the fade-in's callback,
  // or called directly when there is no fade screen.
  auto cameras = [self] {
    if (self) self->EnableOutsideCamera();
  };
  FadeScreen* fade = Fade();
  if (fade) {
    fade->FadeIn(cameras, kFadeTime);
  }
  // Everything below happens at once, behind the fade; only the cameras wait for black.
  if (!gm) {
    // Without a coordinator there are no lists or rooms to switch, so only the cameras change.
    if (!fade) cameras();
    return;
  }
  SetActive(gm->g_UnlockUIParent, true);
  SetActive(gm->g_FloorPlan, true);
  if (gm->hooks.displayAsHomeView) gm->hooks.displayAsHomeView();
  // The ground is reset by one route only: the controller if it is set, else the hook.
  if (PlaneGrassController* ground = planeGrassController.Get()) {
    ground->DisplayAsHomeView();
  } else if (gm->hooks.groundAsHomeView) {
    gm->hooks.groundAsHomeView();
  }

  // Hides the lists of all rooms first. The exterior's list is switched on afterwards, so this
  // order must stay.
  for (HomeElement& home : gm->Homes()) {
    for (RoomElement& room : home.Rooms) SetActive(room.UIParent, false);
  }

  // Only the first home is searched. With no homes this is null and ends in the error branch
  // below.
  RoomElement* exterior = gm->Homes().empty() ? nullptr : gm->Homes().front().FindRoom(RoomID::Exterior);
  if (exterior) {
    SetActive(exterior->UIParent, true);
    eng::GameObject* templateContent = gm->uiElementParent.Get();
    eng::Transform* listParent = templateContent ? templateContent->GetTransform()->GetParent() : nullptr;
    auto* scroll =
        listParent ? listParent->GetGameObject()->GetComponentInParent<eng::ScrollRect>(true) : nullptr;
    // The scroll view is found above the template content's parent, then pointed at the exterior
    // list so that scrolling moves the list now shown.
    if (scroll && exterior->UIParent) scroll->SetContent(eng::RectTransform::Of(exterior->UIParent.Get()));
    // The unlock rules are re-tested once per element; a test changes nothing the next one reads.
    for (Element& element : exterior->Elements) {
      if (ElementViewBaseController* row = element.controller.Get()) row->CheckRequirements1();
    }
  } else {
    eng::Log::Error("UIManager: the first home has no Exterior room");
  }

  for (HomeElement& home : gm->Homes()) {
    // Rooms are compared by address, so at most one is selected. If no exterior was found, every
    // room is passed false.
    for (RoomElement& room : home.Rooms) gm->DisplayRoomAsSelected(room, &room == exterior);
  }
  if (setCameraPreviousPosInstant) setCameraPreviousPosInstant();
  // With no fade to wait for, the cameras switch last, after the lists and selection are in place.
  if (!fade) cameras();
}

// Also reachable through the coordinator's hook, without GoToFullHomeView. During a faded switch
// IsInsideView keeps its old value until this runs.
void UIManager::EnableOutsideCamera() {
  if (GameManager* gm = GameManager::Instance()) SetActive(gm->OuterCamera, true);
  if (hideRoomCameraRigs) hideRoomCameraRigs();
  IsInsideView = false;
  SetActive(g_InsideViewCloseButton, false);
  // Completes the fade begun in GoToFullHomeView, so the screen clears only after the cameras have
  // changed.
  if (FadeScreen* fade = Fade()) fade->FadeOut(nullptr, kFadeTime);
}

// ================================================================== floating texts

AddEffect* UIManager::SpawnAddEffect(const std::string& message, const glm::vec3& position) {
  if (!addEffectTemplate) return nullptr;
  eng::GameObject* object =
      eng::Instantiate(addEffectTemplate, addEffectParent ? addEffectParent->GetTransform() : nullptr);
  if (!object) return nullptr;
  // Placed after parenting, with depth flattened to zero: (300, 900, 5) becomes (300, 900, 0).
  eng::RectTransform::Of(object)->SetPosition(glm::vec3(position.x, position.y, 0.0f));
  auto* effect = object->GetComponent<AddEffect>();
  if (!effect) {
    eng::Log::Error("UIManager: the floating text template has no AddEffect");
    return nullptr;
  }
  // Replaces whatever message the template carried. The caller gets the effect back and can adjust
  // it further.
  effect->message = message;
  return effect;
}
