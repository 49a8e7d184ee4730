// The quiz: reading the question asset, the shipped questions, and one question answered right or wrong
// through the pointer, with its reward panel and advertisement.
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "platform/ui/image.h"
#include "tests/support/ui/ui_driver.h"
#include "tests/ui/timetravel/house_fixture.h"
#include "ui/trivia/trivia_quiz_loader.h"
#include "ui/trivia/trivia_screen.h"
#include "ui/trivia/trivia_templates.h"

using MyCurrency::IdleCurrency;

namespace {

TEST(TriviaQuizLoaderTest, ParsesLinesDroppingEmptyFieldsAndSkipsShortOnesWithALogLine) {
  struct Case {
    const char* line;
    bool parses;
    const char* question;
    const char* right;
    const char* wrong2;
  };
  // Fields are separated by tabs and empty ones are dropped before they are counted. Four are
  // needed: the question, the right answer and two wrong ones; a fifth is ignored. The fourth line
  // has three tabs but only three filled fields, so it is refused.
  const Case cases[] = {
      {"Q?\tRight\tWrong1\tWrong2", true, "Q?", "Right", "Wrong2"},
      {"Q?\t\tRight\tWrong1\t\tWrong2", true, "Q?", "Right", "Wrong2"},
      {"Q?\tRight\tWrong1\tWrong2\tExtra", true, "Q?", "Right", "Wrong2"},
      {"Q?\tRight\t\tWrong1", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto data = TriviaQuizLoader::ParseData(c.line);
    ASSERT_EQ(data.has_value(), c.parses);
    if (!c.parses) continue;
    EXPECT_EQ(data->question, c.question);
    EXPECT_EQ(data->options[0], c.right);
    EXPECT_EQ(data->options[2], c.wrong2);
  }

  // CRLF and bare LF give the same questions; the short line is skipped and named by its number.
  eng::LogCapture cap;
  TriviaQuizLoader crlf;
  ASSERT_TRUE(crlf.LoadFromText("A?\t1\t2\t3\r\n\r\nbroken\tline\r\nB?\t4\t5\t6\r\n"));
  TriviaQuizLoader lf;
  ASSERT_TRUE(lf.LoadFromText("A?\t1\t2\t3\n\nbroken\tline\nB?\t4\t5\t6"));
  EXPECT_EQ(crlf.lines, lf.lines);
  EXPECT_EQ(crlf.TotalQuiz(), 2);
  // Ends in 6 without a carriage return, which would otherwise have become part of the last
  // answer.
  EXPECT_EQ(crlf.lines[1], "B?\t4\t5\t6");
  EXPECT_TRUE(cap.Contains("line 3"));

  TriviaQuizLoader empty;
  // With three fields on its only line nothing is left to ask, so loading fails and there is no
  // random question to draw.
  EXPECT_FALSE(empty.LoadFromText("only\tthree\tfields\r\n"));
  EXPECT_FALSE(empty.GetRandomQuiz().has_value());
}

TEST(TriviaQuizLoaderTest, TheShippedQuestionsAllParse) {
  eng::LogCapture cap;
  TriviaQuizLoader loader;
  ASSERT_TRUE(loader.LoadDatabase());
  EXPECT_GE(loader.TotalQuiz(), 30);
  EXPECT_FALSE(cap.Contains("skipped"));
  for (const std::string& line : loader.lines) {
    auto data = TriviaQuizLoader::ParseData(line);
    ASSERT_TRUE(data);
    // The first option is the right answer. A wrong one with the same text would give the player
    // two equal buttons of which only one counts.
    EXPECT_NE(data->options[0], data->options[1]) << line;
    EXPECT_NE(data->options[0], data->options[2]) << line;
  }
}

// Shows one known question on the popup canvas. The rate of 100 per second set here makes the
// plain reward 100 x 10 = 1000 and the one with an advertisement 1000 x 5 = 5000.
class TriviaScreenTest : public house_test::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    gm->triviaScreenTemplate = TriviaTemplates::TriviaScreen();
    Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(100));
    Data().SetCurrentUnits(IdleCurrency(0));
    screen = eng::InstantiateAs<TriviaScreen>(gm->triviaScreenTemplate, popupCanvas->GetTransform());
    TriviaQuizLoader::TriviaData quiz;
    quiz.question = "Which is right?";
    quiz.options = {"Right", "Wrong", "Other"};
    screen->Display(quiz);
    harness.RunFrames(1);
  }

  std::string Path(const std::string& child) { return "PopupCanvas/TriviaScreen(Clone)/" + child; }
  // The answer button showing `text`.
  std::string AnswerPath(const std::string& text) {
    // Looks the button up by its text, so the tests do not depend on the order in which the screen
    // lays out the answers. If none matches, the failure is recorded and the path is empty.
    for (int i = 0; i < 3; ++i) {
      const std::string path = Path("QuestionPanel/Answer" + std::to_string(i));
      if (eng::test::TextOf(path + "/Text") == text) return path;
    }
    ADD_FAILURE() << "no answer " << text;
    return "";
  }
  glm::vec4 ColorOf(const std::string& path) {
    return eng::test::FindUi(path)->GetComponent<eng::Image>()->GetColor();
  }

  // Tests false once the screen has been destroyed, which is how the tests see that it closed.
  eng::Ref<TriviaScreen> screen;
};

TEST_F(TriviaScreenTest, ARightAnswerOpensTheRewardPanelThatPaysIncomeTimesTenOrFiftyWithAnAd) {
  EXPECT_TRUE(eng::test::TextIs(Path("QuestionPanel/Question"), "Which is right?"));
  const std::string right = AnswerPath("Right");
  const std::string wrong = AnswerPath("Wrong");
  eng::test::Click(harness, right);
  EXPECT_EQ(ColorOf(right), TriviaScreen::kCorrectColor);
  // One tap decides: a later tap on a wrong answer does nothing.
  eng::test::Click(harness, wrong);
  EXPECT_NE(ColorOf(wrong), TriviaScreen::kWrongColor);
  EXPECT_TRUE(EventSent("trivia_correct_ans"));
  EXPECT_FALSE(EventSent("trivia_wrong_ans"));

  // The coloured answer stays up for a moment; 1.1 seconds is enough to get past it to the reward
  // panel.
  harness.RunSeconds(1.1);
  ASSERT_TRUE(screen->triviaRewardPanelPanel->ActiveSelf());
  EXPECT_FALSE(screen->triviaQuestionPanel->ActiveSelf());
  EXPECT_EQ(screen->rewardAmountText->GetText(), IdleCurrency(1000).ToStringInCurrency());
  EXPECT_EQ(screen->rewardAmountAfterAdText->GetText(), IdleCurrency(5000).ToStringInCurrency());
  EXPECT_EQ(screen->adMulText->GetText(), "5X");

  // No advertisement ready: the notice, and the panel stays.
  ads->ready = false;
  eng::test::Click(harness, Path("RewardPanel/Claim"));
  EXPECT_EQ(PopupMessage(), "Ad not available");
  EXPECT_TRUE(screen);
  // The notice is closed through its own button and given time to go before Claim is clicked
  // again.
  ASSERT_TRUE(eng::test::Click(harness, "PopupCanvas/GeneralPopup(Clone)/Body/Buttons/PopupButton(Clone)"));
  harness.RunSeconds(0.5);
  // Ready and watched: five times the reward, once.
  ads->ready = true;
  eng::test::Click(harness, Path("RewardPanel/Claim"));
  EXPECT_EQ(ads->shown, 1);
  ads->Grant();
  // A repeated grant must find the reward already paid: the total stays 5000 and does not become
  // 10000.
  ads->Grant();
  harness.RunFrames(1);
  EXPECT_EQ(Data().CurrentUnits(), IdleCurrency(5000));
  EXPECT_TRUE(EventSent("ad_rewarded_shown"));
  EXPECT_FALSE(screen);
}

TEST_F(TriviaScreenTest, AWrongAnswerShowsTheRightOneAndClosesWithoutReward) {
  const std::string right = AnswerPath("Right");
  const std::string wrong = AnswerPath("Other");
  eng::test::Click(harness, wrong);
  EXPECT_EQ(ColorOf(wrong), TriviaScreen::kWrongColor);
  // Both buttons are coloured, so the player also learns the right answer after a wrong one.
  EXPECT_EQ(ColorOf(right), TriviaScreen::kCorrectColor);
  EXPECT_TRUE(EventSent("trivia_wrong_ans"));
  // The same wait as after a right answer, but here the screen closes by itself and no reward
  // panel is there to collect from.
  harness.RunSeconds(1.1);
  EXPECT_FALSE(screen);
  EXPECT_EQ(Data().CurrentUnits(), IdleCurrency(0));
}

TEST_F(TriviaScreenTest, CollectingPaysThePlainRewardOnce) {
  eng::test::Click(harness, AnswerPath("Right"));
  harness.RunSeconds(1.1);
  // Closing the reward panel is the way to collect without an advertisement: it pays the plain
  // 1000 and the screen goes away.
  eng::test::Click(harness, Path("RewardPanel/Close"));
  harness.RunFrames(1);
  EXPECT_EQ(Data().CurrentUnits(), IdleCurrency(1000));
  EXPECT_FALSE(screen);
}

}  // namespace
