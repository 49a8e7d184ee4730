/*
 * Keeps one spinner overlay through the static instance reference, which Awake claims and both
 * hiding and destruction release.
 */
#include "core/startup/loading_screen.h"

#include <glm/vec3.hpp>

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"

void LoadingScreen::DisplayLoadingScreen() {
  if (eng::GameObject* overlay = eng::Instantiate(std::string(kTemplateName))) overlay->SetActive(true);
}

void LoadingScreen::HideLoadingScreen() {
  if (LoadingScreen* live = instance.Get()) eng::Destroy(live->GetGameObject());
  // Cleared at once, so IsLoadingScreenActive answers false without waiting for OnDestroy.
  instance.Reset();
}

bool LoadingScreen::IsLoadingScreenActive() { return static_cast<bool>(instance); }

void LoadingScreen::Awake() {
  if (instance && instance.Get() != this) {
    eng::Destroy(GetGameObject());
    return;
  }
  instance = this;
  eng::KeepAcrossLoads(GetGameObject());
}

void LoadingScreen::Update() {
  if (eng::Image* image = loaderImage.Get()) image->GetTransform()->Rotate(glm::vec3(0.0f, 0.0f, speed));
}

void LoadingScreen::OnDestroy() {
  // A rejected duplicate also gets here and must not clear the live overlay's reference.
  if (instance.Get() == this) instance.Reset();
}
