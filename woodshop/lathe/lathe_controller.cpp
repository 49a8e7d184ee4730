/*
 * Runs the lathe step from setup to completion. Init builds the tool, the stock and the piece
 * under the run's root and wires the drag handler; MyUpdate then moves the tool and follows
 * isLathing, which the ring triggers set and clear, to switch the dust. The markers report back
 * through IncreaseAndChackGameOver, which finishes the step, and GameOverWithFail, which pushes
 * the tool away. The tool is held by Ref and checked before use, since it is destroyed while the
 * controller lives on.
 */
#include "woodshop/lathe/lathe_controller.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/lathe/set_cylinder_size.h"
#include "woodshop/screens/my_gameplay_screen.h"

// The flag is static and outlives a run, so a value left by an earlier one is cleared here.
void LatheController::OnEnable() { isLathing = false; }

void LatheController::Init() {
  BaseGameManager* run = baseGameManager;
  eng::Transform* root = run && run->rootObject ? run->rootObject->GetTransform() : GetTransform();

  if (eng::GameObject* machine = eng::Instantiate(machineTemplate, root)) {
    if (eng::Transform* tool = machine->GetTransform()->Find(kToolName)) {
      latheMachine = tool->GetGameObject();
      dragHandler = tool->GetGameObject()->GetComponent<DragHandler>();
      if (eng::Transform* dust = tool->Find(kDustName))
        WoodenDust = dust->GetGameObject()->GetComponent<eng::ParticleSystem>();
    }
  }
  if (DragHandler* drag = dragHandler.Get()) {
    drag->latheCamera = latheCamera ? latheCamera->GetComponent<eng::Camera>() : nullptr;
    if (run) drag->inputInterface = run->myInputInterface;
  } else {
    eng::Log::Error("The lathe machine has no {0} with a drag handler", kToolName);
  }

  // The stock has to stand before the piece is instantiated: a target marker looks up its ring's
  // box by path and sibling index in OnEnable, and one that finds none never counts.
  if (eng::GameObject* stock = eng::Instantiate(cylinderTemplate, root)) {
    cylindeModel = stock;
    eng::Transform* rings = stock->GetTransform()->Find(kRingsName);
    totalSectionToComplete = rings ? static_cast<float>(rings->ChildCount() - 2) : 0.0f;
  }
  // With three rings the total is 1 and the finishing count 0, which the first section already
  // passes, so the step could never complete. The error is only logged and setup goes on.
  if (totalSectionToComplete < 2.0f)
    eng::Log::Error("The lathe stock needs at least four rings to be finished; it has {0}",
                    totalSectionToComplete + 2.0f);

  const eng::Template* model = run ? run->WoodenModelTemplate() : nullptr;
  if (model) {
    woodenModel = eng::Instantiate(*model, root);
    if (eng::GameObject* copy = eng::Instantiate(*model, root)) {
      // The copy sits 10 units aside on a layer of its own and loses its first two children, which
      // are the marker groups.
      g = copy;
      copy->GetTransform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
      copy->SetLayer(kPreviewLayer);
      if (auto* r = copy->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(transparentMatrial);
      // The preview shows the shape only: its markers must never count.
      for (int i = std::min(2, copy->GetTransform()->ChildCount()) - 1; i >= 0; --i)
        eng::Destroy(copy->GetTransform()->GetChild(i)->GetGameObject());
    }
  }

  if (eng::GameObject* piece = woodenModel.Get()) {
    if (!piece->GetComponent<RotateMe>()) piece->AddComponent<RotateMe>()->SpeedY = 200.0f;
    if (const auto* size = piece->GetComponent<SetCylinderSize>(); size && cylindeModel) {
      const float s = size->scale;
      eng::Transform* rings = cylindeModel->GetTransform()->Find(kRingsName);
      eng::Transform* boxes = cylindeModel->GetTransform()->Find(kRingCollidersName);
      // A ring's local x runs along the lathe axis and keeps its length; y and z carry the radius.
      // At s = 0.9 a ring gets radius 0.225 and its box is 0.45 across. The last ring is left out
      // and stays at full size.
      for (int i = 0; rings && i < rings->ChildCount() - 1; ++i) {
        rings->GetChild(i)->SetLocalScale({1.0f, s, s});
        if (boxes && i < boxes->ChildCount()) boxes->GetChild(i)->SetLocalScale({0.5f * s, 0.02f, 0.5f * s});
      }
    }
  }

  if (MyGameplayScreen* hud = run ? run->myGameplayScreen.Get() : nullptr) {
    if (run->isTutorial0Done)
      hud->HideTutorial();
    else
      hud->DisplayTutorial(kTutorial);
  }
  if (eng::ParticleSystem* dust = WoodenDust.Get()) dust->GetGameObject()->SetActive(false);
}

void LatheController::MyUpdate() {
  // The back button lives in the top fifth.
  if (eng::Input::MousePosition().y > 0.8f * static_cast<float>(eng::Screen::Height())) return;
  // Completion destroys the tool along with its dust and drag handler, so from then on the update
  // ends here.
  eng::ParticleSystem* dust = WoodenDust.Get();
  DragHandler* drag = dragHandler.Get();
  if (!dust || !drag || drag->GetGameObject()->IsDestroying()) return;
  drag->MyUpdate();
  if (isLathing) {
    // isStarted marks the current contact, so the dust starts once as a cut begins and not again
    // on every frame of it.
    if (!isStarted) {
      // The tutorial goes at the first cut, not at the first touch of the screen.
      if (baseGameManager && !baseGameManager->isTutorial0Done) baseGameManager->TutorialDone();
      isStarted = true;
      dust->GetGameObject()->SetActive(true);
      dust->Play();
    }
  } else {
    dust->Stop(true, eng::ParticleStopBehavior::StopEmitting);
    isStarted = false;
  }
}

void LatheController::IncreaseAndChackGameOver() {
  completedSection += 1.0f;
  // The count grows by 1 and small whole floats are exact, so the equality is met once: with 12
  // rings the total is 10 and the step finishes at 9.
  if (completedSection == totalSectionToComplete - 1.0f) {
    if (latheMachine) eng::Destroy(latheMachine);
    if (eng::GameObject* piece = woodenModel.Get()) {
      // Only the first flagged axis is slowed; with none flagged the y speed is, which is the one
      // Init sets on a piece that has no RotateMe of its own.
      if (auto* spin = piece->GetComponent<RotateMe>()) {
        if (spin->xAxis)
          spin->SpeedX = 50.0f;
        else if (spin->yAxis)
          spin->SpeedY = 50.0f;
        else if (spin->zAxis)
          spin->SpeedZ = 50.0f;
        else
          spin->SpeedY = 50.0f;
      }
    }
    // Scaling the ring group to zero hides the stock while the object and the references to it
    // stay valid.
    if (cylindeModel)
      if (eng::Transform* rings = cylindeModel->GetTransform()->Find(kRingsName))
        rings->SetLocalScale(glm::vec3(0.0f));
    if (latheCamera)
      eng::Tweens::MoveLocal(latheCamera->GetTransform(), {0.0f, 0.43f, -2.3f}, 0.5f)
          .SetEase(eng::Ease::OutQuad);
    if (g) g->SetActive(false);
    if (baseGameManager && !baseGameManager->isGameOver) baseGameManager->OnActivityComplete();
  }
  // The finishing section reports 9 / 10 = 0.9 with 12 rings. The check on the total avoids a
  // division by zero when Init found no rings.
  if (baseGameManager && totalSectionToComplete > 0.0f)
    baseGameManager->UpdateProgress(completedSection / totalSectionToComplete);
}

void LatheController::GameOverWithFail() {
  // Further contacts are ignored while a shake is still running and once the run is over.
  if ((baseGameManager && baseGameManager->isGameOver) || isAnimRunning) return;
  isAnimRunning = true;
  // The screens' lost-chance hook offers nothing here; the push-back below is the whole answer.
  if (GameAbstractHandler* host = GameAbstractHandler::instance.Get())
    if (UISystem* ui = host->uiSystem.Get())
      ui->OnLostChance(latheCamera ? latheCamera->GetComponent<eng::Camera>() : nullptr, nullptr);
  if (latheMachine && !latheMachine->IsDestroying())
    eng::Tweens::MoveLocal(latheMachine->GetTransform(), {0.53f, 0.5f, 0.0f}, 0.5f)
        .SetEase(eng::Ease::OutQuad);
  const glm::vec3 punch(0.05f);
  if (cylindeModel) eng::Tweens::PunchScale(cylindeModel->GetTransform(), punch, 1.3f, 10, 1.0f);
  eng::GameObject* piece = woodenModel.Get();
  // No tween will run to clear the flag, so it is cleared here; left set, it would block every
  // later push-back.
  if (!piece) {
    isAnimRunning = false;
    return;
  }
  // The controller may be gone by the time the tween ends, so the callback holds a Ref and checks
  // it.
  eng::Ref<LatheController> self = this;
  eng::Tweens::PunchScale(piece->GetTransform(), punch, 1.3f, 10, 1.0f).OnComplete([self] {
    LatheController* c = self.Get();
    if (!c) return;
    c->isAnimRunning = false;
    // Both roots go back to exactly 1, so a shake leaves no leftover scale. The cutting done so
    // far is kept, as it lives in the scales of the single rings.
    if (c->woodenModel) c->woodenModel->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    if (c->cylindeModel) c->cylindeModel->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  });
}

void LatheController::GlowBorder() {
  // Stopping first keeps a second call from running two pulses on the same material.
  StopCoroutine("GlowBorder");
  StartCoroutine("GlowBorder", GlowRoutine());
}

void LatheController::OnDisable() { StopCoroutine("GlowBorder"); }

eng::Routine LatheController::GlowRoutine() {
  constexpr float kLow = 20.0f / 255.0f, kHigh = 130.0f / 255.0f, kHalf = 2.0f;
  for (;;) {
    for (int rising = 1; rising >= 0; --rising) {
      for (float t = 0.0f; t < kHalf;) {
        // Clamped so that each half ends exactly on its limit, u = 1 going up and 0 coming down.
        // Half way, at t = 1, alpha is 75/255.
        t = std::min(kHalf, t + eng::Time::DeltaTime());
        const float u = rising ? t / kHalf : 1.0f - t / kHalf;
        if (borderMatrial)
          borderMatrial->SetColor("_OutlineColor1", {1.0f, 0.0f, 0.0f, kLow + (kHigh - kLow) * u});
        // Waits even when there is no material; otherwise the endless loop would never give the
        // frame back.
        co_await eng::NextFrame();
      }
    }
  }
}
