#pragma once
// Code-built tutorial pieces for the HUD canvas (1080 x 1920 portrait):
//
//   TutorialHand    "TutorialHand": a pointing hand image whose "Hand" child bobs (HandAnim); built
//                   inactive; the tutorial places and shows the root (its g_Hand).
//   TutorialBubble  "TutorialBubble": a text bubble with TutorialAnimation; its "Bubble" child is the
//                   scaled textObj and "Bubble/Text" the message. Built inactive; the HUD's tutorial_1..3.
#include <string>

#include "platform/scene/object_template.h"

namespace TutorialTemplates {

eng::Template TutorialHand();
eng::Template TutorialBubble(std::string message);

// The bubble texts of the three steps.
inline constexpr const char* kStep1Text = "Tap the bedroom to start restoring it";
inline constexpr const char* kStep2Text = "Tap to fix the bedroom wall";
inline constexpr const char* kStep3Text = "Now lay the floor: tap three times";

}  // namespace TutorialTemplates
