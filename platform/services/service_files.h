#pragma once
// Reading and writing the small JSON files the stand-ins keep in the data folder (settings, the
// kit's consent state, activated remote values).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

enum class JsonFileStatus { Loaded, Missing, Malformed };

struct JsonFileResult {
  JsonFileStatus status = JsonFileStatus::Missing;
  nlohmann::ordered_json value;  // null unless Loaded
};

// Reads and parses a JSON file within the limits of Json::ParseText (a longer file is refused unread).
// A malformed file is logged as an error naming `what`. When
// `keepCorruptCopy` is set, a malformed file is renamed to "<name>.corrupt" first, so that a later
// write of fresh state cannot destroy what was there.
JsonFileResult ReadJsonFile(const std::filesystem::path& file, std::string_view what, bool keepCorruptCopy);

// Writes through a temporary file and a rename, so a crash never leaves half a file. Creates the
// folder when needed. Failures are logged; the result says whether the file was written.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& value,
                   std::string_view what);

// Serialises with every text escaped; invalid UTF-8 is replaced rather than thrown on. A tree nested
// deeper than any readable text (Json::kMaxNesting) is logged and written as null.
std::string DumpJson(const nlohmann::ordered_json& value);

// Json::ParseText and Json::AppendMember for the files here, whose code names the tree type Json.
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error);
void AppendJsonMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value);

}  // namespace eng
