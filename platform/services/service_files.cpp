/*
 * Reads and writes JSON files, reporting failures through the log and the return value. Reading
 * checks existence and size before it loads and parses. Writing serialises with DumpJson into a
 * neighbouring ".tmp" file and then renames it over the target, so the old content stays until the
 * new is complete.
 */
#include "platform/services/service_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/json_dynamic.h"
#include "platform/log/log.h"

namespace eng {

namespace fs = std::filesystem;

JsonFileResult ReadJsonFile(const fs::path& file, std::string_view what, bool keepCorruptCopy) {
  JsonFileResult result;
  std::error_code ec;
  // Missing is the default status, so an absent file returns without a log line. A check that
  // itself fails also yields false and counts as missing.
  if (!fs::exists(file, ec)) return result;
  auto refuse = [&](const std::string& why) {
    result.status = JsonFileStatus::Malformed;
    // A failed parse may have touched the value; resetting it keeps it null unless Loaded.
    result.value = nullptr;
    Log::Error("{0}: {1} is not readable JSON ({2})", what, file.string(), why);
    if (keepCorruptCopy) {
      fs::path aside = file;
      aside += ".corrupt";
      fs::rename(file, aside, ec);
      if (ec) {
        Log::Error("{0}: could not keep the unreadable file aside: {1}", what, ec.message());
      } else {
        Log::Warning("{0}: the unreadable file was kept as {1}", what, aside.string());
      }
    }
    return result;
  };
  // Refused before it is read: a file of gigabytes must not be loaded to learn it is too long.
  if (const auto size = fs::file_size(file, ec); !ec && size > Json::kMaxTextBytes) {
    return refuse(fmt::format("{0} bytes, over the limit of {1}", size, Json::kMaxTextBytes));
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{0}: cannot open {1}", what, file.string());
    // Not moved aside even with keepCorruptCopy, because the content was never seen to be bad.
    result.status = JsonFileStatus::Malformed;
    return result;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Closed before parsing because refuse may rename the file, which some platforms do not allow
  // while it is open.
  in.close();
  std::string error;
  if (!Json::ParseText(text.str(), result.value, &error)) return refuse(error);
  result.status = JsonFileStatus::Loaded;
  return result;
}

bool WriteJsonFile(const fs::path& file, const nlohmann::ordered_json& value, std::string_view what) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // Placed beside the target so that the rename stays within one file system.
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Error("{0}: cannot write {1}", what, tmp.string());
      return false;
    }
    out << DumpJson(value) << '\n';
    out.flush();
    // Tested after the flush, so a buffered write that fails, for example on a full disk, is
    // noticed before the old file is replaced.
    if (!out) {
      Log::Error("{0}: writing {1} failed", what, tmp.string());
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    Log::Error("{0}: cannot replace {1}: {2}", what, file.string(), ec.message());
    // Reuses ec, which is why the rename's message is logged first.
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::string DumpJson(const nlohmann::ordered_json& value) {
  // The serialiser recurses once per level: a tree deeper than any readable text is refused rather
  // than allowed to exhaust the stack.
  if (const std::size_t depth = Json::NestingDepth(value); depth > Json::kMaxNesting) {
    Log::Error("JSON: a value nested {0} levels deep (over {1}) is not written out", depth, Json::kMaxNesting);
    return "null";
  }
  // The -1 keeps the output on one line, and false leaves non-ASCII characters as UTF-8.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace eng

namespace eng {

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
  return Json::ParseText(text, out, error);
}

void AppendJsonMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value) {
  Json::AppendMember(object, std::move(key), std::move(value));
}

}  // namespace eng
