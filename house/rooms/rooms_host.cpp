/*
 * Supplies the host that the rooms code talks to: one installed through Set, or else a default
 * that forwards to GameManager. The default looks the GameManager up on each call, so it holds no
 * pointer across scene loads and gives a neutral answer when there is none. Finishing and setting
 * a tutorial step go through the shared hooks of Tutorial instead, and an empty hook is skipped.
 */
#include "house/rooms/rooms_host.h"

#include "core/game/game_manager.h"

namespace {

class GameManagerRoomsHost final : public IRoomsHost {
 public:
  void PlayButtonClickedSound() override {
    if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
  }
  int CurrentTutorialStep() override {
    GameManager* gm = GameManager::Instance();
    // 0 is also a real step, so without a tutorial SelectRoom still asks to finish it, which an
    // empty hook turns into nothing.
    return gm && gm->hooks.currentTutorialStep ? gm->hooks.currentTutorialStep() : 0;
  }
  bool IsTutorialFinished() override {
    GameManager* gm = GameManager::Instance();
    // A missing coordinator or hook counts as finished, which keeps SelectRoom from moving the
    // tutorial to step 1.
    return !gm || !gm->hooks.isTutorialFinished || gm->hooks.isTutorialFinished();
  }
  void FinishCurrentStepTutorial() override {
    if (auto& fn = RoomsHost::Tutorial().finishCurrentStepTutorial) fn();
  }
  void SetCurrentTutorialStep(int step) override {
    if (auto& fn = RoomsHost::Tutorial().setCurrentTutorialStep) fn(step);
  }
  bool IsInsideView() override {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsInsideView();
  }
  void OnRoomSelect(RoomElement& room) override {
    if (GameManager* gm = GameManager::Instance()) gm->OnRoomSelect(room);
  }
  void ShowElementList() override {
    GameManager* gm = GameManager::Instance();
    if (eng::GameObject* list = gm ? gm->g_ScrollViewElements.Get() : nullptr) list->SetActive(true);
  }
  void HideOuterCamera() override {
    GameManager* gm = GameManager::Instance();
    if (eng::GameObject* camera = gm ? gm->OuterCamera.Get() : nullptr) camera->SetActive(false);
  }
  void DisplayNotification(const std::string& message) override {
    GameManager* gm = GameManager::Instance();
    if (EffectScreen* notices = gm ? gm->effectScreen.Get() : nullptr) notices->DisplayNotification(message);
  }
  std::pair<int, int> GetHomeProgress() override {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GetHomeProgress() : std::pair<int, int>{0, 0};
  }
};

GameManagerRoomsHost defaultHost;
// Not owned: an installed host must outlive its use, or be cleared with Set(nullptr) first.
IRoomsHost* installed = nullptr;

}  // namespace

RoomsHost::TutorialHooks& RoomsHost::Tutorial() {
  // Created on the first call, so an owner can fill the hooks during static initialisation,
  // whatever order the files are set up in.
  static TutorialHooks hooks;
  return hooks;
}

IRoomsHost& RoomsHost::Get() { return installed ? *installed : defaultHost; }

void RoomsHost::Set(IRoomsHost* host) { installed = host; }
