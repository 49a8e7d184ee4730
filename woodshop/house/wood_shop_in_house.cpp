/*
 * Lays out a row of slots from the level catalogue, ties itself to the game manager's hooks, and
 * turns a finished level's hand-over into a saved piece with a cut-scene. Install must run before
 * the hooks can be called. The hand-over arrives in a shared static pointer, is emptied once
 * taken, and becomes a record in the placements data before the cut-scene routine starts. That
 * routine spans many frames, so it looks up its objects again through references after its waits,
 * and it switches player input off and on again.
 */
#include "woodshop/house/wood_shop_in_house.h"

#include <glm/vec3.hpp>
#include <iterator>
#include <set>
#include <string>

#include "core/game/game_manager.h"
#include "core/util/event_system_utility.h"
#include "house/cameras/lerp_camera_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "ui/effects/effects_util.h"
#include "ui/hud/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/host/game_abstract_handler_events.h"
#include "woodshop/screwin/furniture_item.h"

namespace {

// The pieces stand in a row on the garden lawn behind the house, between the flower beds and the hedge,
// clear of the bench and the trees, where the whole-house view shows them; each slot's camera looks at it
// from above and beyond it. Kinds beyond the authored spots continue the row.
const glm::vec3 kSlotSpots[] = {{-6.6f, 0.0f, 6.2f}, {-4.7f, 0.0f, 6.2f}, {-1.2f, 0.0f, 6.2f}};
constexpr float kSlotSpacing = 1.9f;
const glm::vec3 kSlotCameraOffset(0.0f, 3.0f, 5.0f);
constexpr float kDropHeight = 5.0f;

eng::Camera* HouseCamera(GameManager& gm) {
  eng::GameObject* outer = gm.OuterCamera.Get();
  return outer ? outer->GetComponentInChildren<eng::Camera>(true) : nullptr;
}

}  // namespace

WoodShopInHouse* WoodShopInHouse::Install(GameManager& gm) {
  eng::GameObject* root = eng::GameObject::Create(kObjectName);
  auto* self = root->AddComponent<WoodShopInHouse>();
  auto* placements = root->AddComponent<WoodObjPlacementsData>();
  self->gm = &gm;
  self->woodObjPlacementsManager = placements;
  placements->modelParent = gm.modelParent.Get() ? gm.modelParent.Get() : root;
  // A painted piece shows its vertex colours (the paint) as they are, lit like the house.
  placements->material = std::make_shared<eng::Material>(eng::ShaderName::kLit);
  // Lets the placements data reach a piece's wooden parents through a callback; a piece without a
  // FurnitureItem answers null.
  placements->woodenParentsOf = [](eng::GameObject& piece) -> eng::GameObject* {
    const FurnitureItem* item = piece.GetComponent<FurnitureItem>();
    return item ? item->woodenParents.Get() : nullptr;
  };

  std::set<std::string, std::less<>> kinds;
  int index = 0;
  for (const Level& level : LevelDataObject::Shared().levelData.levels) {
    if (level.activityList.empty()) continue;
    const std::string& kind = level.activityList.back().uniqueID;
    // A kind that ends several levels gets one slot, at the place of its first level. The skip
    // comes before the index moves on, so duplicates leave no gap in the row.
    if (!kinds.insert(kind).second) continue;
    eng::GameObject* slot = eng::GameObject::Create("Slot_" + kind);
    slot->GetTransform()->SetParent(root->GetTransform(), false);
    constexpr int kSpots = static_cast<int>(std::size(kSlotSpots));
    // With three authored spots, the fourth kind (index 3) stands at x = -1.2 + 1.9 * 1 = 0.7 and
    // the fifth at -1.2 + 1.9 * 2 = 2.6, with y and z as in the last spot. Reordering levels in
    // the catalogue can therefore move slots.
    const glm::vec3 at =
        index < kSpots
            ? kSlotSpots[index]
            : kSlotSpots[kSpots - 1] + glm::vec3(kSlotSpacing * static_cast<float>(index - kSpots + 1), 0, 0);
    ++index;
    slot->GetTransform()->SetPosition(at);
    eng::GameObject* cameraObject = eng::GameObject::Create(kSlotCameraName);
    cameraObject->GetTransform()->SetParent(slot->GetTransform(), false);
    cameraObject->GetTransform()->SetPosition(at + kSlotCameraOffset);
    // The aim depends on where the camera stands, so it follows the positioning.
    cameraObject->GetTransform()->LookAt(at);
    cameraObject->AddComponent<eng::Camera>();
    // This camera only marks a pose for the flight to reach; kept inactive, it does not draw over
    // the house.
    cameraObject->SetActive(false);
    WoodObjPlacementsData::PositionData data;
    data.uniqueID = kind;
    data.position = slot->GetTransform();
    placements->positionDatas.push_back(std::move(data));
  }

  HouseSceneHooks& hooks = gm.hooks;
  // The hooks hold a reference that can turn empty instead of a bare pointer, so a call after the
  // component has gone does nothing, or reports that levels remain.
  eng::Ref<WoodShopInHouse> ref(self);
  hooks.initWoodObjForGame = [ref] {
    if (ref) ref->InitWoodObjForGame();
  };
  hooks.isAnyWoodLevelRemaining = [ref] { return ref ? ref->IsAnyWoodLevelRemaining() : true; };
  hooks.placeCraftedPiece = [ref] {
    if (ref) ref->PlaceCraftedPiece();
  };
  return self;
}

void WoodShopInHouse::OnDestroy() {
  if (GameManager* g = gm.Get()) {
    g->hooks.initWoodObjForGame = nullptr;
    g->hooks.isAnyWoodLevelRemaining = nullptr;
    g->hooks.placeCraftedPiece = nullptr;
  }
  // A cut-scene cut short must not leave the house without input.
  if (placing_) EventSystemUtility::SetActiveInput(true);
}

void WoodShopInHouse::InitWoodObjForGame() {
  LevelDataObject::Shared().LoadData();
  WoodObjPlacementsData* placements = woodObjPlacementsManager.Get();
  if (!placements) return;
  // The views are built from the records, so loading and optimizing have to come first.
  placements->LoadData();
  placements->Optimize();
  placements->GenerateViewFromData();
}

bool WoodShopInHouse::IsAnyWoodLevelRemaining() {
  LevelDataObject& catalogue = LevelDataObject::Shared();
  catalogue.IsAnyLevelRemainingDataUpdate();
  return catalogue.IsAnyLevel();
}

void WoodShopInHouse::PlaceCraftedPiece() {
  // The local copy keeps the hand-over alive after the shared pointer is emptied below. Emptying
  // it means one hand-over yields one piece; without a placements component it stays where it is.
  std::shared_ptr<GameAbstractHandlerEvents::WoodObjData> handed = GameAbstractHandlerEvents::woodObjData;
  WoodObjPlacementsData* placements = woodObjPlacementsManager.Get();
  if (!handed || !placements) return;
  GameAbstractHandlerEvents::woodObjData.reset();
  // The hand-over names the piece kind only; paint and colour are the finished level's, as the host
  // made them. A kind no level ends with is still kept, unpainted.
  WoodObjPlacementsData::WoodObjData record;
  // Set before the search so that an unmatched kind still has its name. When several levels end
  // with the same kind, the first one in catalogue order supplies the record.
  record.uniqueID = handed->uniqueID;
  for (const Level& level : LevelDataObject::Shared().levelData.levels) {
    if (!level.activityList.empty() && level.activityList.back().uniqueID == handed->uniqueID) {
      record = WoodObjPlacementsData::MakeRecord(level);
      break;
    }
  }
  // A record that is not added ends the matter here, with nothing saved and no cut-scene.
  if (!placements->AddModel(record)) return;
  placements->SaveData();
  // Relies on AddModel having put the new record last in the list.
  eng::GameObject* piece = placements->woodObjDatas.back().viewObject.Get();
  if (!piece) return;  // kept and saved; nothing to show (logged by the placement)
  // Hidden until the routine shows it, otherwise it would already stand in its slot before the
  // drop.
  piece->SetActive(false);
  StartCoroutine(FurnitureObjectPlaceedAnimation(record.uniqueID, piece));
}

// The name is taken by value and the piece as a reference that can be tested, because both are
// used long after the caller has returned. From the moment input is switched off, the full scene
// waits 2 + 2 + 1 + 2 + 0.5 = 7.5 seconds before giving it back.
eng::Routine WoodShopInHouse::FurnitureObjectPlaceedAnimation(std::string uniqueID,
                                                              eng::Ref<eng::GameObject> piece) {
  placing_ = true;
  co_await eng::NextFrame();
  if (UIManager* ui = UIManager::Instance(); ui && ui->IsInsideView) ui->GoToFullHomeView();
  co_await eng::WaitFrames(4);
  eng::Log::Info("FurnitureObjectPlaceedAnimation Wait");
  // Holds the scene until no popup and no welcome-back view is active. A missing manager or an
  // empty hook counts as no welcome-back view, so neither can block the scene for good.
  co_await eng::WaitUntil([this] {
    GameManager* g = gm.Get();
    const bool welcome = g && g->hooks.isWelcomeBackActive && g->hooks.isWelcomeBackActive();
    return !MyPopupUtility::PopupManager::IsAnyPopupActive() && !welcome;
  });
  // Switched off only after the wait above, since the player needs input to close those popups.
  EventSystemUtility::SetActiveInput(false);
  eng::Log::Info("FurnitureObjectPlaceedAnimation Ready");
  co_await eng::WaitForSeconds(2.0f);

  WoodObjPlacementsData* placements = woodObjPlacementsManager.Get();
  WoodObjPlacementsData::PositionData* slot = placements ? placements->FindSlot(uniqueID) : nullptr;
  GameManager* g = gm.Get();
  eng::Camera* houseCamera = g ? HouseCamera(*g) : nullptr;
  eng::Transform* slotTransform = slot ? slot->position.Get() : nullptr;
  eng::Transform* slotCamera = slotTransform ? slotTransform->Find(kSlotCameraName) : nullptr;
  // If anything the flight needs is missing, the piece is simply shown at its resting place. This
  // exit has to restore the input and the flag itself, as the end of the routine is not reached.
  if (!piece || !slotTransform || !slotCamera || !houseCamera || !g) {
    if (piece) piece->SetActive(true);
    EventSystemUtility::SetActiveInput(true);
    placing_ = false;
    co_return;
  }

  // The flight camera starts where the house camera is and draws over it.
  eng::GameObject* flight = eng::GameObject::Create("PlacementCamera");
  eng::Ref<eng::GameObject> flightRef(flight);
  auto* camera = flight->AddComponent<eng::Camera>();
  camera->farClipPlane = 100.0f;
  camera->nearClipPlane = 0.1f;
  camera->depth = houseCamera->depth + 1.0f;
  camera->backgroundColor = houseCamera->backgroundColor;
  // The resting position is read before the piece is lifted 5 units; the drop, the final snap and
  // the dust all use it.
  const glm::vec3 p = piece->GetTransform()->GetPosition();
  piece->GetTransform()->SetPosition(p + glm::vec3(0.0f, kDropHeight, 0.0f));
  // Blend 0 is the house camera's pose and 1 the slot camera's. It is shared with the tween
  // callbacks, which run on later frames.
  auto blend =
      std::make_shared<LerpCameraController>(houseCamera->GetTransform(), slotCamera, flight->GetTransform());
  if (eng::GameObject* outer = g->OuterCamera.Get()) outer->SetActive(false);
  slotTransform->GetGameObject()->SetActive(false);
  // Applied at once, so the flight camera already has its starting pose before the tween first
  // runs.
  blend->Lerp(0.0f);

  // Both flights use this one value, so the return starts from wherever the outward flight left
  // it.
  auto progress = std::make_shared<float>(0.0f);
  eng::Tweens::To([progress] { return *progress; },
                  [progress, blend](float v) {
                    *progress = v;
                    blend->Lerp(v);
                  },
                  1.0f, 1.0f)
      .SetTarget(flight);
  // The outward flight takes one second, which leaves another second of still view before the
  // drop.
  co_await eng::WaitForSeconds(2.0f);

  if (piece) {
    // The piece appears 5 units above its slot and falls back to its resting height within the
    // one-second wait below.
    piece->SetActive(true);
    eng::Tweens::MoveWorldY(piece->GetTransform(), p.y, 1.0f).SetTarget(piece.Get());
  }
  co_await eng::WaitForSeconds(1.0f);

  eng::GameObject* dust = nullptr;
  // Puts the piece exactly at rest, even if the tween has not quite finished on this frame.
  if (piece) piece->GetTransform()->SetPosition(p);
  // Fetched again because the manager may have gone during the waits.
  if ((g = gm.Get())) {
    if (g->gameSettings().IsSoundOn())
      if (eng::AudioSource* drop = g->furnitureDrop.Get()) drop->Play();
    if (g->dustPerticles) {
      dust = eng::Instantiate(g->dustPerticles, nullptr);
      dust->GetTransform()->SetPosition(p);
      dust->SetActive(true);
      if (auto* particles = dust->GetComponent<eng::ParticleSystem>()) particles->Play();
    }
  }
  eng::Ref<eng::GameObject> dustRef(dust);
  // The camera shakes, not the piece, and it does so during the two-second wait that follows.
  if (flightRef) StartCoroutine(EffectsUtil::ShakeOject2dEffect(flight->GetTransform(), 0.2f, 0.5f, nullptr));
  co_await eng::WaitForSeconds(2.0f);

  // Runs the blend back from 1 to 0 in half a second, the length of the next wait, so the switch
  // to the house camera happens at a matching pose.
  if (flightRef) {
    eng::Tweens::To([progress] { return *progress; },
                    [progress, blend](float v) {
                      *progress = v;
                      blend->Lerp(v);
                    },
                    0.0f, 0.5f)
        .SetTarget(flightRef.Get());
  }
  co_await eng::WaitForSeconds(0.5f);

  if (dustRef) eng::Destroy(dustRef.Get());
  if (flightRef) eng::Destroy(flightRef.Get());
  if ((g = gm.Get()))
    if (eng::GameObject* outer = g->OuterCamera.Get()) outer->SetActive(true);
  // Input returns only once the house camera is back; clearing the flag afterwards tells OnDestroy
  // that nothing is left to undo.
  EventSystemUtility::SetActiveInput(true);
  placing_ = false;
}
