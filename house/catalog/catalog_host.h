#pragma once
// What the catalogue needs of the house coordinator: a fresh copy of the popup and a rewarded
// advertisement. Until a host is installed the coordinator of the loaded house scene serves (null-safe:
// without one there is no popup and no advertisement). Tests install their own.
#include <functional>

namespace eng {
class GameObject;
}

class ICatalogHost {
 public:
  virtual ~ICatalogHost() = default;
  // A new copy of the catalogue template under the popup canvas; nullptr when there is none.
  virtual eng::GameObject* GetCatalogPopupInstance() = 0;
  // `result` gets false when no advertisement could be shown, true once one granted its reward.
  virtual void DisplayAd(std::function<void(bool)> result) = 0;
};

namespace CatalogHost {

ICatalogHost& Get();
// nullptr: back to the coordinator of the loaded scene.
void Set(ICatalogHost* host);

}  // namespace CatalogHost
