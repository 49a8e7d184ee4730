/*
 * Gives the service tests a folder of their own, a ServiceContext that points into it, and helpers
 * to write files and read them back. A test creates a TempDir, builds services from MakeContext
 * and then inspects the files they wrote. The TempDir has to outlive those services, because its
 * destructor deletes the folder.
 */
#pragma once
// A temporary data folder and a fixed clock for the service tests.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/service_context.h"

namespace eng::test {

class TempDir {
 public:
  TempDir() {
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one program.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("dw_services_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would otherwise bring old files into
    // the test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code form does not throw on a file system error, which would end the program from
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline ServiceContext MakeContext(const TempDir& dir, bool headless = true) {
  ServiceContext ctx;
  ctx.dataDir = dir.Path();
  ctx.headless = headless;
  ctx.nowText = [] { return std::string("2024-01-01T00:00:00.000"); };
  return ctx;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// A missing file gives empty text, just like an empty one.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Every line parsed as one JSON object; a line that does not parse fails the test.
inline std::vector<nlohmann::ordered_json> ReadRecords(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> records;
  for (const auto& line : ReadLines(file)) {
    try {
      records.push_back(nlohmann::ordered_json::parse(line));
    } catch (const std::exception& e) {
      // The failure is not fatal: the bad line is left out and the remaining lines are still
      // parsed.
      ADD_FAILURE() << "not a JSON line: " << line;
    }
  }
  return records;
}

}  // namespace eng::test
