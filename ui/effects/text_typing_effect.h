#pragma once
// A typewriter: the text appears one character at a time, `speed` seconds apiece. Activated, it
// waits half a second, takes the text as authored and types it out; StartAnimateText types a
// given text into a given component at once. Characters are whole UTF-8 code points, so an accent
// never shows half-typed.
#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace eng {
class Text;
}

class TextTypingEffect : public eng::Component {
  DW_COMPONENT(TextTypingEffect)

 public:
  float speed = 0.1f;  // seconds per character
  std::string fullText;
  std::string currentText;

  void OnEnable() override;
  // Deactivated mid-typing, the whole text is put back: the next activation types it from what
  // the component shows, which must not be the part typed so far.
  void OnDisable() override;
  // Types `mainText` into `textComponent`, starting with the empty text now; a typing under way
  // is stopped first.
  void StartAnimateText(eng::Text* textComponent, std::string mainText);

 private:
  eng::Routine Type(eng::Ref<eng::Text> text, float wait, bool takeAuthored);
  eng::RoutineHandle typing_;
  eng::Ref<eng::Text> typingInto_;
  bool typingNow_ = false;
};
