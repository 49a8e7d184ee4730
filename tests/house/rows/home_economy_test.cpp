// The authored home under the row's rules: a new player can finish the first-run tutorial from the
// starting cash: the bedroom wall in taps of 100, then three taps of 10 on the floor it unlocks.
#include <gtest/gtest.h>

#include "house/data/home_definition.h"
#include "row_fixture.h"

using MyCurrency::IdleCurrency;

namespace {

// Plays the opening purchases on the bedroom as it is loaded, to catch a price, limit or starting
// amount that would leave a new player stuck. Each case starts from an empty store, completes the
// wall, checks that the floor unlocks after that and not before, and then buys thirty units of the
// floor.
class HomeEconomyTest : public rows_test::RowFixture {
 protected:
  void BuildShippedBedroom() {
    std::optional<HomeElement> shipped = HomeDefinition::Load();
    ASSERT_TRUE(shipped);
    BuildRoom(shipped->FindRoom(RoomID::BedRoom)->Elements);
  }
};

TEST_F(HomeEconomyTest, TheTutorialIsAffordableFromTheStartingCashUnderEitherRule) {
  struct Case {
    bool exponential;
    float curve;
  };
  // The curve feeds the linear rule's increase and has no part in the exponential price, so that
  // rule needs a single case.
  for (const Case& c : {Case{false, 0.0f}, Case{false, 0.01f}, Case{true, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.exponential << " curve " << c.curve);
    rows.clear();
    eng::Prefs::SetCurrent(nullptr);
    UseExponentialCost(c.exponential);
    host.curve = c.curve;
    BuildShippedBedroom();
    ElementViewBaseController& wall = Row(0);
    ElementViewBaseController& floor = Row(1);
    ASSERT_EQ(wall.elementID, ElementID::BedRoom_Wall);
    ASSERT_EQ(floor.elementID, ElementID::BedRoom_Flooring);
    // An empty store yields the starting cash, and all the purchases below have to fit into it.
    EXPECT_TRUE(gameData.CurrentUnits().Equals(IdleCurrency(200000)));

    wall.CheckRequirements1();
    floor.CheckRequirements1();
    ASSERT_TRUE(wall.Unlocked);
    ASSERT_FALSE(floor.Unlocked);

    gameData.SetCurrentMultiplier(100);
    // Ten taps cover at most 1000 units, which ends the loop for a wall that never completes. The
    // last tap may buy fewer than 100.
    for (int tap = 0; tap < 10 && !wall.IsCompleted(); ++tap) {
      const int before = wall.data->CurrentElementsMade();
      wall.AddElement();
      ASSERT_GT(wall.data->CurrentElementsMade(), before) << "tap " << tap << " was not affordable";
    }
    ASSERT_TRUE(wall.IsCompleted());
    floor.CheckRequirements1();
    ASSERT_TRUE(floor.Unlocked);

    gameData.SetCurrentMultiplier(10);
    for (int tap = 1; tap <= 3; ++tap) {
      floor.AddElement();
      EXPECT_EQ(floor.data->CurrentElementsMade(), 10 * tap);
    }
    EXPECT_FALSE(floor.IsCompleted()) << "the third tap must not be the last one the floor takes";
    EXPECT_TRUE(gameData.CurrentUnits() > IdleCurrency(0));
  }
}

}  // namespace
