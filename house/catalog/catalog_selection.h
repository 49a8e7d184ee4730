#pragma once
// The catalogue operations of an element row: opening the popup, and choosing a version for free, for
// diamonds or for a rewarded advertisement. Choosing saves the choice, swaps the row's icon, shows the
// version on the 3D view, marks the version owned and re-tests the row's unlock rules.
//
// The coordinator routes the row's catalogue button here:
//   gm->hooks.openCatalog = [](ElementViewBaseController& row) {
//   CatalogSelection::OnCatalogSelectBtnClicked(row); };
#include "house/catalog/catalog_options.h"
#include "house/data/element.h"
#include "platform/scene/ref.h"

class ElementViewBaseController;

class CatalogSelection {
 public:
  static constexpr const char* kNotEnoughDiamonds = "Not enough diamonds";
  static constexpr const char* kAdNotAvailable = "Ad not available";
  static constexpr const char* kAdPlacement = "catelog";

  // Press pop on the row, click, a new popup wired to this row, filled with the element's versions.
  // Returns the popup (nullptr, logged, when the coordinator gave none).
  static CatalogOptions* OnCatalogSelectBtnClicked(ElementViewBaseController& row);
  // A tile tap: the click, then the path of the version's price kind.
  static void OnOptionClicked(ElementViewBaseController& row, const eng::Ref<CatalogOptions>& popup, int x);

  static void SelectCatelogVersion(ElementViewBaseController& row, int x, const eng::Ref<CatalogOptions>& obj,
                                   const Element::VersionData& selectedOption, bool isNewPurchase);
  static void SelectCatalogueVersionByDiamonds(ElementViewBaseController& row, int x,
                                               const eng::Ref<CatalogOptions>& obj,
                                               const Element::VersionData& selectedOption);
  static void SelectCatelogVersionByAd(ElementViewBaseController& row, int x,
                                       const eng::Ref<CatalogOptions>& obj,
                                       const Element::VersionData& selectedOption);

  // "Select " and the element type's name with its underscores as blanks.
  static std::string Title(ElementType type);
};
