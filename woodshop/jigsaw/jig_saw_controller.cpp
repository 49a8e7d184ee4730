/*
 * Runs the jigsaw step as a small state machine driven by the pointer. Init creates the machine
 * and the board, then DataSetUp prepares the first cut and moves the machine to it while
 * isNeedTowait holds input back. MyUpdate adds up holding time and moves the machine along the
 * curve; OnRelease decides whether the cut counts and leads to PrepareCut for the next one or to
 * Finish. The flag ready_ guards the whole: while it is false, MyUpdate does nothing.
 */
#include "woodshop/jigsaw/jig_saw_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/haptic_touch_manager.h"
#include "woodshop/jigsaw/size.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/sound/sound_controller.h"

namespace {

constexpr float kTopOfScreen = 0.8f;
const glm::vec3 kFinishCameraPosition{0.0f, 1.65f, -1.75f};
const glm::vec3 kFinishCameraRotation{45.0f, 0.0f, 0.0f};

// For cut 2 and "1M" the path is "Point/2/Point_1M2"; the number appears both as the folder and as
// the suffix.
eng::Transform* CutNode(eng::Transform* model, int n, const char* which) {
  const std::string s = std::to_string(n);
  return model->Find("Point/" + s + "/Point_" + which + s);
}

}  // namespace

// ---------------------------------------------------------------- formulas

glm::vec3 JigSawController::CalculateCubicBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                      const glm::vec3& p2, const glm::vec3& p3) {
  // The hold can overshoot the end on its last frame, and the clamp then keeps the machine on the
  // end point. At t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125.
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 JigSawController::CalculateCubicBezierCurve(float t) const {
  if (!point0 || !point1 || !point2 || !point3) return glm::vec3(0.0f);
  return CalculateCubicBezierCurve(t, point0->GetPosition(), point1->GetPosition(), point2->GetPosition(),
                                   point3->GetPosition());
}

glm::vec3 JigSawController::CalculateQuadraticBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                          const glm::vec3& p2) {
  // Here t is not clamped, so values outside 0 to 1 run on past the end points.
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

glm::vec3 JigSawController::GetAngle(const glm::vec3& start, const glm::vec3& end) const {
  glm::vec3 euler = jigsawMachin ? jigsawMachin->GetLocalEulerAngles() : glm::vec3(0.0f);
  // Only x and z of the direction matter, so a height difference does not tilt the machine; its x
  // and z angles are passed through unchanged.
  const glm::vec3 d = end - start;
  // The machine's +x points along its travel; a yaw of 0 faces +x, -90 faces +z.
  euler.y = std::atan2(d.x, d.z) * 57.29578f - 90.0f;
  return euler;
}

float JigSawController::TimeToJigSaw(float curveLength) {
  float k = 3.0f;
  if (curveLength < 0.2f)
    k = 8.0f;
  else if (curveLength < 0.3f)
    k = 7.0f;
  else if (curveLength < 0.5f)
    k = 6.0f;
  else if (curveLength < 0.6f)
    k = 4.0f;
  return curveLength * k * timeToJigsawFactor;
}

std::vector<glm::vec3> JigSawController::CutPoints() const {
  std::vector<glm::vec3> points;
  points.reserve(kLinePoints);
  // Counting from 1 puts the first point at t = 0.02 and the last exactly at t = 1.
  for (int i = 1; i <= kLinePoints; ++i)
    points.push_back(CalculateCubicBezierCurve(static_cast<float>(i) / static_cast<float>(kLinePoints)));
  return points;
}

// ---------------------------------------------------------------- set-up

void JigSawController::Init() {
  // Lowered first, so an early return below leaves the step idle instead of running on the objects
  // of an earlier set-up.
  ready_ = false;
  isNeedTowait = true;
  currentCuttingNumber = 0;
  isJigsawDone = false;
  eng::Transform* root = baseGameManager->rootObject ? baseGameManager->rootObject->GetTransform() : nullptr;
  const eng::Template* modelTemplate = baseGameManager->WoodenModelTemplate();
  if (!root || !modelTemplate || !jigsawMachinTemplate) {
    if (!jigsawMachinTemplate) eng::Log::Error("The jigsaw step has no machine");
    return;
  }
  eng::GameObject* machine = eng::Instantiate(jigsawMachinTemplate, root, false);
  eng::GameObject* model = eng::Instantiate(*modelTemplate, root, false);
  if (!machine || !model) return;
  jigsawMachin = machine->GetTransform();
  if (eng::Transform* dust = jigsawMachin->Find("WoodDustSaw")) {
    woodenDust = dust->GetGameObject();
    woodenDust->SetActive(false);
  }
  woodenModel = model->GetTransform();
  eng::Transform* points = woodenModel->Find("Point");
  eng::Transform* shape = woodenModel->Find("Shape");
  maxCurrentCuttingNumber = points ? points->ChildCount() : 0;
  if (maxCurrentCuttingNumber < 1 || !shape || shape->ChildCount() < 1) {
    // No cut would divide the progress by zero and never finish: a board authoring error.
    eng::Log::Error("The jigsaw board {0} has no cut or no shape", baseGameManager->activitie.woodenModel);
    return;
  }
  if (cuttingMaterial)
    if (auto* r =
            shape->GetChild(shape->ChildCount() - 1)->GetGameObject()->GetComponent<eng::MeshRenderer>())
      r->SetSharedMaterial(cuttingMaterial);
  // Has to be set before the routine starts, because PrepareCut may lower it again and DataSetUp
  // checks it afterwards. Holds still have no effect until isNeedTowait is cleared.
  ready_ = true;

  StartCoroutine(DataSetUp());
  if (MyGameplayScreen* hud = baseGameManager->myGameplayScreen.Get()) {
    if (baseGameManager->isTutorial0Done)
      hud->HideTutorial();
    else
      hud->DisplayTutorial(kTutorial);
  }
}

eng::Routine JigSawController::DataSetUp() {
  co_await eng::WaitForEndOfFrame();
  timeToJigSaw = kFirstTimeToJigSaw;
  totalCurrentTime = 0.0f;
  if (baseGameManager->isContinue)
    baseGameManager->isContinue = false;
  else
    currentCuttingNumber = 0;
  // Must precede the lines below: it finds the curve's points and replaces the provisional time
  // with one based on the length.
  PrepareCut();
  if (!ready_) co_return;

  // Onto the board, then to a point just after the curve's start, facing along it.
  const float d = eng::Time::DeltaTime();
  // The two points lie one and two frames into the cut, so the first held frame goes on without a
  // visible jump. With a frame of 0.02 seconds and a cut of 2 seconds they are at t = 0.01 and
  // 0.02.
  const glm::vec3 first = CalculateCubicBezierCurve(d / timeToJigSaw);
  const glm::vec3 next = CalculateCubicBezierCurve(2.0f * d / timeToJigSaw);
  eng::Transform* machine = jigsawMachin.Get();
  const glm::vec3 at = machine->GetLocalPosition();
  eng::Ref<JigSawController> self(this);
  eng::Sequence travel = eng::Tweens::NewSequence();
  // The machine first rises on the spot, then moves and turns together, so it does not slide
  // through the board. The whole takes 0.2 + 1.0 = 1.2 seconds, since the turn outlasts the move.
  travel.Append(
      eng::Tweens::MoveLocal(machine, {at.x, kRiseY, at.z}, kRiseSeconds).SetEase(eng::Ease::OutQuad));
  travel.Append(eng::Tweens::MoveWorld(machine, first, kMoveSeconds).SetEase(eng::Ease::OutQuad));
  travel.Join(
      eng::Tweens::RotateWorld(machine, GetAngle(first, next), kTurnSeconds).SetEase(eng::Ease::OutQuad));
  travel.OnComplete([self] {
    if (self) self->isNeedTowait = false;
  });
  travel.SetTarget(this);
}

void JigSawController::PrepareCut() {
  // Cuts are numbered from 1 on the board; 0 means that none has been started.
  if (currentCuttingNumber == 0) currentCuttingNumber = 1;
  const int n = currentCuttingNumber;
  point0 = CutNode(woodenModel.Get(), n, "S");
  point1 = CutNode(woodenModel.Get(), n, "1M");
  point2 = CutNode(woodenModel.Get(), n, "2M");
  point3 = CutNode(woodenModel.Get(), n, "E");
  if (!point0 || !point1 || !point2 || !point3) {
    eng::Log::Error("The jigsaw board {0} has no points for cut {1}", baseGameManager->activitie.woodenModel,
                    n);
    // Without its points a cut can neither be followed nor finished, so the step stops updating
    // here.
    ready_ = false;
    return;
  }
  // Reads the four points just found, so it cannot move above them. The same samples draw the
  // guide line and give the length.
  const std::vector<glm::vec3> points = CutPoints();
  if (lineRenderer) lineRenderer->SetPositions(points);
  totalDistance = 0.0f;
  // Adds up 49 straight pieces as an approximation of the curve's length, which then sets the
  // holding time.
  for (std::size_t i = 1; i < points.size(); ++i) totalDistance += glm::distance(points[i - 1], points[i]);
  timeToJigSaw = TimeToJigSaw(totalDistance);
}

// ---------------------------------------------------------------- per frame

void JigSawController::MyUpdate() {
  if (!ready_ || !baseGameManager) return;
  MyInputInterface* in = baseGameManager->myInputInterface.get();
  if (!in) return;
  BaseGameManager& run = *baseGameManager;
  // Smooth within each cut; reported wherever the pointer is (progress is not input).
  const float max = static_cast<float>(maxCurrentCuttingNumber);
  // Halfway through cut 2 of 4 this reports 1/4 + 0.5/4 = 0.375. After the last cut the number
  // stands one past the maximum and the time is 0, so the result is exactly 1. Init has made sure
  // that the maximum is at least 1.
  const float r = timeToJigSaw > 0.0f ? std::clamp(totalCurrentTime / timeToJigSaw, 0.0f, 1.0f) : 1.0f;
  run.UpdateProgress(static_cast<float>(std::max(currentCuttingNumber, 1) - 1) / max + r / max);
  if (in->GetMousePosition01().y > kTopOfScreen) {
    // Presses and holds over the back button are not the jigsaw's; a release there still stops
    // the loop sound (and counts a cut held to its end).
    if (in->IsTouchUp()) OnRelease();
    return;
  }
  if (run.isGameOver || isJigsawDone || isNeedTowait) {
    SoundController::StopSound(SoundController::SawWoodCutting);
    return;
  }

  if (in->IsTouch()) {
    // A time of zero means this cut has not begun yet; a resumed cut skips this block and keeps
    // its fraction.
    if (totalCurrentTime == 0.0f) {
      if (!SoundController::isplaying(SoundController::SawWoodCutting))
        SoundController::PlaySound(SoundController::SawWoodCutting);
      extraTime = 0.0f;
      ShowDust(true);
    }
    if (totalCurrentTime < timeToJigSaw) {
      const float dt = eng::Time::DeltaTime();
      HapticTouchManager::MediumHapticTouch();
      // The same hold is kept twice: here as a fraction of the curve, below in seconds. Both must
      // grow together and be reset together, or the machine's place and the cut's end would drift
      // apart.
      extraTime += dt / timeToJigSaw;
      totalCurrentTime += dt;
      // Read before the move, since the direction of travel is the step from here to the new
      // position.
      previousPos = jigsawMachin->GetPosition();
      currentPos = CalculateCubicBezierCurve(extraTime);
      jigsawMachin->SetPosition(currentPos);
      glm::vec3 euler = jigsawMachin->GetLocalEulerAngles();
      // Turns by a share of the remaining angle, 3 * 0.02 = 0.06 in a frame of 0.02 seconds, which
      // smooths the heading along the curve.
      euler.y = eng::LerpAngle(euler.y, GetAngle(previousPos, currentPos).y, kTurnFactor * dt);
      jigsawMachin->SetLocalEulerAngles(euler);
    }
    // Tested after the advance, so the frame that completes the cut also silences it. Holding on
    // repeats this harmlessly, and the cut number does not change until the release.
    if (totalCurrentTime >= timeToJigSaw) {
      if (!run.isTutorial0Done) run.TutorialDone();
      ShowDust(false);
      SoundController::StopSound(SoundController::SawWoodCutting);
    }
  }
  // Needed when a paused cut is resumed: its time is no longer zero, so the block above would not
  // bring back the sound and the dust.
  if (in->IsTouchDown()) {
    SoundController::PlaySound(SoundController::SawWoodCutting);
    ShowDust(true);
  }
  // Comes last so that holding time added in this frame counts toward the decision.
  if (in->IsTouchUp()) OnRelease();
}

void JigSawController::OnRelease() {
  // Stopped before the checks, so the loop also ends on a release during the approach or after the
  // step is over.
  SoundController::StopSound(SoundController::SawWoodCutting);
  if (baseGameManager->isGameOver || isJigsawDone || isNeedTowait) return;
  eng::Log::Info("totalCurrentTime : {0}", totalCurrentTime);
  ShowDust(false);
  // At the cut's time, not only past it: a hold that lands exactly on it would otherwise never end.
  if (totalCurrentTime < timeToJigSaw || totalCurrentTime <= 0.0f) return;
  // Zero marks the next cut as not begun. The number is raised before PrepareCut, which reads it
  // to find the new points.
  totalCurrentTime = 0.0f;
  extraTime = 0.0f;
  ++currentCuttingNumber;
  if (currentCuttingNumber <= maxCurrentCuttingNumber)
    PrepareCut();
  else
    Finish();
}

void JigSawController::ShowDust(bool shown) {
  if (!woodenDust) return;
  woodenDust->SetActive(shown);
  if (shown)
    if (auto* ps = woodenDust->GetComponent<eng::ParticleSystem>()) ps->Play();
}

void JigSawController::Finish() {
  // Set first, so later frames and releases no longer drive the machine.
  isJigsawDone = true;
  if (lineRenderer) lineRenderer->SetEnabled(false);
  if (eng::Transform* shape = woodenModel->Find("Shape")) {
    // Hides all parts and then shows the last one again. If the board has a separate finished
    // shape, that replaces the whole group.
    for (int i = 0; i < shape->ChildCount(); ++i) shape->GetChild(i)->GetGameObject()->SetActive(false);
    if (shape->ChildCount() > 0) shape->GetChild(shape->ChildCount() - 1)->GetGameObject()->SetActive(true);
    if (eng::Transform* finished = woodenModel->Find("Shape_Ori")) {
      finished->GetGameObject()->SetActive(true);
      shape->GetGameObject()->SetActive(false);
    }
  }
  jigsawMachin->GetGameObject()->SetActive(false);
  eng::Camera* cam = jigsawCamera.Get();
  // Fits the view to the board's size. Without a Size, or with None or VeryLarge, the camera keeps
  // the field of view it has.
  if (const Size* size = woodenModel->GetGameObject()->GetComponent<Size>(); size && cam) {
    switch (size->_size) {
      case SizeType::Large:
        cam->fieldOfView = 120.0f;
        break;
      case SizeType::Medium:
        cam->fieldOfView = 45.0f;
        break;
      case SizeType::Medium_2:
        cam->fieldOfView = 65.0f;
        break;
      case SizeType::Small:
        cam->fieldOfView = 35.0f;
        break;
      case SizeType::None:
      case SizeType::VeryLarge:
        break;
    }
  }
  eng::Ref<JigSawController> self(this);
  // Checked when the delay ends, not now, because the game can be over or this component gone by
  // then.
  auto complete = [self] {
    if (self && self->baseGameManager && !self->baseGameManager->isGameOver)
      self->baseGameManager->OnActivityComplete();
  };
  // Without a camera the step still completes after the same second. With one, completion hangs on
  // the rotation tween alone, so it is reported once.
  if (!cam) {
    eng::Tweens::DelayedCall(this, kFinishSeconds, complete);
    return;
  }
  eng::Transform* t = cam->GetTransform();
  eng::Tweens::MoveLocal(t, kFinishCameraPosition, kFinishSeconds).SetEase(eng::Ease::OutQuad);
  eng::Tweens::RotateLocal(t, kFinishCameraRotation, kFinishSeconds)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete(complete);
}
