/*
 * Keeps a process-wide list of distinct sprite names, guarded by a mutex.
 */
#include "platform/ui/sprite.h"

#include <mutex>
#include <set>

namespace eng {

namespace {

// The set detects repeats; the vector keeps first-use order, which the sorted set would lose.
struct MadeNames {
  std::mutex mutex;
  std::set<std::string, std::less<>> seen;
  std::vector<std::string> order;
};

MadeNames& Made() {
  static MadeNames made;
  return made;
}

}  // namespace

void Sprite::NoteName(const std::string& name) {
  MadeNames& m = Made();
  std::lock_guard lock(m.mutex);
  if (m.seen.insert(name).second) m.order.push_back(name);
}

// Returns a copy taken under the lock.
std::vector<std::string> Sprite::NamesMade() {
  MadeNames& m = Made();
  std::lock_guard lock(m.mutex);
  return m.order;
}

}  // namespace eng
