/*
 * Turns a tab-separated text asset into quiz questions. LoadDatabase reads the asset and hands it
 * to LoadFromText, which keeps each line that ParseData accepts; GetRandomQuiz then picks one and
 * parses it again. A load must succeed first, otherwise lines is empty and no quiz is returned.
 */
#include "ui/trivia/trivia_quiz_loader.h"

#include <utility>

#include "platform/assets/assets.h"
#include "platform/log/log.h"
#include "platform/time/random.h"

namespace {

// Pieces of `text` between separators, empty ones dropped.
std::vector<std::string> SplitNonEmpty(const std::string& text, char separator) {
  // Two separators in a row leave no gap, so later fields move up: "a,,b" split at the comma gives
  // "a" and "b".
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

bool TriviaQuizLoader::LoadDatabase() {
  std::optional<std::string> text = eng::Assets::LoadText(kAssetName);
  if (!text) {
    eng::Log::Error("TriviaQuizLoader: the asset \"{0}\" could not be read; no quiz", kAssetName);
    // Dropped so that questions of an earlier load are not served after a failed one.
    database.clear();
    lines.clear();
    return false;
  }
  return LoadFromText(std::move(*text));
}

bool TriviaQuizLoader::LoadFromText(std::string text) {
  database = std::move(text);
  lines.clear();
  int number = 0;
  std::size_t start = 0;
  while (start < database.size()) {
    std::size_t end = database.find('\n', start);
    if (end == std::string::npos) end = database.size();
    std::string line = database.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines are skipped, so the warning gives the line's position in the
    // text.
    ++number;
    // The carriage return of a Windows line end would otherwise stay in the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!ParseData(line)) {
      eng::Log::Warning("TriviaQuizLoader: line {0} of \"{1}\" has fewer than four fields; skipped", number,
                        kAssetName);
      continue;
    }
    lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    eng::Log::Error("TriviaQuizLoader: \"{0}\" holds no usable question", kAssetName);
    return false;
  }
  return true;
}

std::optional<TriviaQuizLoader::TriviaData> TriviaQuizLoader::GetRandomQuiz() const {
  if (lines.empty()) return std::nullopt;
  const int i = eng::Random::Range(0, static_cast<int>(lines.size()));
  return ParseData(lines[static_cast<std::size_t>(i)]);
}

std::optional<TriviaQuizLoader::TriviaData> TriviaQuizLoader::ParseData(const std::string& line) {
  std::vector<std::string> fields = SplitNonEmpty(line, '\t');
  // Fields past the fourth are ignored.
  if (fields.size() < 4) return std::nullopt;
  TriviaData data;
  data.question = std::move(fields[0]);
  data.options = {std::move(fields[1]), std::move(fields[2]), std::move(fields[3])};
  return data;
}
