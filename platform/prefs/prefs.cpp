/*
 * Holds the one current preference store and falls back to memory when none is set.
 */
#include "platform/prefs/prefs.h"

#include "platform/prefs/sqlite_prefs_store.h"

namespace eng {

namespace {
std::unique_ptr<PrefsStore>& Slot() {
  static std::unique_ptr<PrefsStore> current;
  return current;
}
}  // namespace

PrefsStore& Prefs::Current() {
  auto& slot = Slot();
  if (!slot) slot = SqlitePrefsStore::OpenMemory();
  return *slot;
}

void Prefs::SetCurrent(std::unique_ptr<PrefsStore> store) {
  auto& slot = Slot();
  // Replacing the store destroys the old one, so references from Current end here.
  if (slot) slot->Close();
  slot = store ? std::move(store) : SqlitePrefsStore::OpenMemory();
}

}  // namespace eng
