/*
 * Checks the logger through LogCapture, which collects entries while it is in scope: placeholder
 * filling, sinks that throw, and control characters in arguments. The capture must be created
 * before the calls whose output it should see.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace eng {

TEST(Log, PositionalPlaceholdersAndCapture) {
  LogCapture cap;
  Log::Info("Power Removed {0}X | {1} sec", 2, 30);
  // The number picks the argument, so the next call can print its second one first.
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
  // Throws an int, so catching std::exception alone would not be enough.
  int id = Log::AddSink([](const LogEntry&) { throw 1; });
  LogCapture cap;
  Log::Info("still here");
  // Removed by id, or it would go on throwing in later tests.
  Log::RemoveSink(id);
  EXPECT_TRUE(cap.Contains("still here"));
}

TEST(Log, OutsideTextsCannotStartALineOfTheirOwn) {
  LogCapture cap;
  const std::string link = "https://x.example/?a\n[error] forged line\r\t\x1b[31m\x7f";
  Log::Info("Deeplink URL: {0}", link);
  // Escaping must cover string views and plain C strings as well as std::string.
  Log::Info("{0}|{1}", std::string_view("a\nb"), "c\nd");
  Log::Exception("where", "multi\nline");
  Log::Info("two\nlines {0}", 1);  // the program's own pattern is kept as written
  const auto lines = cap.Messages();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Deeplink URL: https://x.example/?a\\n[error] forged line\\r\\t\\x1b[31m\\x7f");
  EXPECT_EQ(lines[1], "a\\nb|c\\nd");
  EXPECT_EQ(lines[2], "where: multi\\nline");
  EXPECT_EQ(lines[3], "two\nlines 1");
  // A null C string prints as a fixed word instead of being read.
  const char* none = nullptr;
  Log::Info("{0}", none);
  EXPECT_TRUE(cap.Contains("(null)"));
}

}  // namespace eng
