/*
 * Runs the chore as a state machine over CurrentGameComponent. StartGameComponent prepares the
 * current step and hands it two callbacks: one ends the step, the other asks for the hand hint.
 * Callbacks then advances the index, raises the progress and starts the next step, while
 * HandAnimationCallback picks the hint that fits the index. IsHandInMotion is shared by the hint
 * routines and Update, and tells whether a hint is on show.
 */
#include "chores/bulb/change_bulb_game.h"

#include "chores/bulb/bulb_motion_script.h"
#include "chores/bulb/wire_motion_script.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The bulb's one motion step. A second start of the game (a restart runs StartGame once more) takes
// over the running one: two steps on one bulb would both turn it and both report its end.
BulbMotionScript* MotionOn(eng::GameObject& bulb) {
  BulbMotionScript* motion = bulb.GetComponent<BulbMotionScript>();
  // A finished motion is not reused: StartBulbMotion leaves IsFinished set, so its Update would
  // return at once and the step could never end.
  if (motion && !motion->IsFinished && !motion->IsDestroying()) return motion;
  return bulb.AddComponent<BulbMotionScript>();
}

void SetLocalX(eng::GameObject* o, float x) {
  glm::vec3 p = o->GetTransform()->GetLocalPosition();
  p.x = x;
  o->GetTransform()->SetLocalPosition(p);
}

}  // namespace

void ChangeBulbGame::StartGame() {
  GetGameObject()->SetActive(true);
  InputActive = true;
  CurrentGameComponent = 0;
  StartGameComponent();
  // Comes after StartGameComponent, whose first step calls StopHandMotion; in the other order the
  // opening hint would be stopped as soon as it began.
  HandAnimationCallback();
}

void ChangeBulbGame::EndGame() {
  GetGameObject()->SetActive(false);
  InputActive = false;
}

// Switches the child light and the material's emission together, skipping whichever is missing.
// The unlit state both disables the keyword and sets the colour to black.
void ChangeBulbGame::SetNewBulbLit(bool lit) {
  if (!g_NewBulb) return;
  if (eng::Light* light = g_NewBulb->GetComponentInChildren<eng::Light>(true)) light->SetEnabled(lit);
  if (eng::Renderer* r = g_NewBulb->GetComponent<eng::Renderer>()) {
    if (auto m = r->GetMaterial()) {
      if (lit) {
        m->EnableKeyword("_EMISSION");
      } else {
        m->DisableKeyword("_EMISSION");
      }
      m->SetColor("_EmissionColor", lit ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    }
  }
}

void ChangeBulbGame::StopHandMotion() {
  StopCoroutine("AnimateHandMotion");
  // HandAnimationCallback refuses to start while this flag is up, so it must drop here for the
  // next step to show its own hint.
  IsHandInMotion = false;
}

void ChangeBulbGame::StartGameComponent() {
  // The lambdas below run later, from a step or a tween, so they hold this Ref and test it before
  // calling into the game.
  eng::Ref<ChangeBulbGame> self(this);
  switch (CurrentGameComponent) {
    case 0: {
      Show(g_OldBulb, true);
      Show(g_NewBulb, false);
      StopHandMotion();
      if (!g_OldBulb) break;
      BulbMotionScript* motion = MotionOn(*g_OldBulb);
      motion->StartBulbMotion(
          true,
          [self] {
            if (self) self->Callbacks();
          },
          [self] {
            if (self) self->HandAnimationCallback();
          },
          myAudioSuccess);
      break;
    }
    case 1: {
      if (!g_NewBulb) break;
      SetLocalX(g_NewBulb.Get(), 1.0f);
      Show(g_NewBulb, true);
      SetNewBulbLit(false);
      StopHandMotion();
      // The swipe step is added only when the slide ends, so the tween and the swipe do not both
      // write x. From 0.03, at v / 20000 a frame, the v values must add up to a little over 600
      // before x drops below 0. The old bulb's own 3 s exit is still running at this point and is
      // cut short by hiding it.
      eng::Tweens::MoveLocalX(g_NewBulb->GetTransform(), 0.03f, 2.0f).OnComplete([self] {
        ChangeBulbGame* game = self.Get();
        if (!game || !game->g_NewBulb) return;
        Show(game->g_OldBulb, false);
        BulbMotionScript* motion = MotionOn(*game->g_NewBulb);
        motion->StartBulbMotion(
            false,
            [self] {
              if (self) self->Callbacks();
            },
            [self] {
              if (self) self->HandAnimationCallback();
            },
            game->myAudioSuccess);
      });
      break;
    }
    default: {
      StopHandMotion();
      if (!g_Wire) break;
      auto* wire = g_Wire->AddComponent<WireMotionScript>();
      wire->StartMotion(
          g_WireMove,
          [self] {
            if (self) self->Callbacks();
          },
          [self] {
            if (self) self->HandAnimationCallback();
          });
      break;
    }
  }
}

// Moves the chore on when a step reports its end. The index changes before StartGameComponent,
// which chooses the step by it. The last case assigns 1 instead of adding, so the final progress
// does not depend on the earlier sums, and it starts no further step.
void ChangeBulbGame::Callbacks() {
  switch (CurrentGameComponent) {
    case 0:
      if (g_OldBulb) eng::Destroy(g_OldBulb->GetComponent<BulbMotionScript>());
      CurrentGameComponent = 1;
      progress += 0.405f;
      StartGameComponent();
      break;
    case 1:
      if (g_NewBulb) eng::Destroy(g_NewBulb->GetComponent<BulbMotionScript>());
      CurrentGameComponent = 2;
      progress += 0.4f;
      Show(g_ChangeTheBulbText, false);
      StartGameComponent();
      break;
    default:
      progress = 1.0f;
      SetNewBulbLit(true);
      break;
  }
  SetProgress(progress);
}

void ChangeBulbGame::HandAnimationCallback() {
  if (IsHandInMotion || !g_Hand) return;
  eng::Transform* hand = g_Hand->GetTransform();
  if (CurrentGameComponent == 0 || CurrentGameComponent == 1) {
    Show(g_Hand, true);
    const bool first = CurrentGameComponent == 0;
    // The hand runs in opposite directions for the two swipes: x goes from -0.05 to 0.05 for the
    // old bulb and from 0.05 to -0.05 for the new one.
    handStartPos = glm::vec3(first ? -0.05f : 0.05f, 0.17f, 0.22f);
    handEndPos = glm::vec3(first ? 0.05f : -0.05f, 0.17f, 0.22f);
    hand->SetLocalPosition(handStartPos);
    StopCoroutine("AnimateHandMotion");
    StartCoroutine("AnimateHandMotion", AnimateHandMotion());
  } else {
    Show(g_Hand, true);
    // The negative x mirrors the hand. Both targets in AnimateHandScale keep that sign, as the
    // hand would otherwise flip over during the pulse.
    hand->SetLocalScale(glm::vec3(-0.02f, 0.02f, 1.0f));
    hand->SetLocalPosition(glm::vec3(0.074f, 0.096f, 0.22f));
    StopCoroutine("AnimateHandMotion");
    StopCoroutine("AnimateHandScale");
    StartCoroutine("AnimateHandScale", AnimateHandScale());
  }
}

// Loops until stopped by name: 0.75 s at the start, 0.75 s gliding to the end, then a jump back.
// The hand is tested after each wait because it may have gone in the meantime.
eng::Routine ChangeBulbGame::AnimateHandMotion() {
  while (true) {
    IsHandInMotion = true;
    co_await eng::WaitForSeconds(0.75f);
    if (g_Hand) eng::Tweens::MoveLocal(g_Hand->GetTransform(), handEndPos, 0.75f);
    co_await eng::WaitForSeconds(0.75f);
    if (g_Hand) g_Hand->GetTransform()->SetLocalPosition(handStartPos);
  }
}

// One pulse takes 1 s: the hand shrinks over the second half second, then grows back during the
// first wait of the next round.
eng::Routine ChangeBulbGame::AnimateHandScale() {
  while (true) {
    IsHandInMotion = true;
    co_await eng::WaitForSeconds(0.5f);
    if (g_Hand) eng::Tweens::ScaleLocal(g_Hand->GetTransform(), glm::vec3(-0.015f, 0.015f, 1.0f), 0.5f);
    co_await eng::WaitForSeconds(0.5f);
    if (g_Hand) eng::Tweens::ScaleLocal(g_Hand->GetTransform(), glm::vec3(-0.02f, 0.02f, 1.0f), 0.5f);
  }
}

void ChangeBulbGame::Update() {
  if (InputActive) {
    // A press takes the hint away; the idle timer of the running step asks for it again later.
    if (IsHandInMotion && eng::Input::GetMouseButtonDown(0)) {
      IsHandInMotion = false;
      StopCoroutine("AnimateHandMotion");
      Show(g_Hand, false);
    }
  } else if (progress >= 1.0f) {
    // After the host's completion the lit pose is held whatever is still moving.
    SetNewBulbLit(true);
    if (g_NewBulb) {
      SetLocalX(g_NewBulb.Get(), 0.0f);
      g_NewBulb->SetActive(true);
    }
    Show(g_OldBulb, false);
    // The same place where the pull in WireMotionScript ends, so the wire stays pulled even if
    // that tween was cut off.
    if (g_WireMove) g_WireMove->GetTransform()->SetLocalPosition(glm::vec3(-0.05f, 0.0f, 0.0f));
  }
}
