#pragma once
// Files in a writable data folder whose path the caller gives (saves, service settings, service logs).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::DataFiles {

// The whole file, or nothing when it does not exist or cannot be read (the latter is logged).
std::optional<std::string> ReadText(const std::filesystem::path& file);

// Replaces the file's contents all at once: writes a temporary file beside it, syncs it and renames it
// over the old one, so a crash leaves either the old or the new text, never a mix. Creates missing
// folders. Returns false (and logs) on failure, leaving the old file as it was.
bool WriteTextAtomic(const std::filesystem::path& file, std::string_view text);

// Names of the regular files directly in the folder, sorted; only those ending in `extension` when it
// is given (".json"). Temporary files left by an interrupted write are not listed. An absent folder
// lists nothing.
std::vector<std::string> List(const std::filesystem::path& folder, std::string_view extension = "");

}  // namespace eng::DataFiles
