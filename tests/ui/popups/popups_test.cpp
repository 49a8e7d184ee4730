/*
 * Runs the popup system under a simulated engine: popups are requested by kind and instance key,
 * filled, shown, clicked and hidden, and the scene is read between steps. The fixture resets the
 * static manager, gives it a new canvas as parent and registers the house kinds, so the canvas's
 * child count stands for the number of living popups. A popup fetched from the manager comes back
 * unshown, while the display helpers fetch and show it in one call. Show, press and hide take
 * time, so the checks depend on how long the harness was run before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/popups/my_popup.h"
#include "ui/popups/my_popup_with_predefine_buttons1.h"
#include "ui/popups/popup_builder.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_templates.h"

namespace {

using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupBuilder;
using MyPopupUtility::PopupManager;

class PopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager's state is static and may still point at a canvas of an earlier test, so it is
    // emptied before Init hands it the new one.
    PopupManager::ReleaseResources();
    canvas = eng::CreateCanvas("PopupCanvas", 10);
    PopupManager::Init(canvas->GetTransform());
    // The count has to match the kinds listed in the first test; a mismatch stops the test here,
    // before popups are requested from an incomplete registry.
    ASSERT_EQ(PopupTemplates::RegisterHouseKinds(), 7);
    PopupExtensions::SetButtonClickedSound([this] {
      ++sounds;
      // Reads false while no popup is assigned or once the assigned one is destroyed, so a sound
      // played too late is told apart from one played during the hide.
      soundWhileHiding = shown && shown->IsHiding();
    });
  }
  void TearDown() override {
    PopupManager::ReleaseResources();
    // The callback refers to the fixture or to a finished test's local vector, so it is dropped
    // before a later test could call it.
    PopupExtensions::SetButtonClickedSound(nullptr);
    // The time scale is global; the paused test leaves it at 0, which would carry over into the
    // tests that follow.
    eng::Time::SetTimeScale(1.0f);
  }

  // Counts direct children of the canvas, including inactive ones and popups still playing their
  // hide.
  int Popups() const { return canvas->GetTransform()->ChildCount(); }
  static std::string Message(MyPopUP* p) { return p->mesagText->GetText(); }
  static std::vector<std::string> Labels(MyPopUP* p) {
    std::vector<std::string> out;
    for (auto& b : p->myPopupButtons) out.push_back(b->text->GetText());
    return out;
  }

  // Declared first, so it is constructed before the reference to the popup below and destroyed
  // after it.
  eng::test::EngineHarness h;
  eng::GameObject* canvas = nullptr;
  int sounds = 0;
  bool soundWhileHiding = false;
  eng::Ref<MyPopUP> shown;
};

TEST_F(PopupsTest, EveryHouseKindBuildsAnUnshownPopupOfItsClassWithItsParts) {
  struct Case {
    const char* kind;
    const char* cls;
    int predefinedButtons;  // -1: buttons are created from the button template
    bool picture;
  };
  const Case cases[] = {
      {"general", "MyPopUP", -1, false},
      {"keyPopup", "MyPopUP", -1, false},
      {"rv_time_travel", "MyPopUPWithPredefineButtons", 2, false},
      {"rv_diamonds", "MyPopUPWithPredefineButtons", 2, false},
      {"rv_key", "MyPopUPWithPredefineButtons", 2, false},
      {"room_unlock_using_key", "MyPopUPWithPredefineButtons1", 2, true},
      {"element_completed", "MyPopUPWithPredefineButtons1", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The kind doubles as the instance key. Seven different keys give seven popups, while a shared
    // key would return the first popup again.
    MyPopUP* p = PopupManager::GetInstance(c.kind, c.kind);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->GetTypeName(), c.cls);
    EXPECT_EQ(p->popupKey, c.kind);
    EXPECT_FALSE(p->GetGameObject()->ActiveSelf()) << "unshown until displayed";
    EXPECT_TRUE(p->autoDestroy);
    EXPECT_TRUE(p->target && p->mesagText);
    if (c.predefinedButtons < 0) {
      EXPECT_TRUE(p->buttonTemplate && p->buttonsParent);
    } else {
      // The cast also succeeds for the two picture kinds, because their class derives from this
      // one.
      auto* pre = dynamic_cast<MyPopUPWithPredefineButtons*>(p);
      ASSERT_NE(pre, nullptr);
      EXPECT_EQ(static_cast<int>(pre->buttons.size()), c.predefinedButtons);
      for (auto& b : pre->buttons) EXPECT_TRUE(b && b->button && b->text);
    }
    auto* withPicture = dynamic_cast<MyPopUPWithPredefineButtons1*>(p);
    // Compares two truth values, so a kind without a picture passes with false on both sides and
    // needs no branch.
    EXPECT_EQ(withPicture != nullptr && withPicture->image, c.picture);
  }
  EXPECT_EQ(Popups(), 7);
}

TEST_F(PopupsTest, ARequestUnderALiveInstanceKeyRefillsThatPopup) {
  MyPopUP* first = PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
  ASSERT_NE(first, nullptr);
  // Long enough for the show animation to end, so the second request meets a fully open popup.
  h.RunSeconds(0.3);
  EXPECT_EQ(Labels(first), std::vector<std::string>{"Ok"});

  // The key reward comes in under the same instance key: the open "general" popup takes it, in
  // its own looks, with one fresh row of buttons.
  MyPopUP* second = PopupExtensions::DisplayAutoDestroyPopup("keyPopup", "You win 2 keys");
  EXPECT_EQ(second, first);
  EXPECT_EQ(Message(first), "You win 2 keys");
  // Replaced objects go away at the end of a frame, so the button row is counted after one frame
  // has run.
  h.RunFrames(1);
  EXPECT_EQ(Labels(first), std::vector<std::string>{"Ok"});
  EXPECT_EQ(first->buttonsParent->ChildCount(), 1);
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(first->GetGameObject()->GetName(), "GeneralPopup(Clone)");

  // "Ok" through the pointer: it hides, then the click sound; once gone, the key makes a new popup.
  eng::Ref<MyPopUP> gone(first);
  // Lets the fixture's sound callback check whether this popup is already hiding when the click
  // sounds.
  shown = first;
  ASSERT_TRUE(eng::test::Click(h, "PopupCanvas/GeneralPopup(Clone)/Body/Buttons/PopupButton(Clone)"));
  // Covers the press pop, the hide and the destruction at its end.
  h.RunSeconds(0.5);
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(soundWhileHiding);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(PopupManager::HasInstance("general"));
  // With the key free again the requested kind decides the looks, so the same key now yields a key
  // popup where the refill above kept the general one.
  MyPopUP* fresh = PopupManager::GetInstance("keyPopup", "general");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetGameObject()->GetName(), "KeyPopup(Clone)");
}

TEST_F(PopupsTest, RegistryFailuresAreLoggedAndGiveNoPopup) {
  struct Case {
    const char* what;
    std::function<bool()> call;  // true when the call gave what a failure should
    const char* logged;
  };
  // The last case releases the manager, so it has to stay last: a case after it would meet the
  // not-initialised error instead of its own.
  const Case cases[] = {
      {"unknown kind", [] { return PopupManager::GetInstance("shop", "shop") == nullptr; }, "\"shop\""},
      {"kind registered twice",
       [] { return !PopupManager::SetPopupTemplate("general", PopupTemplates::KeyPopup()); },
       "already registered"},
      {"not initialised",
       [] {
         PopupManager::ReleaseResources();
         return PopupManager::GetInstance("general", "general") == nullptr &&
                PopupExtensions::DisplayAutoDestroyPopup("Ad not available") == nullptr &&
                !PopupManager::IsAnyPopupActive();
       },
       "PopupManager not initialized yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case keeps a message logged by one case from satisfying the next.
    eng::LogCapture cap;
    EXPECT_TRUE(c.call());
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, c.logged));
  }
  EXPECT_EQ(Popups(), 0);
}

TEST_F(PopupsTest, YesAndNoHideThenSoundThenAnswer) {
  struct Case {
    int button;
    bool answer;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.answer ? "Yes" : "No");
    std::vector<std::string> order;
    // Replaces the fixture's counter. The vector lives for one pass of the loop, and the next pass
    // sets a new callback before it clicks.
    PopupExtensions::SetButtonClickedSound([&order] { order.push_back("sound"); });
    MyPopUP* p = PopupExtensions::DisplayAutoDestroyPopupYN(
        "Are you sure ?", [&order](bool yes) { order.push_back(yes ? "yes" : "no"); });
    ASSERT_NE(p, nullptr);
    p->onAnyButtonClicked.AddListener([&order] { order.push_back("any"); });
    p->onHide.AddListener([&order] { order.push_back("hide"); });
    h.RunSeconds(0.3);
    ASSERT_EQ(Labels(p), (std::vector<std::string>{"Yes", "No"}));
    eng::GameObject* button = p->myPopupButtons[c.button]->GetGameObject();
    eng::test::Click(h, button);
    EXPECT_TRUE(order.empty()) << "the press pop plays first";
    // Time for the press pop and the start of the hide, which is when the answer is given; the
    // popup itself is still closing.
    h.RunSeconds(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"any", "hide", "sound", c.answer ? "yes" : "no"}));
    // Lets the hide finish, so the next pass starts from an empty canvas.
    h.RunSeconds(0.3);
    EXPECT_EQ(Popups(), 0);
  }
}

TEST_F(PopupsTest, HideAnimatesThenDeactivatesRaisesHiddenAndDestroysAtTheEndOfThatFrame) {
  eng::GameObject* cooldown = eng::GameObject::Create("CoolingDownPopup", canvas->GetTransform());
  EXPECT_TRUE(PopupManager::IsAnyPopupActive()) << "any child of the popup canvas counts";
  // Destruction is deferred to the end of the frame, which is why a frame runs before the canvas
  // is expected to be empty.
  eng::Destroy(cooldown);
  h.RunFrames(1);
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());

  MyPopUP* p = PopupManager::GetInstance("general", "general");
  EXPECT_TRUE(PopupManager::IsAnyPopupActive()) << "from its creation, before it is shown";
  std::vector<std::string> events;
  bool activeDuringHidden = true, anyPopupDuringHidden = false;
  // Added as an authored listener, the sort that is called before the runtime ones, as the
  // expected event order below shows.
  p->onHidden.AddAuthoredListener([&] { events.push_back("authored hidden"); });
  p->Display(PopupBuilder::GetBuilder().SetMessage("Not enough diamonds"));  // never built: no buttons
  EXPECT_TRUE(p->myPopupButtons.empty());
  // Display sets the small starting scale at once; the animation then grows it to 1 by the check
  // after 0.25 s.
  EXPECT_EQ(p->target->GetLocalScale(), glm::vec3(0.5f));
  p->onDisplayed.AddListener([&] { events.push_back("displayed"); });
  p->onHidden.AddListener([&] {
    events.push_back("hidden");
    // Reading the popup here is valid because the object lives until the flush that ends this
    // frame.
    activeDuringHidden = p->GetGameObject()->ActiveSelf();
    anyPopupDuringHidden = PopupManager::IsAnyPopupActive();
  });
  h.RunSeconds(0.25);
  EXPECT_EQ(p->target->GetLocalScale(), glm::vec3(1.0f));

  eng::Ref<MyPopUP> ref(p);
  p->Hide();
  EXPECT_FALSE(PopupManager::HasInstance("general")) << "a closing self-destroying popup gives up its key";
  // Part of the way through the hide: the key is already given up, but the object is still active.
  h.RunSeconds(0.15);
  EXPECT_TRUE(p->GetGameObject()->ActiveSelf());
  // Stops at the frame that raised the hidden event, so the empty reference below proves
  // destruction in that same frame and not some frames later.
  ASSERT_TRUE(h.RunUntil([&] { return !events.empty() && events.back() == "hidden"; }, 10));
  EXPECT_EQ(events, (std::vector<std::string>{"displayed", "authored hidden", "hidden"}));
  EXPECT_FALSE(activeDuringHidden);
  EXPECT_TRUE(anyPopupDuringHidden) << "still a child until the end-of-frame flush";
  EXPECT_FALSE(ref) << "destroyed at the end of the frame its hide ended";
  EXPECT_FALSE(PopupManager::IsAnyPopupActive());
}

TEST_F(PopupsTest, AKeptPopupClearsItsRuntimeListenersAndCanBeShownAgain) {
  auto* p = PopupManager::GetInstanceAs<MyPopUPWithPredefineButtons>("rv_time_travel", "rv");
  ASSERT_NE(p, nullptr);
  // With self-destruction off, hiding just deactivates the popup and leaves it registered.
  p->autoDestroy = false;
  int authored = 0, runtime = 0, claims = 0;
  p->onHidden.AddAuthoredListener([&authored] { ++authored; });
  p->onHidden.AddListener([&runtime] { ++runtime; });
  // One entry for two predefined buttons: the first is bound (no press pop), the second keeps its
  // authored label and gets no listener.
  p->Display("Time travel for\n250sec", {{"Claim", [&claims](MyPopUP*) { ++claims; }}});
  h.RunSeconds(0.3);
  // Held across both displays to show that predefined buttons are kept and bound again, not built
  // anew.
  eng::Ref<MyPopupButtonExtend> claim = p->buttons[0], no = p->buttons[1];
  EXPECT_EQ(claim->text->GetText(), "Claim");
  EXPECT_EQ(no->text->GetText(), "No, Thanks");
  EXPECT_EQ(no->button->onClick.RuntimeListenerCount(), 0u);
  eng::test::Click(h, claim->GetGameObject());
  EXPECT_EQ(claims, 1) << "predefined buttons act at once";
  // A scale of 1 right after the click shows that no press pop was started.
  EXPECT_EQ(claim->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

  p->Hide();
  h.RunSeconds(0.3);
  EXPECT_FALSE(p->GetGameObject()->ActiveSelf());
  EXPECT_EQ(authored + runtime, 2);
  EXPECT_EQ(p->onHidden.RuntimeListenerCount(), 0u);
  EXPECT_EQ(p->onHidden.AuthoredListenerCount(), 1u);
  EXPECT_TRUE(PopupManager::HasInstance("rv")) << "a kept popup stays under its key";

  // The next request under "rv" re-uses it, whatever kind is asked for, and its buttons work again.
  EXPECT_EQ(PopupManager::GetInstance("rv_key", "rv"), p);
  // Adds 10 so that a leftover listener would show: 1 + 10 gives 11, while the old one still bound
  // would make it 12.
  p->Display("Got a key", {{"Claim", [&claims](MyPopUP*) { claims += 10; }}});
  h.RunSeconds(0.3);
  ASSERT_TRUE(claim);
  eng::test::Click(h, claim->GetGameObject());
  EXPECT_EQ(claims, 11);
}

TEST_F(PopupsTest, ARequestWhileTheOnlyPopupIsClosingMakesANewOneThatKeepsItsMessage) {
  MyPopUP* closing = PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
  h.RunSeconds(0.3);
  eng::Ref<MyPopUP> old(closing);
  closing->Hide();
  h.RunSeconds(0.1);  // mid-way through its hide

  MyPopUP* next = PopupExtensions::DisplayAutoDestroyPopup("keyPopup", "You win 1 key");
  ASSERT_NE(next, nullptr);
  // Hide has already freed the key, so this request creates a second popup instead of refilling
  // one about to be destroyed.
  EXPECT_NE(next, closing);
  EXPECT_EQ(Popups(), 2);
  // Outlasts the rest of the old popup's hide as well as the new one's show.
  h.RunSeconds(0.3);
  EXPECT_FALSE(old);
  eng::Ref<MyPopUP> kept(next);
  // Stops before the raw pointer is used below, in case the new popup was destroyed along with the
  // old one.
  ASSERT_TRUE(kept);
  EXPECT_TRUE(next->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Message(next), "You win 1 key");
  // Asks for another kind than the popup was made from; getting the same object back proves its
  // key entry survived.
  EXPECT_EQ(PopupManager::GetInstance("general", "general"), next)
      << "the old popup's destruction left the new one's key alone";
}

// At time scale 0 scaled time stands still, so both animations have to advance on unscaled time to
// finish within the waits.
TEST_F(PopupsTest, ShowAndHideRunWhileTheGameIsPaused) {
  eng::Time::SetTimeScale(0.0f);
  MyPopUP* p = PopupManager::GetInstance("general", "general");
  bool displayed = false;
  p->onDisplayed.AddListener([&displayed] { displayed = true; });
  eng::Ref<MyPopUP> ref(p);
  p->Display("Ad not available");
  h.RunSeconds(0.25);
  EXPECT_TRUE(displayed);
  EXPECT_EQ(p->target->GetLocalScale(), glm::vec3(1.0f));
  p->Hide();
  h.RunSeconds(0.25);
  EXPECT_FALSE(ref);
}

}  // namespace
