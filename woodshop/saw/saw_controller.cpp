/*
 * Runs a sawing step from set-up to the finishing pose. Init builds table and board, then
 * InitOnChance counts the cuts and sends the table to the first one. MyUpdate turns held time into
 * table travel and line length; a release after enough time passes through OnRelease to FinishCut,
 * which tries to free a piece and either starts the next travel or calls Finish. isMovingToNext
 * and isActivityDone hold back cutting during travel and after the last cut, and ready_ keeps a
 * step with a failed set-up idle. The cut number and piece index are static, so WoodenPartSaw can
 * read the former without a controller.
 */
#include "woodshop/saw/saw_controller.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/destroy.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/haptic_touch_manager.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/saw/shape_model.h"
#include "woodshop/saw/wooden_part_saw.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/sound/sound_controller.h"

namespace {

constexpr float kLengthThreshold = 0.005f;
constexpr float kTopOfScreen = 0.8f;
// Both poses are local to the table's parent, the run's root, and share the one finish rotation
// below.
const glm::vec3 kOneBladeFinishPosition{0.13f, -0.39f, -0.24f};
const glm::vec3 kFourBladeFinishPosition{0.12f, -0.3f, -0.28f};
const glm::vec3 kFinishRotation{4.0f, 115.0f, -25.0f};

// Builds the path of a cut's start or end node under the board: cut 2 with "S" gives
// "Point/2/Point_S2".
std::string CutNode(int n, const char* end) {
  const std::string s = std::to_string(n);
  return "Point/" + s + "/Point_" + end + s;
}

}  // namespace

// ---------------------------------------------------------------- formulas

float SawController::CutLength(const glm::vec3& start, const glm::vec3& end, float previous) {
  // Absolute differences make the direction of a cut irrelevant. With dx = 0.3 and dz = 0.4 the
  // result is the diagonal 0.5; with dx = 0.3 and dz = 0.004 it is plain 0.3, because z stays
  // under the threshold. A y difference is ignored as soon as x counts.
  const float dx = std::abs(end.x - start.x);
  const float dy = std::abs(end.y - start.y);
  const float dz = std::abs(end.z - start.z);
  if (dx > kLengthThreshold) return dz > kLengthThreshold ? std::sqrt(dx * dx + dz * dz) : dx;
  if (dy > kLengthThreshold) return dy;
  if (dz > kLengthThreshold) return dz;
  return previous;
}

float SawController::TimeToSaw(float cutLength) {
  // PercentageFactor cancels out. A length of 0.76 is half of MAX_SCALE, so it gives 1.08 + 0.5 *
  // 2.07 = 2.115 seconds. Lengths are not negative, so the result stays at or above MIN_TIME and
  // MyUpdate can divide by it.
  return MIN_TIME + (cutLength * PercentageFactor / MAX_SCALE) * (MAX_TIME - MIN_TIME) / PercentageFactor;
}

glm::vec3 SawController::CalculateQuadraticBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                       const glm::vec3& p2) {
  // The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 gives a quarter of p0,
  // half of p1 and a quarter of p2.
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

const eng::Template* SawController::GetSawMachin() const {
  // The enum value less one is the table index, so a value of 0 becomes -1 and is refused by the
  // range check, as is a slot without a template.
  const int i = static_cast<int>(currentSawType) - 1;
  if (i < 0 || i >= static_cast<int>(sawTables.size()) || !sawTables[i]) return nullptr;
  return &sawTables[i];
}

// ---------------------------------------------------------------- set-up

void SawController::Init() {
  // Cleared first so that each early return below leaves MyUpdate and InitOnChance doing nothing.
  ready_ = false;
  currentSawType = baseGameManager->activitie.sawType;
  eng::Log::Info("{0}", SawTypeName(currentSawType));
  eng::Transform* root = baseGameManager->rootObject ? baseGameManager->rootObject->GetTransform() : nullptr;
  const eng::Template* tableTemplate = GetSawMachin();
  const eng::Template* modelTemplate = baseGameManager->WoodenModelTemplate();
  if (!root || !tableTemplate || !modelTemplate) {
    if (!tableTemplate)
      eng::Log::Error("The saw step {0} has no table for the blade set {1}",
                      baseGameManager->activitie.uniqueID, SawTypeName(currentSawType));
    return;
  }

  eng::GameObject* table = eng::Instantiate(*tableTemplate, root, false);
  eng::GameObject* model = eng::Instantiate(*modelTemplate, root, false);
  if (!table || !model) return;
  sawTable = table->GetTransform();
  sawModel = model->GetTransform();
  // The group is recognised by the camera it holds, not by its own name; the first child with that
  // camera wins.
  for (int i = 0; i < sawTable->ChildCount(); ++i) {
    eng::Transform* child = sawTable->GetChild(i);
    if (eng::Transform* cam = child->Find("SawMain Camera")) {
      group_ = child;
      sawCamera = cam->GetGameObject()->GetComponent<eng::Camera>();
      break;
    }
  }
  // The camera frames the board, which stays where it lies: left on the table it would ride every
  // travel and cut, and the board would leave the screen between cuts. It keeps the view it is
  // authored with at the table's starting place.
  if (eng::Camera* cam = sawCamera.Get()) cam->GetTransform()->SetParent(root, true);
  if (group_) bladeParent = group_->Find("TableSaw/Blade");
  if (eng::Transform* dust = sawTable->Find("WoodDustSaw")) woodenDust = dust->GetGameObject();
  if (eng::Transform* lines = sawTable->Find("CutLine")) {
    // The fixed slots are filled in child order. A table with fewer than five lines leaves the
    // rest empty, which the loops over the lines skip.
    eng::Ref<eng::GameObject>* slots[] = {&cutLine, &cutLine2, &cutLine3, &cutLine4, &cutLine5};
    for (int i = 0; i < 5 && i < lines->ChildCount(); ++i) *slots[i] = lines->GetChild(i)->GetGameObject();
  }

  // Two pieces are the least a board can have, one to free and the remainder: InitOnChance reads
  // the second to last piece to learn the number of cuts.
  auto* shape = model->GetComponent<ShapeModel>();
  if (!group_ || !bladeParent || !woodenDust || !shape || !shape->shapeParent ||
      shape->shapeParent->ChildCount() < 2) {
    eng::Log::Error("The saw step {0}: the table or the board {1} is incomplete",
                    baseGameManager->activitie.uniqueID, baseGameManager->activitie.woodenModel);
    return;
  }
  // Must be set before InitOnChance, which returns at once otherwise. That call can clear it again
  // when the board has no cuts or lacks the points of a cut.
  ready_ = true;

  currentCuttingNumber = 0;
  currentCuttingPart = 0;
  InitOnChance();
  table->SetActive(true);
  if (MyGameplayScreen* hud = baseGameManager->myGameplayScreen.Get()) {
    if (baseGameManager->isTutorial0Done)
      hud->HideTutorial();
    else
      hud->DisplayTutorial(kTutorial);
  }
  // InitOnChance has just cleared this flag while starting the first travel. Setting it afterwards
  // blocks cutting until the travel's completion callback clears it again.
  isMovingToNext = true;
}

void SawController::InitOnChance() {
  if (!ready_) return;
  ResetCutLines();
  SetEmission({0.0f, 0.0f, 0.0f, 1.0f});
  isMovingToNext = false;
  isActivityDone = false;
  currentTime = 0.0f;

  if (IsOneBlade()) {
    // The last piece is the remainder, so the piece before it carries the highest cut number. With
    // four pieces numbered 1, 2, 3 and a remainder, index 2 gives three cuts.
    const eng::GameObject* secondToLast = Piece(PieceCount() - 2);
    const auto* part = secondToLast ? secondToLast->GetComponent<WoodenPartSaw>() : nullptr;
    maxCurrentCuttingNumber = part ? part->numberToDisable : 0;
  } else {
    maxCurrentCuttingNumber = 1;
  }
  if (maxCurrentCuttingNumber < 1) {
    // Nothing to cut would divide the progress by zero and never finish: a board authoring error.
    eng::Log::Error("The saw board {0} has no cut to make", baseGameManager->activitie.woodenModel);
    ready_ = false;
    return;
  }

  // Continuing keeps the static counters and hides the pieces already freed; the flag is used up
  // so that a later call starts over. With currentCuttingPart = 2, pieces 0 and 1 are hidden and
  // piece 2 is next.
  if (baseGameManager->isContinue) {
    baseGameManager->isContinue = false;
    for (int i = 0; i < currentCuttingPart; ++i)
      if (eng::GameObject* p = Piece(i)) p->SetActive(false);
  } else {
    currentCuttingNumber = 0;
    currentCuttingPart = 0;
  }
  currentPart = Piece(currentCuttingPart);
  if (IsOneBlade() && currentPart && cuttingMaterial)
    if (auto* r = currentPart->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(cuttingMaterial);
  for (int i = 0; i < woodenDust->GetTransform()->ChildCount(); ++i)
    woodenDust->GetTransform()->GetChild(i)->GetGameObject()->SetActive(false);
  // Comes before the list is rebuilt because on a one-blade board it can replace cutLine with a
  // new object. The assignment below then picks up that object and drops the entry pushed during
  // the call.
  CalculateAndSetSawtable();
  cutLineList = {cutLine, cutLine2, cutLine3, cutLine4, cutLine5};
}

void SawController::CalculateAndSetSawtable() {
  if (!ready_) return;
  // Zero means that no cut has started, while the point nodes are numbered from 1. A continued run
  // keeps its number here.
  if (currentCuttingNumber == 0) currentCuttingNumber = 1;
  eng::Transform* startNode = sawModel->Find(CutNode(currentCuttingNumber, "S"));
  eng::Transform* endNode = sawModel->Find(CutNode(currentCuttingNumber, "E"));
  if (!startNode || !endNode) {
    eng::Log::Error("The saw board {0} has no points for cut {1}", baseGameManager->activitie.woodenModel,
                    currentCuttingNumber);
    ready_ = false;
    return;
  }
  // These positions are local to the "Point/N" node but are given to the table as positions under
  // the root. The two agree only while the board and its point nodes add no offset, rotation or
  // scale of their own.
  sawInitialPosi = startNode->GetLocalPosition();
  sawTargetPosition = endNode->GetLocalPosition();
  sawTargetRotation = startNode->GetLocalEulerAngles();
  diff = sawTargetPosition - sawInitialPosi;
  // The old length is passed in as the fallback for a cut whose end points nearly coincide. On the
  // first cut that fallback is 0, which still gives MIN_TIME.
  length = CutLength(sawInitialPosi, sawTargetPosition, length);
  timeToSaw = TimeToSaw(length);

  eng::Transform* table = sawTable.Get();
  eng::Ref<SawController> self(this);
  eng::Sequence travel = eng::Tweens::NewSequence();
  // The table first drops for 0.2 s, then moves and turns together for 1 s, since Join runs
  // alongside the step before it. Input is therefore held back for 1.2 s in a normal travel
  // between cuts.
  travel.Append(eng::Tweens::MoveLocalY(table, kTravelDropY, kTravelDropSeconds).SetEase(eng::Ease::OutQuad));
  travel.Append(eng::Tweens::MoveLocal(table, sawInitialPosi, kTravelSeconds).SetEase(eng::Ease::OutQuad));
  travel.Join(eng::Tweens::RotateLocal(table, sawTargetRotation, kTravelSeconds).SetEase(eng::Ease::OutQuad));
  travel.OnComplete([self] {
    if (self) self->isMovingToNext = false;
  });
  travel.SetTarget(this);

  // Each one-blade cut gets its own line, placed at the cut's start with zero x scale so that
  // nothing shows before sawing. Adding it to the list lets ResetCutLines reach it later.
  if (IsOneBlade() && cutLineTemplate) {
    eng::Transform* root = baseGameManager->rootObject->GetTransform();
    if (eng::GameObject* line = eng::Instantiate(cutLineTemplate, root, false)) {
      eng::Transform* t = line->GetTransform();
      t->SetLocalPosition(sawInitialPosi);
      t->SetLocalRotation(startNode->GetLocalRotation());
      const glm::vec3 s = t->GetLocalScale();
      t->SetLocalScale({0.0f, s.y, s.z});
      cutLine = line;
      cutLineList.push_back(cutLine);
    }
  }
}

// ---------------------------------------------------------------- per frame

void SawController::MyUpdate() {
  if (!ready_ || !baseGameManager) return;
  MyInputInterface* in = baseGameManager->myInputInterface.get();
  if (!in) return;
  // Progress is not input: it is reported wherever the pointer is, so a cut finished over the top
  // strip still fills the bar.
  baseGameManager->UpdateProgress(static_cast<float>(currentCuttingNumber - 1) /
                                  static_cast<float>(maxCurrentCuttingNumber));
  if (in->GetMousePosition01().y > kTopOfScreen) {
    // The back button lives up there: presses and holds are not the saw's, but a finger lifted
    // there must still stop the loop sound and the blades.
    if (in->IsTouchUp()) OnRelease();
    return;
  }
  // Stands after the top-strip branch, so a release up there still reaches OnRelease in these
  // states.
  if (baseGameManager->isGameOver || isActivityDone || isMovingToNext) return;

  if (in->IsTouchDown()) {
    StartCutting();
    for (std::size_t i = 0;
         i < cutLineList.size() && static_cast<int>(i) < woodenDust->GetTransform()->ChildCount(); ++i) {
      // On a one-blade board the line of the current cut is the newest one.
      const eng::Ref<eng::GameObject>& line = IsOneBlade() ? cutLine : cutLineList[i];
      if (line) line->SetActive(true);
    }
  }
  if (in->IsTouch()) {
    // A pointer already down when the table arrives gives no press here, because presses during
    // travel are dropped. The first held frame then starts the sound, dust and blades.
    if (currentTime == 0.0f) StartCutting();
    const float dt = eng::Time::DeltaTime();
    currentTime += dt;
    // The table may run up to five frames past the end, then stands still while the time keeps
    // counting. With timeToSaw = 2 and frames of 0.02 s it moves until 2.1 s, so percent can reach
    // 1.05.
    if (currentTime <= timeToSaw + 5.0f * dt) {
      HapticTouchManager::MediumHapticTouch();
      percent = currentTime / timeToSaw;
      sawTable->SetLocalPosition(sawInitialPosi + diff * percent);
      StretchCutLines();
    }
  }
  if (in->IsTouchUp()) OnRelease();
}

void SawController::StartCutting() {
  SoundController::PlaySound(SoundController::SawWoodCutting);
  SetEmission({0.0f, 0.0f, 0.0f, 1.0f});
  eng::Transform* dust = woodenDust->GetTransform();
  // Dust effects and blades are paired by child index, so a blade without a dust child of the same
  // index is not spun.
  for (int i = 0; i < dust->ChildCount(); ++i) {
    eng::GameObject* effect = dust->GetChild(i)->GetGameObject();
    effect->SetActive(true);
    if (auto* ps = effect->GetComponent<eng::ParticleSystem>()) ps->Play();
    if (i < bladeParent->ChildCount())
      if (auto* spin = bladeParent->GetChild(i)->GetGameObject()->GetComponent<RotateMe>())
        spin->SpeedX = kBladeSpeed;
  }
}

void SawController::StopCutting() {
  SoundController::StopSound(SoundController::SawWoodCutting);
  eng::Transform* dust = woodenDust->GetTransform();
  for (int i = 0; i < dust->ChildCount(); ++i) dust->GetChild(i)->GetGameObject()->SetActive(false);
  for (int i = 0; i < bladeParent->ChildCount(); ++i)
    if (auto* spin = bladeParent->GetChild(i)->GetGameObject()->GetComponent<RotateMe>()) spin->SpeedX = 0.0f;
}

// Stopping comes before the checks because MyUpdate also calls this from the top strip while the
// table travels or the step is over.
void SawController::OnRelease() {
  StopCutting();
  if (baseGameManager->isGameOver || isActivityDone || isMovingToNext) return;
  if (currentTime < timeToSaw) return;  // paused: the next press continues from here
  FinishCut();
}

void SawController::FinishCut() {
  if (!baseGameManager->isTutorial0Done) baseGameManager->TutorialDone();
  SetEmission({0.0f, 0.0f, 0.0f, 1.0f});
  isMovingToNext = true;
  currentTime = 0.0f;
  // Must run before the cut number advances: the piece compares its own number with the current
  // one, so piece 1 would be checked against 2 and stay. The next travel, in turn, needs the
  // advanced number to find its points.
  DisablePart();
  // After the last of three cuts this becomes 4, and MyUpdate then reports (4 - 1) / 3 = 1, a full
  // bar.
  ++currentCuttingNumber;
  if (currentCuttingNumber <= maxCurrentCuttingNumber) {
    CalculateAndSetSawtable();
    return;
  }
  // Every multi-blade set other than four blades presents the board as the one-blade finish does;
  // without a finish such a step could never complete.
  Finish(currentSawType == SawType::FOUR_BLADE);
}

void SawController::StretchCutLines() {
  // The line covers 96% of the distance sawn: halfway through a cut of length 1 the scale is
  // -0.48. A zero length or zero percent leaves the lines untouched.
  const float x = -0.96f * percent * length;
  if (x >= 0.0f) return;
  for (eng::GameObject* line :
       {cutLine.Get(), cutLine5.Get(), cutLine2.Get(), cutLine3.Get(), cutLine4.Get()}) {
    if (!line) continue;
    eng::Transform* t = line->GetTransform();
    const glm::vec3 s = t->GetLocalScale();
    t->SetLocalScale({x, s.y, s.z});
  }
  // A line made from the template hangs on the root and does not ride along, so its origin is
  // moved to the table each frame while the negative scale reaches back to the start. Lines under
  // the table travel with it.
  if (IsOneBlade() && cutLine) cutLine->GetTransform()->SetLocalPosition(sawTable->GetLocalPosition());
}

void SawController::ResetCutLines() {
  for (const eng::Ref<eng::GameObject>& line : cutLineList) {
    if (!line) continue;
    eng::Transform* t = line->GetTransform();
    const glm::vec3 s = t->GetLocalScale();
    t->SetLocalScale({0.0f, s.y, s.z});
    line->SetActive(false);
  }
}

// Moves on to the next piece only if the current one accepts the cut. A piece numbered 2 is
// refused by cut 1 and remains current for cut 2.
void SawController::DisablePart() {
  if (currentPart)
    if (auto* part = currentPart->GetComponent<WoodenPartSaw>(); !part || !part->CheckAndDisable()) {
      if (!part) eng::Log::Warning("Not Working....");
      return;  // the cut number still advances; the piece stays the one being cut
    }
  ++currentCuttingPart;
  currentPart = Piece(currentCuttingPart);
  ResetCutLines();
  // The remainder is not offered for cutting: with four pieces, reaching index 3 clears
  // currentPart, and the cutting material is not applied to it.
  if (currentCuttingPart >= PieceCount() - 1) {
    currentPart = nullptr;
  } else if (IsOneBlade() && currentPart && cuttingMaterial) {
    if (auto* r = currentPart->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(cuttingMaterial);
  }
}

void SawController::Finish(bool fourBlade) {
  if (eng::Transform* hand = sawModel->Find("Hand")) hand->GetGameObject()->SetActive(false);
  if (eng::Transform* lines = sawTable->Find("CutLine")) lines->GetGameObject()->SetActive(false);
  // Set before the glide starts so that no press can begin another cut while the table moves.
  isActivityDone = true;
  if (eng::Transform* machine = group_->Find("TableSaw")) machine->GetGameObject()->SetActive(false);
  if (fourBlade) {
    for (int i = 0; i < PieceCount(); ++i) Piece(i)->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    if (eng::GameObject* p = Piece(1)) p->SetActive(false);
  }
  eng::Transform* table = sawTable.Get();
  eng::Tweens::MoveLocal(table, fourBlade ? kFourBladeFinishPosition : kOneBladeFinishPosition,
                         kFinishSeconds)
      .SetEase(eng::Ease::OutQuad);
  eng::Ref<SawController> self(this);
  // Both tweens last equally long, and only this one carries the callback, so completion is
  // reported once. The Ref is tested because the controller may be gone by then, and a run that is
  // already over is not completed.
  eng::Tweens::RotateLocal(table, kFinishRotation, kFinishSeconds)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([self] {
        if (self && self->baseGameManager && !self->baseGameManager->isGameOver)
          self->baseGameManager->OnActivityComplete();
      });
}

// ---------------------------------------------------------------- helpers

void SawController::SetEmission(const glm::vec4& color) {
  // The blades are unknown until Init finds them, and the public SetBladeHitColor can be called
  // before that.
  if (!bladeParent) return;
  for (int i = 0; i < bladeParent->ChildCount(); ++i)
    if (auto* r = bladeParent->GetChild(i)->GetGameObject()->GetComponent<eng::MeshRenderer>())
      r->GetMaterial()->SetColor(eng::ShaderProperty::kEmissionColor, color);
}

eng::Routine SawController::ZoomOutCamera() {
  // The camera is looked up again each frame because it can disappear while the routine waits.
  // Starting at 50 degrees, the view narrows by 20 to 30 and widens by 10 to 40.
  for (float t = 0.0f; t < kZoomInSeconds; t += eng::Time::DeltaTime()) {
    if (eng::Camera* cam = sawCamera.Get()) cam->fieldOfView -= kZoomSpeed * eng::Time::DeltaTime();
    co_await eng::NextFrame();
  }
  for (float t = 0.0f; t < kZoomOutSeconds; t += eng::Time::DeltaTime()) {
    if (eng::Camera* cam = sawCamera.Get()) cam->fieldOfView += kZoomSpeed * eng::Time::DeltaTime();
    co_await eng::NextFrame();
  }
  // Whole frames overshoot the two durations slightly, so the exact value is set at the end,
  // whatever angle the zoom started from.
  if (eng::Camera* cam = sawCamera.Get()) cam->fieldOfView = FOV;
  eng::Transform* root =
      baseGameManager && baseGameManager->rootObject ? baseGameManager->rootObject->GetTransform() : nullptr;
  const eng::Template* modelTemplate = baseGameManager ? baseGameManager->WoodenModelTemplate() : nullptr;
  if (!root || !modelTemplate) co_return;
  if (eng::Transform* old = sawModel.Get()) eng::Destroy(old->GetGameObject());
  eng::GameObject* model = eng::Instantiate(*modelTemplate, root, false);
  // The new board must be stored before InitOnChance, which finds pieces and cut points through
  // sawModel.
  sawModel = model ? model->GetTransform() : nullptr;
  if (!model || !model->GetComponent<ShapeModel>()) {
    eng::Log::Error("The saw board {0} cannot be rebuilt", baseGameManager->activitie.woodenModel);
    co_return;
  }
  InitOnChance();
}

void SawController::SetBladeHitColor() { SetEmission({1.0f, 1.0f, 1.0f, 1.0f}); }

void SawController::SetBladeHitColor(float value) { SetEmission({value, value, value, 1.0f}); }

eng::GameObject* SawController::Piece(int index) const {
  // The shape is looked up on each call, so the result follows a rebuilt board. Indices out of
  // range give nullptr, including the -1 that PieceCount() - 2 yields for a single piece.
  const ShapeModel* shape = sawModel ? sawModel->GetGameObject()->GetComponent<ShapeModel>() : nullptr;
  if (!shape || !shape->shapeParent || index < 0 || index >= shape->shapeParent->ChildCount()) return nullptr;
  return shape->shapeParent->GetChild(index)->GetGameObject();
}

int SawController::PieceCount() const {
  const ShapeModel* shape = sawModel ? sawModel->GetGameObject()->GetComponent<ShapeModel>() : nullptr;
  return shape && shape->shapeParent ? shape->shapeParent->ChildCount() : 0;
}
