#pragma once
// What each remotely configured record must hold before it replaces the live one. A record that the
// JSON reader accepts can still break its readers (a wheel without seven segments, price and
// duration lists of different lengths, an empty reward list) or pay negative amounts; such a record
// is treated exactly like an unreadable one. Each check returns the first breach, or "" when the
// record is fit to install.
#include <string>
#include <vector>

#include "core/config/animated_model_config.h"
#include "core/config/auto_cash_config.h"
#include "core/config/game_default_settings.h"
#include "core/config/game_setting_screen_config.h"
#include "core/config/mini_games_config.h"
#include "core/config/reward_config.h"
#include "core/config/store_data.h"
#include "core/config/trivia_config.h"
#include "core/config/welcome_screen_config.h"
#include "core/config/wood_game_games_config.h"

namespace RemoteConfigValidation {

// Segments of the welcome-back wheel; the screen has one text per segment.
inline constexpr std::size_t kWheelSegments = 7;
// Rows of the time-travel offers the store screen can show.
inline constexpr std::size_t kTimeTravelRows = 4;

std::string Problem(const GameConfigSystem::AnimatedModelConfig& record);
std::string Problem(const GameConfigSystem::AutoCashConfig& record);
std::string Problem(const GameConfigSystem::GameDefaultSettings& record);
std::string Problem(const GameConfigSystem::MiniGamesConfig& record);
std::string Problem(const GameConfigSystem::RewardConfig& record);
std::string Problem(const GameConfigSystem::TriviaConfig& record);
std::string Problem(const GameConfigSystem::WelcomeScreenConfig& record);
std::string Problem(const GameConfigSystem::WoodGameGamesConfig& record);
std::string Problem(const StoreData& record);
// Links must be absolute http(s) links without blanks or control characters, the address a plain
// mail address, the subject free of control characters: the settings screen hands them to the
// platform to open.
std::string Problem(const GameSettingScreenConfig& record);
// The home-values record is checked entry by entry as it is applied: an unfit room key count or
// element entry is logged and keeps the live values, the rest applies (HomeValueUpdateRC::UpdateValues).

// Parts of a record that can be refused on their own: each unfit part of `incoming` is replaced by
// the live record's and its breach added to `problems`, so that the rest still applies. Records
// without such parts are kept or refused as a whole (by Problem).
template <class Record>
void KeepFitParts(Record&, const Record&, std::vector<std::string>&) {}
// Each bubble kind on its own.
void KeepFitParts(GameConfigSystem::RewardConfig& incoming, const GameConfigSystem::RewardConfig& live,
                  std::vector<std::string>& problems);

}  // namespace RemoteConfigValidation
