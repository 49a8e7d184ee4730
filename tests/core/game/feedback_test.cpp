// Element events, the key reward, clicks, haptics and the cash notice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "core/data/data_manager.h"
#include "platform/services/services.h"
#include "tests/core/game/house_fixture.h"

using house_test::HouseFixture;
using house_test::SmallHome;
using MyCurrency::IdleCurrency;

namespace {

// Buys elements, clicks and plays haptics in a small home, then checks the reported events,
// popups, keys and counters that follow. The ElementEvents fixture prepares a rich player in an
// open room, so that one purchase can finish an element; the remaining tests load the home
// themselves. Keys pass through two stages, first owed and then paid when the completion popup
// closes, so the order of buying, running time and checking matters. The haptics stub below
// replaces the device and must be installed before the game loads.
class RecordingHaptics final : public eng::IHaptics {
 public:
  explicit RecordingHaptics(bool supported, int* impacts) : supported_(supported), impacts_(impacts) {}
  bool IsSupported() const override { return supported_; }
  // Ignores the strength and counts in the caller's variable, because the stub itself is handed
  // over to the services and out of the test's reach.
  void Impact(eng::HapticStrength) override { ++*impacts_; }

 private:
  bool supported_;
  int* impacts_;
};

}  // namespace

class ElementEvents : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    LoadAndStart({SmallHome()});
    // Cash and multiplier are set high so that a single AddElement() buys all that is left of an
    // element. Running half a second lets the room settle before its rows are used.
    Data().SetCurrentUnits(IdleCurrency(1.0e9));
    Data().SetCurrentMultiplier(500);
    gm->GoBackToRoom();
    harness.RunSeconds(0.5);
  }

  // Buys every unit left of the element through its row, as the add button does.
  void Complete(ElementID id) {
    ElementViewBaseController& row = Row(id);
    // Unlocks by force, so a test may complete elements in any order regardless of the room's
    // rules.
    row.Unlocked = true;
    row.AddElement();
    // A failed assertion leaves only this helper, not the calling test, which carries on with its
    // own checks.
    ASSERT_TRUE(row.IsCompleted()) << ToName(id);
  }

  // A missing popup or text gives "(none)", so the comparison fails readably instead of following
  // a null pointer.
  static std::string Message(MyPopupUtility::MyPopUP* popup) {
    return popup && popup->mesagText ? popup->mesagText->GetText() : std::string("(none)");
  }
};

// The bedroom needs both its elements before it is reported, while the bathroom and the exterior
// each finish with one. The last room also completes the home. The event list is cumulative, so
// each check repeats the earlier names.
TEST_F(ElementEvents, CompletionsReportTheElementThenTheRoomThenTheHome) {
  Complete(ElementID::BedRoom_Wall);
  EXPECT_THAT(EventNames(), testing::ElementsAre("element_maxed"));
  EXPECT_EQ(LastParameter("element_maxed"), "BedRoom_Wall");

  Complete(ElementID::BedRoom_Flooring);
  EXPECT_THAT(EventNames(), testing::ElementsAre("element_maxed", "element_maxed", "room_completed"));
  EXPECT_EQ(LastParameter("room_completed"), "BedRoom");

  Complete(ElementID::Bathroom_WALL);
  Complete(ElementID::Exterior_Wall);
  EXPECT_THAT(EventNames(),
              testing::ElementsAre("element_maxed", "element_maxed", "room_completed", "element_maxed",
                                   "room_completed", "element_maxed", "room_completed", "home_completed"));
}

// Covers no keys, one key and several, including the singular and plural wording. Each amount is
// compared with the balance before the purchase, since the rows share one game.
TEST_F(ElementEvents, TheKeysArePaidWhenTheCompletionPopupCloses) {
  struct Case {
    ElementID id;
    const char* title;
    float keys;
    const char* reward;  // nullptr: no key popup
  };
  const Case cases[] = {
      {ElementID::Bathroom_WALL, "Bathroom Tiles", 0.0f, nullptr},
      {ElementID::BedRoom_Wall, "Bedroom Walls", 1.0f, "You win 1 key"},
      {ElementID::BedRoom_Flooring, "Bedroom Floor", 3.0f, "You win 3 keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.id));
    const float before = Data().CurrentKeys();
    Complete(c.id);
    EXPECT_EQ(Message(Popup(GameManager::kElementCompletedInstanceKey)),
              std::string(c.title) + "\nCompleted");
    // Owed, not yet paid; the row takes no input meanwhile.
    EXPECT_EQ(Data().CurrentKeys(), before);
    EXPECT_EQ(GameManager::PendingKeys(), c.keys);
    EXPECT_FALSE(Row(c.id).data->enableInput);

    // Long enough for the completion popup to close by itself, which is what triggers the payment.
    harness.RunSeconds(2.5);
    EXPECT_EQ(Popup(GameManager::kElementCompletedInstanceKey), nullptr);
    EXPECT_EQ(Data().CurrentKeys(), before + c.keys);
    EXPECT_EQ(GameManager::PendingKeys(), 0.0f);
    EXPECT_TRUE(Row(c.id).data->enableInput);
    if (c.reward) {
      EXPECT_EQ(Message(Popup("general")), c.reward);
      // Removed so that the next row finds only a key popup of its own.
      Popup("general")->Hide();
      harness.RunSeconds(0.5);
    } else {
      EXPECT_EQ(Popup("general"), nullptr);
    }
  }
}

TEST_F(ElementEvents, KeysOfAGameLeftBeforeThePopupClosedArePaidAtTheNextStart) {
  Complete(ElementID::BedRoom_Flooring);
  // Ends the game while the popup is still open. The three keys must stay owed, since nothing has
  // paid them yet.
  harness.GetEngine().Scenes().UnloadAll();
  EXPECT_EQ(GameManager::PendingKeys(), 3.0f);
  EXPECT_EQ(GameData().CurrentKeys(), 0.0f);

  // The new start settles the debt: the balance becomes 3 and the owed amount returns to 0, so a
  // further start has nothing to pay.
  LoadAndStart({SmallHome()});
  EXPECT_EQ(Data().CurrentKeys(), 3.0f);
  EXPECT_EQ(GameManager::PendingKeys(), 0.0f);
  // A completed element buys nothing more, so it can never pay twice.
  Row(ElementID::BedRoom_Flooring).Unlocked = true;
  Row(ElementID::BedRoom_Flooring).AddElement();
  harness.RunSeconds(3.0);
  EXPECT_EQ(Data().CurrentKeys(), 3.0f);
}

TEST_F(ElementEvents, APurchaseRetestsTheRoomsRulesAndMovesTheGlow) {
  int made = 0;
  gm->onElementMade += [&made](ElementViewBaseController&) { ++made; };
  // Replaces the fixture's 500, which would finish the walls at once and leave no half-way state
  // to check.
  Data().SetCurrentMultiplier(5);  // half of the walls
  Row(ElementID::BedRoom_Wall).AddElement();
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(Row(ElementID::BedRoom_Flooring).Unlocked);
  EXPECT_EQ(gm->lastAccessElement, &Row(ElementID::BedRoom_Wall));
  EXPECT_TRUE(Row(ElementID::BedRoom_Wall).scrollView->glowImage->GetGameObject()->ActiveSelf());

  // The remaining half completes the walls, and that purchase opens the flooring without any
  // further call.
  Complete(ElementID::BedRoom_Wall);
  EXPECT_TRUE(Row(ElementID::BedRoom_Flooring).Unlocked);
}

TEST_F(ElementEvents, WithoutEnoughCashTheNoticeShowsAndIsReported) {
  ElementViewBaseController* reported = nullptr;
  gm->onNotEnoughCashPopupDisplayed += [&reported](ElementViewBaseController& row) { reported = &row; };
  // Called directly, because the fixture's cash would never let a purchase fail.
  Row(ElementID::BedRoom_Wall).NoCoinAvailableForAddElement();
  EXPECT_EQ(reported, &Row(ElementID::BedRoom_Wall));
  eng::GameObject* notices = gm->effectScreen->GetGameObject();
  // Exactly one notice must exist before the first child is read.
  ASSERT_EQ(notices->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(
      notices->GetTransform()->GetChild(0)->GetGameObject()->GetComponentInChildren<eng::Text>()->GetText(),
      "Not enough cash");
}

TEST_F(HouseFixture, ClicksAreCountedWhateverTheSoundAndWrapBeforeTheLargestInt) {
  LoadAndStart({SmallHome()});
  std::vector<int> reported;
  gm->onClicked += [&reported](int total) { reported.push_back(total); };
  // With the sound off the clicks must still be counted; only the playback is skipped.
  gm->gameSettings().SetIsSoundOn(false);

  gm->PlayButtonClickedSound();  // nothing stored yet: the first click ever reports 0
  EXPECT_FALSE(gm->m_btnClickedSound->IsPlaying());
  // The next click reports INT_MAX and stores 0, so the total restarts instead of overflowing a
  // signed int. The session count is separate and simply reaches 2.
  Data().SetTotalClickCount(INT_MAX - 1);
  gm->PlayButtonClickedSound();
  EXPECT_THAT(reported, testing::ElementsAre(0, INT_MAX));
  EXPECT_EQ(Data().totalClickCount(), 0);
  EXPECT_EQ(gm->totalClickPerSession, 2);

  gm->gameSettings().SetIsSoundOn(true);
  gm->PlayButtonClickedSound();
  EXPECT_TRUE(gm->m_btnClickedSound->IsPlaying());
}

// Both conditions are needed: two calls give two impacts only with a supporting device and the
// setting on, otherwise none.
TEST_F(HouseFixture, HapticsNeedADeviceThatHasThemAndTheSettingOn) {
  struct Case {
    bool supported;
    bool on;
    int impacts;
  };
  for (const Case c : {Case{true, true, 2}, Case{false, true, 0}, Case{true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.supported << c.on);
    int impacts = 0;
    auto services = std::make_unique<eng::Services>();
    services->SetHaptics(std::make_unique<RecordingHaptics>(c.supported, &impacts));
    // The stub is installed before loading, and the former services are kept to be put back at the
    // end of the row.
    auto previous = eng::Services::SetCurrent(std::move(services));
    LoadAndStart({SmallHome()});
    gm->gameSettings().SetIsHapticOn(c.on);
    gm->PlayHaptic();
    gm->PlayHaptic(HapticImpact::Heavy);
    EXPECT_EQ(impacts, c.impacts);
    // The game is unloaded while the services it ran with are still in place; only then are the
    // former ones restored.
    harness.GetEngine().Scenes().UnloadAll();
    eng::Services::SetCurrent(std::move(previous));
  }
}
