// Room selection with the key unlock, the home progress popup and the ground tiling.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/game_data.h"
#include "house/data/room_element.h"
#include "house/rooms/plane_grass_controller.h"
#include "house/rooms/room_selection.h"
#include "house/rooms/rooms_host.h"
#include "house/rooms/rooms_templates.h"
#include "house/rooms/town_unlock_popup.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_object.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "ui/popups/my_popup_with_predefine_buttons1.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_templates.h"

namespace {

using MyPopupUtility::PopupManager;

// Stands in for the game around the rooms code while the tests run room selection, the progress
// popup and the ground tiling. Requests to the host are logged as text in the order they arrive,
// and its questions are answered from preset fields. Paid keys and unlock flags are read back from
// GameData and RoomElement, and events from the analytics queue. The host, popups and analytics
// are reached through static access points, so the fixture sets them up before each test and
// releases them after it.
class RecordingRoomsHost final : public IRoomsHost {
 public:
  std::vector<std::string> calls;
  int step = 3;
  bool tutorialFinished = true;
  bool insideView = false;
  std::pair<int, int> progress{200, 40};

  void PlayButtonClickedSound() override { calls.push_back("click"); }
  int CurrentTutorialStep() override { return step; }
  bool IsTutorialFinished() override { return tutorialFinished; }
  void FinishCurrentStepTutorial() override { calls.push_back("finish step"); }
  // Keeps the new step as well as logging it, so a later CurrentTutorialStep returns it.
  void SetCurrentTutorialStep(int s) override {
    calls.push_back("step " + std::to_string(s));
    step = s;
  }
  bool IsInsideView() override { return insideView; }
  // Entering a room turns insideView on, so another selection with the same host takes the inside
  // path unless the test resets the field.
  void OnRoomSelect(RoomElement& room) override {
    calls.push_back("select " + ToName(room.roomID));
    insideView = true;
  }
  void ShowElementList() override { calls.push_back("list"); }
  void HideOuterCamera() override { calls.push_back("outer off"); }
  void DisplayNotification(const std::string& message) override { calls.push_back("notice " + message); }
  std::pair<int, int> GetHomeProgress() override { return progress; }
};

// Turns each queued event into its name followed by key=value pairs, so one comparison checks the
// names, the parameters and their order.
std::vector<std::string> Events() {
  std::vector<std::string> out;
  for (const EventData& e : AnalyticsManager::QueuedEvents()) {
    std::string line = e.eventName;
    for (const auto& p : e.eventParamters) line += " " + p->Key + "=" + p->StringValue();
    out.push_back(line);
  }
  return out;
}

class RoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    canvas = eng::CreateCanvas("Canvas");
    PopupManager::Init(canvas->GetTransform());
    PopupTemplates::RegisterHouseKinds();
    RoomsHost::Set(&host);
    room.roomID = RoomID::Kitchen;
    room.title = "Big_KITCHEN";
    room.KeysRequiredToUnlock = 5;
    rig = eng::GameObject::Create("Rig");
    // The rig starts inactive, so finding it active later proves that opening the room switched it
    // on.
    rig->SetActive(false);
    room.InnerCamera = rig;
  }
  // The host is a member of the fixture, so the static pointer to it is cleared before it is
  // destroyed.
  void TearDown() override {
    RoomsHost::Set(nullptr);
    PopupManager::ReleaseResources();
    AnalyticsManager::ResetForTests();
  }

  // Returns null when the question is not open, which lets a test check that no popup appeared.
  MyPopUPWithPredefineButtons1* Question() {
    if (!PopupManager::HasInstance(RoomSelection::kUnlockPopupInstance)) return nullptr;
    return PopupManager::GetInstanceAs<MyPopUPWithPredefineButtons1>(RoomSelection::kUnlockPopupKind,
                                                                     RoomSelection::kUnlockPopupInstance);
  }
  // Button 0 pays the keys and button 1 declines. The at() call throws if the popup has fewer
  // buttons than expected.
  void PressQuestionButton(MyPopUPWithPredefineButtons1& q, int i) {
    q.buttons.at(static_cast<std::size_t>(i))->button->Press();
  }

  // Declared first, so it is constructed before the host, the game data and the room, and
  // destroyed after them.
  eng::test::EngineHarness harness;
  RecordingRoomsHost host;
  GameData gameData;
  RoomElement room;
  eng::GameObject* canvas = nullptr;
  eng::GameObject* rig = nullptr;
};

TEST_F(RoomsTest, EnoughKeysAskThenPayOnceAndOpenTheRoom) {
  // Exactly the price of 5, so this also checks that an equal amount is enough and leaves 0.
  gameData.SetCurrentKeys(5.0f);
  RoomSelection::SelectRoom(room);
  MyPopUPWithPredefineButtons1* q = Question();
  ASSERT_NE(q, nullptr);
  harness.RunFrames(1);
  // The title Big_KITCHEN is shown with a space for the underscore and in lower case.
  EXPECT_EQ(q->mesagText->GetText(), "Do you want to unlock big kitchen ?");
  EXPECT_EQ(q->buttons[0]->text->GetText(), "5");
  EXPECT_EQ(q->buttons[1]->text->GetText(), "No");
  EXPECT_EQ(host.calls, std::vector<std::string>{"click"});

  // The keys button stays live while the popup closes: a second tap must not pay again.
  PressQuestionButton(*q, 0);
  PressQuestionButton(*q, 0);
  EXPECT_FLOAT_EQ(gameData.CurrentKeys(), 0.0f);
  EXPECT_TRUE(room.IsRoomUnlocked());
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"room_unlocked_by_key room=Kitchen", "room_unlocked room=Kitchen"}));
  // One click comes from selecting the room and one from the first press of the keys button. The
  // second press adds nothing, not even a sound.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"click", "click", "select Kitchen", "outer off", "list"}));
  EXPECT_TRUE(rig->ActiveSelf());
}

TEST_F(RoomsTest, TooFewKeysOnlyShowTheNotice) {
  // One key short of the price of 5.
  gameData.SetCurrentKeys(4.0f);
  eng::LogCapture cap;
  RoomSelection::SelectRoom(room);
  EXPECT_EQ(Question(), nullptr);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"click", "notice Not Enough Keys"}));
  EXPECT_TRUE(cap.Contains("Not Enough Keys"));
  EXPECT_FLOAT_EQ(gameData.CurrentKeys(), 4.0f);
  EXPECT_FALSE(room.IsRoomUnlocked());
}

TEST_F(RoomsTest, NoSpendsNothing) {
  gameData.SetCurrentKeys(9.0f);
  RoomSelection::SelectRoom(room);
  MyPopUPWithPredefineButtons1* q = Question();
  ASSERT_NE(q, nullptr);
  harness.RunFrames(1);
  PressQuestionButton(*q, 1);
  // Gives the popup time to finish closing; it is still there while it closes.
  harness.RunSeconds(0.5);
  EXPECT_FALSE(PopupManager::HasInstance(RoomSelection::kUnlockPopupInstance));
  EXPECT_FLOAT_EQ(gameData.CurrentKeys(), 9.0f);
  EXPECT_FALSE(room.IsRoomUnlocked());
  EXPECT_TRUE(Events().empty());
}

TEST_F(RoomsTest, OpenRoomAndTutorialSteps) {
  // A free room opens without a question, so these cases reach the tutorial handling directly.
  room.KeysRequiredToUnlock = 0;
  struct Case {
    int step;
    bool finished;
    bool inside;
    std::vector<std::string> calls;
  };
  // A tap at step 0 finishes that step even when the player is already inside, but step 1 is set
  // last, and just when the room was opened and the tutorial is unfinished. At step 2 the room
  // opens and the tutorial is left alone.
  const Case cases[] = {
      {0, false, false, {"click", "finish step", "select Kitchen", "outer off", "list", "step 1"}},
      {0, true, false, {"click", "finish step", "select Kitchen", "outer off", "list"}},
      {2, false, false, {"click", "select Kitchen", "outer off", "list"}},
      {0, false, true, {"click", "finish step"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    host.calls.clear();
    // The previous case may have changed the step and insideView through the host, so the inputs
    // are set again each time.
    host.step = c.step;
    host.tutorialFinished = c.finished;
    host.insideView = c.inside;
    RoomSelection::SelectRoom(room);
    EXPECT_EQ(host.calls, c.calls);
  }
}

TEST_F(RoomsTest, HomeProgressCountsUpToTheShareOfUnitsMade) {
  struct Case {
    std::pair<int, int> progress;
    float fill;
    std::string text;
  };
  // The pair is the total followed by the units made: 40 of 200 gives 0.2. One of 8 fills 0.125
  // and shows 12%, not 13%, and a total of 0 must give 0 instead of a division by zero.
  const Case cases[] = {{{200, 40}, 0.2f, "20%"}, {{8, 1}, 0.125f, "12%"}, {{0, 0}, 0.0f, "0%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnalyticsManager::ResetForTests();
    host.progress = c.progress;
    auto* popup = eng::Instantiate(RoomsTemplates::TownUnlockPopup(), canvas->GetTransform())
                      ->GetComponent<TownUnlockPopup>();
    popup->Display();
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) {
      harness.RunFrames(1);
      const std::string t = popup->homeProgressText->GetText();
      // Keeps a text just when it differs from the last one, so the strict comparison below fails
      // if the counter ever steps back.
      if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    EXPECT_FLOAT_EQ(popup->homeProgressImage->GetFillAmount(), c.fill);
    EXPECT_EQ(texts.back(), c.text);
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_LT(std::stoi(texts[i - 1]), std::stoi(texts[i])) << "counts up";
    }
    EXPECT_EQ(Events(), std::vector<std::string>{"town_unlock_clicked"});
    // The Ref turns false once the popup is destroyed, whereas the plain pointer would dangle
    // after the close.
    eng::Ref<TownUnlockPopup> handle(popup);
    popup->closeButton->Press();
    harness.RunFrames(1);
    EXPECT_FALSE(handle);
  }
}

TEST_F(RoomsTest, GroundTilingFollowsTheView) {
  eng::GameObject* ground = RoomsTemplates::BuildGround();
  auto* grass = ground->GetComponent<PlaneGrassController>();
  ASSERT_TRUE(grass->material);
  grass->DisplayAsRoomView();
  EXPECT_EQ(grass->material->GetMainTextureScale(), grass->roomViewScale);
  // The second call has to replace the scale set by the first on the same material.
  grass->DisplayAsHomeView();
  EXPECT_EQ(grass->material->GetMainTextureScale(), grass->homeViewScale);
}

}  // namespace
