#pragma once
// The pair-matching game: one of three sets (socks, gloves, shoes) lies on the floor, each item
// with a partner copy made at the start. The player drops an item in the circle, then its partner,
// and the pair flies away. The sets are played without repeat until all three were played (the
// history survives restarts); the very first game is a guided one with the socks and a hand hint.
// Progress (pairs matched / set length) goes straight to the host's bar target.
#include <string>
#include <vector>

#include "chores/pairs/sock_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class SockGameManager : public eng::Component {
  DW_COMPONENT(SockGameManager)

 public:
  static constexpr const char* kTutorialKey = "SockTutorial";
  static constexpr const char* kPlayedKey = "AlreadyPlayedIndex_Socks";
  static constexpr float kShoeOffset = 0.45f;

  // The live game; empty once it is gone.
  static inline eng::Ref<SockGameManager> Instance;

  std::vector<eng::Ref<SockController>> allSocks;
  std::vector<eng::Ref<SockController>> allGloves;
  std::vector<eng::Ref<SockController>> allShoes;
  std::vector<eng::Ref<SockController>> socks;
  eng::Ref<eng::Transform> collect;
  eng::Ref<eng::Transform> circle;
  std::string currentSock;
  eng::Ref<eng::ParticleSystem> confetii;
  int count = 0;
  eng::Ref<eng::GameObject> HandTutorial;
  eng::Ref<SockController> ts1;
  eng::Ref<SockController> ts2;
  bool IsTutorial = false;
  std::vector<eng::Ref<eng::GameObject>> socklist;
  int complete = 0;
  bool isShoeGame = false;
  eng::Ref<eng::Camera> myCam;
  eng::Ref<eng::AudioSource> myAudioSuccess;
  eng::Ref<eng::AudioSource> myAudioFail;
  eng::RoutineHandle handTut;
  eng::Ref<SockController> sock1;
  eng::Ref<SockController> sock2;
  // The name waiting in the circle, for the drag test; cleared only when a pair completes or a
  // game starts (picking the waiting item up frees the circle but leaves this).
  static inline std::string CurrentSock;

  static int SockTutorial();
  static void SetSockTutorial(int value);
  static std::vector<int> AlreadyPlayedIndex();
  static void SetAlreadyPlayedIndex(const std::vector<int>& indexes);

  int GetGameIndex();
  void CreateSocks();
  void SetPosAndAngle(eng::Transform* t);
  void SetSockInCircle(SockController* sock);
  eng::Routine ShowTutorial(eng::Ref<SockController> sock);
  eng::Routine IeMoveMatchObjects(eng::Ref<SockController> first, eng::Ref<SockController> second);
  void MovematchObjects(SockController* first, SockController* second);
  void DisableAllSocksAndGloves();

  void OnEnable() override;

 private:
  void StopHand();
  void HideHand();
  void ReportProgress(float value);
};
