/*
 * Types text through one coroutine, Type, which both entry points start after stopping the
 * previous run. OnEnable has it wait and then read the component's text; StartAnimateText puts its
 * string in fullText beforehand. OnDisable relies on typingInto_ and typingNow_ to restore the
 * whole text.
 */
#include "ui/effects/text_typing_effect.h"

#include <cstddef>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace {

// The byte length of the UTF-8 character that starts at `at` (continuation bytes never start one).
std::size_t NextCharacter(const std::string& s, std::size_t at) {
  // The result is an index: for a two-byte character at 0, next starts at 1, passes the
  // continuation byte and ends at 2.
  std::size_t next = at + 1;
  while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80) ++next;
  return next;
}

}  // namespace

void TextTypingEffect::OnEnable() {
  auto* text = GetComponent<eng::Text>();
  if (!text) return;
  if (typing_.IsRunning()) StopCoroutine(typing_);
  typing_ = StartCoroutine(Type(text, 0.5f, true));
}

void TextTypingEffect::OnDisable() {
  // Only a deactivation ends the routine; a merely disabled component types on.
  if (!typingNow_ || GetGameObject()->ActiveInHierarchy()) return;
  if (typingInto_) typingInto_->SetText(fullText);
  currentText = fullText;
  typingNow_ = false;
}

void TextTypingEffect::StartAnimateText(eng::Text* textComponent, std::string mainText) {
  if (!textComponent) {
    eng::Log::Warning("TextTypingEffect.StartAnimateText on {0}: no text component", GetName());
    return;
  }
  if (typing_.IsRunning()) StopCoroutine(typing_);
  fullText = std::move(mainText);
  typing_ = StartCoroutine(Type(textComponent, 0.0f, false));
}

eng::Routine TextTypingEffect::Type(eng::Ref<eng::Text> text, float wait, bool takeAuthored) {
  typingInto_ = text;
  if (wait > 0.0f) co_await eng::WaitForSeconds(wait);
  if (!text) co_return;
  if (takeAuthored) fullText = text->GetText();
  // Set only after the wait, so a deactivation during the first half second finds nothing to
  // restore.
  typingNow_ = true;
  // "Hi" shows "", "H" and "Hi", each followed by a wait of `speed`; the size test then ends the
  // loop before another advance.
  for (std::size_t end = 0;; end = NextCharacter(fullText, end)) {
    currentText = fullText.substr(0, end);
    text->SetText(currentText);
    co_await eng::WaitForSeconds(speed);
    if (!text) break;
    if (end >= fullText.size()) break;
  }
  typingNow_ = false;
}
