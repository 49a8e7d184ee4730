/*
 * Carries a catalogue tap from the row's button to a saved choice. OnCatalogSelectBtnClicked opens
 * a popup and ties its callbacks to the row; OnOptionClicked checks the tapped version and
 * branches on its unlock type. The diamond and advertisement paths settle payment first, and every
 * successful path ends in SelectCatelogVersion, which alone applies the version. Its isNewPurchase
 * flag decides whether the popup closes or stays open for further choices.
 */
#include "house/catalog/catalog_selection.h"

#include <algorithm>
#include <string>

#include "core/data/game_data.h"
#include "house/catalog/catalog_host.h"
#include "house/rows/element_row_host.h"
#include "house/rows/element_view_base_controller.h"
#include "house/views/base_element_view.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/effects/effects_util.h"
#include "ui/popups/popup_extensions.h"

namespace {

// The row of an element, found again after an asynchronous answer: the row it was asked for may be gone.
ElementViewBaseController* RowOf(ElementID id) {
  Element* element = ElementRowHost::Get().GetElement(id);
  return element ? element->controller.Get() : nullptr;
}

// Guards each use of x as an index: it rejects a row without data, a negative number, and one past
// the end, such as 3 when there are three versions.
bool ValidVersion(const ElementViewBaseController& row, int x) {
  return row.data && x >= 0 && x < static_cast<int>(row.data->versionDatas.size());
}

}  // namespace

std::string CatalogSelection::Title(ElementType type) {
  std::string name = ToName(type);
  std::replace(name.begin(), name.end(), '_', ' ');
  return "Select " + name;
}

CatalogOptions* CatalogSelection::OnCatalogSelectBtnClicked(ElementViewBaseController& row) {
  if (!row.data) return nullptr;
  if (ElementScrollViewItem* item = row.scrollView.Get()) {
    // Back to full size first, so a quick second tap does not start the effect from a
    // half-finished scale.
    item->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    EffectsUtil::ButtonClickEffect(item->GetGameObject(), nullptr, 0.2f);
  }
  ElementRowHost::Get().PlayButtonClickedSound();

  eng::GameObject* object = CatalogHost::Get().GetCatalogPopupInstance();
  CatalogOptions* popup = object ? object->GetComponent<CatalogOptions>() : nullptr;
  if (!popup) {
    eng::Log::Error("Catalogue: no catalogue popup for {0}", ToName(row.elementID));
    return nullptr;
  }
  // The callbacks hold the popup through this ref, and the close handler tests it before use,
  // since the popup may already be destroyed.
  const eng::Ref<CatalogOptions> handle(popup);
  ElementViewBaseController* rowPtr = &row;
  // The row is held by plain pointer, so it has to outlive the popup.
  popup->onOptionClicked = [rowPtr, handle](int x) { OnOptionClicked(*rowPtr, handle, x); };
  const eng::Delegate<> close([handle] {
    ElementRowHost::Get().PlayButtonClickedSound();
    if (handle) handle->HideAndDestroy();
  });
  if (eng::Button* b = popup->closeBtn.Get()) b->onClick.AddListener(close);
  if (eng::Button* b = popup->tintAsBtn.Get()) b->onClick.AddListener(close);
  if (eng::Text* t = popup->title.Get()) t->SetText(Title(row.data->elementType));
  // Comes last, when the callbacks and title are in place, because it starts the slide-in.
  popup->DisplayOptions(row.data->versionDatas);
  return popup;
}

void CatalogSelection::OnOptionClicked(ElementViewBaseController& row, const eng::Ref<CatalogOptions>& popup,
                                       int x) {
  ElementRowHost::Get().PlayButtonClickedSound();
  if (!ValidVersion(row, x)) {
    eng::Log::Error("Catalogue: {0} has no version {1}", ToName(row.elementID), x);
    return;
  }
  const Element::VersionData& v = row.data->versionDatas[static_cast<std::size_t>(x)];
  switch (v.unlockType) {
    case UnlockType::Ad:
      SelectCatelogVersionByAd(row, x, popup, v);
      break;
    case UnlockType::Diamonds:
      SelectCatalogueVersionByDiamonds(row, x, popup, v);
      break;
    case UnlockType::Free:
      // A free version counts as new only while nothing of the element has been made, so the popup
      // closes on that first choice. Later changes leave it open, letting the player compare
      // versions on the view.
      SelectCatelogVersion(row, x, popup, v, row.data->CurrentElementsMade() == 0);
      break;
  }
}

void CatalogSelection::SelectCatalogueVersionByDiamonds(ElementViewBaseController& row, int x,
                                                        const eng::Ref<CatalogOptions>& obj,
                                                        const Element::VersionData& selectedOption) {
  // An owned version costs nothing to pick again, and passing false keeps the popup open.
  if (selectedOption.IsVersionPurchased()) {
    SelectCatelogVersion(row, x, obj, selectedOption, false);
    return;
  }
  GameData gameData;
  const float diamonds = gameData.CurrentDiamonds();
  // The exact price is enough: at a price of 50, a balance of 49 is refused and 50 goes down to 0.
  // A refusal leaves the popup open.
  if (diamonds < static_cast<float>(selectedOption.diamondsValue)) {
    PopupExtensions::DisplayAutoDestroyPopup(kNotEnoughDiamonds);
    return;
  }
  // Paid before the selection below, which marks the version as owned.
  gameData.SetCurrentDiamonds(diamonds - static_cast<float>(selectedOption.diamondsValue));
  AnalyticsManager::LogCustomEvent("element_by_diamonds", "element", ToName(row.elementID));
  SelectCatelogVersion(row, x, obj, selectedOption, true);
}

void CatalogSelection::SelectCatelogVersionByAd(ElementViewBaseController& row, int x,
                                                const eng::Ref<CatalogOptions>& obj,
                                                const Element::VersionData& selectedOption) {
  if (selectedOption.IsVersionPurchased()) {
    SelectCatelogVersion(row, x, obj, selectedOption, false);
    return;
  }
  // The answer may come much later, so the callback keeps the element's id and its own copy of the
  // popup ref, not references to the row or the version.
  const ElementID id = row.elementID;
  const eng::Ref<CatalogOptions> popup = obj;
  CatalogHost::Get().DisplayAd([id, x, popup](bool granted) {
    if (!granted) {
      // Nothing has changed yet at this point, so the popup stays open for another try or another
      // version.
      PopupExtensions::DisplayAutoDestroyPopup(kAdNotAvailable);
      return;
    }
    ElementViewBaseController* target = RowOf(id);
    // The version is checked again too, because the row found now may hold different data from the
    // one that was tapped.
    if (!target || !ValidVersion(*target, x)) {
      // The reward came after the house went away; there is nothing left to apply it to.
      eng::Log::Warning("Catalogue: advertisement reward for {0} arrived with no row to apply it",
                        ToName(id));
      return;
    }
    // The version is read afresh from the row just found; ownership and both analytics events
    // follow only a granted reward.
    SelectCatelogVersion(*target, x, popup, target->data->versionDatas[static_cast<std::size_t>(x)], true);
    AnalyticsManager::LogCustomEvent("element_by_ad", "element", ToName(id));
    AnalyticsManagerExtension::TriggerEventForRewardVideo(kAdPlacement);
  });
}

void CatalogSelection::SelectCatelogVersion(ElementViewBaseController& row, int x,
                                            const eng::Ref<CatalogOptions>& obj,
                                            const Element::VersionData& selectedOption, bool isNewPurchase) {
  if (isNewPurchase) {
    if (CatalogOptions* popup = obj.Get()) popup->HideAndDestroy();
  }
  Element* element = row.data;
  if (!element) return;
  element->SetVersionSelected(1);
  element->SetVersion(x);
  element->ElementTexture = selectedOption.sprite;
  if (BaseElementView* view = row.view3d.Get()) {
    view->SetVersion(x);
    // Follows SetVersion, so the view refreshes with the new version already set.
    view->OnDataUpdated();
  }
  if (ElementScrollViewItem* item = row.scrollView.Get()) {
    if (eng::Image* icon = item->icon.Get()) icon->SetSprite(element->ElementTexture);
  }
  // Written on every path, free versions included, so the tile carries the owned mark the next
  // time the catalogue opens.
  selectedOption.SetVersionPurchased(1);
  // Last, so the unlock rules are tested against the new version and its ownership.
  row.CheckRequirements1();
}
