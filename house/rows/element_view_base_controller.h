#pragma once
// The controller of one element row: prices the per-tap quantity by the linear or the exponential cost
// rule, carries out purchases, keeps the linear rule's cost increase, decides when the row unlocks and
// refreshes the row every frame while its room is shown. A plain object: the house coordinator makes one
// per element, calls Initialize right away and PostInit once every row exists, and registers the rows of
// the room it shows for per-frame work. Everything it asks of the coordinator goes through
// ElementRowHost::Get() (see element_row_host.h).
#include <string>
#include <vector>

#include "core/currency/idle_currency.h"
#include "house/data/element.h"
#include "house/rows/element_scroll_view_item.h"
#include "platform/event/delegate.h"
#include "platform/scene/ref.h"

class BaseElementView;

class ElementViewBaseController {
 public:
  // Quantities bought per tap come from the saved game; these name the add button's states.
  static constexpr const char* kEnableState = "enable";
  static constexpr const char* kDisableState = "disable";

  ElementViewBaseController(ElementScrollViewItem* elementScrollViewItem, Element* elementData);
  // Leaves the per-frame list.
  ~ElementViewBaseController();
  ElementViewBaseController(const ElementViewBaseController&) = delete;
  ElementViewBaseController& operator=(const ElementViewBaseController&) = delete;

  ElementID elementID = ElementID::BedRoom_Wall;
  eng::Ref<ElementScrollViewItem> scrollView;
  Element* data = nullptr;
  // The element's 3D view when the house has one.
  eng::Ref<BaseElementView> view3d;
  // True once the unlock rules held; never false again while the house scene runs, and not saved.
  bool Unlocked = false;

  // ---- set-up, called by the coordinator
  void Initialize();
  // Gives maxUnit rules the limit of the element they name.
  void PostInit();
  // The row's room is shown (true) or hidden (false).
  void OnActive(bool active);
  // Adds MyUpdate to the coordinator's per-frame list (true) or takes it off (false). Registering twice
  // still runs it once a frame.
  void RegisterUpdate(bool flag);

  // ---- per frame
  void MyUpdate();
  void UpdateUI();
  void UpdateUIButtons();

  // ---- rules
  void CheckRequirements1();
  // Units bought by one tap: the saved quantity, no more than the units left, never below 0.
  int GetMultiplier() const;
  // Linear rule: (DefaultUnitsCost + saved increase) x multiplier.
  MyCurrency::IdleCurrency GetCost(int multiplier) const;
  // Exponential rule (see element_cost.h).
  MyCurrency::IdleCurrency GetCostExponeatial(int multiplier) const;
  // The price of `multiplier` units by the rule the configuration selects.
  MyCurrency::IdleCurrency GetPrice(int multiplier) const;
  // Linear rule bookkeeping after a purchase of `multiplier` units.
  void CalculateCost(int multiplier);
  static bool IsExponentialCost();

  // ---- the row's buttons
  void AddElement();
  void NoCoinAvailableForAddElement();
  void ChangeAddButtonState(bool isCoinAvailable);
  void OnCatalogSelectBtnClicked();

  void SetEnableInput(bool inputEnable);
  bool IsCompleted() const;
  void EnableGlow();
  void DisableGlow();

  // The text a locked row shows for its last rule ("" without rules).
  std::string RequirementText() const;

 private:
  void PlayTapFeedback();
  // The element each rule names (nullptr for allMax rules and for elements the house lacks), looked up
  // once so that a missing one is reported once rather than every frame.
  const std::vector<Element*>& RequirementTargets() const;

  eng::Delegate<> update_;
  mutable std::vector<Element*> requirementTargets_;
  mutable bool targetsResolved_ = false;
  bool registered_ = false;
};
