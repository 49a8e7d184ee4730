/*
 * Lists the game's analytics events and rewarded placements as compile-time tables, with a lookup
 * for each. The tables only describe: sending happens elsewhere, and nothing here checks a name on
 * its way out. FindAnalyticsEvent searches the events and IsRewardedPlacement the placements; the
 * two sets of names are separate, so "flying_rv" is a known placement but not an event. Both
 * lookups compare whole names, including case, and can run in constant expressions.
 */
#pragma once
// Every analytics event the game sends, with its parameter key and the place that sends it, and the
// placements of "ad_rewarded_shown". Senders use these names as written; the tests hold the
// services layer's own events to this table. Every parameter value is a text; identifiers are sent
// by their value names.
#include <array>
#include <string_view>

// One row of the event table. The fields are views that own no text, so they must refer to storage
// that outlives the row, as the string literals below do. Only name takes part in the lookup; the
// other fields are information for the reader or a test.
struct AnalyticsEventInfo {
  std::string_view name;
  std::string_view parameter;  // empty: none
  std::string_view sentWhen;
  std::string_view sender;
};

// The size is written by hand and has to change with the rows. One row too many does not compile,
// but a size left too large compiles and fills the end with empty entries, and FindAnalyticsEvent
// would then find a match for an empty name.
inline constexpr std::array<AnalyticsEventInfo, 33> kAnalyticsEvents{{
    {"new_user", "", "the first game start, at the last loading step", "loading scene"},
    {"element_maxed", "element", "an element reached its maximum", "element events"},
    {"room_completed", "room", "that element completed its room", "element events"},
    {"home_completed", "", "that element completed the whole house", "element events"},
    {"click_per_session", "count", "on resume, when clicks were counted before the pause", "income loop"},
    {"chores_clicked", "total", "a chores game is launched", "mini-game hand-off"},
    {"chores_game_clicked", "", "right after \"chores_clicked\"", "mini-game hand-off"},
    {"chores_back", "gametype", "back in the house without a chores reward", "mini-game hand-off"},
    {"wood_game_clicked", "", "the wood shop is launched", "mini-game hand-off"},
    {"wood_game_back", "", "back from the wood shop through its back button", "mini-game hand-off"},
    {"wood_game_played", "", "back from the wood shop after a finished level", "mini-game hand-off"},
    {"element_by_diamonds", "element", "a catalogue version bought with diamonds", "version catalogue"},
    {"element_by_ad", "element", "a catalogue version granted by a rewarded advertisement",
     "version catalogue"},
    {"room_unlocked_by_key", "room", "a room unlocked with keys", "rooms"},
    {"room_unlocked", "room", "right after \"room_unlocked_by_key\"", "rooms"},
    {"town_unlock_clicked", "", "the town-unlock popup opens", "rooms"},
    {"animated_model_unlocked", "model", "a character kind unlocked by a rewarded advertisement",
     "house HUD"},
    {"game_shared", "", "the share button of the settings screen", "settings screen"},
    {"trivia_correct_ans", "", "the player picks the right trivia answer", "trivia quiz"},
    {"trivia_wrong_ans", "", "the player picks a wrong trivia answer", "trivia quiz"},
    {"flying_rv_generate", "rv", "a reward bubble is spawned", "reward bubbles"},
    {"flying_rv_clicked", "rv", "a reward bubble is tapped", "reward bubbles"},
    {"flying_rv_ad_claim", "rv", "a bubble's rewarded-advertisement request is answered", "reward bubbles"},
    {"chores_total_played", "total", "a chores game completed", "chores host"},
    {"chores_played", "gametype", "right after \"chores_total_played\"", "chores host"},
    {"chores_ad_mul", "gametype", "the chores reward multiplied by a rewarded advertisement", "chores host"},
    {"woodShop_nothnx", "", "the level-complete screen's no-thanks button", "wood-shop host"},
    {"ad_rewarded_shown", "placement", "a rewarded advertisement paid the reward of a placement",
     "the placement's owner"},
    {"view_interstitial", "", "an interstitial is displayed", "advertisement manager"},
    {"view_rewarded", "", "a rewarded advertisement granted its reward", "advertisement manager"},
    {"watch_rewarded_5", "", "the 5th granted rewarded advertisement ever", "advertisement manager"},
    {"watch_rewarded_15", "", "the 15th granted rewarded advertisement ever", "advertisement manager"},
    {"app_version", "", "once, when all back ends are ready; sent directly, not queued", "analytics manager"},
}};

// One row of the placement table: placement is the exact text sent as the parameter value, and
// reward describes what the player gets. The spelling in the rows is what counts, so "catelog" is
// matched and "catalog" is not.
struct RewardedPlacementInfo {
  std::string_view placement;
  std::string_view reward;
};

// The "placement" values of "ad_rewarded_shown".
inline constexpr std::array<RewardedPlacementInfo, 10> kRewardedPlacements{{
    {"catelog", "a catalogue version of an element"},
    {"human_model", "a wandering-character kind"},
    {"cooling_down_chores", "skipping the chores cool-down"},
    {"cooling_down_woodgame", "skipping the wood-shop cool-down"},
    {"free_timetravel", "a time-travel payout"},
    {"trivia", "the trivia reward"},
    {"flying_rv", "a reward bubble's reward"},
    {"free_diamonds", "free diamonds in the store"},
    {"chores_reward", "the multiplied chores reward"},
    {"woodShop_claim", "the wood-shop level reward with the crafted piece"},
}};

// The table entry of an event, or null.
constexpr const AnalyticsEventInfo* FindAnalyticsEvent(std::string_view name) {
  // Iterates by reference because the address of the matching row is returned; with a copy, the
  // pointer would dangle. The result points into the constant table, stays valid for the whole run
  // and must not be deleted. Names are unique in the table, so stopping at the first match loses
  // nothing.
  for (const auto& e : kAnalyticsEvents) {
    if (e.name == name) return &e;
  }
  // Callers must test for null before reading the entry: an unknown name, an empty one or one in
  // different case, such as "New_User", ends up here.
  return nullptr;
}

// Answers for the value of the "placement" parameter, not for an event name: "trivia" gives true,
// while "ad_rewarded_shown" gives false. A new placement needs a row in kRewardedPlacements, and a
// larger array size, before it is recognised.
constexpr bool IsRewardedPlacement(std::string_view placement) {
  for (const auto& p : kRewardedPlacements) {
    if (p.placement == placement) return true;
  }
  return false;
}
