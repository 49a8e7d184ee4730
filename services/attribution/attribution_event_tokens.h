#pragma once
// The game's table of attribution event tokens (six lowercase letters or digits each), by event
// name. The tokens live in the services settings ("attribution.tokenTable"); each accessor reads the
// current one, empty when the settings lack it. Nothing in play sends these events: the
// rewarded-advertisement milestones carry tokens of their own (AttributionIDs::EventTokens).
#include <array>
#include <string>
#include <string_view>

#define DW_ATTRIBUTION_EVENT_TOKEN_NAMES(X) \
  X(D1_RETAINED)                            \
  X(D3_RETAINED)                            \
  X(D7_RETAINED)                            \
  X(D14_RETAINED)                           \
  X(LEVEL_ACHIEVED)                         \
  X(TUTORIAL_COMPLETE)                      \
  X(LEVEL_COMPLETE_NAME)                    \
  X(Gift_Clicked)                           \
  X(TAP_HYGIENE)                            \
  X(COLLECT2X_CLICKED)                      \
  X(watch_inter_5)                          \
  X(watch_inter_10)                         \
  X(watch_inter_20)                         \
  X(watch_inter_25)                         \
  X(watch_inter_50)                         \
  X(watch_inter_100)                        \
  X(watch_rewarded_5)                       \
  X(watch_rewarded_10)                      \
  X(watch_rewarded_20)                      \
  X(watch_rewarded_25)                      \
  X(watch_rewarded_50)                      \
  X(watch_rewarded_100)                     \
  X(click_inter_1)                          \
  X(click_inter_3)                          \
  X(click_inter_5)                          \
  X(click_inter_10)                         \
  X(click_inter_15)                         \
  X(click_inter_20)                         \
  X(click_rewarded_1)                       \
  X(click_rewarded_3)                       \
  X(click_rewarded_5)                       \
  X(click_rewarded_10)                      \
  X(click_rewarded_15)                      \
  X(click_rewarded_20)                      \
  X(level_Achieved_1)                       \
  X(level_Achieved_5)                       \
  X(level_Achieved_10)                      \
  X(level_Achieved_15)                      \
  X(level_Achieved_20)                      \
  X(level_Achieved_25)                      \
  X(level_Achieved_30)                      \
  X(level_Achieved_50)                      \
  X(level_Achieved_75)                      \
  X(level_Achieved_100)

class ATTRIBUTION_EVENT_TOKENS {
 public:
#define DW_ATTRIBUTION_TOKEN_ACCESSOR(name) \
  static std::string name() { return Get(#name); }
  DW_ATTRIBUTION_EVENT_TOKEN_NAMES(DW_ATTRIBUTION_TOKEN_ACCESSOR)
#undef DW_ATTRIBUTION_TOKEN_ACCESSOR

#define DW_ATTRIBUTION_TOKEN_NAME(name) #name,
  static constexpr std::array Names{DW_ATTRIBUTION_EVENT_TOKEN_NAMES(DW_ATTRIBUTION_TOKEN_NAME)};
#undef DW_ATTRIBUTION_TOKEN_NAME

  // The token listed under `name`, or empty.
  static std::string Get(std::string_view name);
};
