/*
 * Fills the static home list, from the scene's homes in Awake or from the authored definition in
 * EnsureHomes if it is still empty, and hands out separate copies of it, linking the records each
 * time.
 */
#include "core/game/game_values.h"

#include <utility>

#include "house/data/home_definition.h"
#include "platform/log/log.h"

std::vector<HomeElement> GameValues::GetCopy() {
  std::vector<HomeElement> copy = finalHomeElements;
  // The copied records have new addresses, so their links are rebuilt within the copy.
  for (HomeElement& home : copy) home.LinkRecords();
  return copy;
}

bool GameValues::EnsureHomes() {
  if (!finalHomeElements.empty()) return true;
  std::optional<HomeElement> home = HomeDefinition::Load();
  if (!home) {
    eng::Log::Error("GameValues: no home definition to build the house from");
    return false;
  }
  eng::Log::Warning("GameValues: the live home list was empty; using the authored home definition");
  home->LinkRecords();
  finalHomeElements.push_back(std::move(*home));
  return true;
}

void GameValues::Awake() {
  finalHomeElements = std::move(_homeElements);
  for (HomeElement& home : finalHomeElements) home.LinkRecords();
  _homeElements.clear();
}
