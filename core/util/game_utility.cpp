/*
 * Writes a percentage text and clears out a transform's children, treating a null parent as
 * nothing to do.
 */
#include "core/util/game_utility.h"

#include <fmt/format.h>

std::string GameUtility::ToPercentage(int number) { return fmt::format("{}%", number); }

void GameUtility::DeleteAllChild(eng::Transform* parent) {
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) eng::Destroy(parent->GetChild(i)->GetGameObject());
}
