#pragma once
// What an element row needs of the house coordinator. The coordinator implements it and installs itself
// with ElementRowHost::Set while the house scene runs; until then (and in tools) every row talks to a null
// host that does nothing, finds no element and evaluates a flat cost curve, so a row never needs a check.
#include <glm/vec3.hpp>

#include <string>

#include "house/data/element.h"
#include "house/data/house_ids.h"
#include "platform/event/event.h"

class ElementViewBaseController;

namespace eng {
class Transform;
}

class IElementRowHost {
 public:
  virtual ~IElementRowHost() = default;

  // ---- feedback of a tap on the add button
  // A light haptic impact (when haptics are on and supported).
  virtual void PlayHaptic() = 0;
  // The click sound; it also counts the click.
  virtual void PlayButtonClickedSound() = 0;
  // A coin burst from the coin particle template under `parent`, destroyed after 3 s.
  virtual void SpawnCoinParticles(eng::Transform* parent) = 0;
  // The floating text of a purchase ("+" and the units) from the HUD's template under its parent, placed at
  // the world x and y given, depth 0.
  virtual void SpawnAddEffect(const std::string& message, const glm::vec3& worldPosition) = 0;

  // ---- element events (in this order when a purchase completes the element: completed, then made)
  virtual void OnElementCompleted(ElementViewBaseController& row) = 0;
  virtual void OnElementMade(ElementViewBaseController& row) = 0;
  // The "Not enough cash" notice and its event.
  virtual void NoCoinAvailableForAddElement(ElementViewBaseController& row) = 0;
  // The row's catalogue button (select a version, or change it on a complete row).
  virtual void OnCatalogSelectBtnClicked(ElementViewBaseController& row) = 0;

  // ---- lookups
  // The element with that identifier; nullptr (and a log line) when the house has none.
  virtual Element* GetElement(ElementID id) = 0;
  // The extra cost factor of the linear cost rule at `count` of `maxLimit` units (the coordinator's curve
  // evaluated at count / maxLimit).
  virtual float GetExtraCostMultiplier(int count, int maxLimit) = 0;
  // The all-others-complete rule: every 3D element view of the row's room other than the row's own has
  // reached its total. Elements without a view do not count.
  virtual bool AreOtherElementViewsOfRoomComplete(const ElementViewBaseController& row) = 0;

  // ---- per-frame work
  // The list the coordinator runs every frame; nullptr when there is none.
  virtual eng::Event<>* CustomUpdate() = 0;
};

namespace ElementRowHost {

// The installed host, or the null host.
IElementRowHost& Get();
// Installs `host` (nullptr: back to the null host). The coordinator clears it before it goes away.
void Set(IElementRowHost* host);
bool IsSet();

}  // namespace ElementRowHost
