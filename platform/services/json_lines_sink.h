#pragma once
// One JSON object per line, appended to a service's own file in the data folder:
//   {"t": local time text, "service": ..., "op": ..., "name": ..., "params": {...}[, extra keys]}
// Every text goes through the JSON writer, so quotes, line breaks or control characters in a name
// or value can never split a record. The file rolls over at a fixed size, keeping one old file
// ("<file>.1"). A failed write is reported to the engine log and dropped; callers never see it.
// Thread-safe.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/services/param_value.h"

namespace eng {

// Converts a parameter value to JSON: floats by their shortest text (0.1f stays 0.1), none as null.
nlohmann::ordered_json ParamToJson(const ParamValue& value);
// Parameters as a JSON object in list order; a repeated key keeps its first value.
nlohmann::ordered_json ParamsToJson(const ParamMap& params);

class JsonLinesSink {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 5u * 1024u * 1024u;

  JsonLinesSink(std::filesystem::path file, std::string service, std::function<std::string()> nowText,
                std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~JsonLinesSink();
  JsonLinesSink(const JsonLinesSink&) = delete;
  JsonLinesSink& operator=(const JsonLinesSink&) = delete;

  // Appends one record. `extra`, when an object, adds its keys after "params".
  void Append(std::string_view op, std::string_view name, const ParamMap& params = {},
              const nlohmann::ordered_json& extra = nullptr);

  const std::filesystem::path& File() const { return file_; }
  const std::string& Service() const { return service_; }
  // Lines that could not be written since the sink was made.
  int FailedWrites() const;

 private:
  bool OpenLocked();
  void RollLocked();
  void ReportFailureLocked(std::string_view why);

  std::filesystem::path file_;
  std::string service_;
  std::function<std::string()> nowText_;
  std::uintmax_t maxBytes_;

  mutable std::mutex mutex_;
  std::FILE* out_ = nullptr;
  std::uintmax_t size_ = 0;
  bool failing_ = false;
  int failedWrites_ = 0;
  int failedSinceReport_ = 0;
};

}  // namespace eng
