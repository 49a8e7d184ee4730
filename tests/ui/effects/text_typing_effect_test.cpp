/*
 * The typing is tested by listing the distinct texts a label shows, one check per frame, and
 * comparing them with the expected steps. On activation the component takes the label's own text,
 * holds it for half a second, clears it and adds one character at a time. StartAnimateText skips
 * the hold and types a given string into any label. The last test stops the typing midway, where
 * the full text has to come back so that a fragment is not taken for the authored text later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/text_typing_effect.h"

namespace {

// Every text the component shows, in order, over `seconds`.
std::vector<std::string> Watch(eng::test::EngineHarness& h, eng::Text* text, double seconds) {
  // Starts with the present text, so the list is never empty and back() is valid from the first
  // frame.
  std::vector<std::string> seen{text->GetText()};
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    h.RunFrames(1);
    // Repeats are dropped. Two changes within one frame would show as one, but at 0.1 s a
    // character there are about six frames between steps.
    if (text->GetText() != seen.back()) seen.push_back(text->GetText());
  }
  return seen;
}

eng::Text* MakeTyped(const std::string& authored, TextTypingEffect** effect) {
  eng::GameObject* o = eng::GameObject::Create("Speech");
  // Inactive until the test turns it on, so the text is in place when the activation reads it.
  o->SetActive(false);
  auto* text = o->AddComponent<eng::Text>();
  text->SetText(authored);
  *effect = o->AddComponent<TextTypingEffect>();
  return text;
}

TEST(TextTypingEffect, ActivatedItShowsTheAuthoredTextHalfASecondThenTypesItOut) {
  struct Case {
    std::string authored;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"Hi!", {"Hi!", "", "H", "Hi", "Hi!"}},
      {"", {""}},                                        // the empty text, once, and done
      {"Café", {"Café", "", "C", "Ca", "Caf", "Café"}},  // never half a character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authored);
    eng::test::EngineHarness h;
    TextTypingEffect* effect = nullptr;
    eng::Text* text = MakeTyped(c.authored, &effect);
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(Watch(h, text, 0.45), std::vector<std::string>{c.authored})
        << "as authored until the typing starts";
    // With the 0.45 s above this makes 1.45 s. The longest case needs about 0.5 s of hold and 0.1
    // s for each of its four characters.
    EXPECT_EQ(Watch(h, text, 1.0).back(), c.authored);
    EXPECT_EQ(effect->fullText, c.authored);
    EXPECT_EQ(effect->currentText, c.authored);
  }
  // The whole sequence, step by step, at 0.1 s a character.
  eng::test::EngineHarness h;
  TextTypingEffect* effect = nullptr;
  eng::Text* text = MakeTyped("Hi!", &effect);
  text->GetGameObject()->SetActive(true);
  EXPECT_EQ(Watch(h, text, 1.0), cases[0].shown);
}

TEST(TextTypingEffect, StartAnimateTextTypesAtOnceAtItsOwnSpeed) {
  eng::test::EngineHarness h;
  eng::GameObject* o = eng::GameObject::Create("Host");
  auto* effect = o->AddComponent<TextTypingEffect>();  // no text here: activation types nothing
  // The speed is a number of seconds per character: a larger value types more slowly.
  effect->speed = 0.2f;
  auto* other = eng::GameObject::Create("Label")->AddComponent<eng::Text>();
  other->SetText("old");
  effect->StartAnimateText(other, "abc");
  EXPECT_EQ(other->GetText(), "");
  // At 0.2 s a character, 0.25 s is enough for one letter and too short for two.
  h.RunSeconds(0.25);
  EXPECT_EQ(other->GetText(), "a");
  // A second call replaces the first typing.
  effect->StartAnimateText(other, "xy");
  // Steps such as "ab" would appear in this list if the first typing were still running beside the
  // second.
  EXPECT_EQ(Watch(h, other, 0.7), (std::vector<std::string>{"", "x", "xy"}));
}

TEST(TextTypingEffect, DeactivatedMidwayItTypesTheWholeTextAgainNextTime) {
  eng::test::EngineHarness h;
  TextTypingEffect* effect = nullptr;
  eng::Text* text = MakeTyped("Hello", &effect);
  text->GetGameObject()->SetActive(true);
  h.RunSeconds(0.75);
  // After 0.75 s about 0.25 s of typing has passed, so the text must be incomplete. Otherwise the
  // deactivation below would not interrupt anything.
  ASSERT_LT(text->GetText().size(), 5u);
  text->GetGameObject()->SetActive(false);
  EXPECT_EQ(text->GetText(), "Hello");
  text->GetGameObject()->SetActive(true);
  // Long enough for the 0.5 s hold and five characters at 0.1 s each, so the typing has begun
  // again from the start and finished.
  h.RunSeconds(1.2);
  EXPECT_EQ(text->GetText(), "Hello");
  EXPECT_EQ(effect->fullText, "Hello");
}

}  // namespace
