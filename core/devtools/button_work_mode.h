#pragma once
// Where a developer button is offered: in the scene editor, while the game runs, or both; the
// "AndAsk" modes confirm before calling.
enum class ButtonWorkMode {
  EditorOnly = 1,
  RuntimeOnly = 2,
  EditorOnlyAndAsk = 3,
  RuntimeOnlyAndAsk = 4,
  Both = 5,
  BothAndAsk = 6
};

// A value outside the enumeration (a number read from elsewhere) is offered nowhere.
constexpr bool IsOfferedAtRunTime(ButtonWorkMode mode) {
  return mode == ButtonWorkMode::RuntimeOnly || mode == ButtonWorkMode::RuntimeOnlyAndAsk ||
         mode == ButtonWorkMode::Both || mode == ButtonWorkMode::BothAndAsk;
}

constexpr bool IsOfferedInEditor(ButtonWorkMode mode) {
  return mode == ButtonWorkMode::EditorOnly || mode == ButtonWorkMode::EditorOnlyAndAsk ||
         mode == ButtonWorkMode::Both || mode == ButtonWorkMode::BothAndAsk;
}

constexpr bool AsksBeforeCalling(ButtonWorkMode mode) {
  return mode == ButtonWorkMode::EditorOnlyAndAsk || mode == ButtonWorkMode::RuntimeOnlyAndAsk ||
         mode == ButtonWorkMode::BothAndAsk;
}
