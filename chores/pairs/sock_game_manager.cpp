/*
 * Runs one pair-matching game, from choosing the set to the last pair flying off. OnEnable resets
 * the state, picks a set, shows its items and has CreateSocks build the partners; after that the
 * items' releases drive the game through SetSockInCircle. The first drop waits in the circle, and
 * a matching second one starts IeMoveMatchObjects, which takes the pair away. In the guided game
 * the ShowTutorial coroutine moves a hand as a hint until a pair is matched. The tutorial flag and
 * the set history are kept through DataManager.
 */
#include "chores/pairs/sock_game_manager.h"

#include <algorithm>

#include "chores/host/chore_abstract_class.h"
#include "chores/host/chores_game_handler.h"
#include "chores/pairs/played_sets.h"
#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/time/random.h"
#include "platform/tween/tweens.h"

namespace {

glm::vec3 SignedScale(eng::Transform* t, float s) {
  const float sign = t->GetLocalScale().x < 0.0f ? -1.0f : 1.0f;
  return {sign * s, s, s};
}

}  // namespace

// ---------------------------------------------------------------- saved state

int SockGameManager::SockTutorial() { return DataManager::GetInt(kTutorialKey, 0); }
void SockGameManager::SetSockTutorial(int value) { DataManager::SetInt(kTutorialKey, value); }

std::vector<int> SockGameManager::AlreadyPlayedIndex() {
  return PlayedSets::Parse(DataManager::GetString(kPlayedKey, ""));
}

void SockGameManager::SetAlreadyPlayedIndex(const std::vector<int>& indexes) {
  DataManager::SetString(kPlayedKey, PlayedSets::Format(indexes));
}

// Draws until the index is not in the history, then records it. With {2, 0} stored, a draw of 0 or
// 2 is repeated and 1 gives {2, 0, 1}; the next call finds three entries, clears them and accepts
// its next draw, which may be the set played last.
int SockGameManager::GetGameIndex() {
  std::vector<int> played = AlreadyPlayedIndex();
  int index = 0;
  do {
    if (played.size() > 2) {
      played.clear();
      SetAlreadyPlayedIndex(played);
    }
    index = eng::Random::Range(0, PlayedSets::kSetCount);
  } while (std::find(played.begin(), played.end(), index) != played.end());
  played.push_back(index);
  SetAlreadyPlayedIndex(played);
  return index;
}

// ---------------------------------------------------------------- game start

void SockGameManager::OnEnable() {
  Instance = this;
  CurrentSock.clear();
  currentSock.clear();
  isShoeGame = false;
  complete = 0;
  sock1 = nullptr;
  sock2 = nullptr;
  ++count;

  DisableAllSocksAndGloves();
  const bool guided = SockTutorial() == 0;
  if (!guided) {
    switch (GetGameIndex()) {
      case 1:
        socks = allGloves;
        break;
      case 2:
        socks = allShoes;
        isShoeGame = true;
        break;
      default:
        socks = allSocks;
        break;
    }
  } else {
    socks = allSocks;
    // GetGameIndex is not called on this path, so the socks (set 0) are recorded here by hand.
    std::vector<int> played = AlreadyPlayedIndex();
    played.push_back(0);
    SetAlreadyPlayedIndex(played);
  }

  // The guided game leaves the last pair out: the tutorial pair takes its place.
  const std::size_t shown = guided && !socks.empty() ? socks.size() - 1 : socks.size();
  for (std::size_t i = 0; i < shown; ++i) {
    SockController* s = socks[i].Get();
    if (!s) continue;
    // An earlier game leaves matched items inactive, with the collider off and scaled down to 2,
    // so all three are restored. This has to come before CreateSocks, which copies scale and
    // active state from the originals.
    s->GetGameObject()->SetActive(true);
    s->SetColliderEnabled(true);
    s->GetTransform()->SetLocalScale(glm::vec3(SockController::kRestScale));
  }

  CreateSocks();
  ReportProgress(0.0f);

  if (guided && ts1) {
    ts1->ShowGlow(SockController::kTutorialColor);
    StopHand();
    handTut = StartCoroutine(ShowTutorial(ts1));
    ts1->SetPump(true);
  }
}

void SockGameManager::DisableAllSocksAndGloves() {
  for (auto* list : {&allSocks, &allGloves, &allShoes}) {
    for (auto& s : *list)
      if (s) s->GetGameObject()->SetActive(false);
  }
}

// The copies of the last game are destroyed first, then each original that has a look gets a new
// one. Both items of a pair are scattered at random.
void SockGameManager::CreateSocks() {
  for (auto& o : socklist)
    if (o) eng::Destroy(o.Get());
  socklist.clear();
  for (auto& ref : socks) {
    SockController* original = ref.Get();
    if (!original) continue;
    if (!original->look) {
      eng::Log::Warning("Pair matching: item {0} has no look to copy; it has no partner",
                        original->GetName());
      continue;
    }
    eng::GameObject* copyObj = eng::Instantiate(original->look, GetTransform());
    auto* copy = copyObj ? copyObj->GetComponent<SockController>() : nullptr;
    if (!copy) {
      eng::Log::Warning("Pair matching: the copy of {0} is not an item", original->GetName());
      if (copyObj) eng::Destroy(copyObj);
      continue;
    }
    copy->look = original->look;
    copy->IsTutorialSock = original->IsTutorialSock;
    glm::vec3 scale = original->GetTransform()->GetLocalScale();
    // Negating x mirrors the item: an original at scale 5 gets a partner at (-5, 5, 5), and the
    // sign later tells SetSockInCircle which side it goes to.
    if (isShoeGame) scale.x = -scale.x;  // the other foot
    copyObj->GetTransform()->SetLocalScale(scale);
    copy->target = original;
    original->target = copy;
    SetPosAndAngle(original->GetTransform());
    SetPosAndAngle(copyObj->GetTransform());
    // The match test compares names, so the copy must bear the original's.
    copyObj->SetName(original->GetName());
    copyObj->SetActive(original->GetGameObject()->ActiveSelf());
    socklist.push_back(copyObj);
  }
}

void SockGameManager::SetPosAndAngle(eng::Transform* t) {
  if (!t) return;
  const float x = eng::Random::Range(-1.8f, 1.8f);
  const float z = eng::Random::Range(-3.6f, -0.8f);
  t->SetPosition({x, 0.0f, z});
  t->SetLocalEulerAngles({0.0f, static_cast<float>(eng::Random::Range(0, 180)), 0.0f});
}

// ---------------------------------------------------------------- drops

void SockGameManager::SetSockInCircle(SockController* sock) {
  if (!sock || !circle) return;
  eng::Transform* t = sock->GetTransform();
  const glm::vec3 c = circle->GetPosition();
  float offset = 0.0f;
  // Shoes lie side by side: around a circle at x 0 the plain one goes to 0.45 and the mirrored one
  // to -0.45.
  if (isShoeGame) offset = t->GetLocalScale().x < 0.0f ? -kShoeOffset : kShoeOffset;
  const glm::vec3 spot{c.x + offset, 0.0f, c.z};
  const bool sound = ChoreAbstractClass::IsSoundOn;

  if (currentSock.empty()) {
    currentSock = sock->GetName();
    CurrentSock = currentSock;
    eng::Tweens::MoveWorld(t, spot, 0.5f);
    eng::Tweens::RotateLocal(t, glm::vec3(0.0f, 180.0f, 0.0f), 0.5f);
    sock1 = sock;
    sock->HideGlow();
    ChoreAbstractClass::PlayHapticMedium();
    ChoreAbstractClass::PlayHapticMedium();
    if (IsTutorial) {
      HideHand();
      StopHand();
      if (ts2) {
        handTut = StartCoroutine(ShowTutorial(ts2));
        ts2->ShowGlow(SockController::kTutorialColor);
        ts2->SetPump(true);
      }
    }
    return;
  }
  if (currentSock != sock->GetName()) {
    eng::Tweens::MoveWorld(t, sock->pickPos, 0.5f);
    if (sound && myAudioFail) myAudioFail->Play();
    ChoreAbstractClass::PlayHapticMedium();
    return;
  }
  // The partner.
  currentSock.clear();
  eng::Tweens::MoveWorld(t, spot, 0.5f);
  sock2 = sock;
  sock->HideGlow();
  if (sound && myAudioSuccess) myAudioSuccess->Play();
  // With the colliders off the pair can't be grabbed while it flies away.
  if (sock1) sock1->SetColliderEnabled(false);
  sock->SetColliderEnabled(false);
  // A matched pair is done asking for attention; a pulse left on would fight the fly-away scaling.
  if (sock1) sock1->SetPump(false);
  sock->SetPump(false);
  StartCoroutine(IeMoveMatchObjects(sock1, sock));
  ChoreAbstractClass::PlayHapticMedium();
  HideHand();
  StopHand();
  ++complete;
  // The whole set is the divisor, also in the guided game: with 4 items one match gives 0.25 and
  // four give 1.
  ReportProgress(socks.empty() ? 1.0f : static_cast<float>(complete) / static_cast<float>(socks.size()));
  CurrentSock.clear();
}

void SockGameManager::MovematchObjects(SockController* first, SockController* second) {
  StartCoroutine(IeMoveMatchObjects(first, second));
}

// The refs come in by value, so the pair stays known after sock1 and sock2 are cleared, which lets
// the drag code treat the circle as free. Each step checks the refs again, since an item may be
// gone after a wait.
eng::Routine SockGameManager::IeMoveMatchObjects(eng::Ref<SockController> first,
                                                 eng::Ref<SockController> second) {
  sock1 = nullptr;
  sock2 = nullptr;
  if (first && second)
    eng::Tweens::RotateLocal(second->GetTransform(), first->GetTransform()->GetLocalEulerAngles(), 0.5f);
  if (confetii) confetii->Play();
  co_await eng::WaitForSeconds(0.5f);

  for (auto* s : {first.Get(), second.Get()})
    if (s) eng::Tweens::ScaleLocal(s->GetTransform(), SignedScale(s->GetTransform(), 6.0f), 1.0f);
  co_await eng::WaitForSeconds(0.5f);

  const glm::vec3 to = collect ? collect->GetPosition() : glm::vec3(0.0f);
  for (auto* s : {first.Get(), second.Get()}) {
    if (!s) continue;
    eng::Tweens::MoveWorld(s->GetTransform(), to, 1.0f);
    eng::Tweens::ScaleLocal(s->GetTransform(), SignedScale(s->GetTransform(), 2.0f), 1.0f);
  }
  co_await eng::WaitForSeconds(1.0f);

  for (auto* s : {first.Get(), second.Get()})
    if (s) s->GetGameObject()->SetActive(false);
  // The flag is saved only at the end of the flight, so a guided game left earlier starts guided
  // again. Saving it also lets the other items react.
  if (IsTutorial) {
    IsTutorial = false;
    if (HandTutorial && HandTutorial->GetTransform()->GetParent())
      HandTutorial->GetTransform()->GetParent()->GetGameObject()->SetActive(false);
    SetSockTutorial(1);
  }
}

// ---------------------------------------------------------------- the hand

eng::Routine SockGameManager::ShowTutorial(eng::Ref<SockController> sock) {
  eng::Transform* overlay = HandTutorial ? HandTutorial->GetTransform()->GetParent() : nullptr;
  if (overlay) overlay->GetGameObject()->SetActive(true);
  IsTutorial = true;
  if (sock) sock->SetColliderEnabled(true);
  co_await eng::WaitForSeconds(0.5f);

  if (HandTutorial && sock) {
    const glm::vec3 p = sock->GetTransform()->GetPosition();
    HandTutorial->SetActive(true);
    HandTutorial->GetTransform()->SetLocalPosition({p.x, 3.0f, p.z});
    eng::Tweens::MoveLocal(HandTutorial->GetTransform(), {0.0f, 3.0f, 2.0f}, 2.0f);
  }
  co_await eng::WaitForSeconds(2.0f);
  // The hint repeats by starting itself anew, and the new handle goes into handTut so that
  // StopHand can end the round now running.
  handTut = StartCoroutine(ShowTutorial(sock));
}

void SockGameManager::StopHand() {
  if (handTut) StopCoroutine(handTut);
  handTut = {};
}

void SockGameManager::HideHand() {
  if (HandTutorial) HandTutorial->SetActive(false);
}

void SockGameManager::ReportProgress(float value) {
  if (ChoresGameHandler* host = ChoresGameHandler::Live()) host->tempProgress = value;
}
