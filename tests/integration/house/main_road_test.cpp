// The main road of the house, headless, on the authored home, with every tap going through the real
// pointer pipeline: a first start, the bedroom, purchases at every per-tap quantity under both cost rules,
// completions with their popups and keys, the income clock, an absence, an advertisement, time travel and
// the end of the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "house/data/home_definition.h"
#include "platform/time/clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/core/game/house_fixture.h"
#include "tests/integration/house/house_driver.h"
#include "tests/support/ui/ui_driver.h"

using house_test::HouseFixture;
using MyCurrency::IdleCurrency;

namespace {

std::string SaveText(const IdleCurrency& v) { return IdleCurrency::GetAsStringToSave(v); }

struct Purchase {
  ElementID element;
  int quantity;      // the per-tap quantity chosen
  int units;         // what it buys (the units left cap it)
  const char* cost;  // the price paid, as its save text
};

struct Road {
  const char* name;
  bool exponential;
  std::vector<Purchase> purchases;
};

class MainRoad : public HouseFixture, public testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Config().isExponentialCost = GetParam().exponential;
    std::optional<HomeElement> home = HomeDefinition::Load();
    ASSERT_TRUE(home);
    std::vector<HomeElement> homes;
    homes.push_back(std::move(*home));
    LoadAndStart(std::move(homes));
    gm->gameloopPerSec += [this] { ++incomeTicks_; };
  }

  int incomeTicks_ = 0;

  // Taps the HUD's quantity switch until it shows `quantity`.
  void ChooseQuantity(int quantity) {
    for (int i = 0; i < 4 && Data().CurrentMultiplier() != quantity; ++i) {
      ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/Sidebar/Multiplier"));
    }
    ASSERT_EQ(Data().CurrentMultiplier(), quantity);
  }

  void TapAdd(ElementID id) {
    eng::GameObject* add = Row(id).scrollView->addButton->GetGameObject();
    ASSERT_TRUE(add->ActiveInHierarchy()) << ToName(id);
    eng::test::Click(harness, add);
  }

  // The completion popup closes after 2 s; the key reward then waits for its "Ok".
  void CloseKeyReward(const std::string& expected) {
    harness.RunSeconds(2.5);
    MyPopupUtility::MyPopUP* reward = Popup("general");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->mesagText->GetText(), expected);
    ASSERT_FALSE(reward->myPopupButtons.empty());
    eng::test::Click(harness, reward->myPopupButtons.front()->GetGameObject());
    harness.RunSeconds(0.5);
    EXPECT_EQ(Popup("general"), nullptr);
  }
};

}  // namespace

TEST_P(MainRoad, FromTheFirstStartToTheFinishedHouse) {
  // ---- a first start ends on the whole-house view
  EXPECT_TRUE(Room(RoomID::Exterior).IsSelected);
  EXPECT_FALSE(gm->IsInsideView());
  EXPECT_EQ(Data().CurrentSelectedRoom(), 0);
  EXPECT_EQ(gm->controllers.size(), 50u);

  // ---- the interior button of the bottom bar opens the bedroom
  ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/BottomBar/InteriorExterior"));
  harness.RunSeconds(0.5);
  ASSERT_TRUE(Room(RoomID::BedRoom).IsSelected);
  EXPECT_TRUE(gm->IsInsideView());
  EXPECT_EQ(eng::FindObjectOfType<eng::ScrollRect>()->GetContent()->GetGameObject(),
            Room(RoomID::BedRoom).UIParent.Get());

  // Everything but three bedroom rows is finished already, so that the last purchase finishes the home.
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      for (Element& e : room.Elements) {
        const ElementID id = e.elementID;
        if (id != ElementID::BedRoom_Wall && id != ElementID::BedRoom_Flooring &&
            id != ElementID::BedRoom_Bed && id != ElementID::BedRoom_Furniture) {
          e.SetCurrentElementsMade(e.MaxLimit);
        }
      }
    }
  }
  // The 3D views follow the saved progress, as they do at a start.
  gm->viewManager->ForceUpdateView();

  // ---- purchases at each per-tap quantity; cash and income change exactly
  gm->AddCoin(IdleCurrency(1000000));
  float keys = 0.0f;
  for (const Purchase& p : GetParam().purchases) {
    SCOPED_TRACE(ToName(p.element));
    ChooseQuantity(p.quantity);
    harness.RunFrames(1);
    ElementViewBaseController& row = Row(p.element);
    // Elements with catalogue versions are bought once one is chosen; the catalogue is not in this house.
    if (row.data->hasVersion) row.data->SetVersionSelected(1);
    harness.RunFrames(1);
    if (house_test::ScrollIntoView(harness, row.scrollView->addButton->GetGameObject())) {
      // The drag took time: tap right after an income tick, so that none falls between cash and tap.
      const int ticks = incomeTicks_;
      while (incomeTicks_ == ticks) harness.RunFrames(1);
    }
    const int made = row.data->CurrentElementsMade();
    const IdleCurrency cash = Data().CurrentUnits();
    const IdleCurrency income = Data().CurrentUnitsGeneratedPerSecond();
    const IdleCurrency price = row.GetPrice(row.GetMultiplier());
    EXPECT_EQ(SaveText(price), p.cost);
    TapAdd(p.element);
    EXPECT_EQ(row.data->CurrentElementsMade(), made + p.units);
    EXPECT_EQ(SaveText(Data().CurrentUnits()), SaveText(cash - price));
    EXPECT_EQ(SaveText(Data().CurrentUnitsGeneratedPerSecond()),
              SaveText(income + row.data->UnitBoostPerSecond * static_cast<float>(p.units)));
    if (row.IsCompleted()) {
      EXPECT_EQ(Popup(GameManager::kElementCompletedInstanceKey)->mesagText->GetText(),
                row.data->title + "\nCompleted");
      EXPECT_EQ(Data().CurrentKeys(), keys);
      keys += static_cast<float>(row.data->KeysAwarded);
      CloseKeyReward(row.data->KeysAwarded > 1 ? "You win " + std::to_string(row.data->KeysAwarded) + " keys"
                                               : "You win 1 key");
      EXPECT_EQ(Data().CurrentKeys(), keys);
    }
  }
  EXPECT_THAT(EventNames(), testing::ElementsAre("element_maxed", "element_maxed", "element_maxed",
                                                 "element_maxed", "room_completed", "home_completed"));
  EXPECT_EQ(LastParameter("room_completed"), "BedRoom");

  // ---- the income clock: multipliers of 2 (for 2 s) and 3 (for 1 s) pay 5x, then 2x, then 1x
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(2));
  Data().earingMultiplyPowers = {{"double", 2, 2}, {"triple", 1, 3}};
  std::vector<double> paid;
  double last = static_cast<double>(Data().CurrentUnits());
  gm->gameloopPerSec += [&] {
    const double now = static_cast<double>(Data().CurrentUnits());
    paid.push_back(now - last);
    last = now;
  };
  harness.RunSeconds(3.0);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_NEAR(paid[0], 10.0, 1e-6);
  EXPECT_NEAR(paid[1], 4.0, 1e-6);
  EXPECT_NEAR(paid[2], 2.0, 1e-6);
  EXPECT_TRUE(Data().earingMultiplyPowers.empty());
  EXPECT_TRUE(log.Contains("Power Removed 3X | 0 sec"));

  // ---- away 5 s: no welcome back; away 11 s: welcome back
  int welcomes = 0;
  gm->hooks.displayWelcomeBack = [&welcomes](eng::TimeSpan) { ++welcomes; };
  for (double away : {5.0, 11.0}) {
    harness.GetEngine().SetPaused(true);
    harness.AdvanceClock(away);
    harness.GetEngine().SetPaused(false);
    harness.RunSeconds(0.3);
  }
  EXPECT_EQ(welcomes, 1);

  // ---- a rewarded advertisement: false when none is ready, true once for a grant
  std::vector<bool> answers;
  gm->DisplayAd([&answers](bool granted) { answers.push_back(granted); });
  ads->ready = true;
  gm->DisplayAd([&answers](bool granted) { answers.push_back(granted); });
  ads->Grant();
  ads->Grant();
  EXPECT_THAT(answers, testing::ElementsAre(false, true));

  // ---- time travel of an hour at 2 a second pays 7200
  std::function<void()> confirm;
  gm->hooks.displayTimeTravel = [&confirm](const std::string&, int, std::function<void()> pay) {
    confirm = pay;
  };
  const double before = static_cast<double>(Data().CurrentUnits());
  gm->DoTimeTravel(3600, nullptr);
  ASSERT_TRUE(confirm);
  confirm();
  EXPECT_NEAR(static_cast<double>(Data().CurrentUnits()) - before, 7200.0, 1e-6);

  // ---- the end of the scene stamps the time the player left
  harness.AdvanceClock(100.0);
  const eng::DateTime left = eng::Clock::Now();
  harness.GetEngine().Scenes().UnloadAll();
  EXPECT_EQ(DataManager::GetString("OfflineTime"), DataManager::DateTimeToString(left));
}

INSTANTIATE_TEST_SUITE_P(
    CostRules, MainRoad,
    // Linear: (cost + the saved increase) x units; exponential: cost x (multiplier + 1)^p summed over the
    // units.
    testing::Values(Road{"Linear",
                         false,
                         {{ElementID::BedRoom_Wall, 10, 10, "0.1-3"},
                          {ElementID::BedRoom_Wall, 100, 90, "0.108099296520761-4"},
                          {ElementID::BedRoom_Flooring, 200, 50, "0.2-4"},
                          {ElementID::BedRoom_Bed, 500, 150, "0.42-5"},
                          {ElementID::BedRoom_Furniture, 500, 100, "0.38-5"}}},
                    Road{"Exponential",
                         true,
                         {{ElementID::BedRoom_Wall, 10, 10, "0.111687140464783-3"},
                          {ElementID::BedRoom_Wall, 100, 90, "0.307307845830917-4"},
                          {ElementID::BedRoom_Flooring, 200, 50, "0.635094295501709-4"},
                          {ElementID::BedRoom_Bed, 500, 150, "0.129621796913147-6"},
                          {ElementID::BedRoom_Furniture, 500, 100, "0.12102109275341-6"}}}),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
