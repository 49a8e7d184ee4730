/*
 * Checks the records a JsonLinesSink puts on disk by writing through the sink and reading the file
 * back with the helpers ReadLines and ReadRecords. The tests cover text that could break a line,
 * the change to a second file at a size limit, and writes that cannot succeed. Each one works in
 * its own TempDir, and the fixed clock makes the time field a known string.
 */
#include "platform/services/json_lines_sink.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

using test::ReadLines;
using test::ReadRecords;
using test::TempDir;

std::function<std::string()> FixedClock() {
  return [] { return std::string("2024-01-01T00:00:00.000"); };
}

TEST(JsonLinesSink, HostileTextStaysOneValidLineAndParamsKeepOrderAndType) {
  TempDir dir;
  JsonLinesSink sink(dir.Path() / "kit.jsonl", "kit", FixedClock());
  // The space after \x01 ends the hex escape; a hex digit there would be read as part of it. The
  // newline must be escaped in the output, or this one record would become two lines.
  const std::string name = "say \"hi\"\nnext line\x01 tab\t end";
  const std::string badUtf8 = "caf\xC3";  // cut in the middle of a character
  sink.Append("event", name,
              {{"z", "last?"},
               {"a", 3},
               {"big", int64_t{1} << 40},
               {"f", 0.1f},
               {"d", 0.25},
               {"yes", true},
               {"none", ParamValue()},
               {"bad", badUtf8},
               {"z", "duplicate keeps the first"}});

  auto lines = ReadLines(dir.Path() / "kit.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  auto records = ReadRecords(dir.Path() / "kit.jsonl");
  ASSERT_EQ(records.size(), 1u);
  const auto& r = records[0];
  std::vector<std::string> keys;
  for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
  // Comparing the order works because ReadRecords parses into ordered_json, which keeps the keys
  // as they stand in the file.
  EXPECT_EQ(keys, (std::vector<std::string>{"t", "service", "op", "name", "params"}));
  EXPECT_EQ(r["t"], "2024-01-01T00:00:00.000");
  EXPECT_EQ(r["service"], "kit");
  EXPECT_EQ(r["name"], name);

  const auto& p = r["params"];
  std::vector<std::string> paramKeys;
  for (auto it = p.begin(); it != p.end(); ++it) paramKeys.push_back(it.key());
  EXPECT_EQ(paramKeys, (std::vector<std::string>{"z", "a", "big", "f", "d", "yes", "none", "bad"}));
  EXPECT_EQ(p["z"], "last?");
  EXPECT_TRUE(p["a"].is_number_integer());
  EXPECT_EQ(p["big"], int64_t{1} << 40);
  EXPECT_EQ(p["f"].get<double>(), 0.1);  // the float's own text, not 0.10000000149011612
  EXPECT_EQ(p["d"], 0.25);
  EXPECT_EQ(p["yes"], true);
  EXPECT_TRUE(p["none"].is_null());
  EXPECT_TRUE(p["bad"].is_string());
}

TEST(JsonLinesSink, RollsOverAtTheSizeLimitKeepingOneOldFile) {
  TempDir dir;
  const auto file = dir.Path() / "social_events.jsonl";
  // Each record carries the 23-character time, so forty of them need more than 920 bytes, which
  // two files of 400 cannot hold. The sink therefore rolls over at least twice, and that gives the
  // check for a ".2" file its meaning.
  const std::uintmax_t limit = 400;
  JsonLinesSink sink(file, "social", FixedClock(), limit);
  for (int i = 0; i < 40; ++i) sink.Append("app_event", "event_" + std::to_string(i), {{"i", i}});

  auto old = file;
  old += ".1";
  ASSERT_TRUE(std::filesystem::exists(old));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  EXPECT_LE(std::filesystem::file_size(file), limit);
  EXPECT_LE(std::filesystem::file_size(old), limit);

  // The newest records are in the current file, the ones just before in the old file, none broken.
  auto current = ReadRecords(file);
  auto previous = ReadRecords(old);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(previous.empty());
  EXPECT_EQ(current.back()["name"], "event_39");
  // The numbers must run on across the two files, so no record is lost or written twice at the
  // last rollover.
  EXPECT_EQ(previous.back()["params"]["i"].get<int>() + 1, current.front()["params"]["i"].get<int>());
}

TEST(JsonLinesSink, FailedWriteIsLoggedOnceAndDropped) {
  TempDir dir;
  // A plain file stands where the path needs a folder, so the sink cannot open its target.
  test::WriteText(dir.Path() / "not_a_folder", "x");
  LogCapture cap;
  JsonLinesSink sink(dir.Path() / "not_a_folder" / "kit.jsonl", "kit", FixedClock());
  sink.Append("event", "a");
  sink.Append("event", "b");
  // Both failures are counted although only the first one is logged.
  EXPECT_EQ(sink.FailedWrites(), 2);
  EXPECT_EQ(cap.Count("kit records: cannot write"), 1);
}

}  // namespace
}  // namespace eng
