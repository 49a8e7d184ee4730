/*
 * Sets every badge on each call, on or off, so a tile that is filled again keeps nothing from its
 * former version.
 */
#include "house/catalog/cate_log_options_item.h"

#include <string>

namespace {

void SetShown(eng::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CateLogOptionsItem::Show(const Element::VersionData& version) {
  // Ownership outranks price: a bought diamond version shows the tick and no price.
  const bool owned = version.IsVersionPurchased();
  const bool diamonds = !owned && version.unlockType == UnlockType::Diamonds;
  const bool ad = !owned && version.unlockType == UnlockType::Ad;

  SetShown(greenMark ? greenMark->GetGameObject() : nullptr, owned);
  SetShown(diamondImage.Get(), diamonds);
  SetShown(text ? text->GetGameObject() : nullptr, diamonds);
  SetShown(adImage.Get(), ad);
  // Off for every version.
  SetShown(freeText.Get(), false);
  if (diamonds && text) text->SetText(std::to_string(version.diamondsValue));
  if (eng::Image* icon = image.Get()) icon->SetSprite(version.sprite);
}
