/*
 * Tells the wandering characters about the house by asking the loaded scene's GameManager, unless
 * another host has been installed in its place. Nothing found there is kept between calls, so a
 * scene change needs no refresh here. Without a manager the lookups return null or an empty list.
 */
#include "house/characters/characters_host.h"

#include "core/game/game_manager.h"
#include "house/views/home_view.h"

namespace {

class GameManagerCharactersHost final : public ICharactersHost {
 public:
  eng::Transform* ModelParent() override {
    GameManager* gm = GameManager::Instance();
    eng::GameObject* parent = gm ? gm->modelParent.Get() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
  }
  std::vector<glm::vec3> InteriorPoints() override {
    const HomeView* home = Home();
    return home ? home->navMeshPointsForInterior : std::vector<glm::vec3>{};
  }
  std::vector<glm::vec3> ExteriorPoints() override {
    const HomeView* home = Home();
    return home ? home->navMeshPointsForExterior : std::vector<glm::vec3>{};
  }
  eng::Event<>* CustomUpdate() override {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->customUpdate : nullptr;
  }
  bool IsMiniGameActive() override { return GameManager::IsMiniGameActive; }

 private:
  // The view of the home on screen: the first room that knows its home view.
  static const HomeView* Home() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    // Rooms are walked in list order, and one whose home view is empty is passed over.
    for (HomeElement& home : gm->Homes()) {
      for (const RoomElement& room : home.Rooms) {
        if (const HomeView* view = room.homeView.Get()) return view;
      }
    }
    return nullptr;
  }
};

GameManagerCharactersHost defaultHost;
ICharactersHost* installed = nullptr;

}  // namespace

ICharactersHost& CharactersHost::Get() { return installed ? *installed : defaultHost; }

// The pointer is kept without ownership, so a host must stay alive until another one, or nullptr,
// is set.
void CharactersHost::Set(ICharactersHost* host) { installed = host; }
