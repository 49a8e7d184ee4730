#pragma once
// The code-built trivia popup (1080 x 1920 portrait), for GameManager::triviaScreenTemplate:
//
//   "TriviaScreen"              dimmed full-screen root with the TriviaScreen component
//     "QuestionPanel"           "Question" text, "Answer0".."Answer2" buttons (image + child "Text")
//     "RewardPanel"             "Reward", "RewardAfterAd", "AdMultiplier" texts, "Claim" and "Close" buttons
#include "platform/scene/object_template.h"

namespace TriviaTemplates {

eng::Template TriviaScreen();

}  // namespace TriviaTemplates
