/*
 * Copies the game's currency values into the HUD texts from a coroutine that OnEnable starts and
 * OnDisable stops.
 */
#include "ui/hud/auto_text_update.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"

namespace {

void Put(const eng::Ref<eng::Text>& text, std::string value) {
  // An unset text is skipped, so a HUD may leave some read-outs out.
  if (eng::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void AutoTextUpdate::OnEnable() {
  // Stopping an earlier loop keeps two from refreshing side by side.
  if (loop_) StopCoroutine(loop_);
  loop_ = StartCoroutine(RefreshLoop());
}

void AutoTextUpdate::OnDisable() {
  if (loop_) StopCoroutine(loop_);
  loop_ = {};
}

eng::Routine AutoTextUpdate::RefreshLoop() {
  co_await eng::NextFrame();
  while (true) {
    Refresh();
    co_await eng::WaitForSeconds(1.0f);
  }
}

void AutoTextUpdate::Refresh() {
  GameManager* gm = GameManager::Instance();
  // Without game data the texts stay as they are, and the loop tries again a second later.
  if (!gm || !gm->gameData) return;
  const GameData& data = *gm->gameData;
  // The shortest text that reads back as the same float: "50" for 50, "2.5" for 2.5.
  Put(keysText, fmt::format("{}", data.CurrentKeys()));
  Put(coinsText, data.CurrentUnits().ToString());
  Put(diamondsText, fmt::format("{}", data.CurrentDiamonds()));
  Put(earnPerSecText, "+" + data.CurrentUnitsGeneratedPerSecond().ToString() + "/Sec");
}
