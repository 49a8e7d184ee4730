// The advertising kit's overlay and consent prompt, drawn over the game and worked with the mouse
// through SDL's event queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/ad_overlay_view.h"
#include "platform/scene/game_object.h"
#include "platform/services/local_ads_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace eng {
namespace {

// Places a LocalAdsKit over a small game whose full-screen button logs its clicks. The rewarded
// ad's callbacks write to the same list, so its entries and their order show who received each
// tap.
class AdOverlayViewTest : public test::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // GTEST_SKIP leaves only the base SetUp; without this check the code below would go on with a
    // null backend.
    if (IsSkipped()) return;
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("dw_h6_kit_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ServiceContext ctx;
    ctx.dataDir = dir;
    ctx.headless = false;  // the player watches and closes
    ctx.nowText = [] { return std::string("2024-01-01T00:00:00.000"); };
    KitSettings settings;
    settings.rewarded.unitId = "rv-unit";
    settings.rewarded.loadDelaySeconds = 0.0f;
    // Far longer than the few frames a test runs, so closing the ad always comes before the reward
    // is earned.
    settings.rewarded.countdownSeconds = 30.0f;
    kit = std::make_unique<LocalAdsKit>(ctx, settings, nullptr);
    backend->SetAdsKit(kit.get());
    // Moves the kit on by the same 1/60 s that the fixture uses as its fixed frame step. The hook
    // uses the kit, so the kit has to outlive the engine's last step.
    engine->AddPhaseHook(FramePhase::Update, [this] { kit->Update(1.0f / 60.0f); });

    // A full-screen button under the overlay: it must never hear the taps meant for the ad.
    GameObject* canvas = CreateCanvas();
    RectTransform* rt = CreateUiObject("Under", canvas->GetTransform());
    StretchToParent(rt);
    rt->GetGameObject()->AddComponent<Image>()->SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    rt->GetGameObject()->AddComponent<Button>()->onClick.AddListener(
        [this] { events.push_back("game click"); });
    EventSystem::Current();

    kit->Start();
    Frames(3);
    ASSERT_TRUE(kit->IsInitialized());
  }
  void TearDown() override {
    // The backend holds a plain pointer to the kit, so it is taken away while the backend still
    // exists. The engine goes next, then the kit, then its folder. After a skipped SetUp backend
    // is null, hence the check.
    if (backend) backend->SetAdsKit(nullptr);
    DesktopFixture::TearDown();
    kit.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A click at a screen point given bottom-up, through SDL's queue, one frame per event.
  void Click(glm::vec2 p) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      // SDL counts y from the top of the 960-pixel window, so a point 780 up becomes y = 180.
      e.button.y = 960 - static_cast<int>(p.y);
      SDL_PushEvent(&e);
      Frames(1);
    }
  }

  std::filesystem::path dir;
  std::unique_ptr<LocalAdsKit> kit;
  std::vector<std::string> events;
};

TEST_F(AdOverlayViewTest, RewardedAdIsDrawnAndTheMouseClicksAndClosesIt) {
  ASSERT_TRUE(kit->IsRewardedReady());
  AdShowCallbacks cb;
  cb.onClicked = [this](const std::string&) { events.push_back("ad click"); };
  cb.onHidden = [this](const std::string&) { events.push_back("hidden"); };
  cb.onRewardReceived = [this](const std::string&, const AdReward&) { events.push_back("reward"); };
  kit->ShowRewarded(cb, 1);
  Frames(3);
  ASSERT_NE(kit->ActiveOverlay(), nullptr);

  // Must be the window's size, the same 960 that Click subtracts from; otherwise the clicks below
  // would miss their targets.
  const AdOverlayView::Layout l = AdOverlayView::ComputeLayout({540, 960});
  const ImageRgba img = Capture();
  // Dark backdrop over the yellow game, the panel in the middle, the countdown's digits on it.
  const ColorRgba8 corner = img.PixelFromBottom(4, 4);
  // The yellow button has full red, so a low red value shows that the backdrop covers it.
  EXPECT_LT(corner.r, 60);
  EXPECT_LT(corner.b, 60);
  const glm::vec2 panelEdge = l.panel.min + glm::vec2(40.0f, l.panel.size.y * 0.3f);
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(int(panelEdge.x), int(panelEdge.y)), {43, 48, 66, 255}));
  // Counts accent-coloured pixels in a 120 x 120 square instead of testing one point, because the
  // digits' shapes change with the time left. The wide tolerance of 30 also takes in some softened
  // edges.
  int accent = 0;
  const glm::vec2 c = l.panel.Center();
  for (int y = int(c.y) - 60; y < int(c.y) + 60; ++y)
    for (int x = int(c.x) - 60; x < int(c.x) + 60; ++x)
      if (test::ColorNear(img.PixelFromBottom(x, y), {250, 189, 51, 255}, 30)) ++accent;
  EXPECT_GT(accent, 200) << "the countdown is drawn";

  Click(l.panel.Center());
  // The click is reported but the ad stays open; closing it takes the separate button.
  EXPECT_EQ(events, std::vector<std::string>{"ad click"});
  Click(l.closeButton.Center());
  EXPECT_EQ(kit->ActiveOverlay(), nullptr);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"ad click", "hidden"}))
      << "closed early: no reward, no game click";

  // With the overlay gone, the game takes the pointer again.
  Click({270.0f, 480.0f});
  EXPECT_EQ(events.back(), "game click");
}

TEST_F(AdOverlayViewTest, ConsentPromptTakesTheAnswerFromItsButtons) {
  std::vector<bool> answers;
  // The callback writes to a local vector, so the prompt must not answer after the test has
  // returned.
  kit->ShowConsent(ConsentPromptMode::Startup, [&](bool accepted) { answers.push_back(accepted); });
  Frames(1);
  ASSERT_TRUE(kit->IsConsentPromptShowing());
  const AdOverlayView::Layout l = AdOverlayView::ComputeLayout({540, 960});
  Click(l.panel.Center() + glm::vec2(0.0f, 300.0f));  // not a button: nothing happens
  EXPECT_TRUE(kit->IsConsentPromptShowing());
  Click(l.declineButton.Center());
  Frames(1);
  EXPECT_FALSE(kit->IsConsentPromptShowing());
  // Exactly one answer: the earlier click beside the buttons must not have added another.
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The game's button fills the screen under the prompt, so an empty list shows that neither click
  // fell through to it.
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace eng
