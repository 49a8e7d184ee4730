/*
 * Drives the reward bubbles from timer to payout. Init leads through GenerateFlyingObj to
 * GenerateByID, which sets one repeating timer per kind; its tick calls Spawn, which takes a path,
 * builds the bubble and wires its two callbacks back to the manager. A bubble then ends in
 * OnPathComplete or in OnClickOnVirus, and for a reward kind the tap goes on to DisplayRewardPopup
 * and Claim. virusInstanceList holds the bubbles in flight, and the active flag of a path's object
 * marks it as taken, so code that removes a bubble also has to turn its path off. Start must have
 * filled paths before a spawn can succeed.
 */
#include "ui/bubbles/virus_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/util/game_utility.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/bubbles/house_actions.h"
#include "ui/popups/my_popup.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"

using GameConfigSystem::RewardConfig;
using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupManager;

namespace {

// GenerateFlyingObj walks this list, so a new kind needs an entry here as well as a case in
// LookUp.
const char* const kAllKinds[] = {VirusManager::RV_TIME_TRAVEL, VirusManager::RV_FREE_DIAMONDS,
                                 VirusManager::RV_KEY, VirusManager::RV_TRIVIA};

// The pointer leads into the live configuration, so it is for immediate use; whatever must outlast
// the call is copied, as DisplayRewardPopup does. Trivia has no reward record and gives nullptr,
// as an unknown id does.
const RewardConfig::RewardData* RewardRecord(const std::string& id) {
  const RewardConfig& rc = HouseActions::Current().Config().rewardConfig;
  if (id == VirusManager::RV_TIME_TRAVEL) return &rc.timeTravel;
  if (id == VirusManager::RV_FREE_DIAMONDS) return &rc.freeDiamonds;
  if (id == VirusManager::RV_KEY) return &rc.key;
  return nullptr;
}

}  // namespace

bool VirusManager::LookUp(const std::string& id, Kind& kind) {
  if (id == RV_TRIVIA) {
    const auto& trivia = HouseActions::Current().Config().triviaConfig;
    // Trivia has no amounts to draw from, so hasRewards is set to true to pass the check in
    // GenerateByID.
    kind = {trivia.enable, trivia.triviaFrequncyInSec, trivia.speed, 3, true};
    return true;
  }
  const RewardConfig::RewardData* r = RewardRecord(id);
  if (!r) return false;
  // RewardRecord has already refused other ids, so the last case can only be the key. The index
  // must match the order of the sprites list.
  const int index = id == RV_TIME_TRAVEL ? 0 : id == RV_FREE_DIAMONDS ? 1 : 2;
  kind = {r->enable, static_cast<float>(r->timeFrequency), r->speed, index, !r->rewardInfo.empty()};
  return true;
}

void VirusManager::Awake() {
  if (GameManager* gm = GameManager::Instance()) {
    // The hooks belong to the GameManager and could be called after this component is gone; the
    // checked reference turns such a call into nothing.
    eng::Ref<VirusManager> self(this);
    gm->hooks.initRewardBubbles = [self] {
      if (self) self->Init();
    };
    gm->hooks.destroyAllFlyingObjects = [self] {
      if (self) self->DestroyAllFlyingObject();
    };
  }
}

void VirusManager::Start() {
  // Inactive paths are collected too (the true argument), and all are then turned off, because an
  // inactive path object means a free path to PickPath.
  paths.clear();
  for (PathCurve* p : GetGameObject()->GetComponentsInChildren<PathCurve>(true)) {
    paths.emplace_back(p);
    p->GetGameObject()->SetActive(false);
  }
}

void VirusManager::OnDestroy() {
  if (GameManager* gm = GameManager::Instance()) {
    gm->hooks.initRewardBubbles = nullptr;
    gm->hooks.destroyAllFlyingObjects = nullptr;
  }
}

void VirusManager::Init() {
  // The rewardConfig switch covers all kinds here, trivia included. A direct call of
  // GenerateFlyingObj passes it by, and then just each kind's own switch counts.
  if (HouseActions::Current().Config().rewardConfig.enable) GenerateFlyingObj();
}

void VirusManager::GenerateFlyingObj() {
  for (const char* id : kAllKinds) GenerateByID(id);
}

void VirusManager::GenerateByID(const std::string& id) {
  Kind kind;
  if (!LookUp(id, kind)) return;
  // Cancelling comes before the checks, so a second call replaces the timer instead of adding one,
  // and a call after the kind was switched off stops the running timer.
  CancelInvoke(id);
  if (!kind.enable || kind.interval <= 1.0f) return;
  if (!kind.hasRewards) {
    // A remote record with no amounts would leave nothing to offer at the tap.
    eng::Log::Warning("VirusManager: \"{0}\" has no reward amounts; its bubbles stay off", id);
    return;
  }
  eng::Ref<VirusManager> self(this);
  // The first bubble comes after one full interval, not at once: with 30 s they are due at 30, 60,
  // 90 and so on.
  InvokeRepeating(id, kind.interval, kind.interval, [self, id] {
    if (self) self->Spawn(id);
  });
}

// Prefers a path without a bubble and falls back to one in use when all are taken. With paths A, B
// and C and a bubble on A, the choice is between B and C; with bubbles on all three, the path
// drawn from the whole list is returned and two bubbles share it. Destroyed paths are left out,
// and nullptr means that none remain.
PathCurve* VirusManager::PickPath() {
  std::vector<PathCurve*> all;
  for (const auto& p : paths) {
    if (p) all.push_back(p.Get());
  }
  if (all.empty()) return nullptr;
  PathCurve* drawn = GameUtility::Random(all);
  std::vector<PathCurve*> unused;
  for (PathCurve* p : all) {
    if (!p->GetGameObject()->ActiveSelf()) unused.push_back(p);
  }
  if (unused.empty()) return drawn;
  GameUtility::Shuffle(unused);
  return GameUtility::Random(unused);
}

VirusBehaviour* VirusManager::Spawn(const std::string& id) {
  Kind kind;
  // Just the speed and the sprite index are used from this lookup; the switch and the interval
  // take effect in GenerateByID.
  if (!LookUp(id, kind)) return nullptr;
  if (!GetGameObject()->ActiveInHierarchy()) return nullptr;
  AnalyticsManager::LogCustomEvent("flying_rv_generate", "rv", id);
  PathCurve* path = PickPath();
  if (!path) {
    eng::Log::Warning("VirusManager: no bubble path in the scene; \"{0}\" skipped", id);
    return nullptr;
  }
  path->GetGameObject()->SetActive(true);
  eng::Transform* parent = virusParentTranform ? virusParentTranform.Get() : GetTransform();
  eng::GameObject* go = eng::Instantiate(virusTemplate, parent, false);
  if (!go) return nullptr;
  go->SetActive(true);
  auto* virus = go->GetComponent<VirusBehaviour>();
  // The template may come without these components, so they are added when absent.
  if (!virus) virus = go->AddComponent<VirusBehaviour>();
  auto* follower = go->GetComponent<VirusPathFollower>();
  if (!follower) follower = go->AddComponent<VirusPathFollower>();
  eng::Ref<VirusManager> self(this);
  follower->path = path;
  follower->endOfPathMode = EndOfPathMode::Stop;
  follower->onPathCompleted = [self](VirusPathFollower* f) {
    if (self) self->OnPathComplete(f);
  };
  virus->onClick = [self](VirusBehaviour* v) {
    if (self) self->OnClickOnVirus(v);
  };
  // OnClickOnVirus chooses the offer by this id.
  virus->id = id;
  virusInstanceList.emplace_back(virus);
  follower->speed = kind.speed;
  // With a short sprites list or no renderer the bubble keeps the look of its template.
  if (kind.spriteIndex < static_cast<int>(sprites.size()) && virus->spriteRenderer) {
    virus->spriteRenderer->sprite = sprites[kind.spriteIndex];
  }
  return virus;
}

void VirusManager::OnPathComplete(VirusPathFollower* follower) {
  if (!follower) return;
  auto* virus = follower->GetComponent<VirusBehaviour>();
  // A bubble already on its way out, for example after a tap, has had its path and list entry
  // handled and must not be processed again.
  if (!virus || virus->IsDestroying()) return;
  if (follower->path) follower->path->GetGameObject()->SetActive(false);
  // Entries whose bubble has died by other means are dropped in the same pass.
  std::erase_if(virusInstanceList,
                [virus](const eng::Ref<VirusBehaviour>& v) { return !v || v.Get() == virus; });
  eng::Destroy(virus->GetGameObject());
}

void VirusManager::OnClickOnVirus(VirusBehaviour* virus) {
  if (!virus) return;
  // Copied first, because the bubble itself is among those destroyed at the end of this method.
  const std::string id = virus->id;
  HouseActions::Current().PlayButtonClickedSound();
  if (const RewardConfig::RewardData* record = RewardRecord(id)) {
    const char* templateKey = id == RV_TIME_TRAVEL     ? "rv_time_travel"
                              : id == RV_FREE_DIAMONDS ? "rv_diamonds"
                                                       : "rv_key";
    DisplayRewardPopup(*record, templateKey);
    AnalyticsManager::LogCustomEvent("flying_rv_clicked", "rv", id);
  } else if (id == RV_TRIVIA) {
    AnalyticsManager::LogCustomEvent("flying_rv_clicked", "rv", RV_TRIVIA);
    HouseActions::Current().DisplayTriviaPopup();
  }
  // Runs for an unknown id too: the tap then opens nothing but still clears the bubbles.
  DestroyAllFlyingObject();
}

// Frees the paths and removes the bubbles but leaves the timers alone, so new bubbles keep coming
// at the next ticks.
void VirusManager::DestroyAllFlyingObject() {
  for (const auto& v : virusInstanceList) {
    if (!v) continue;
    if (auto* f = v->GetComponent<VirusPathFollower>(); f && f->path)
      f->path->GetGameObject()->SetActive(false);
    eng::Destroy(v->GetGameObject());
  }
  virusInstanceList.clear();
}

// True hides, false shows again. The flag is not remembered, so a bubble spawned after a hide
// comes up active.
void VirusManager::DisableAllVirus(bool disable) {
  for (const auto& v : virusInstanceList) {
    if (v) v->GetGameObject()->SetActive(!disable);
  }
}

void VirusManager::DisplayRewardPopup(const RewardConfig::RewardData& rewardData,
                                      const std::string& templateKey) {
  MyPopUP* popup = PopupManager::GetInstance(templateKey, kPopupInstanceKey);
  if (!popup) return;
  popup->autoDestroy = true;
  std::string message;
  int amount = 0;
  if (rewardData.rewardInfo.empty()) {
    eng::Log::Warning("VirusManager: \"{0}\" has no reward amounts", rewardData.name);
  } else {
    std::vector<int> amounts = rewardData.rewardInfo;
    // Drawn once, so the text and the payout agree: from the amounts 30 and 60 a draw of 60 shows
    // "60sec", and Claim later passes 60 to DoTimeTravel.
    amount = GameUtility::Random(amounts);
  }
  // From here on the kind is told by the record's name, not by the bubble's id. A name that
  // matches none of the three gives an empty message and an amount of 0.
  if (rewardData.name == RV_TIME_TRAVEL) {
    message = fmt::format("Time travel for\n{0}sec", amount);
  } else if (rewardData.name == RV_FREE_DIAMONDS) {
    message = fmt::format("Got {0} gems", amount);
  } else if (rewardData.name == RV_KEY) {
    message = "Got a key";
  } else {
    amount = 0;
  }
  eng::Ref<VirusManager> self(this);
  eng::Ref<MyPopUP> popupRef(popup);
  // The button may be pressed long after this call, so it keeps its own copy of the record rather
  // than the reference.
  RewardConfig::RewardData record = rewardData;
  std::vector<MyPopupUtility::PopupButtonsData> buttons;
  buttons.push_back({"Claim", [self, popupRef, record, amount](MyPopUP*) {
                       if (self) self->Claim(popupRef, record, amount);
                     }});
  buttons.push_back({"No, Thanks", [](MyPopUP* p) {
                       if (p) p->Hide();
                       HouseActions::Current().PlayButtonClickedSound();
                     }});
  popup->Display(message, std::move(buttons));
}

void VirusManager::Claim(eng::Ref<MyPopUP> popup, RewardConfig::RewardData rewardData, int amount) {
  HouseActions::Current().PlayButtonClickedSound();
  // The callback captures copies and a checked popup reference but not the manager, so the reward
  // is still paid if the house has gone by the time the advertisement ends.
  HouseActions::Current().DisplayAd([popup, rewardData, amount](bool granted) {
    AnalyticsManager::LogCustomEvent("flying_rv_ad_claim", "rv", rewardData.name);
    // The offer stays open after a refusal, so the player can press "Claim" again.
    if (!granted) {
      PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
      return;
    }
    AnalyticsManagerExtension::TriggerEventForRewardVideo("flying_rv");
    if (popup) popup->Hide();
    GameData data;
    if (rewardData.name == RV_TIME_TRAVEL) {
      HouseActions::Current().DoTimeTravel(amount);
    } else if (rewardData.name == RV_FREE_DIAMONDS) {
      // Balances are floats, hence the cast: 12 diamonds and an amount of 5 give 17.
      data.SetCurrentDiamonds(data.CurrentDiamonds() + static_cast<float>(amount));
      PopupExtensions::DisplayAutoDestroyPopup(fmt::format("Received {0} free diamonds", amount));
    } else if (rewardData.name == RV_KEY) {
      data.SetCurrentKeys(data.CurrentKeys() + static_cast<float>(amount));
      PopupExtensions::DisplayAutoDestroyPopup(fmt::format("Received {0} free Key", amount));
    }
  });
}
