#pragma once
// The values the kill test writes and checks: write i stores key "k<i>" with a value of a type that
// cycles through int, float and text, then the running index under "last".
#include <cstdint>
#include <string>

#include "platform/prefs/prefs_store.h"

inline std::string KillTestKey(std::int32_t i) { return "k" + std::to_string(i); }

inline bool WriteKillTestValue(eng::PrefsStore& store, std::int32_t i) {
  bool ok = false;
  switch (i % 3) {
    case 0:
      ok = store.SetInt(KillTestKey(i), i * 7);
      break;
    case 1:
      ok = store.SetFloat(KillTestKey(i), static_cast<float>(i) + 0.25f);
      break;
    default:
      ok = store.SetString(KillTestKey(i), "value " + std::to_string(i));
      break;
  }
  return ok && store.SetInt("last", i);
}

inline bool HasKillTestValue(eng::PrefsStore& store, std::int32_t i) {
  switch (i % 3) {
    case 0:
      return store.GetInt(KillTestKey(i), -1) == i * 7;
    case 1:
      return store.GetFloat(KillTestKey(i), -1) == static_cast<float>(i) + 0.25f;
    default:
      return store.GetString(KillTestKey(i)) == "value " + std::to_string(i);
  }
}
