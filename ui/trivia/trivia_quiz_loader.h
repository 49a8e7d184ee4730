#pragma once
// The trivia questions: the text asset "Trivia_Questions", one question a line, its fields separated by
// TABs: the question, the right answer, then two wrong answers (further fields are ignored).
//
//   TriviaQuizLoader loader;
//   if (loader.LoadDatabase()) { auto quiz = loader.GetRandomQuiz(); ... }
//
// Lines end in "\r\n" as authored; a file saved with bare "\n" endings reads the same. Empty lines and
// empty fields (two TABs in a row) are dropped. A line with fewer than four fields is logged with its
// number and left out, so a badly edited asset costs one question rather than the quiz.
#include <array>
#include <optional>
#include <string>
#include <vector>

class TriviaQuizLoader {
 public:
  static constexpr const char* UNIX_LINE_ENDING = "\n";
  static constexpr const char* WINDOWS_LINE_ENDING = "\r\n";
  static constexpr const char* TAB = "\t";
  static constexpr const char* kAssetName = "Trivia_Questions";

  struct TriviaData {
    int index = 0;  // never set
    std::string question;
    // The first is the right answer.
    std::array<std::string, 3> options;
  };

  // The asset's whole text, and its usable lines.
  std::string database;
  std::vector<std::string> lines;

  // Reads the asset; false (logged) when it is missing or holds no usable question.
  bool LoadDatabase();
  // The same from a text already in memory.
  bool LoadFromText(std::string text);
  // One usable line drawn uniformly (engine random); nothing when there is none.
  std::optional<TriviaData> GetRandomQuiz() const;
  // Nothing when the line has fewer than four non-empty fields.
  static std::optional<TriviaData> ParseData(const std::string& line);
  int TotalQuiz() const { return static_cast<int>(lines.size()); }
};
