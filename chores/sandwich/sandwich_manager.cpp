/*
 * Runs one sandwich from recipe to finish. StartMyGame resets the table and draws a list of ids;
 * DragObject checks a drop against currentID and passes it to SetPosition, which stacks it and
 * advances totalPart. That counter is both the number placed and the index of the next slot, so
 * the slot just filled must be updated before it is raised. CreateNewPart refills the table on a
 * pick-up, and IeGameComplete plays the timed ending, with isGameover blocking further drags.
 */
#include "chores/sandwich/sandwich_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/time/random.h"
#include "platform/tween/tweens.h"

namespace {

void EnableBoxOf(eng::Rigidbody* body) {
  if (auto* box = body->GetGameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
}

}  // namespace

bool SandwichManager::IsTutorialCompleteExtra() { return DataManager::GetInt(kTutorialKey, 0) != 0; }
void SandwichManager::SetTutorialCompleteExtra(int value) { DataManager::SetInt(kTutorialKey, value); }

int SandwichManager::currentID() const {
  // Read past the last slot only by a late event after the finish; nothing matches then.
  if (totalPart < 0 || totalPart >= static_cast<int>(partListIDs.size())) return -1;
  return partListIDs[static_cast<std::size_t>(totalPart)];
}

void SandwichManager::StartGame() {
  GetGameObject()->SetActive(true);
  if (Game) Game->SetActive(true);
  StartMyGame();
}

void SandwichManager::EndGame() {
  if (Game) Game->SetActive(false);
  GetGameObject()->SetActive(false);
}

// IeGameComplete raises isGameover in its first step, so a later request does not replay the
// ending.
void SandwichManager::SetEndCam() {
  if (!isGameover) StartCoroutine(IeGameComplete());
}

// Only ids that also index partsSprites are kept, so the recipe can look up pictures without
// another check. With five sprites, parts numbered 3, 1, 1 and 9 give 1 and 3; dropping the
// duplicate keeps the draw even between ids.
std::vector<int> SandwichManager::AvailableIds() const {
  std::vector<int> ids;
  const int sprites = static_cast<int>(partsSprites.size());
  for (const auto& part : mainparts) {
    if (!part) continue;
    if (part->myID >= 0 && part->myID < sprites) ids.push_back(part->myID);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

void SandwichManager::SetTick(int slot, bool shown) {
  eng::Image* image = partImageList[static_cast<std::size_t>(slot)].Get();
  if (image && image->GetTransform()->ChildCount() > 0)
    image->GetTransform()->GetChild(0)->GetGameObject()->SetActive(shown);
}

void SandwichManager::PlaceHighlight(int slot) {
  if (!CurrentHighlightPart) return;
  eng::Image* image = partImageList[static_cast<std::size_t>(slot)].Get();
  if (!image) return;
  eng::Transform* h = CurrentHighlightPart->GetTransform();
  const glm::vec3 to = image->GetTransform()->GetPosition();
  h->SetPosition({to.x, to.y, h->GetPosition().z});
}

void SandwichManager::StartMyGame() {
  isGameover = false;
  totalPart = 0;
  ypos = kStartHeight;

  // These are the copies made by CreateNewPart, stacked ones included; the mainparts are kept and
  // reused.
  for (auto& o : sandwichParts)
    if (o) eng::Destroy(o.Get());
  sandwichParts.clear();

  for (auto& part : mainparts) {
    if (!part) continue;
    part->Init();
    part->SetOriginPos(Game ? Game->GetTransform() : GetTransform());
  }

  if (sandwichGO) {
    sandwichGO->GetTransform()->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
    sandwichGO->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.3f});
  }
  if (topBread) {
    topBread->GetTransform()->SetLocalPosition({0.0f, 1.5f, -3.0f});
    topBread->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f));
  }
  if (downBread) {
    downBread->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    downBread->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f));
  }

  // The breads are listed first so that they fall together with the ingredients in the ending.
  sandwichRigid.clear();
  for (auto& bread : {topBread, downBread}) {
    if (bread)
      if (auto* body = bread->GetComponent<eng::Rigidbody>()) sandwichRigid.push_back(body);
  }

  const bool tutorialDone = IsTutorialCompleteExtra();
  if (tutorialDone) {
    if (g_Hand) g_Hand->SetActive(false);
  } else if (g_Hand) {
    g_Hand->SetActive(true);
    // The running check keeps a restart from adding a second loop that moves the same hand.
    if (!animateHand.IsRunning()) animateHand = StartCoroutine(HandAnim());
  }

  std::vector<int> ids = AvailableIds();
  if (ids.size() < partsSprites.size()) {
    eng::Log::Error("Sandwich: the table has ingredients for {0} of {1} pictures; the recipe uses only those",
                    ids.size(), partsSprites.size());
  }
  if (ids.empty()) {
    eng::Log::Error("Sandwich: no ingredient on the table matches a picture; no recipe");
    // With an empty list currentID gives -1 and SetPosition returns early, so no drop counts.
    partListIDs.clear();
    return;
  }
  if (partImageList.size() != 10)
    eng::Log::Warning("Sandwich: the recipe has {0} slots", partImageList.size());
  const bool firstFixed = std::find(ids.begin(), ids.end(), kFirstTutorialPart) != ids.end();
  partListIDs.assign(partImageList.size(), 0);
  for (std::size_t j = 0; j < partImageList.size(); ++j) {
    int id = 0;
    if (j == 0 && !tutorialDone && firstFixed) {
      id = kFirstTutorialPart;
    } else {
      // An id may repeat within a recipe; the index relies on Range leaving out its upper bound.
      id = ids[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(ids.size())))];
    }
    if (eng::Image* slot = partImageList[j].Get()) {
      slot->SetColor(glm::vec4(1.0f));
      slot->SetSprite(partsSprites[static_cast<std::size_t>(id)]);
    }
    SetTick(static_cast<int>(j), false);
    partListIDs[j] = id;
  }
  if (CurrentHighlightPart && !partImageList.empty()) {
    CurrentHighlightPart->SetActive(true);
    PlaceHighlight(0);
  }
}

void SandwichManager::CreateNewPart(DragObject* part, const glm::vec3& pos) {
  if (!part || !part->look) return;
  eng::Transform* parent = Game ? Game->GetTransform() : GetTransform();
  eng::GameObject* copyObj = eng::Instantiate(part->look, parent);
  auto* copy = copyObj ? copyObj->GetComponent<DragObject>() : nullptr;
  if (!copy) {
    if (copyObj) eng::Destroy(copyObj);
    eng::Log::Warning("Sandwich: the copy of {0} is not an ingredient", part->GetName());
    return;
  }
  copyObj->SetName(part->GetName());
  copyObj->GetTransform()->SetPosition(pos);
  copyObj->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  copyObj->GetTransform()->SetLocalScale(glm::vec3(DragObject::kTableScale));
  copy->myID = part->myID;
  copy->TargetTrans = part->TargetTrans;
  copy->manager = part->manager;
  // Passing look on lets the copy be copied in turn when it is picked up.
  copy->look = part->look;
  // Runs after the placement because it records the current position as the copy's home; it also
  // replaces the rotation with a random turn.
  copy->Init();
  sandwichParts.push_back(copyObj);
}

// Once past the guards, a call lays one ingredient and raises the next height: the first sits at
// 0.1, the second at 0.15 and the tenth at 0.55, leaving ypos at 0.6.
void SandwichManager::SetPosition(eng::Transform* sandwichPart) {
  if (!InputActive || !sandwichPart) return;
  const int slots = static_cast<int>(partListIDs.size());
  if (totalPart >= slots) return;
  sandwichPart->SetLocalPosition({0.0f, ypos, 0.1f});
  ypos += kLayerHeight;
  if (eng::Image* slot = partImageList[static_cast<std::size_t>(totalPart)].Get()) {
    SetTick(totalPart, true);
    slot->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  }
  // totalPart still names the slot just filled: with ten slots, filling index 8 moves the
  // highlight to 9, and filling 9 hides it.
  if (totalPart < slots - 1) {
    PlaceHighlight(totalPart + 1);
  } else if (CurrentHighlightPart) {
    CurrentHighlightPart->SetActive(false);
  }
  ++totalPart;
  SetProgress(static_cast<float>(totalPart) / static_cast<float>(slots));
  if (auto* body = sandwichPart->GetGameObject()->GetComponent<eng::Rigidbody>())
    sandwichRigid.push_back(body);
  // Its first step sets isGameover at once, before any later pointer event of this frame.
  if (totalPart == slots) StartCoroutine(IeGameComplete());
  if (!IsTutorialCompleteExtra()) {
    if (animateHand) StopCoroutine(animateHand);
    animateHand = {};
    if (g_Hand) g_Hand->SetActive(false);
    SetTutorialCompleteExtra(1);
  }
  // Picks one of two sounds at even odds; if the chosen one is still playing, it is not restarted.
  eng::AudioSource* sound = eng::Random::Range(0, 2) == 0 ? myAudio2.Get() : myAudioSuccess.Get();
  if (IsSoundOn && sound && !sound->IsPlaying()) sound->Play();
}

// Loops until stopped through animateHand: a half-second glide, a half-second rest, then a jump
// back and another half-second pause.
eng::Routine SandwichManager::HandAnim() {
  while (true) {
    if (g_Hand) eng::Tweens::MoveLocalZ(g_Hand->GetTransform(), -0.9f, 0.5f);
    co_await eng::WaitForSeconds(1.0f);
    if (g_Hand) {
      glm::vec3 p = g_Hand->GetTransform()->GetLocalPosition();
      p.z = -3.0f;
      g_Hand->GetTransform()->SetLocalPosition(p);
    }
    co_await eng::WaitForSeconds(0.5f);
  }
}

eng::Routine SandwichManager::IeGameComplete() {
  isGameover = true;
  if (topBread) {
    eng::Tweens::MoveLocalZ(topBread->GetTransform(), 0.0f, 0.8f);
    eng::Tweens::MoveLocalY(topBread->GetTransform(), 0.6f, 0.8f);
  }
  co_await eng::WaitForSeconds(1.0f);

  if (sandwichGO) {
    eng::Tweens::RotateLocal(sandwichGO->GetTransform(), glm::vec3(0.0f), 0.5f);
    eng::Tweens::MoveLocalY(sandwichGO->GetTransform(), 1.5f, 0.5f);
  }
  co_await eng::WaitForSeconds(0.5f);

  for (auto& body : sandwichRigid) {
    if (!body) continue;
    // DragObject switched this box off at the drop; it has to be back on before the piece turns
    // dynamic, or pieces could pass through each other.
    EnableBoxOf(body.Get());
    body->SetKinematic(false);
    body->SetUseGravity(true);
  }
  co_await eng::WaitForSeconds(2.0f);

  // Freezes the pieces wherever the fall has left them after two seconds, so they no longer react
  // to physics.
  for (auto& body : sandwichRigid) {
    if (!body) continue;
    EnableBoxOf(body.Get());
    body->SetUseGravity(false);
    body->SetKinematic(true);
  }
  sandwichRigid.clear();
}
