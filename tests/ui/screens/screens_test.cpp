/*
 * Checks the screen registry, the two fade panels and the rising notices by running the components
 * under the engine harness and sampling them at chosen moments. The registry is static and holds
 * one entry per exact class; releasing it makes the next lookup scan the scene again, so the
 * fixture does that around each test. A fade-in ends at full alpha and then acts, a fade-out ends
 * clear with its panel hidden, and the combined fade switches a screen at the black point between
 * them. Waits sit just before and just after the expected moment, so a changed duration needs its
 * waits changed too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/screens/dummyfade.h"
#include "ui/screens/effect_screen.h"
#include "ui/screens/fade_screen.h"
#include "ui/screens/screen_templates.h"

namespace {

// Bare screen that also serves as the base of ScreenB, so a lookup that accepted subclasses would
// show up.
class ScreenA : public BaseScreenManager {
  DW_COMPONENT(ScreenA)
};
// Derives from ScreenA to prove that lookups and events go by the exact runtime class.
class ScreenB : public ScreenA {
  DW_COMPONENT(ScreenB)
};
// Unrelated to the other two; placed several times to test duplicates, and used as the target of
// the combined fade.
class ScreenC : public BaseScreenManager {
  DW_COMPONENT(ScreenC)
};
// Is never added to a scene, so a lookup of it has to fail and log the class name.
class NeverPlaced : public BaseScreenManager {
  DW_COMPONENT(NeverPlaced)
};

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { BaseScreenManager::ReleaseResources(); }
  void TearDown() override { BaseScreenManager::ReleaseResources(); }

  // A screen under `parent`; an inactive one is made inactive before its component is added, so it
  // never ran its creation step (as a screen authored hidden).
  template <class T>
  T* MakeScreen(const char* name, eng::GameObject* parent, bool active) {
    eng::GameObject* o = eng::GameObject::Create(name, parent->GetTransform());
    if (!active) o->SetActive(false);
    return o->AddComponent<T>();
  }

  // The panel comes up in its template's state; tests that care about the starting point hide it
  // or set its alpha first.
  FadeScreen* MakeFade() {
    eng::GameObject* o = eng::Instantiate(ScreenTemplates::FadeScreen());
    return o->GetComponent<FadeScreen>();
  }

  eng::test::EngineHarness h;
};

TEST_F(ScreensTest, RegistryFindsTheFirstScreenOfExactlyTheClassAskedFor) {
  eng::GameObject* root = eng::GameObject::Create("Screens");
  ScreenA* a = MakeScreen<ScreenA>("A", root, false);
  ScreenB* b = MakeScreen<ScreenB>("B", root, true);
  ScreenC* c1 = MakeScreen<ScreenC>("C1", root, true);
  ScreenC* c2 = MakeScreen<ScreenC>("C2", root, true);
  {
    eng::LogCapture cap;
    EXPECT_EQ(BaseScreenManager::GetScreen<ScreenA>(), a) << "a screen authored hidden is found";
    EXPECT_EQ(BaseScreenManager::GetScreen<ScreenB>(), b);
    EXPECT_EQ(BaseScreenManager::GetScreen<ScreenC>(), c1) << "the first one found wins";
    EXPECT_EQ(BaseScreenManager::GetScreen<NeverPlaced>(), nullptr);
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "NeverPlaced"));
    // One entry per class: A, B and the first C. The duplicate C adds none, and neither does the
    // failed lookup.
    EXPECT_EQ(BaseScreenManager::GetAllScreens().size(), 3u);
    // B and the first C; A is registered but hidden.
    EXPECT_EQ(BaseScreenManager::GetActiveScreens().size(), 2u);
  }

  // Destroying the duplicate leaves the registered screen's entry alone; destroying the registered
  // one empties the entry, and only a release lets the next lookup find another by a new scan.
  ScreenC* c3 = MakeScreen<ScreenC>("C3", root, false);
  eng::Destroy(c2->GetGameObject());
  h.RunFrames(1);
  EXPECT_EQ(BaseScreenManager::GetScreen<ScreenC>(), c1);
  eng::Destroy(c1->GetGameObject());
  h.RunFrames(1);
  {
    eng::LogCapture cap;
    // The third C is in the scene, yet the emptied entry still answers for the class, so no new
    // scan finds it.
    EXPECT_EQ(BaseScreenManager::GetScreen<ScreenC>(), nullptr);
  }
  BaseScreenManager::ReleaseResources();
  // The scan after the release also finds inactive screens, as this one was never shown.
  EXPECT_EQ(BaseScreenManager::GetScreen<ScreenC>(), c3);

  // A subclass is never found under its base class.
  eng::Destroy(a->GetGameObject());
  // The frame completes the destruction, so the scan after the release cannot pick up the old A.
  h.RunFrames(1);
  BaseScreenManager::ReleaseResources();
  eng::LogCapture cap;
  EXPECT_EQ(BaseScreenManager::GetScreen<ScreenA>(), nullptr);
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "ScreenA"));
  EXPECT_EQ(BaseScreenManager::GetScreen<ScreenB>(), b);
}

TEST_F(ScreensTest, OpeningAndClosingAScreenRaisesItsRuntimeClass) {
  eng::GameObject* root = eng::GameObject::Create("Screens");
  ScreenA* a = MakeScreen<ScreenA>("A", root, false);
  ScreenB* b = MakeScreen<ScreenB>("B", root, true);
  std::vector<std::pair<std::type_index, bool>> seen;
  // Kept in a variable because the same delegate is needed again to unsubscribe.
  eng::Delegate<std::type_index, bool> listener(
      [&seen](std::type_index t, bool on) { seen.emplace_back(t, on); });
  BaseScreenManager::onScreenActive += listener;

  // Called through the base pointer to show that the event carries the object's own class, not the
  // pointer's.
  BaseScreenManager* asBase = b;
  asBase->Hide();
  EXPECT_FALSE(b->IsActive());
  asBase->Display();
  a->Display();  // first activation of a screen authored hidden
  // Switching the parent off and on raises events for both screens, although their own flags do
  // not change.
  root->SetActive(false);
  EXPECT_TRUE(a->IsActive()) << "IsActive reads the screen's own flag, not its parents'";
  root->SetActive(true);
  // The event is static and the listener writes to a local vector, so it is removed before the
  // test ends. The hide that follows must leave no eighth entry.
  BaseScreenManager::onScreenActive -= listener;
  b->Hide();

  // In order: B hidden and shown, A shown for the first time, then A and B going off and coming
  // back on with their parent, in child order.
  const std::vector<std::pair<std::type_index, bool>> expected = {
      {typeid(ScreenB), false}, {typeid(ScreenB), true}, {typeid(ScreenA), true}, {typeid(ScreenA), false},
      {typeid(ScreenB), false}, {typeid(ScreenA), true}, {typeid(ScreenB), true},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(ScreensTest, FadeInBlacksOutFromClearThenActs) {
  FadeScreen* fade = MakeFade();
  // A leftover alpha that a fade starting from the current value would keep; the check for 0 below
  // rules that out.
  fade->canvasGroup->SetAlpha(0.7f);
  fade->Hide();

  int actions = 0;
  float alphaAtAction = -1.0f;
  bool blackAtAction = false;
  fade->FadeIn(
      [&] {
        ++actions;
        alphaAtAction = fade->canvasGroup->GetAlpha();
        // By the time the action runs, the panel must count as black and the transition as
        // finished.
        blackAtAction = fade->IsFadeScreenActive && !fade->IsFadeTransatationActive;
      },
      0.2f);
  EXPECT_TRUE(fade->IsActive());
  EXPECT_TRUE(fade->IsFadeTransatationActive);
  EXPECT_EQ(fade->canvasGroup->GetAlpha(), 0.0f) << "a fade-in always starts from clear";
  // Two waits straddle the 0.2 s fade: nothing has happened at 0.18 s, and the action has run once
  // by 0.23 s.
  h.RunSeconds(0.18);
  EXPECT_EQ(actions, 0);
  h.RunSeconds(0.05);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(alphaAtAction, 1.0f);
  EXPECT_TRUE(blackAtAction);

  int cleared = 0;
  bool hiddenAtAction = false;
  fade->FadeOut(
      [&] {
        ++cleared;
        // The action of a fade-out runs last, after the panel is hidden and both flags are
        // cleared.
        hiddenAtAction = !fade->IsActive() && !fade->IsFadeScreenActive && !fade->IsFadeTransatationActive;
      },
      0.2f);
  h.RunSeconds(0.25);
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(hiddenAtAction);
  EXPECT_EQ(fade->canvasGroup->GetAlpha(), 0.0f);
}

TEST_F(ScreensTest, FadeInOutSwitchesTheScreenAtFullBlack) {
  struct Case {
    const char* what;
    bool display;
    bool startActive;
    bool missing;  // fade to a class that has no screen
  };
  const Case cases[] = {
      {"show", true, false, false},
      {"hide", false, true, false},
      {"no such screen", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed on each pass: the entry for ScreenC was emptied when the last pass destroyed its
    // screen, and without a release the lookup would return null.
    BaseScreenManager::ReleaseResources();
    FadeScreen* fade = MakeFade();
    eng::GameObject* root = eng::GameObject::Create("Screens");
    ScreenC* screen = MakeScreen<ScreenC>("C", root, c.startActive);

    std::vector<std::string> steps;
    auto in = [&] {
      steps.push_back("in");
      EXPECT_EQ(fade->canvasGroup->GetAlpha(), 1.0f);
      // The switch comes before this callback, so the screen is already in its new state; with no
      // target found, it keeps the old one.
      EXPECT_EQ(screen->IsActive(), c.missing ? c.startActive : c.display);
    };
    auto out = [&] {
      steps.push_back("out");
      EXPECT_EQ(fade->canvasGroup->GetAlpha(), 0.0f);
      EXPECT_FALSE(fade->IsActive());
    };
    eng::LogCapture cap;
    if (c.missing) {
      fade->FadeInOut<NeverPlaced>(c.display, in, out, 0.2f);
    } else {
      fade->FadeInOut<ScreenC>(c.display, in, out, 0.2f);
    }
    // With 0.2 s each way the samples fall at 0.17 s (before black), 0.23 s (black reached), 0.35
    // s (still clearing) and 0.45 s (done).
    h.RunSeconds(0.17);
    EXPECT_EQ(screen->IsActive(), c.startActive) << "nothing changes before black";
    h.RunSeconds(0.06);
    EXPECT_EQ(steps, std::vector<std::string>{"in"});
    h.RunSeconds(0.12);
    EXPECT_EQ(steps, std::vector<std::string>{"in"}) << "clearing takes the same time again";
    h.RunSeconds(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(cap.Contains(eng::LogLevel::Error, "NeverPlaced"), c.missing);
    // Removes the panel and the screens, so the next pass cannot find a leftover ScreenC in its
    // scan.
    eng::Destroy(fade->GetGameObject());
    eng::Destroy(root);
    h.RunFrames(1);
  }
}

TEST_F(ScreensTest, HouseFadeResetsItsAlphaWhileMiniGameFadeContinuesFromIt) {
  struct Case {
    const char* what;
    bool dummy;
    bool in;
    float alphaAtHalfTime;
  };
  // Half-time values when alpha is 0.5 at the start: a reset fade is halfway between 0 and 1, so
  // 0.5; a continuing one is halfway from 0.5 to 1, so 0.75, or from 0.5 to 0, so 0.25.
  const Case cases[] = {
      {"house fade-in starts clear", false, true, 0.5f},
      {"house fade-out starts black", false, false, 0.5f},
      {"mini-game fade-in from 0.5", true, true, 0.75f},
      {"mini-game fade-out from 0.5", true, false, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* o =
        eng::Instantiate(c.dummy ? ScreenTemplates::Dummyfade() : ScreenTemplates::FadeScreen());
    eng::CanvasGroup* group = o->GetComponent<eng::CanvasGroup>();
    group->SetAlpha(0.5f);
    int done = 0;
    auto action = [&done] { ++done; };
    if (c.dummy) {
      auto* fade = o->GetComponent<Dummyfade>();
      c.in ? fade->FadeIn(action, 1.0f) : fade->FadeOut(action, 1.0f);
    } else {
      auto* fade = o->GetComponent<FadeScreen>();
      c.in ? fade->FadeIn(action, 1.0f) : fade->FadeOut(action, 1.0f);
    }
    h.RunSeconds(0.5);
    // The tolerance allows for frames that do not land exactly on the half second; 0.03 of alpha
    // is 0.03 s of a full one-second fade.
    EXPECT_NEAR(group->GetAlpha(), c.alphaAtHalfTime, 0.03f);
    h.RunSeconds(0.55);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group->GetAlpha(), c.in ? 1.0f : 0.0f);
    EXPECT_EQ(o->ActiveSelf(), c.in) << "a fade-out hides its panel";
    eng::Destroy(o);
    h.RunFrames(1);
  }
}

TEST_F(ScreensTest, NothingUnderTheFadeCanBeTappedWhileItRuns) {
  eng::GameObject* canvas = eng::CreateCanvas("Hud");
  eng::RectTransform* rt = eng::CreateUiObject("Launch", canvas->GetTransform());
  // Fills the canvas, so a tap at the screen centre lands on the button once nothing covers it.
  eng::StretchToParent(rt);
  rt->GetGameObject()->AddComponent<eng::Image>();
  int clicks = 0;
  rt->GetGameObject()->AddComponent<eng::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  FadeScreen* fade = MakeFade();
  fade->Hide();
  h.RunFrames(1);
  const glm::vec2 centre = h.ScreenPoint(0.5f, 0.5f);

  fade->FadeInOut(nullptr, 0.2f);
  h.RunFrames(1);
  ASSERT_LT(fade->canvasGroup->GetAlpha(), 0.2f) << "still nearly clear, yet it takes the tap";
  h.Tap(centre);
  h.RunSeconds(0.15);
  h.Tap(centre);  // while black or clearing
  EXPECT_EQ(clicks, 0);
  // Longer than both halves of the fade together, so the panel is hidden by now.
  h.RunSeconds(0.4);
  ASSERT_FALSE(fade->IsActive());
  // The control: the same tap now counts, which shows that the zero above came from the fade and
  // not from a misplaced button.
  h.Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreensTest, NoticesRiseTogetherAndEachIsGoneAfterOnePointFourSeconds) {
  eng::GameObject* canvas = eng::CreateCanvas("Effects");
  auto* effects = canvas->AddComponent<EffectScreen>();
  effects->notificationTemplate = ScreenTemplates::Notification();
  // Notices are direct children of the effects canvas, so its child count is the number alive.
  auto notices = [canvas] { return canvas->GetTransform()->ChildCount(); };

  effects->DisplayNotification("Not enough cash");
  ASSERT_EQ(notices(), 1);
  // Turns empty when the notice is destroyed, which the check after 1.45 s relies on.
  eng::Ref<eng::GameObject> first(canvas->GetTransform()->GetChild(0)->GetGameObject());
  const float startY = eng::RectTransform::Of(first.Get())->GetAnchoredPosition().y;
  EXPECT_EQ(first->GetComponentInChildren<eng::Text>(true)->GetText(), "Not enough cash");
  // The second notice starts half a second later, so the two lifetimes can be told apart: the
  // first ends at 1.4 s, the second at 1.9 s.
  h.RunSeconds(0.5);
  effects->DisplayNotification("Not Enough Keys");
  EXPECT_EQ(notices(), 2);
  h.RunSeconds(0.85);  // 1.35 s after the first
  ASSERT_TRUE(first);
  const float y = eng::RectTransform::Of(first.Get())->GetAnchoredPosition().y;
  // The bounds put the notice late in its rise but short of 200 units shortly before it goes.
  EXPECT_GT(y, startY + 150.0f);
  EXPECT_LT(y, startY + 200.0f) << "the rise is cut short";
  // Reaches 1.45 s for the first notice and 0.95 s for the second, so just one may be left.
  h.RunSeconds(0.1);
  EXPECT_FALSE(first);
  EXPECT_EQ(notices(), 1);
  EXPECT_EQ(canvas->GetTransform()
                ->GetChild(0)
                ->GetGameObject()
                ->GetComponentInChildren<eng::Text>(true)
                ->GetText(),
            "Not Enough Keys");
  h.RunSeconds(1.0);
  EXPECT_EQ(notices(), 0);

  // A template without the canvas group shows nothing and says why.
  effects->notificationTemplate =
      eng::Template("Bare", [](eng::GameObject& root) { root.AddComponent<eng::Text>(); });
  eng::LogCapture cap;
  effects->DisplayNotification("Not enough cash");
  // Runs a frame before counting, as an object destroyed by the failed call would still be a child
  // until then.
  h.RunFrames(1);
  EXPECT_EQ(notices(), 0);
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "canvas group"));
}

}  // namespace
