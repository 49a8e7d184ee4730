/*
 * Reads and writes an element's progress in the preference store, under keys that HouseKeys builds
 * from the element's ID and, for ownership of a version, from that version's index too. Two
 * Element objects with the same elementID therefore see the same progress, and the setters can be
 * const because they change the store and no field. A stored version position passes from
 * version() through ChosenVersionIndex to DisplayedVersion, so it is range-checked before it
 * indexes versionDatas. Ownership calls need the version's back link to be set first.
 */
#include "house/data/element.h"

#include <algorithm>
#include <cmath>

#include "core/data/data_manager.h"
#include "house/data/progress_keys.h"
#include "platform/log/log.h"

using MyCurrency::IdleCurrency;

// ------------------------------------------------------------------ versions

bool Element::VersionData::IsVersionPurchased() const {
  // The key contains the element's ID, which only the link can supply, so this test must come
  // before the key is built.
  if (!element) {
    eng::Log::Error("Version {0} is not linked to its element", index);
    return false;
  }
  return DataManager::GetInt(HouseKeys::VersionOwned(element->elementID, index), 0) == 1;
}

// Stores the flag as given, but IsVersionPurchased accepts only 1: a stored 2 reads as not
// purchased.
void Element::VersionData::SetVersionPurchased(int flag) const {
  if (!element) {
    eng::Log::Error("Version {0} is not linked to its element", index);
    return;
  }
  DataManager::SetInt(HouseKeys::VersionOwned(element->elementID, index), flag);
}

// ------------------------------------------------------------------ units made

void Element::SetCurrentElementsMade(int value) const { SaveElement(std::min(value, MaxLimit)); }

int Element::GetElement() const { return DataManager::GetInt(HouseKeys::ElementsMade(elementID), 0); }

// SetCurrentElementsMade caps and then comes here: with MaxLimit 5, a value of 7 is stored as 5.
// It has no lower bound, so -1 is stored as -1.
void Element::SaveElement(int number) const {
  DataManager::SetInt(HouseKeys::ElementsMade(elementID), number);
}

// ------------------------------------------------------------------ chosen version

bool Element::versionSelected() const {
  return DataManager::GetInt(HouseKeys::VersionSelected(elementID), 0) == 1;
}

void Element::SetVersionSelected(int value) const {
  DataManager::SetInt(HouseKeys::VersionSelected(elementID), value);
}

int Element::version() const { return DataManager::GetInt(HouseKeys::Version(elementID), 0); }

void Element::SetVersion(int value) const { DataManager::SetInt(HouseKeys::Version(elementID), value); }

int Element::ChosenVersionIndex() const {
  const int stored = version();
  // With 3 versions, 0 to 2 pass while 3 and -1 fall back to 0. The size is cast to int because
  // comparing a negative int with an unsigned size would turn it into a huge number.
  if (stored >= 0 && stored < static_cast<int>(versionDatas.size())) return stored;
  eng::Log::Error("Saved version {0} of {1} is not one of its {2} versions; showing version 0", stored,
                  ToName(elementID), versionDatas.size());
  return 0;
}

const Element::VersionData* Element::DisplayedVersion() const {
  // Must come first: the fallback index 0 is valid only when there is at least one version.
  if (versionDatas.empty()) return nullptr;
  return &versionDatas[static_cast<std::size_t>(hasVersion ? ChosenVersionIndex() : 0)];
}

// ------------------------------------------------------------------ cost increase

IdleCurrency Element::CurrentUnitsBoostCostAdded() const {
  const std::string key = HouseKeys::UnitsBoostCostAdded(elementID);
  const std::string text = DataManager::GetString(key);
  if (text.empty()) return IdleCurrency::Zero;
  // Every row refresh prices with this amount, so a text that is not a save text, or one whose mantissa
  // is not finite, must read as a usable zero rather than break the row.
  std::optional<IdleCurrency> value = IdleCurrency::ParseSaveText(text);
  // The parsed value is tested before it is dereferenced, and the same test later picks which
  // reason is reported.
  if (value && std::isfinite(value->Value())) return *value;
  DataManager::ReportUnreadable(key, text, "amount",
                                value ? "the mantissa is not finite" : "not a save text");
  return IdleCurrency::Zero;
}

void Element::SetCurrentUnitsBoostCostAdded(const IdleCurrency& value) const {
  DataManager::SetIdleCurrency(HouseKeys::UnitsBoostCostAdded(elementID), value);
}

// ------------------------------------------------------------------ unused by play

float Element::UnitsBoostMultiplier() const {
  return DataManager::GetFloat(HouseKeys::UnitsBoostMultiplier(elementID), 1.0f);
}
void Element::SetUnitsBoostMultiplier(float value) const {
  DataManager::SetFloat(HouseKeys::UnitsBoostMultiplier(elementID), value);
}
bool Element::IsActivated() const { return DataManager::GetInt(HouseKeys::IsActivated(elementID), 0) != 0; }
void Element::SetIsActivated(bool value) const {
  DataManager::SetInt(HouseKeys::IsActivated(elementID), value ? 1 : 0);
}
int Element::totalClickedOnElement() const {
  return DataManager::GetInt(HouseKeys::TotalClickedOnElement(elementID), 0);
}
void Element::SetTotalClickedOnElement(int value) const {
  DataManager::SetInt(HouseKeys::TotalClickedOnElement(elementID), value);
}

// The amount is a converted copy, so it has to be filled again after UnitBoostPerSecond changes.
void Element::Init() { UnitBoostPerSecondInCurrency = IdleCurrency(UnitBoostPerSecond); }
