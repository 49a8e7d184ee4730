#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace eng {

TEST(Log, PositionalPlaceholdersAndCapture) {
  LogCapture cap;
  Log::Info("Power Removed {0}X | {1} sec", 2, 30);
  Log::Warning("{1}-{0}", "a", "b");
  Log::Error("broken {", 1);  // a bad pattern is logged as written
  auto entries = cap.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].message, "Power Removed 2X | 30 sec");
  EXPECT_EQ(entries[1].message, "b-a");
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[2].message, "broken {");
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "broken"));
}

TEST(Log, ThrowingSinkDoesNotBreakOthers) {
  int id = Log::AddSink([](const LogEntry&) { throw 1; });
  LogCapture cap;
  Log::Info("still here");
  Log::RemoveSink(id);
  EXPECT_TRUE(cap.Contains("still here"));
}

}  // namespace eng
