#pragma once
// The reward bubbles of the house. Once the first-run tutorial is over, Init starts one repeating
// spawner per kind (time travel, free diamonds, key, trivia); each spawn flies a bubble along one of the
// authored paths under the manager. A tap on any bubble removes every bubble in flight and opens that
// kind's offer ("Claim" for a rewarded advertisement, or "No, Thanks") or the trivia quiz; a bubble
// that reaches the end of its path is removed.
//
// The tuning is read at each use (HouseActions::Config): the kind's switch, interval, speed and
// reward amounts. A kind whose interval is 1 s or less, or whose reward list is empty, gets no spawner;
// a spawn while the manager is hidden is skipped (its timer keeps running), and a scene with no paths
// skips every spawn with a log line.
//
// The manager fills the coordinator's bubble hooks (initRewardBubbles, destroyAllFlyingObjects) while it
// lives.
#include <string>
#include <vector>

#include "core/config/reward_config.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "ui/bubbles/path_curve.h"
#include "ui/bubbles/virus_behaviour.h"
#include "ui/bubbles/virus_path_follower.h"
#include "ui/popups/my_popup.h"

class VirusManager : public eng::Component {
  DW_COMPONENT(VirusManager)

 public:
  static constexpr const char* RV_TIME_TRAVEL = "timeTravel";
  static constexpr const char* RV_FREE_DIAMONDS = "freeDiamonds";
  static constexpr const char* RV_KEY = "key";
  static constexpr const char* RV_TRIVIA = "trivia";
  static constexpr const char* kPopupInstanceKey = "rv";

  // 0 time travel, 1 free diamonds, 2 key, 3 trivia.
  std::vector<eng::SpriteHandle> sprites;
  // Every path under the manager, collected at start; a path's object is active while a bubble uses it.
  std::vector<eng::Ref<PathCurve>> paths;
  eng::Template virusTemplate;
  eng::Ref<eng::Transform> virusParentTranform;
  std::vector<eng::Ref<VirusBehaviour>> virusInstanceList;
  eng::Template virusDestroyEffectTemplate;  // nothing uses it
  bool flyingObjectGenerationActive = true;  // nothing reads it

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The tutorial is finished: starts the spawners when rewards are switched on.
  void Init();
  // Starts (or restarts) every kind's spawner that is switched on.
  void GenerateFlyingObj();
  void test() { GenerateFlyingObj(); }
  // (Re)starts one kind's spawner; an unknown key does nothing.
  void GenerateByID(const std::string& id);
  void DestroyAllFlyingObject();
  void DisableAllVirus(bool disable);
  void OnClickOnVirus(VirusBehaviour* virus);
  void OnPathComplete(VirusPathFollower* follower);
  void DisplayRewardPopup(const GameConfigSystem::RewardConfig::RewardData& rewardData,
                          const std::string& templateKey);

  // One bubble of the kind now (what a spawner's tick does); nullptr when skipped.
  VirusBehaviour* Spawn(const std::string& id);

 private:
  // Switch, interval, speed and sprite index of a kind; false for an unknown key.
  struct Kind {
    bool enable = false;
    float interval = 0.0f;
    float speed = 0.0f;
    int spriteIndex = 0;
    bool hasRewards = true;
  };
  static bool LookUp(const std::string& id, Kind& kind);
  PathCurve* PickPath();
  void Claim(eng::Ref<MyPopupUtility::MyPopUP> popup, GameConfigSystem::RewardConfig::RewardData rewardData,
             int amount);
};
