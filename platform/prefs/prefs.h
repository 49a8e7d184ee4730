#pragma once
// The process-wide current preference store, for game code that reaches the store through static
// accessors. Until a store is set it is an empty in-memory store. Main thread only.
#include <memory>

#include "platform/prefs/prefs_store.h"

namespace eng {

class Prefs {
 public:
  static PrefsStore& Current();
  // Replaces the current store; the previous one is closed. Null installs a fresh in-memory store.
  static void SetCurrent(std::unique_ptr<PrefsStore> store);
};

}  // namespace eng
