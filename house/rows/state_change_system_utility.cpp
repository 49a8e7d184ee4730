/*
 * Switches a widget between named looks. DoEffect compares the requested name with the last one,
 * then runs the matching states, and each state passes the call on to its effect lists. Targets
 * are weakly held, so those that no longer resolve are skipped.
 */
#include "house/rows/state_change_system_utility.h"

namespace StateChangeSystemUtility {

void EnableDisableEffect::Execute() {
  for (const auto& o : objsArray) {
    if (eng::GameObject* obj = o.Get()) obj->SetActive(enableValue);
  }
}

void ColorChangeEffectForImage::Execute() {
  for (const auto& i : objsArray) {
    if (eng::Image* image = i.Get()) image->SetColor(colorValue);
  }
}

void ColorChangeEffectForText::Execute() {
  for (const auto& t : objsArray) {
    if (eng::Text* label = t.Get()) label->SetColor(colorValue);
  }
}

void TextChangeEffectForText::Execute() {
  for (const auto& t : objsArray) {
    if (eng::Text* label = t.Get()) label->SetText(text);
  }
}

void StateEffectInfo::Execute() {
  for (auto& e : enableDisableEffect) e.Execute();
  for (auto& e : colorChangeEffectForImage) e.Execute();
  for (auto& e : colorChangeEffectForText) e.Execute();
  for (auto& e : textChangeEffectForText) e.Execute();
  for (auto& e : actionForEffect) e.Execute();
}

void StateChangeUtility::DoEffect(const std::string& elementStatus) {
  if (elementStatus == previousState) return;
  for (StateEffectInfo& info : stateEffectInfo) {
    if (info.title == elementStatus) info.Execute();
  }
  // Stored even when no title matched: an unknown name changes nothing on screen, yet asking for
  // the earlier state afterwards runs its effects again.
  previousState = elementStatus;
}

}  // namespace StateChangeSystemUtility
