/*
 * Chooses between an installed host and a default one that holds no state: it asks for the
 * GameManager on each call, so it follows whichever one is current.
 */
#include "house/catalog/catalog_host.h"

#include <utility>

#include "core/game/game_manager.h"

namespace {

class GameManagerCatalogHost final : public ICatalogHost {
 public:
  eng::GameObject* GetCatalogPopupInstance() override {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GetCatalogPopupInstance() : nullptr;
  }
  void DisplayAd(std::function<void(bool)> result) override {
    if (GameManager* gm = GameManager::Instance()) {
      gm->DisplayAd(std::move(result));
    } else if (result) {
      result(false);
    }
  }
};

GameManagerCatalogHost defaultHost;
// Not owned; the host must outlive its installation.
ICatalogHost* installed = nullptr;

}  // namespace

ICatalogHost& CatalogHost::Get() { return installed ? *installed : defaultHost; }

void CatalogHost::Set(ICatalogHost* host) { installed = host; }
