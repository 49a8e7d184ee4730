/*
 * Keeps one pointer to the installed row host and hands out a do-nothing host while that pointer
 * is null, so callers of Get need no null check. Set stores the pointer without taking ownership.
 */
#include "house/rows/element_row_host.h"

namespace {

class NullElementRowHost final : public IElementRowHost {
 public:
  void PlayHaptic() override {}
  void PlayButtonClickedSound() override {}
  void SpawnCoinParticles(eng::Transform*) override {}
  void SpawnAddEffect(const std::string&, const glm::vec3&) override {}
  void OnElementCompleted(ElementViewBaseController&) override {}
  void OnElementMade(ElementViewBaseController&) override {}
  void NoCoinAvailableForAddElement(ElementViewBaseController&) override {}
  void OnCatalogSelectBtnClicked(ElementViewBaseController&) override {}
  Element* GetElement(ElementID) override { return nullptr; }
  // With a factor of 0 the saved increase after a purchase is B = d + d x 0 = d, with no extra on
  // top.
  float GetExtraCostMultiplier(int, int) override { return 0.0f; }
  // Without a coordinator there are no views, and a rule over no views holds.
  bool AreOtherElementViewsOfRoomComplete(const ElementViewBaseController&) override { return true; }
  eng::Event<>* CustomUpdate() override { return nullptr; }
};

NullElementRowHost& NullHost() {
  static NullElementRowHost host;
  return host;
}

// Returned by reference so that Set can assign through the call.
IElementRowHost*& Installed() {
  static IElementRowHost* host = nullptr;
  return host;
}

}  // namespace

namespace ElementRowHost {

IElementRowHost& Get() {
  IElementRowHost* host = Installed();
  return host ? *host : NullHost();
}

void Set(IElementRowHost* host) { Installed() = host; }

bool IsSet() { return Installed() != nullptr; }

}  // namespace ElementRowHost
