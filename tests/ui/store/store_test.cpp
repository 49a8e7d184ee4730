/*
 * Puts a store screen made from its template on top of the house fixture and presses its buttons
 * with rewarded advertisements available or not. A press is judged by what it leaves behind: the
 * diamond balance, the queued events, the text of the "general" popup and whether the screen is
 * still active. SetUp only creates the screen, so a test sets its tuning first and then calls
 * DisplayAsDiamonds, which puts the amounts on the offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/game_data.h"
#include "platform/scene/object_template.h"
#include "tests/ui/bubbles/house_fixture.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/store/store_screen.h"

namespace {

class StoreTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    BaseScreenManager::ReleaseResources();
    store = eng::InstantiateAs<StoreScreen>(StoreScreen::Template());
    ASSERT_NE(store, nullptr);
    h.RunFrames(1);
  }
  void TearDown() override {
    BaseScreenManager::ReleaseResources();
    HouseFixture::TearDown();
  }
  StoreScreen* store = nullptr;
};

TEST_F(StoreTest, EachOfferPaysItsDiamondsForAGrantedAdvertisement) {
  store->DisplayAsDiamonds();
  // The second display must not add listeners again: with two on a button, one press would act
  // twice. The counts of 1 below check this.
  store->DisplayAsDiamonds();
  EXPECT_TRUE(store->IsActive());
  EXPECT_EQ(store->closeButton->onClick.RuntimeListenerCount(), 1u);
  ASSERT_EQ(store->diamondsRvBtn.size(), 2u);
  const float start = GameData().CurrentDiamonds();
  for (auto& offer : store->diamondsRvBtn) {
    EXPECT_EQ(offer.diamondText->GetText(), "+5");
    EXPECT_EQ(offer.button->onClick.RuntimeListenerCount(), 1u);
  }
  for (auto& offer : store->diamondsRvBtn) {
    ASSERT_TRUE(offer.button->Press());
    // Gives the advertisement time to finish and pay before the next offer is pressed. Two
    // payments of 5 make the start + 10 checked below.
    h.RunSeconds(0.5);
  }
  EXPECT_EQ(GameData().CurrentDiamonds(), start + 10.0f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"ad_rewarded_shown placement=free_diamonds",
                                                "ad_rewarded_shown placement=free_diamonds"}));
  ASSERT_NE(Popup("general"), nullptr);
  EXPECT_EQ(Popup("general")->mesagText->GetText(), "Received 5 free diamonds");
  EXPECT_TRUE(store->IsActive());  // the screen stays open
}

TEST_F(StoreTest, UnavailableAdvertisementGrantsNothing) {
  config->storeData.diamondsUsingAd = 7;
  store->DisplayAsDiamonds();
  EXPECT_EQ(store->diamondsRvBtn[1].diamondText->GetText(), "+7");
  actions->adAvailable = false;
  const float start = GameData().CurrentDiamonds();
  store->diamondsRvBtn[1].button->Press();
  h.RunFrames(1);
  EXPECT_EQ(GameData().CurrentDiamonds(), start);
  EXPECT_TRUE(Events().empty());
  ASSERT_NE(Popup("general"), nullptr);
  EXPECT_EQ(Popup("general")->mesagText->GetText(), "Ad not available");
}

TEST_F(StoreTest, CloseHidesTheScreenWithoutAFade) {
  store->DisplayAsDiamonds();
  store->closeButton->Press();
  // Checked without running a frame after the press, so a close that took several frames would
  // fail here.
  EXPECT_FALSE(store->IsActive());
  EXPECT_EQ(actions->sounds, 1);
}

}  // namespace
