/*
 * Checks that one ads manager is live at a time and that a reward request gets its answer through
 * the manager's onRewardDone callback. Tests create a manager through the shared fixture, trigger
 * an ad, then advance simulated time where the ad needs it, and read the outcome from recorded
 * answers, captured log lines and the overlay's object.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/dummy_ads_integration.h"
#include "services/ads/mediation_integration.h"
#include "tests/services/ads/ads_test_support.h"
#include "ui/order/draw_order.h"

namespace {

using adstest::AdsFixture;

class Manager : public AdsFixture {};

TEST_F(Manager, OneLiveInstanceADuplicateRemovesItsOwnObjectAndADestroyedOneIsReplaced) {
  eng::LogCapture cap;
  auto* first = MakeManager<MediationIntegration>("first");
  EXPECT_EQ(AdsManager::instance.Get(), first);
  EXPECT_TRUE(cap.Contains("AdsManager : MediationIntegration"));

  auto* second = MakeManager<DummyAdsIntegration>("second");
  // Taken while the duplicate still exists: the raw pointer must not be used after the next frame,
  // whereas this reference then tests false.
  eng::Ref<eng::GameObject> secondObject(second->GetGameObject());
  EXPECT_TRUE(cap.Contains("Duplicate instance removed for : DummyAdsIntegration"));
  h.RunFrames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(AdsManager::instance.Get(), first);

  // The typed view: the live manager, or null for another type.
  EXPECT_EQ(AdsManager::GetInstance<MediationIntegration>(), first);
  EXPECT_EQ(AdsManager::GetInstance<DummyAdsIntegration>(), nullptr);
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "the live manager is a MediationIntegration"));

  // The test runs no frame between this and the next creation, so the third manager has to be
  // accepted straight away and not treated as a duplicate.
  eng::Destroy(first->GetGameObject());
  auto* third = MakeManager<DummyAdsIntegration>("third");
  EXPECT_EQ(AdsManager::instance.Get(), third);
}

TEST_F(Manager, DummyIntegrationAnswersBeforeDisplayReturnsAndOffersNoBanner) {
  auto* ads = MakeManager<DummyAdsIntegration>();
  ads->Init();
  EXPECT_TRUE(ads->IsInitialized());
  std::vector<bool> answers;
  DisplayAd([&](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The callback is cleared once it has answered, which is why the bare display below leaves the
  // count at 1.
  EXPECT_FALSE(ads->onRewardDone);

  // Nothing requested: nothing paid, and nothing fails.
  ads->DisplayRewardAd();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(ads->HasBannerAdAvailable());
  ads->DisplayBannerAd();
  ads->DistroyBannerAd();

  // With no ad loaded the requester still gets an answer, a refusal, so the list grows from {true}
  // to {true, false}.
  ads->isLoaded = false;
  DisplayAd([&](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(Manager, DummyOverlayCoversTheScreenForTwoSecondsThenPays) {
  auto* ads = MakeManager<DummyAdsIntegration>();
  int paid = 0;
  // Adds 1 only when the argument is 0, so the final count of 1 proves both a single payment and
  // its value.
  ads->onRewardDone = [&](int x) { paid += x == 0; };
  ads->GenerateDummyAd();
  eng::GameObject* canvas = ads->canvasObj.Get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->sortingOrder, DrawOrder::kAdCanvas);
  ASSERT_EQ(canvas->Children().size(), 1u);
  eng::GameObject* image = canvas->Children()[0].get();
  ASSERT_NE(image->GetComponent<eng::Image>(), nullptr);
  auto* rt = image->GetComponent<eng::RectTransform>();
  EXPECT_EQ(rt->GetAnchorMin(), glm::vec2(0.0f));
  EXPECT_EQ(rt->GetAnchorMax(), glm::vec2(1.0f));
  EXPECT_EQ(rt->GetSizeDelta(), glm::vec2(0.0f));

  // The two runs bracket the two-second mark: 1.9 s is still unpaid, 2.1 s in total is paid with
  // the canvas gone.
  h.RunSeconds(1.9);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(ads->canvasObj);
  h.RunSeconds(0.2);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(ads->canvasObj);
}

TEST_F(Manager, ARewardCallbackThatFailsIsLoggedAndTheRewardStillCounts) {
  InstallServices();
  auto* ads = MakeManager<MediationIntegration>();
  ads->Init();
  eng::LogCapture cap;
  // Thrown from inside the payment, so the count and the queued event below show that the
  // exception does not cut the reward's bookkeeping short.
  ads->onRewardDone = [](int) { throw std::runtime_error("requester broke"); };
  ads->DisplayRewardAd();
  RunUntilOverlayGone();
  EXPECT_EQ(ads->RV_COUNT(), 1);
  EXPECT_TRUE(cap.Contains("requester broke"));
  EXPECT_EQ(QueuedNames(), std::vector<std::string>{"view_rewarded"});
}

}  // namespace
