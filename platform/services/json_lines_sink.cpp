/*
 * Writes each appended record as one line of JSON to a file that is opened on first use and then
 * kept open. The record is built before the mutex is taken; the lock covers the stream, the size
 * count and the failure state, and the methods ending in Locked run with it held. When a line
 * would pass the size limit, the file is renamed to a single old copy and a new one is started. A
 * failed write drops the record, and the next Append tries to open the file again.
 */
#include "platform/services/json_lines_sink.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/log/log.h"
#include "platform/services/service_clock.h"
#include "platform/services/service_files.h"

namespace eng {

namespace fs = std::filesystem;

nlohmann::ordered_json ParamToJson(const ParamValue& value) {
  struct Visitor {
    nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
    nlohmann::ordered_json operator()(int32_t v) const { return v; }
    nlohmann::ordered_json operator()(int64_t v) const { return v; }
    nlohmann::ordered_json operator()(float v) const {
      // JSON has no infinity or NaN, so they are stored as null.
      if (!std::isfinite(v)) return nullptr;
      // Widening 0.1f to double would print 0.10000000149011612; go through the float's own text.
      char buf[32];
      auto res = std::to_chars(buf, buf + sizeof(buf) - 1, v);
      *res.ptr = '\0';
      return std::strtod(buf, nullptr);
    }
    nlohmann::ordered_json operator()(double v) const {
      if (!std::isfinite(v)) return nullptr;
      return v;
    }
    nlohmann::ordered_json operator()(const std::string& v) const { return v; }
    nlohmann::ordered_json operator()(bool v) const { return v; }
  };
  return std::visit(Visitor{}, value.Value());
}

nlohmann::ordered_json ParamsToJson(const ParamMap& params) {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) {
    // The first value wins when a key repeats.
    if (!obj.contains(key)) obj[key] = ParamToJson(value);
  }
  return obj;
}

// An empty clock function falls back to LocalTimeText, and a limit of 0 to the default size.
JsonLinesSink::JsonLinesSink(fs::path file, std::string service, std::function<std::string()> nowText,
                             std::uintmax_t maxBytes)
    : file_(std::move(file)),
      service_(std::move(service)),
      nowText_(nowText ? std::move(nowText) : std::function<std::string()>(LocalTimeText)),
      maxBytes_(maxBytes == 0 ? kDefaultMaxBytes : maxBytes) {}

JsonLinesSink::~JsonLinesSink() {
  if (out_) std::fclose(out_);
}

int JsonLinesSink::FailedWrites() const {
  std::lock_guard lock(mutex_);
  return failedWrites_;
}

bool JsonLinesSink::OpenLocked() {
  if (out_) return true;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  out_ = std::fopen(file_.c_str(), "ab");
  if (!out_) return false;
  // Append mode keeps earlier records, so the count starts from their size and the limit holds
  // across runs.
  auto size = fs::file_size(file_, ec);
  size_ = ec ? 0 : size;
  return true;
}

void JsonLinesSink::RollLocked() {
  if (out_) {
    // Closed before the rename, since an open stream could go on writing to the renamed file.
    std::fclose(out_);
    out_ = nullptr;
  }
  fs::path old = file_;
  old += ".1";
  std::error_code ec;
  fs::rename(file_, old, ec);  // replaces the previous old file
  if (ec) Log::Error("{0} records: could not roll {1} over: {2}", service_, file_.string(), ec.message());
  size_ = 0;
}

void JsonLinesSink::ReportFailureLocked(std::string_view why) {
  ++failedWrites_;
  // Only the first failure of a run is logged; later ones are counted. Three failures give one
  // error, then "2 more" once writing works.
  if (!failing_) {
    failing_ = true;
    failedSinceReport_ = 0;
    Log::Error("{0} records: cannot write {1} ({2}); records are dropped until writing works again", service_,
               file_.string(), why);
  } else {
    ++failedSinceReport_;
  }
  if (out_) {
    std::fclose(out_);
    out_ = nullptr;
  }
}

void JsonLinesSink::Append(std::string_view op, std::string_view name, const ParamMap& params,
                           const nlohmann::ordered_json& extra) {
  std::string line;
  try {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    // Runs outside the lock, so a clock function passed in must itself allow concurrent calls if
    // several threads append.
    record["t"] = nowText_();
    record["service"] = service_;
    record["op"] = std::string(op);
    record["name"] = std::string(name);
    record["params"] = ParamsToJson(params);
    if (extra.is_object()) {
      for (auto it = extra.begin(); it != extra.end(); ++it) {
        // Extra fields can add to the record but not replace its fixed ones.
        if (!record.contains(it.key())) record[it.key()] = it.value();
      }
    }
    line = DumpJson(record);
    line += '\n';
  } catch (const std::exception& e) {
    Log::Exception(service_ + " records", e);
    return;
  }

  std::lock_guard lock(mutex_);
  if (out_ == nullptr && !OpenLocked()) {
    ReportFailureLocked("cannot open the file");
    return;
  }
  // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte line rolls
  // the file over. An empty file takes a line of any length, as rolling would gain nothing.
  if (size_ > 0 && size_ + line.size() > maxBytes_) {
    RollLocked();
    if (!OpenLocked()) {
      ReportFailureLocked("cannot open the file after rolling over");
      return;
    }
  }
  bool ok = std::fwrite(line.data(), 1, line.size(), out_) == line.size();
  // Flushing each record hands it to the system at once and brings out write errors that buffering
  // would hide until later.
  ok = (std::fflush(out_) == 0) && ok;
  if (!ok) {
    ReportFailureLocked("write failed");
    return;
  }
  size_ += line.size();
  if (failing_) {
    failing_ = false;
    Log::Info("{0} records: writing {1} again ({2} more records were dropped)", service_, file_.string(),
              failedSinceReport_);
  }
}

}  // namespace eng
