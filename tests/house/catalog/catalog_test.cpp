// Version catalogue: tiles, and choosing a version for free, for diamonds and for an advertisement.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "house/catalog/catalog_host.h"
#include "house/catalog/catalog_options.h"
#include "house/catalog/catalog_options_template.h"
#include "house/catalog/catalog_selection.h"
#include "services/analytics/analytics_manager.h"
#include "tests/house/rows/row_fixture.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_templates.h"

namespace {

using MyPopupUtility::PopupManager;

// Stands in for the catalogue's host. It builds the popup from the template under parent, and it
// either answers an advertisement request inside the call or keeps the callback for the test to
// fire later.
class FakeCatalogHost final : public ICatalogHost {
 public:
  eng::Transform* parent = nullptr;
  // Empty: the advertisement answers at once with adAnswer.
  bool adAnswer = true;
  // When true, DisplayAd stores the callback in pendingAd and adAnswer is not used; the test
  // decides when, and with what answer, to call it.
  bool holdAd = false;
  std::function<void(bool)> pendingAd;
  int adRequests = 0;

  eng::GameObject* GetCatalogPopupInstance() override {
    return eng::Instantiate(CatalogOptionsTemplate::Get(), parent);
  }
  void DisplayAd(std::function<void(bool)> result) override {
    ++adRequests;
    if (holdAd) {
      pendingAd = std::move(result);
    } else {
      result(adAnswer);
    }
  }
};

// Flattens each queued event to "name key=value ...", in queue order, so that a single comparison
// checks names, parameters and order together.
std::vector<std::string> Events() {
  std::vector<std::string> out;
  for (const EventData& e : AnalyticsManager::QueuedEvents()) {
    std::string line = e.eventName;
    for (const auto& p : e.eventParamters) line += " " + p->Key + "=" + p->StringValue();
    out.push_back(line);
  }
  return out;
}

// The sprite is named after the index, so version 1 gets "icon1" and each version in the fixture
// has a sprite of its own to compare. diamonds stays 0 for the free and advertisement kinds.
Element::VersionData Version(int index, UnlockType type, int diamonds = 0) {
  Element::VersionData v;
  v.index = index;
  v.unlockType = type;
  v.diamondsValue = diamonds;
  v.sprite = eng::Sprite::Create("icon" + std::to_string(index));
  return v;
}

// One room with one element whose three versions are free, 30 diamonds and advertisement, in that
// order. Tile number, version index and price kind therefore line up: Tap(1) is always the diamond
// version.
class CatalogTest : public rows_test::RowFixture {
 protected:
  void SetUp() override {
    RowFixture::SetUp();
    // The tests compare the whole event queue, so entries left from an earlier test would make
    // them fail.
    AnalyticsManager::ResetForTests();
    PopupManager::Init(canvas->GetTransform());
    PopupTemplates::RegisterHouseKinds();
    catalogHost.parent = canvas->GetTransform();
    CatalogHost::Set(&catalogHost);

    Element e = rows_test::MakeElement(ElementID::BedRoom_Bed, "Bed", 10.0f, 0.1f, 50);
    // The type and the ID differ, which tells the two apart in the results: the title reads
    // "Select Bath Tub", while the events carry element=BedRoom_Bed.
    e.elementType = ElementType::Bath_Tub;
    e.hasVersion = true;
    e.versionDatas = {Version(0, UnlockType::Free), Version(1, UnlockType::Diamonds, 30),
                      Version(2, UnlockType::Ad)};
    BuildRoom({e});
  }
  // The host pointer refers to a member of this fixture, so it is cleared before that member goes
  // away. The base fixture comes last because the popups were set up on its canvas.
  void TearDown() override {
    CatalogHost::Set(nullptr);
    PopupManager::ReleaseResources();
    AnalyticsManager::ResetForTests();
    RowFixture::TearDown();
  }

  // Opens the catalogue through the row button's own handler and gives it one frame. The result
  // can be null, so callers assert on it before they use popup.
  CatalogOptions* Open() {
    popup = CatalogSelection::OnCatalogSelectBtnClicked(Row());
    harness.RunFrames(1);
    return popup.Get();
  }
  // Needs an open popup; at() throws on a tile number out of range instead of reading past the
  // end.
  void Tap(int tile) { popup->cateLogOptionsItems.at(static_cast<std::size_t>(tile))->button->Press(); }
  // Lets slides finish and destroyed objects go.
  void Settle() { harness.RunSeconds(0.5); }
  // An empty string means that no general popup is up, so a missing message fails the comparison
  // instead of crashing.
  std::string GeneralMessage() {
    if (!PopupManager::HasInstance("general")) return "";
    return PopupManager::GetInstance("general", "general")->mesagText->GetText();
  }

  FakeCatalogHost catalogHost;
  eng::Ref<CatalogOptions> popup;
};

TEST_F(CatalogTest, OpensWithTitleAndBadgesByPriceKindAndOwnership) {
  Data().versionDatas[1].SetVersionPurchased(1);  // a diamond version already bought
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(popup->title->GetText(), "Select Bath Tub");

  struct Badges {
    bool owned, diamond, price, ad;
  };
  // Tile 0 is free and not owned, so it has no badge at all. Tile 1 is owned, and its green mark
  // replaces both the diamond and the price. Tile 2 shows only the advertisement mark.
  const Badges expected[] = {
      {false, false, false, false}, {true, false, false, false}, {false, false, false, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CateLogOptionsItem& tile = *popup->cateLogOptionsItems[static_cast<std::size_t>(i)];
    EXPECT_EQ(tile.greenMark->GetGameObject()->ActiveSelf(), expected[i].owned);
    EXPECT_EQ(tile.diamondImage->ActiveSelf(), expected[i].diamond);
    EXPECT_EQ(tile.text->GetGameObject()->ActiveSelf(), expected[i].price);
    EXPECT_EQ(tile.adImage->ActiveSelf(), expected[i].ad);
    EXPECT_FALSE(tile.freeText->ActiveSelf());
    EXPECT_EQ(tile.image->GetSprite(), Data().versionDatas[static_cast<std::size_t>(i)].sprite);
  }
  Settle();
  EXPECT_EQ(popup->target->GetAnchoredPosition(), popup->displayPos);
}

TEST_F(CatalogTest, DiamondPriceShownAndTilesBeyondTheVersionsHidden) {
  // Two versions remain for three tiles, so tile 2 has nothing to show and must be inactive.
  Data().versionDatas.pop_back();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(popup->cateLogOptionsItems[1]->text->GetText(), "30");
  EXPECT_TRUE(popup->cateLogOptionsItems[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(popup->cateLogOptionsItems[2]->GetGameObject()->ActiveSelf());
}

// With no units made, a choice closes the popup; with 5 made, the same tap leaves it open.
TEST_F(CatalogTest, FreeVersionClosesThePopupOnlyBeforeTheFirstUnit) {
  ASSERT_NE(Open(), nullptr);
  Tap(0);
  EXPECT_TRUE(Data().versionSelected());
  EXPECT_EQ(Data().version(), 0);
  // Choosing a free version also marks it as purchased, just as paying for one does.
  EXPECT_TRUE(Data().versionDatas[0].IsVersionPurchased());
  EXPECT_EQ(Item().icon->GetSprite(), Data().versionDatas[0].sprite);
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "click"), 3);  // button, tile, option
  Settle();
  EXPECT_FALSE(popup);

  Data().SetCurrentElementsMade(5);
  ASSERT_NE(Open(), nullptr);
  Tap(0);
  Settle();
  EXPECT_TRUE(popup) << "choosing on an element with units keeps the catalogue open";
  EXPECT_EQ(Data().version(), 0);
}

TEST_F(CatalogTest, DiamondVersionPaidOnceThenFree) {
  // Exactly the price: 30 - 30 leaves 0, so a balance equal to the price is enough.
  gameData.SetCurrentDiamonds(30.0f);
  ASSERT_NE(Open(), nullptr);
  Tap(1);
  EXPECT_FLOAT_EQ(gameData.CurrentDiamonds(), 0.0f);
  EXPECT_EQ(Data().version(), 1);
  EXPECT_TRUE(Data().versionDatas[1].IsVersionPurchased());
  EXPECT_EQ(Events(), std::vector<std::string>{"element_by_diamonds element=BedRoom_Bed"});
  Settle();
  EXPECT_FALSE(popup);

  // Going back to version 0 makes the next tap a real change. Ownership of version 1 survives the
  // switch, so a balance of 0 does not block it and no second event is queued.
  Data().SetVersion(0);
  ASSERT_NE(Open(), nullptr);
  Tap(1);
  EXPECT_EQ(Data().version(), 1);
  EXPECT_FLOAT_EQ(gameData.CurrentDiamonds(), 0.0f);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(CatalogTest, TooFewDiamondsChangesNothing) {
  // One diamond short of the price of 30. The refusal must leave balance, selection, ownership and
  // events as they were, and the popup stays open for another choice.
  gameData.SetCurrentDiamonds(29.0f);
  ASSERT_NE(Open(), nullptr);
  Tap(1);
  EXPECT_EQ(GeneralMessage(), "Not enough diamonds");
  EXPECT_FLOAT_EQ(gameData.CurrentDiamonds(), 29.0f);
  EXPECT_FALSE(Data().versionSelected());
  EXPECT_FALSE(Data().versionDatas[1].IsVersionPurchased());
  EXPECT_TRUE(Events().empty());
  Settle();
  EXPECT_TRUE(popup);
}

TEST_F(CatalogTest, AdGrantedSelectsThenReportsInOrder) {
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  EXPECT_EQ(catalogHost.adRequests, 1);
  EXPECT_EQ(Data().version(), 2);
  EXPECT_TRUE(Data().versionDatas[2].IsVersionPurchased());
  EXPECT_EQ(Events(), (std::vector<std::string>{"element_by_ad element=BedRoom_Bed",
                                                "ad_rewarded_shown placement=catelog"}));
  Settle();
  EXPECT_FALSE(popup);
}

TEST_F(CatalogTest, AdNotAvailableLeavesTheVersionUnowned) {
  catalogHost.adAnswer = false;
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  EXPECT_EQ(GeneralMessage(), "Ad not available");
  EXPECT_FALSE(Data().versionDatas[2].IsVersionPurchased());
  EXPECT_FALSE(Data().versionSelected());
  EXPECT_TRUE(Events().empty());
}

TEST_F(CatalogTest, AdRewardAfterThePopupClosedStillApplies) {
  catalogHost.holdAd = true;
  ASSERT_NE(Open(), nullptr);
  Tap(2);
  popup->closeBtn->Press();
  Settle();
  // The popup must really be gone before the reward arrives; otherwise the test would not show
  // that the callback works without it.
  ASSERT_FALSE(popup);
  catalogHost.pendingAd(true);
  EXPECT_EQ(Data().version(), 2);
  EXPECT_TRUE(Data().versionDatas[2].IsVersionPurchased());
}

}  // namespace
