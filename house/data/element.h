#pragma once
// One element of a room: its authored economy values, catalogue versions and unlock rules, plus accessors
// for the player's progress. Progress is never cached: every accessor goes straight to the preference
// store, and every setter writes its key at once.
#include <string>
#include <vector>

#include "core/currency/idle_currency.h"
#include "house/data/back_link.h"
#include "house/data/element_unlock_requirement.h"
#include "house/data/house_ids.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite.h"

class HomeView;
class RoomView;
class RoomElement;
class ElementViewBaseController;

class Element {
 public:
  // One catalogue version. `index` is authored equal to the version's position in versionDatas.
  class VersionData {
   public:
    int index = 0;
    UnlockType unlockType = UnlockType::Free;
    int diamondsValue = 0;
    eng::SpriteHandle sprite;
    // Run time, set when the house is built.
    BackLink<Element> element;

    // N + "_version_" + index holds 1. False (and logged) while the version is not linked to its element.
    bool IsVersionPurchased() const;
    void SetVersionPurchased(int flag) const;
  };

  // ---- run time, set when the house is built
  eng::Ref<HomeView> homeView;
  eng::Ref<RoomView> roomView;
  BackLink<RoomElement> roomElement;
  BackLink<ElementViewBaseController> controller;
  // The icon of the current version.
  eng::SpriteHandle ElementTexture;
  // While false the row's buttons do nothing.
  bool enableInput = true;

  // ---- authored
  std::string title;
  ElementID elementID = ElementID::BedRoom_Wall;
  ElementType elementType = ElementType::Wall;
  std::vector<VersionData> versionDatas;
  bool changeCameraForThisElement = true;
  bool hasVersion = true;
  float DefaultUnitsCost = 0.0f;
  float UnitBoostPerSecond = 0.0f;
  // UnitBoostPerSecond as an amount; filled when the row is set up.
  MyCurrency::IdleCurrency UnitBoostPerSecondInCurrency;
  float DefaultUnitsCostMultiplier = 0.0f;
  int MaxLimit = 1;
  int KeysAwarded = 0;
  std::vector<ElementUnlockRequirement> Requirements;

  // ---- progress
  // Units made. Writing stores min(value, MaxLimit).
  int CurrentElementsMade() const { return GetElement(); }
  void SetCurrentElementsMade(int value) const;
  int GetElement() const;
  // Stores `number` as given, without the cap (developer tools rely on this).
  void SaveElement(int number) const;

  // True only when the stored int is exactly 1.
  bool versionSelected() const;
  void SetVersionSelected(int value) const;
  // Position of the chosen version in versionDatas, as stored (see ChosenVersionIndex for a safe one).
  int version() const;
  void SetVersion(int value) const;

  // The linear cost rule's accumulated increase. Absent reads as zero; so does an unreadable save text,
  // which is logged once and kept (DataManager::ReportUnreadable) until the next purchase rewrites it.
  MyCurrency::IdleCurrency CurrentUnitsBoostCostAdded() const;
  void SetCurrentUnitsBoostCostAdded(const MyCurrency::IdleCurrency& value) const;

  // Kept with their keys; play uses none of them.
  float UnitsBoostMultiplier() const;
  void SetUnitsBoostMultiplier(float value) const;
  bool IsActivated() const;
  void SetIsActivated(bool value) const;
  int totalClickedOnElement() const;
  void SetTotalClickedOnElement(int value) const;

  // Fills UnitBoostPerSecondInCurrency from UnitBoostPerSecond.
  void Init();

  // ---- versions
  // The stored version position when it names one of versionDatas; otherwise 0, logged, with the stored
  // key left as it is (a later catalogue build may have that version again).
  int ChosenVersionIndex() const;
  // The version whose icon the element shows: the chosen one when it has versions, else version 0.
  // nullptr only for an element without any version.
  const VersionData* DisplayedVersion() const;

  // Units made >= MaxLimit.
  bool IsComplete() const { return CurrentElementsMade() >= MaxLimit; }
};
