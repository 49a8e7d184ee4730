// The element row: purchases under both cost rules, the quantity, the unlock rules, the row's display and
// buttons, its per-frame registration, and the add button's named states.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/data_manager.h"
#include "house/rows/state_change_system_utility.h"
#include "row_fixture.h"
#include "tests/support/ui/ui_driver.h"

using MyCurrency::IdleCurrency;
using rows_test::MakeElement;
using rows_test::SaveText;

namespace {

// Drives element rows, built from the real row template, and checks what they buy, show and
// report. The tests build a room, write units made, cash and quantity straight into the records
// and game data, and then call the row or click its button. CheckRequirements1 decides the unlock,
// and MyUpdate redraws the row and chooses what its add button does, so a test that changes data
// calls them again before it looks at the result. The feedback and notices a row sends to the
// house land in host.calls, where their order is compared as strictly as their content.
class ElementRowTest : public rows_test::RowFixture {};

// ------------------------------------------------------------------ purchases

struct LinearCase {
  int quantity;
  // Amounts are save texts, a mantissa and a power of ten joined by a dash: "0.21-2" is 0.21 x
  // 10^2 = 21. The dash is a separator, not a sign.
  const char* firstPrice;
  const char* cashAfterFirst;
  const char* incomeAfterFirst;
  const char* secondPrice;
  const char* cashAfterSecond;
  const char* incomeAfterSecond;
};

// A batch costs (cost + increase) x quantity, and the increase then grows by cost x multiplier x
// quantity. For 500 units: 10 x 500 = 5000, the increase becomes 2500, and the next 500 cost 2510
// x 500 = 1255000, saved as "0.1255-7". Cash falls from 2995000 to 1740000.
TEST_F(ElementRowTest, LinearRuleBuysEachQuantityAtTheGoldenPrices) {
  // Cost 10, multiplier 0.5, 2 per second a unit, flat curve; cash 3000000, income 1.
  const LinearCase cases[] = {
      {10, "0.1-3", "0.29999-7", "0.21-2", "0.6-3", "0.29993-7", "0.41-2"},
      {100, "0.1-4", "0.2999-7", "0.201-3", "0.51-5", "0.2948-7", "0.401-3"},
      {200, "0.2-4", "0.2998-7", "0.401-3", "0.202-6", "0.2796-7", "0.801-3"},
      {500, "0.5-4", "0.2995-7", "0.1001-4", "0.1255-7", "0.174-7", "0.2001-4"},
  };
  // The limit of 1000 is twice the largest quantity, so even the second purchase of 500 is not cut
  // down to the units left.
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 1000)});
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.quantity);
    // An empty store puts units made, income and the cost increase back to their starting values.
    // The row is not rebuilt, so the test also relies on it reading these from the store instead
    // of keeping copies.
    eng::Prefs::SetCurrent(nullptr);
    gameData.SetCurrentUnits(IdleCurrency(0.3, 7));
    gameData.SetCurrentMultiplier(c.quantity);
    EXPECT_EQ(SaveText(Row().GetPrice(c.quantity)), c.firstPrice);
    Row().AddElement();
    EXPECT_EQ(SaveText(gameData.CurrentUnits()), c.cashAfterFirst);
    EXPECT_EQ(SaveText(gameData.CurrentUnitsGeneratedPerSecond()), c.incomeAfterFirst);
    EXPECT_EQ(Data().CurrentElementsMade(), c.quantity);
    EXPECT_EQ(SaveText(Row().GetPrice(c.quantity)), c.secondPrice);
    Row().AddElement();
    EXPECT_EQ(SaveText(gameData.CurrentUnits()), c.cashAfterSecond);
    EXPECT_EQ(SaveText(gameData.CurrentUnitsGeneratedPerSecond()), c.incomeAfterSecond);
    EXPECT_EQ(Data().CurrentElementsMade(), 2 * c.quantity);
  }
}

struct ExponentialCase {
  float multiplier;
  int quantity;
  // Both prices are for the same quantity. The second starts from the units the first one made, so
  // its powers run from quantity + 1 to 2 x quantity.
  const char* firstPrice;
  const char* secondPrice;
};

TEST_F(ElementRowTest, ExponentialRuleBuysEachQuantityAtTheGoldenPricesAndLeavesTheIncreaseAlone) {
  // Cost 10; 1.5^p leaves the float range from p = 219, so the last two cases price past it.
  const ExponentialCase cases[] = {
      {0.1f, 10, "0.175311695337296-3", "0.454713478088379-3"},
      {0.1f, 100, "0.151576031110406-7", "0.208881505434961-11"},
      {0.1f, 200, "0.208896663038072-11", "0.396707506297619-19"},
      {0.1f, 500, "0.546688425846889-23", "0.271698450937739-44"},
      {0.5f, 10, "0.1699951171875-4", "0.980277517700195-5"},
      {0.5f, 100, "0.121968354779468-20", "0.495875968449387-37"},
      {0.5f, 200, "0.495875968449387-37", "0.819643269444029-72"},
      {0.5f, 500, "0.333235132783975-90", "0.370152179071846-178"},
  };
  UseExponentialCost(true);
  for (const ExponentialCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.multiplier << " x " << c.quantity);
    // The row points into the records that BuildRoom is about to replace, and BuildRoom appends to
    // the list. Without this line Row() would still return the old row, with a pointer to a
    // destroyed record.
    rows.clear();
    eng::Prefs::SetCurrent(nullptr);
    BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, c.multiplier, 1000)});
    // The dearest purchase costs about 0.37 x 10^178, so 0.5 x 10^300 pays for every case and no
    // tap is refused for lack of cash.
    const IdleCurrency cash(0.5, 300);
    gameData.SetCurrentUnits(cash);
    gameData.SetCurrentMultiplier(c.quantity);
    for (const char* golden : {c.firstPrice, c.secondPrice}) {
      const int made = Data().CurrentElementsMade();
      const IdleCurrency price = Row().GetPrice(c.quantity);
      EXPECT_EQ(SaveText(price), golden);
      // Independently: 10 x the sum of r^p for p = made+1 .. made+quantity, to float accuracy.
      const double r = static_cast<double>(c.multiplier + 1.0f);
      // The sum is r^(made+1) x (r^quantity - 1) / (r - 1), taken in logarithms; the leading 1.0
      // is log10 of the cost 10. With r = 1.5, nothing made and quantity 10 this gives 1 + 0.1761
      // + 2.0544 = 3.2304 after rounding, the logarithm of about 1699.95, which matches the golden
      // "0.1699951171875-4".
      const double expected =
          1.0 + (made + 1) * std::log10(r) + std::log10((std::pow(r, c.quantity) - 1) / (r - 1));
      // Comparing logarithms makes the tolerance a relative one: 1e-5 allows about 0.0023 percent,
      // whatever the size of the price.
      EXPECT_NEAR(std::log10(price.Value()) + price.Exp(), expected, 1e-5);

      const IdleCurrency cashBefore = gameData.CurrentUnits();
      const IdleCurrency incomeBefore = gameData.CurrentUnitsGeneratedPerSecond();
      Row().AddElement();
      // Exactly the difference and the sum, as the store keeps amounts (their save texts).
      EXPECT_EQ(SaveText(gameData.CurrentUnits()), SaveText(cashBefore - price));
      EXPECT_EQ(SaveText(gameData.CurrentUnitsGeneratedPerSecond()),
                SaveText(incomeBefore + 2.0f * static_cast<float>(c.quantity)));
      EXPECT_EQ(Data().CurrentElementsMade(), made + c.quantity);
    }
    // Under this rule the price follows from the units made, so a purchase must not write the
    // linear rule's increase. A value left here would raise the prices if the rule were switched
    // back.
    EXPECT_FALSE(DataManager::HasKey("CurrentUnitsBoostCostAdded_BedRoom_Bed"));
  }
}

TEST_F(ElementRowTest, APurchaseThatCompletesBuysOnlyTheUnitsLeftAndCompletesBeforeItIsMade) {
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 25)});
  // SaveElement sets the units made without a purchase, so the cost increase is still zero and the
  // five units left cost 10 x 5 = 50.
  Data().SaveElement(20);
  gameData.SetCurrentMultiplier(10);
  EXPECT_EQ(Row().GetMultiplier(), 5);
  const IdleCurrency cash = gameData.CurrentUnits();
  Row().AddElement();
  EXPECT_EQ(SaveText(gameData.CurrentUnits()), SaveText(cash - IdleCurrency(50)));
  EXPECT_EQ(Data().CurrentElementsMade(), 25);
  // The coin burst comes with the money spent, after the tap's feedback.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"haptic", "click", "coins", "effect +5",
                                                  "completed BedRoom_Bed", "made BedRoom_Bed"}));
  // The purchase itself refreshes the row: nothing calls MyUpdate here, yet the button and the
  // glow must already be hidden.
  EXPECT_FALSE(Item().addButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Item().glowImage->GetGameObject()->ActiveSelf());
  // The bar's goal is units made over the limit, here 25 / 25.
  EXPECT_EQ(Item().tempProgress, 1.0f);
  // The increase reads the cost curve at the units made after the purchase.
  EXPECT_EQ(host.curveQueries, (std::vector<std::pair<int, int>>{{25, 25}}));
}

TEST_F(ElementRowTest, TheQuantityNeverGoesBelowZeroAndBuyingNothingNeverCompletesAgain) {
  struct Case {
    // The quantity bought is the smaller of the chosen one and the units left, held at zero from
    // below: 25 of 25 leaves 0, 120 of 100 leaves -20 and becomes 0, and a chosen -5 becomes 0
    // with 100 units still free.
    int made, maxLimit, quantity;
  };
  // Complete; above a limit lowered later; a corrupt saved quantity.
  for (const Case& c : {Case{25, 25, 10}, Case{120, 100, 10}, Case{0, 100, -5}}) {
    SCOPED_TRACE(c.made);
    rows.clear();
    host.calls.clear();
    eng::Prefs::SetCurrent(nullptr);
    BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, c.maxLimit)});
    Data().SaveElement(c.made);
    gameData.SetCurrentMultiplier(c.quantity);
    EXPECT_EQ(Row().GetMultiplier(), 0);
    EXPECT_TRUE(Row().GetPrice(Row().GetMultiplier()).Equals(IdleCurrency::Zero));
    const IdleCurrency cash = gameData.CurrentUnits();
    const IdleCurrency income = gameData.CurrentUnitsGeneratedPerSecond();
    Row().AddElement();
    // A tap gives its feedback even when nothing is bought. No "completed" may follow, or a
    // complete row would report its completion again on each tap.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"haptic", "click"}));
    EXPECT_TRUE(gameData.CurrentUnits().Equals(cash));
    EXPECT_TRUE(gameData.CurrentUnitsGeneratedPerSecond().Equals(income));
    EXPECT_EQ(Data().GetElement(), c.made);
    // A quantity of zero is enough to hide the button, as the last case shows with none of its 100
    // units made.
    Row().UpdateUI();
    EXPECT_FALSE(Item().addButton->GetGameObject()->ActiveSelf());
  }
}

TEST_F(ElementRowTest, ATapThroughThePointerBuysOrShowsTheCashNoticeByTheCashAtRefresh) {
  BuildRoom({MakeElement(ElementID::BedRoom_Wall, "Walls", 10.0f, 0.5f, 100)});
  Row().CheckRequirements1();
  gameData.SetCurrentMultiplier(10);
  gameData.SetCurrentUnits(IdleCurrency(150));
  // The refresh picks the button's action from the cash and price of this moment, so the unlock,
  // the quantity and the cash have to be set before it. 150 covers the price of 100, and the tap
  // is bound to the purchase.
  Row().MyUpdate();
  eng::test::Click(harness, Item().addButton->GetGameObject());
  EXPECT_EQ(Data().CurrentElementsMade(), 10);
  EXPECT_EQ(SaveText(gameData.CurrentUnits()), "0.5-2");

  // 50 left and the next 10 cost 600: the refresh binds the notice instead.
  host.calls.clear();
  Row().MyUpdate();
  // The state name tells which action the refresh chose: 50 against a price of 600 gives
  // "disable", though the button still takes taps in order to show the notice.
  EXPECT_EQ(Item().stateChangeEffectForAddBtn->stateChangeSystemUtility.previousState, "disable");
  eng::test::Click(harness, Item().addButton->GetGameObject());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"haptic", "click", "no cash BedRoom_Wall"}));
  EXPECT_EQ(Data().CurrentElementsMade(), 10);

  // A tap bound while the cash sufficed, arriving after it dropped, only plays the feedback: no coins.
  host.calls.clear();
  // AddElement compares cash and price again itself instead of relying on the binding. The direct
  // call goes around the bound notice and reaches that second check, which stops it after the
  // feedback.
  Row().AddElement();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"haptic", "click"}));
  EXPECT_EQ(Data().CurrentElementsMade(), 10);
}

TEST_F(ElementRowTest, ACorruptCostIncreaseReadsAsZeroAndTheNextPurchaseRewritesIt) {
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 100)});
  // The text begins like an amount but its exponent is not a number. It has to count as zero as a
  // whole, not as 1.5.
  DataManager::SetString("CurrentUnitsBoostCostAdded_BedRoom_Bed", "1.5-zz");
  eng::LogCapture cap;
  gameData.SetCurrentMultiplier(10);
  Row().UpdateUI();
  EXPECT_EQ(Item().cost->GetText(), IdleCurrency(100).ToString());
  // Counted before the purchase, so the single report belongs to the refresh above.
  EXPECT_EQ(cap.Count("CurrentUnitsBoostCostAdded_BedRoom_Bed"), 1);
  Row().AddElement();
  // The new increase starts from zero: 0 + 10 x 0.5 x 10 = 50.
  EXPECT_EQ(DataManager::GetString("CurrentUnitsBoostCostAdded_BedRoom_Bed"), "0.5-2");
}

// ------------------------------------------------------------------ unlock rules

TEST_F(ElementRowTest, UnlockRulesAreTestedInOrderAndTheFirstFailureKeepsTheRowLocked) {
  struct Case {
    const char* name;
    std::vector<ElementUnlockRequirement> rules;
    int wallUnits;
    bool othersComplete;
    bool unlocked;
  };
  // The values after the element are the all-max flag, the max-unit flag and the units required.
  const ElementUnlockRequirement wall5{ElementID::BedRoom_Wall, false, false, 5};
  // The 0 does not stay: PostInit replaces it with the wall's limit of 10, so 9 units fail and 10
  // pass.
  const ElementUnlockRequirement wallMax{ElementID::BedRoom_Wall, false, true, 0};
  // A wall limited to 10 cannot reach 999, so a row that unlocks under this rule has not tested
  // the units.
  const ElementUnlockRequirement allMax{ElementID::BedRoom_Wall, true, false, 999};
  // The room has no such element. The rule asks for 0 units, which any element would meet, so the
  // row stays locked because the lookup fails.
  const ElementUnlockRequirement missing{ElementID::Kitchen_WALL, false, false, 0};
  const Case cases[] = {
      {"no rules", {}, 0, false, true},
      {"units short", {wall5}, 4, true, false},
      {"units reached", {wall5}, 5, true, true},
      {"maxUnit needs the limit", {wallMax}, 9, true, false},
      {"maxUnit reached", {wallMax}, 10, true, true},
      {"then all max fails", {wall5, allMax}, 5, false, false},
      {"all max holds, then units fail", {allMax, wall5}, 0, true, false},
      {"all max ignores its element", {allMax}, 0, true, true},
      {"missing element", {missing}, 10, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rows.clear();
    eng::Prefs::SetCurrent(nullptr);
    eng::LogCapture quiet;
    Element bed = MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 10);
    bed.Requirements = c.rules;
    BuildRoom({MakeElement(ElementID::BedRoom_Wall, "Walls", 10.0f, 0.5f, 10), bed});
    home.FindElement(ElementID::BedRoom_Wall)->SaveElement(c.wallUnits);
    host.otherViewsComplete = c.othersComplete;
    Row(1).CheckRequirements1();
    // The second call must give the same answer as the first: a check neither uses up a rule nor
    // skips the one that failed.
    Row(1).CheckRequirements1();
    EXPECT_EQ(Row(1).Unlocked, c.unlocked);
  }
}

TEST_F(ElementRowTest, AnUnlockedRowStaysUnlockedAndAMissingElementIsReportedOnce) {
  Element bed = MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 10);
  bed.Requirements = {{ElementID::BedRoom_Wall, false, true, 0}};
  Element curtains = MakeElement(ElementID::BedRoom_Curtains, "Curtains", 10.0f, 0.5f, 10);
  curtains.Requirements = {{ElementID::Kitchen_WALL, false, true, 0}};
  eng::LogCapture cap;
  BuildRoom({MakeElement(ElementID::BedRoom_Wall, "Walls", 10.0f, 0.5f, 10), bed, curtains});
  EXPECT_EQ(Data(1).Requirements[0].RequiredUnits, 10) << "PostInit gives maxUnit rules the limit";
  // BuildRoom alone has already caused the lookup and its error. The host logs each failed lookup,
  // so a count still at one after the frames below shows that the row does not ask again.
  EXPECT_EQ(cap.Count("no element Kitchen_WALL"), 1);
  for (int frame = 0; frame < 3; ++frame) {
    Row(2).CheckRequirements1();
    Row(2).MyUpdate();
  }
  EXPECT_EQ(cap.Count("no element Kitchen_WALL"), 1);
  EXPECT_FALSE(Row(2).Unlocked);

  home.FindElement(ElementID::BedRoom_Wall)->SaveElement(10);
  Row(1).CheckRequirements1();
  ASSERT_TRUE(Row(1).Unlocked);
  home.FindElement(ElementID::BedRoom_Wall)->SaveElement(0);  // a developer tool clears it
  // The wall is back at 0 of 10 and the rule would fail if it were tested now, so this call proves
  // that the unlock is kept once given.
  Row(1).CheckRequirements1();
  EXPECT_TRUE(Row(1).Unlocked);
}

// ------------------------------------------------------------------ display

TEST_F(ElementRowTest, ALockedRowShowsItsLastRuleAndWhichPanelShowsFollowsTheRowState) {
  Element bed = MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 10);
  bed.Requirements = {{ElementID::BedRoom_Wall, false, false, 5}, {ElementID::BedRoom_Wall, true, false, 0}};
  Element floor = MakeElement(ElementID::BedRoom_Flooring, "Floor", 10.0f, 0.5f, 10);
  floor.Requirements = {{ElementID::BedRoom_Wall, false, true, 0}};
  floor.hasVersion = true;
  floor.versionDatas.resize(3);
  Element curtains = MakeElement(ElementID::BedRoom_Curtains, "Curtains", 10.0f, 0.5f, 10);
  curtains.Requirements = {{ElementID::Kitchen_WALL, false, false, 1}};
  eng::LogCapture quiet;
  BuildRoom({MakeElement(ElementID::BedRoom_Wall, "Bedroom Walls", 10.0f, 0.5f, 10), bed, floor, curtains});
  for (auto& row : rows) row->MyUpdate();
  EXPECT_EQ(Item(1).requirementText->GetText(), "ALL MAX") << "the last rule, though the first one fails";
  EXPECT_EQ(Item(2).requirementText->GetText(), "COMPLETE\nBEDROOM WALLS\nTO\nUNLOCK");
  // A found element gives its title in capitals. A missing one has no title, so the text falls
  // back to the name of its ID, also in capitals.
  EXPECT_EQ(Item(3).requirementText->GetText(), "COMPLETE\nKITCHEN_WALL\nTO\nUNLOCK");
  EXPECT_EQ(Item(0).requirementText->GetText(), "");

  // Joins the names of the panels that show, so a match with one name also proves the other two
  // hidden: two at once would read "activelocked".
  auto panels = [&](std::size_t i) {
    return std::string(Item(i).activeParent->ActiveSelf() ? "active" : "") +
           (Item(i).disableParent->ActiveSelf() ? "locked" : "") +
           (Item(i).selectPanel->ActiveSelf() ? "select" : "");
  };
  EXPECT_EQ(panels(2), "locked");
  home.FindElement(ElementID::BedRoom_Wall)->SaveElement(10);
  // Saving the wall's units does not touch the floor's row. CheckRequirements1 has to unlock it
  // first, and MyUpdate then switches the panels.
  Row(2).CheckRequirements1();
  Row(2).MyUpdate();
  EXPECT_EQ(panels(2), "select") << "a catalogue element asks for a first choice";
  Data(2).SetVersionSelected(1);
  Row(2).MyUpdate();
  EXPECT_EQ(panels(2), "active");
}

TEST_F(ElementRowTest, IncompleteAndCompleteRowsShowTheirOwnTexts) {
  Element bed = MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 25, 2.0f);
  bed.hasVersion = true;
  bed.versionDatas.resize(3);
  BuildRoom({bed});
  Row().CheckRequirements1();
  Data().SaveElement(3);
  gameData.SetCurrentMultiplier(10);
  Row().OnActive(true);
  Row().MyUpdate();
  const IdleCurrency perUnit(2.0f);
  EXPECT_EQ(Item().elementName->GetText(), "BED");
  // An incomplete row shows what the next tap adds, with a plus: 2 x 10 = 20 per second. A
  // complete one shows what the element yields in all, 2 x 25 = 50, without the plus.
  EXPECT_EQ(Item().unitsToAdd->GetText(), "+" + (perUnit * 10).ToString() + "/Sec");
  EXPECT_EQ(Item().numberOfUnits->GetText(), "3/25");
  EXPECT_EQ(Item().maxNumberOfUnits->GetText(), "25");
  // Still 100 with 3 units made, because the linear price follows the stored increase and not the
  // count, and SaveElement leaves the increase at zero.
  EXPECT_EQ(Item().cost->GetText(), IdleCurrency(100).ToString());
  EXPECT_TRUE(Item().progressObj->ActiveSelf());
  EXPECT_FALSE(Item().maxedObj->ActiveSelf());
  EXPECT_FALSE(Item().changeButton->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Item().bgImage->GetSprite(), Item().SkyBlueBG);

  Data().SaveElement(25);
  Row().MyUpdate();
  EXPECT_EQ(Item().unitsToAdd->GetText(), (perUnit * 25).ToString() + "/Sec");
  EXPECT_EQ(Item().numberOfUnits->GetText(), "25");
  EXPECT_FALSE(Item().progressObj->ActiveSelf());
  EXPECT_TRUE(Item().maxedObj->ActiveSelf());
  EXPECT_TRUE(Item().changeButton->GetGameObject()->ActiveSelf())
      << "the catalogue stays open to a complete row";
  EXPECT_FALSE(Item().keyObj->ActiveSelf());
  EXPECT_FALSE(Item().addButton->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Item().bgImage->GetSprite(), Item().blueBG);
}

TEST_F(ElementRowTest, WithInputOffEveryButtonIsInertUntilInputReturns) {
  Element bed = MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 25);
  bed.hasVersion = true;
  bed.versionDatas.resize(3);
  BuildRoom({bed});
  Row().CheckRequirements1();
  Row().SetEnableInput(false);
  for (eng::Button* b : {Item().addButton.Get(), Item().selectButton.Get(), Item().changeButton.Get()}) {
    EXPECT_EQ(b->onClick.RuntimeListenerCount(), 0u);
  }
  // A refresh normally binds the add button afresh, so a frame with input off must not bring its
  // listener back.
  Row().MyUpdate();
  eng::test::Click(harness, Item().addButton->GetGameObject());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(Data().CurrentElementsMade(), 0);

  Row().SetEnableInput(true);
  for (eng::Button* b : {Item().addButton.Get(), Item().selectButton.Get(), Item().changeButton.Get()}) {
    // One listener each: none would leave the button dead, and a second would run one tap twice.
    EXPECT_EQ(b->onClick.RuntimeListenerCount(), 1u);
  }
  Item().selectButton->onClick.Invoke();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"catalog BedRoom_Bed"}));
}

TEST_F(ElementRowTest, RowsDoPerFrameWorkOnlyWhileRegisteredAndOnlyOnce) {
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 25)});
  Row().RegisterUpdate(true);
  // A second entry would do the row's work twice a frame, so registering again must have no
  // effect.
  Row().RegisterUpdate(true);
  EXPECT_EQ(host.customUpdate.Count(), 1u);
  Data().SaveElement(7);
  host.customUpdate.Invoke();
  EXPECT_EQ(Item().numberOfUnits->GetText(), "7/25");
  Row().RegisterUpdate(false);
  EXPECT_EQ(host.customUpdate.Count(), 0u);
  // Registered once more so that destroying the row finds an entry to remove. One left behind
  // would call into a destroyed row.
  Row().RegisterUpdate(true);
  rows.clear();
  EXPECT_EQ(host.customUpdate.Count(), 0u) << "a row leaves the list when it goes away";
}

TEST_F(ElementRowTest, TheProgressBarEasesTowardsItsGoalAfterTheFrameUpdates) {
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 10)});
  Data().SaveElement(4);
  gameData.SetCurrentMultiplier(1);
  // The fifth unit of ten sets the goal to 5 / 10 = 0.5. The purchase moves only this goal; the
  // fill stays at 0 until frames run.
  Row().AddElement();
  EXPECT_FLOAT_EQ(Item().tempProgress, 0.5f);
  float last = Item().progress->GetFillAmount();
  EXPECT_EQ(last, 0.0f);
  for (int frame = 0; frame < 60; ++frame) {
    // The row is not registered for updates here, so the bar moves by the engine's frames alone.
    // Each frame must gain ground without passing the goal.
    harness.RunFrames(1);
    const float fill = Item().progress->GetFillAmount();
    EXPECT_GT(fill, last);
    EXPECT_LE(fill, 0.5f);
    last = fill;
  }
  EXPECT_NEAR(last, 0.5f, 0.01f);
}

// ------------------------------------------------------------------ named states

TEST_F(ElementRowTest, NamedStatesRunOncePerChangeWithActionsLast) {
  using namespace StateChangeSystemUtility;
  eng::GameObject* target = eng::GameObject::Create("Target", canvas->GetTransform());
  auto* image = target->AddComponent<eng::Image>();
  eng::GameObject* labelObject = eng::GameObject::Create("Label", canvas->GetTransform());
  auto* label = labelObject->AddComponent<eng::Text>();
  const glm::vec4 red(1, 0, 0, 1), blue(0, 0, 1, 1);

  StateChangeUtility states;
  StateEffectInfo off;
  off.title = "disable";
  std::vector<std::string> seen;
  // The action is filled in first but has to run after the other kinds of effect. Its listener
  // records what has already changed, so "hidden red blue OFF" proves that all of them came before
  // it.
  off.actionForEffect.emplace_back();
  off.actionForEffect.back().onChange.AddListener([&] {
    seen.push_back(std::string(target->ActiveSelf() ? "shown " : "hidden ") +
                   (image->GetColor() == red ? "red " : "") + (label->GetColor() == blue ? "blue " : "") +
                   label->GetText());
  });
  off.enableDisableEffect.push_back({});
  off.enableDisableEffect.back().enableValue = false;
  // The null entry checks that an empty slot is passed over and the rest of the state still
  // applied.
  off.enableDisableEffect.back().objsArray = {target, nullptr};
  off.colorChangeEffectForImage.push_back({});
  off.colorChangeEffectForImage.back().colorValue = red;
  off.colorChangeEffectForImage.back().objsArray = {image};
  off.colorChangeEffectForText.push_back({});
  off.colorChangeEffectForText.back().colorValue = blue;
  off.colorChangeEffectForText.back().objsArray = {label};
  off.textChangeEffectForText.push_back({});
  off.textChangeEffectForText.back().text = "OFF";
  off.textChangeEffectForText.back().objsArray = {label};
  // The state is copied here together with its listener, so it has to be complete before this
  // line.
  states.stateEffectInfo = {off};

  states.DoEffect("disable");
  // The repeat does nothing, since "disable" is already the state shown. A caller may therefore
  // ask for the same state on every refresh.
  states.DoEffect("disable");
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden red blue OFF"}));
  states.DoEffect("enable");  // no such state: nothing runs, but it is now the state shown
  states.DoEffect("disable");
  EXPECT_EQ(seen.size(), 2u);

  // The row template's add button starts in "enable".
  BuildRoom({MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.5f, 10)});
  // No MyUpdate runs here; one engine frame has to be enough to put the button into its starting
  // state.
  harness.RunFrames(1);
  EXPECT_EQ(Item().stateChangeEffectForAddBtn->stateChangeSystemUtility.previousState, "enable");
}

}  // namespace
