#include "platform/services/service_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log/log.h"

namespace eng {

namespace fs = std::filesystem;

JsonFileResult ReadJsonFile(const fs::path& file, std::string_view what, bool keepCorruptCopy) {
  JsonFileResult result;
  std::error_code ec;
  if (!fs::exists(file, ec)) return result;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{0}: cannot open {1}", what, file.string());
    result.status = JsonFileStatus::Malformed;
    return result;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  try {
    result.value = nlohmann::ordered_json::parse(text.str());
    result.status = JsonFileStatus::Loaded;
  } catch (const nlohmann::json::exception& e) {
    result.status = JsonFileStatus::Malformed;
    result.value = nullptr;
    Log::Error("{0}: {1} is not readable JSON ({2})", what, file.string(), e.what());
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
  }
  return result;
}

bool WriteJsonFile(const fs::path& file, const nlohmann::ordered_json& value, std::string_view what) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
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
    if (!out) {
      Log::Error("{0}: writing {1} failed", what, tmp.string());
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    Log::Error("{0}: cannot replace {1}: {2}", what, file.string(), ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::string DumpJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace eng
