/*
 * Turns touch input into driven screws, one drill point at a time. Update passes press, hold and
 * release on in that order; holding adds up currentTime, which moves the driver and screw and
 * which OnRelease weighs against timeToScrew. A counted release goes through StartScrewin, which
 * raises the completion event, prepares the next screw in ResetScrew and sends the driver there
 * with the Travel routine. While Travel runs, isMovingToNext blocks presses and holds. The drill
 * index is shared static state in ScrewinController, so Init must zero it before the first screw
 * is placed.
 */
#include "woodshop/screwdriver/screw_driver_n.h"

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/haptic_touch_manager.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/screens/my_game_over_screen.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/ui_system.h"
#include "woodshop/screwin/screwin_controller.h"
#include "woodshop/sound/sound_controller.h"

namespace {
// Steps at most maxStep towards the target and returns the target itself once it is within reach,
// so repeated calls never overshoot and a zero length is never divided by.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  if (len <= maxStep || len == 0.0f) return to;
  return from + d / len * maxStep;
}
}  // namespace

// The feedback objects are taken from the gameplay screen at this moment. If that screen is not
// registered yet, the references stay as they were, and ShowFeedback with an unset one plays only
// its sound.
void ScrewDriverN::OnEnable() {
  if (MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>()) {
    perfectPre = hud->perfactAnim;
    goodPre = hud->goodAnim;
    badPre = hud->badAnim;
  }
}

// An index equal to the child count means every point has been used; it gives nullptr, which
// callers treat as nothing left to drive.
eng::Transform* ScrewDriverN::CurrentDrillPoint() const {
  if (!screwinController) return nullptr;
  eng::GameObject* points = screwinController->drillPointsParent.Get();
  const int i = ScrewinController::currentDrill;
  if (!points || i < 0 || i >= points->GetTransform()->ChildCount()) return nullptr;
  return points->GetTransform()->GetChild(i);
}

// Needs baseGameManager, screwinController and screwDriver set beforehand. isFurnitureDone and the
// drill index are cleared before ResetScrew, because that method exits when the furniture is done
// and places its screw at the current index.
void ScrewDriverN::Init() {
  isFurnitureDone = false;
  screwTargetPos = {0.125f, 0.0f, 0.0f};
  if (screwinController) screwinController->isCameraMoving = false;
  ScrewinController::currentDrill = 0;
  if (eng::GameObject* model = screwDriver.Get())
    if (eng::Transform* r = model->GetTransform()->Find("Pivot/Screwdriver/Ray")) ray = r->GetGameObject();
  if (eng::GameObject* r = ray.Get()) r->SetActive(false);
  ResetScrew();
  MoveScrewDriverToNext(false);
  if (eng::GameObject* c = crack.Get()) c->SetActive(false);
  if (MyGameplayScreen* hud = baseGameManager ? baseGameManager->myGameplayScreen.Get() : nullptr) {
    if (baseGameManager->isTutorial0Done)
      hud->HideTutorial();
    else
      hud->DisplayTutorial(kTutorialText);
  }
}

// Picks a random screw length and derives times and positions from it. For r = 0.75, p is 50,
// timeToScrew 0.825 s, underLimit about 0.80 s, and overLimit 1.155 s on the first two activities.
// It leaves currentTime alone, so a caller starting a fresh screw must zero it.
void ScrewDriverN::ResetScrew() {
  if (isFurnitureDone) return;
  const int step = baseGameManager ? baseGameManager->GetIndexOfActivity() : 0;
  overLimitPer = (step == 0 || step == 1) ? 40.0f : 30.0f;
  underLimitPer = 3.0f;
  eng::Transform* point = CurrentDrillPoint();
  if (!point) return;
  const float r = eng::Random::Range(MIN_SCALE, MAX_SCALE);
  scale = r;
  // The factor 200 maps lengths 0.5 to 1 onto 0 to 100 percent; it has to change together with
  // MIN_SCALE and MAX_SCALE.
  const float p = scalePercentage = (r - MIN_SCALE) * 200.0f;
  // With the present constants the time lies between 0.65 and 1 s, so the 0.3 floor acts only if
  // they are lowered. It keeps the divisions by T in OnHold away from zero.
  timeToScrew = std::max(0.3f, MIN_TIME + (MAX_TIME - MIN_TIME) * p / PercentageFactor);
  overLimit = timeToScrew * (1.0f + overLimitPer / PercentageFactor);
  underLimit = timeToScrew * (1.0f - underLimitPer / PercentageFactor);
  // A longer screw starts further out and its driver further back. At p = 50 the screw starts at x
  // = 0.03225 and the driver at -0.09575.
  const float screwX = s_MIN_Xvalue - (s_MIN_Xvalue - s_MAX_Xvalue) * p / PercentageFactor;
  const float driverX = sd_MIN_Xvalue - (sd_MIN_Xvalue - sd_MAX_Xvalue) * p / PercentageFactor;
  screwDriverInitialPos = {driverX, 0.0f, 0.0f};
  screwDriverTargetPos = glm::vec3(0.0f);
  // The distance covered during a full hold: the driver's way to the drill point plus a 0.01
  // margin, so that rounding does not leave it short. For p = 50 this is 0.10575, also more than
  // the 0.09275 the screw has to go.
  timeMultiFactor = 0.0f - driverX + 0.01f;

  // Only the references are dropped: a finished screw stays in the wood as a child of its drill
  // point.
  screw.Reset();
  screwChildToChangeScale.Reset();
  if (eng::GameObject* s = screwTemplate ? eng::Instantiate(screwTemplate, point) : nullptr) {
    s->GetTransform()->SetLocalPosition({screwX, 0.0f, 0.0f});
    screw = s->GetTransform();
    // The template's first child must be the screw's body, since that is the node that gets the
    // length and the material.
    if (s->GetTransform()->ChildCount() > 0) {
      eng::Transform* body = s->GetTransform()->GetChild(0);
      screwChildToChangeScale = body;
      body->SetLocalScale({r, 1.0f, 1.0f});
      if (auto* mr = body->GetGameObject()->GetComponent<eng::MeshRenderer>(); mr && s_screwMate)
        mr->SetSharedMaterial(s_screwMate);
    }
  }
  // The point's local pose is copied as it is, so the dust lines up only while its parent shares
  // the frame of the drill points' parent.
  if (eng::ParticleSystem* dust = woodenDust.Get()) {
    dust->GetTransform()->SetLocalPosition(point->GetLocalPosition());
    dust->GetTransform()->SetLocalRotation(point->GetLocalRotation());
  }
}

// A journey still under way is stopped first; otherwise its end would clear isMovingToNext while
// the new one is still running.
void ScrewDriverN::MoveScrewDriverToNext(bool isForce) {
  isMovingToNext = true;
  StopCoroutine("Travel");
  StartCoroutine("Travel", Travel(isForce));
}

// Moves the driver to the current drill point, then hands it back to the root. The unforced way
// takes two half-second waits plus the closing frames; the forced way skips both waits and jumps.
eng::Routine ScrewDriverN::Travel(bool isForce) {
  if (!isForce) co_await eng::WaitForSeconds(0.5f);
  eng::Transform* point = isFurnitureDone ? nullptr : CurrentDrillPoint();
  eng::GameObject* model = screwDriver.Get();
  eng::Transform* root = screwinController ? screwinController->rootGOName.Get() : nullptr;
  if (!point || !model) {
    // With no point left the driver goes under the root with its world pose kept, and the flag is
    // cleared so that input is not blocked for good.
    if (model && root) model->GetTransform()->SetParent(root, true);
    isMovingToNext = false;
    co_return;
  }
  eng::Transform* t = model->GetTransform();
  // Being a child of the drill point lets the approach be given in the point's own axes, where
  // identity rotation lines the driver up with the screw.
  t->SetParent(point, true);
  t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The driver waits 0.022 behind its working start; the first hold frame closes that gap.
  const glm::vec3 approach = screwDriverInitialPos + glm::vec3(-0.022f, 0.0f, 0.0f);
  if (isForce) {
    t->SetLocalPosition(approach);
  } else {
    eng::Tweens::Kill(t);
    eng::Tweens::MoveLocal(t, approach, 0.5f).SetEase(eng::Ease::OutQuad);
    co_await eng::WaitForSeconds(0.5f);
  }
  co_await eng::NextFrame();
  co_await eng::WaitForEndOfFrame();
  // The model and the point are looked up again because either may have gone during the waits. The
  // target is stored in this component's local space, and OnHold turns it back into world space.
  if (eng::GameObject* m = screwDriver.Get()) {
    eng::Transform* mt = m->GetTransform();
    if (root) mt->SetParent(root, true);
    if (eng::Transform* p = CurrentDrillPoint())
      screwDriverTargetPos = GetTransform()->InverseTransformPoint(p->GetPosition());
  }
  co_await eng::NextFrame();
  co_await eng::WaitForEndOfFrame();
  isMovingToNext = false;
}

void ScrewDriverN::Update() {
  // The run is freed as its step is torn down (the next step starts from a tap in the input phase),
  // while this driver, under the run's root, lives on until the end of that frame.
  if (IsDestroying() || !baseGameManager || !screwinController) return;
  const int n = screwinController->DrillCount();
  // With 3 of 12 points done this gives 0.25. An empty piece gives 0 rather than a division by
  // zero.
  const float progress =
      isFurnitureDone
          ? 1.0f
          : (n > 0 ? static_cast<float>(ScrewinController::currentDrill) / static_cast<float>(n) : 0.0f);
  baseGameManager->UpdateProgress(progress);
  MyInputInterface* in = baseGameManager->myInputInterface.get();
  if (!in) return;
  if (in->IsTouchDown()) OnPress();
  if (in->IsTouch()) OnHold();
  if (in->IsTouchUp()) OnRelease();
}

// A piece within 0.01 of the world origin is snapped onto it and the press stands; one further
// away is refused.
void ScrewDriverN::OnPress() {
  if (isFurnitureDone || isMovingToNext) return;
  isDown = true;
  SoundController::PlaySound(SoundController::ScrewDrillLoop);
  if (eng::GameObject* r = ray.Get()) r->SetActive(false);
  if (eng::GameObject* piece = screwinController->woodenModel.Get()) {
    eng::Transform* t = piece->GetTransform();
    if (glm::length(t->GetPosition()) <= 0.01f)
      t->SetPosition(glm::vec3(0.0f));
    else
      RefusePress();
  }
}

void ScrewDriverN::RefusePress() {
  // The piece stood away from its place: it is put back and the same screw starts again. The drill
  // index is left alone, so neither the progress nor the stage ever goes back.
  isDown = false;
  SoundController::StopSound(SoundController::ScrewDrillLoop);
  // The screens' lost-chance hook never calls back, so the way back to play follows here at once.
  if (GameAbstractHandler* host = GameAbstractHandler::instance.Get())
    if (UISystem* ui = host->uiSystem.Get()) ui->OnLostChance(camera.Get(), nullptr);
  currentTime = 0.0f;
  if (eng::GameObject* piece = screwinController->woodenModel.Get())
    piece->GetTransform()->SetPosition(glm::vec3(0.0f));
  // The half-driven screw has to be destroyed before ResetScrew drops the reference to it, or it
  // would remain beside its replacement.
  if (eng::Transform* s = screw.Get()) eng::Destroy(s->GetGameObject());
  ResetScrew();
  MoveScrewDriverToNext(true);
}

void ScrewDriverN::RestartDust() {
  eng::ParticleSystem* dust = woodenDust.Get();
  if (!dust) return;
  // Switching the object off and on restarts whatever begins on activation, even when it was
  // already active.
  dust->GetGameObject()->SetActive(false);
  dust->GetGameObject()->SetActive(true);
  dust->Play();
}

void ScrewDriverN::PlayCompleteEffect(eng::Transform* point) {
  eng::GameObject* fx = completeScrewAnim.Get();
  if (!fx || !point) return;
  fx->GetTransform()->SetLocalPosition(point->GetLocalPosition());
  fx->GetTransform()->SetLocalRotation(point->GetLocalRotation());
  fx->SetActive(false);
  fx->SetActive(true);
  if (eng::Transform* child = fx->GetTransform()->Find("CompleteAnimation"))
    if (auto* anim = child->GetGameObject()->GetComponent<eng::Animator>();
        anim && anim->HasClip("ScrewCompleteAnimation"))
      anim->Play("ScrewCompleteAnimation");
}

// Runs on every touched frame. The driver, the screw and the body's length all advance by the
// share of T that has passed, and movement stops at T while the time keeps counting towards a late
// release.
void ScrewDriverN::OnHold() {
  if (isFurnitureDone || baseGameManager->isGameOver || isMovingToNext || screwinController->isCameraMoving)
    return;
  eng::Transform* point = CurrentDrillPoint();
  eng::Transform* bit = drill.Get();
  eng::GameObject* model = screwDriver.Get();
  eng::Transform* s = screw.Get();
  if (!point || !bit || !model || !s) return;
  const float T = timeToScrew;
  bit->Rotate({-SpeedX, SpeedY, SpeedZ});
  // Zero marks a fresh screw. isDown is set here too, so a finger kept down during the journey,
  // whose press was ignored, starts this screw without a new tap.
  if (currentTime == 0.0f) {
    isDown = true;
    if (eng::GameObject* r = ray.Get()) r->SetActive(false);
    model->GetTransform()->SetPosition(point->TransformPoint(screwDriverInitialPos));
    SoundController::PlaySound(SoundController::ScrewDrillLoop);
    RestartDust();
  }
  // The time before this frame is kept to catch the one frame that crosses underLimit, however
  // long that frame is.
  const float before = currentTime;
  const float dt = eng::Time::DeltaTime();
  currentTime += dt;
  if (currentTime < T) {
    // An early release switched the dust off, so an inactive dust object here means a paused screw
    // is being resumed and its sound has to start again as well.
    if (eng::ParticleSystem* dust = woodenDust.Get(); dust && !dust->GetGameObject()->ActiveSelf()) {
      RestartDust();
      SoundController::PlaySound(SoundController::ScrewDrillLoop);
    }
    HapticTouchManager::MediumHapticTouch();
    s->Rotate({-SpeedX, SpeedY, SpeedZ});
    const float step = dt * timeMultiFactor / T;
    eng::Transform* mt = model->GetTransform();
    mt->SetPosition(
        MoveTowards(mt->GetPosition(), GetTransform()->TransformPoint(screwDriverTargetPos), step));
    s->SetLocalPosition(MoveTowards(s->GetLocalPosition(), screwTargetPos, step));
    if (eng::Transform* body = screwChildToChangeScale.Get()) {
      // The visible body shrinks from its full length to 0.1 as it sinks: a 0.75 body is at 0.425
      // halfway through.
      const float x = scale - (scale - 0.1f) * currentTime / T;
      if (x < 1.0f) body->SetLocalScale({x, 1.0f, 1.0f});
    }
  }
  // The screw is flush: the effect plays once, on the crossing.
  if (before <= underLimit && currentTime > underLimit) PlayCompleteEffect(point);
  if (currentTime >= T) {
    if (currentTime > overLimit && !baseGameManager->isTutorial0Done) baseGameManager->TutorialDone();
    HapticTouchManager::HeavyHapticTouch();
  }
}

// Windows are tested from the narrowest out, so the first match is the best rating. The gate at
// 0.97 T lies above the lower edges of all three windows for limits of 30 and 40, so only lateness
// lowers a rating. With T = 0.825 and 40 percent, Perfect ends at 0.924 s, Good at 1.089 s and Bad
// near 1.152 s.
ScrewAccuracy ScrewDriverN::Classify(float held, float T, float overLimitPer) {
  if (held <= T * (1.0f - 3.0f / PercentageFactor)) return ScrewAccuracy::NotCounted;
  auto within = [&](float f) {
    const float w = f * overLimitPer / PercentageFactor;
    return held > T * (1.0f - w) && held < T * (1.0f + w);
  };
  if (within(0.3f)) return ScrewAccuracy::Perfect;
  if (within(0.8f)) return ScrewAccuracy::Good;
  if (within(0.99f)) return ScrewAccuracy::Bad;
  return ScrewAccuracy::None;
}

void ScrewDriverN::ShowFeedback(const eng::Ref<eng::GameObject>& pre) {
  SoundController::PlaySound(SoundController::perfect);
  eng::GameObject* o = pre.Get();
  if (!o) return;
  o->SetActive(true);
  if (auto* anim = o->GetComponent<eng::Animator>(); anim && anim->HasClip("Perfect_anim"))
    anim->Play("Perfect_anim");
  // The reference is copied because the delayed call outlives this function's parameter; it is
  // checked again when the call runs.
  eng::Ref<eng::GameObject> keep = pre;
  eng::Tweens::DelayedCall(this, kFeedbackSeconds, [keep] {
    if (eng::GameObject* g = keep.Get()) g->SetActive(false);
  });
}

// Sound and dust stop on any release, before the checks that may ignore it. isDown filters out a
// release with no accepted press or hold behind it.
void ScrewDriverN::OnRelease() {
  SoundController::StopSound(SoundController::ScrewDrillLoop);
  if (eng::ParticleSystem* dust = woodenDust.Get()) dust->GetGameObject()->SetActive(false);
  if (isFurnitureDone || !isDown) return;
  const float T = timeToScrew;
  perfectPercentage = 0.3f * overLimitPer;
  goodPercentage = 0.8f * overLimitPer;
  badPercentage = 0.99f * overLimitPer;
  if (baseGameManager->isTutorial0Done) {
    if (baseGameManager->isGameOver) return;
    minPerfectTime = T * (1 - perfectPercentage / PercentageFactor);
    maxPerfectTime = T * (1 + perfectPercentage / PercentageFactor);
    minGoodTime = T * (1 - goodPercentage / PercentageFactor);
    maxGoodTime = T * (1 + goodPercentage / PercentageFactor);
    minBadTime = T * (1 - badPercentage / PercentageFactor);
    maxBadTime = T * (1 + badPercentage / PercentageFactor);
    // currentTime is kept on an early release, which is what lets the next hold continue the same
    // screw.
    if (currentTime <= underLimit) return;
    eng::MeshRenderer* body =
        screwChildToChangeScale ? screwChildToChangeScale->GetGameObject()->GetComponent<eng::MeshRenderer>()
                                : nullptr;
    switch (Classify(currentTime, T, overLimitPer)) {
      case ScrewAccuracy::Perfect:
        if (body && g_screwMate) body->SetSharedMaterial(g_screwMate);
        ShowFeedback(perfectPre);
        break;
      case ScrewAccuracy::Good:
        if (body && green_screwMate) body->SetSharedMaterial(green_screwMate);
        ShowFeedback(goodPre);
        break;
      case ScrewAccuracy::Bad:
        ShowFeedback(badPre);
        break;
      // A release beyond the Bad window gets no feedback, yet still moves on to the next screw
      // below.
      default:
        break;
    }
    // Zeroed before the next screw is set up, as OnHold recognises a new screw by it.
    currentTime = 0.0f;
    StartScrewin(false);
    return;
  }
  if (currentTime >= T) {
    currentTime = 0.0f;
    StartScrewin(false);
    baseGameManager->TutorialDone();
  }
}

// The event comes before ResetScrew because its listener advances the drill index; in the other
// order the new screw would be placed at the point just finished.
void ScrewDriverN::StartScrewin(bool moveFast) {
  isMovingToNext = true;
  isDown = false;
  if (OnCompleteScrewEvent) OnCompleteScrewEvent.Invoke();
  ResetScrew();
  MoveScrewDriverToNext(moveFast);
}

std::string ScrewDriverN::GetGameOverString(GameOverType type) const {
  return GameOverPanel::GetGameOverString(type);
}
