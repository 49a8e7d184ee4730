// The first-run tutorial on a real bedroom of rows: its start from every saved state, the walk from the
// room step to the end through room selection and purchases, and the steps that would otherwise stall.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "house/data/home_element.h"
#include "house/rows/element_row_host.h"
#include "house/rows/element_row_template.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_harness.h"
#include "tests/ui/timetravel/house_fixture.h"
#include "ui/tutorial/hand_anim.h"
#include "ui/tutorial/tutorial_animation.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_templates.h"

using Steps = TutorialManager::TutorialSteps;

namespace {

Element MakeElement(ElementID id, int maxLimit) {
  Element e;
  e.elementID = id;
  e.title = ToName(id);
  e.DefaultUnitsCost = 1.0f;
  e.DefaultUnitsCostMultiplier = 0.0f;
  e.MaxLimit = maxLimit;
  e.UnitBoostPerSecond = 1.0f;
  e.hasVersion = false;
  e.versionDatas.resize(1);
  return e;
}

class TutorialTest : public house_test::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    ElementRowHost::Set(gm);
    eng::GameObject* canvas = eng::CreateCanvas("Hud", 1);
    gm->g_ScrollViewElements = eng::CreateUiObject("List", canvas->GetTransform())->GetGameObject();
    gm->g_ScrollViewElements->SetActive(false);
    gm->onTutorialFinished += eng::Delegate<>([this] { ++finishedCalls; });

    eng::GameObject* object = eng::GameObject::Create("Tutorial");
    object->SetActive(false);
    tutorial = object->AddComponent<TutorialManager>();
    tutorial->g_Hand = eng::Instantiate(TutorialTemplates::TutorialHand(), canvas->GetTransform());
    tutorial->tr_Tutorial1 = eng::CreateUiObject("BedroomMark", canvas->GetTransform())->GetTransform();
    tutorial->sideBar = eng::CreateUiObject("SideBar", canvas->GetTransform())->GetGameObject();
    tutorial->bottomBar = eng::CreateUiObject("BottomBar", canvas->GetTransform())->GetGameObject();
    offObject = eng::CreateUiObject("Town", canvas->GetTransform())->GetGameObject();
    tutorial->FirstTutorialOffObjects = {offObject};
    tutorial->hud.displayTutorialStep = [this](int step) { hud.push_back("enter " + std::to_string(step)); };
    tutorial->hud.hideTutorialStep = [this](int step) { hud.push_back("exit " + std::to_string(step)); };
    tutorial->hud.disableTutorialObject = [this] { hud.push_back("bubbles off"); };
    tutorial->hud.updateMultiplierText = [this] {
      hud.push_back("quantity " + std::to_string(Data().CurrentMultiplier()));
    };
  }
  void TearDown() override {
    gm->controllers.clear();
    ElementRowHost::Set(nullptr);
    HouseFixture::TearDown();
  }

  // The bedroom: a wall of 100 units, a floor of `floorLimit` and a bed, with one row each.
  void BuildBedroom(int floorLimit = 1000) {
    RoomElement room;
    room.roomID = RoomID::BedRoom;
    room.Elements = {MakeElement(ElementID::BedRoom_Wall, 100),
                     MakeElement(ElementID::BedRoom_Flooring, floorLimit),
                     MakeElement(ElementID::BedRoom_Bed, 50)};
    home.Rooms = {std::move(room)};
    home.LinkRecords();
    for (Element& e : home.Rooms[0].Elements) {
      gm->elementdsDict[e.elementID] = &e;
      eng::GameObject* object =
          eng::Instantiate(ElementRowTemplate::Get(), gm->g_ScrollViewElements->GetTransform());
      auto row =
          std::make_unique<ElementViewBaseController>(object->GetComponent<ElementScrollViewItem>(), &e);
      row->Initialize();
      e.controller = row.get();
      gm->controllers.push_back(std::move(row));
    }
    for (auto& row : gm->controllers) row->PostInit();
  }
  // The tutorial object enters the scene with the coordinator already there: it plugs into its hooks.
  void Start() {
    tutorial->GetGameObject()->SetActive(true);
    ASSERT_TRUE(gm->hooks.initializeTutorial);
    gm->hooks.initializeTutorial();
  }
  ElementViewBaseController& Row(ElementID id) { return *gm->GetController(id); }
  bool Accepts(ElementID id) { return Row(id).data->enableInput; }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(hud.begin(), hud.end(), call));
  }

  HomeElement home;
  eng::Ref<TutorialManager> tutorial;
  eng::GameObject* offObject = nullptr;
  std::vector<std::string> hud;
  int finishedCalls = 0;
};

TEST_F(TutorialTest, RoomSelectionAndPurchasesWalkTheTutorialToItsEnd) {
  BuildBedroom();
  Data().SetCurrentMultiplier(500);
  Start();
  harness.RunSeconds(1.2);
  // The room step: the hand over the bedroom, the first bubble once over several polls, no bars.
  EXPECT_TRUE(tutorial->g_Hand->ActiveSelf());
  EXPECT_FLOAT_EQ(tutorial->g_Hand->GetTransform()->GetLocalEulerAngles().z, 180.0f);
  EXPECT_EQ(Count("enter 1"), 1);
  EXPECT_FALSE(tutorial->sideBar->ActiveSelf());
  EXPECT_FALSE(tutorial->bottomBar->ActiveSelf());
  EXPECT_FALSE(gm->hooks.isTutorialFinished());

  // Room selection opens the bedroom.
  tutorial->FinishCurrentStepTutorial();
  TutorialManager::SetCurrentTutorialStep(Steps::TAP_ON_WALL);
  EXPECT_EQ(Count("bubbles off"), 1);
  harness.RunSeconds(0.6);
  EXPECT_EQ(Count("enter 2"), 1);
  EXPECT_TRUE(Accepts(ElementID::BedRoom_Wall));
  EXPECT_FALSE(Accepts(ElementID::BedRoom_Flooring));
  EXPECT_FALSE(Accepts(ElementID::BedRoom_Bed));
  EXPECT_FALSE(offObject->ActiveSelf());
  EXPECT_TRUE(gm->g_ScrollViewElements->ActiveSelf());
  EXPECT_EQ(Data().CurrentMultiplier(), 100);
  EXPECT_EQ(Count("quantity 100"), 1);

  // One tap of 100 completes the wall: the floor step, every bedroom row open until the next poll.
  Row(ElementID::BedRoom_Wall).AddElement();
  EXPECT_EQ(Count("exit 2"), 1);
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_FLOOR);
  EXPECT_TRUE(Accepts(ElementID::BedRoom_Bed));
  harness.RunSeconds(0.6);
  EXPECT_EQ(Count("enter 3"), 1);
  EXPECT_EQ(Data().CurrentMultiplier(), 10);
  EXPECT_TRUE(Accepts(ElementID::BedRoom_Flooring));
  EXPECT_FALSE(Accepts(ElementID::BedRoom_Wall));

  // The player changes the quantity; the next purchase's poll forces it back.
  Data().SetCurrentMultiplier(200);
  for (int i = 0; i < 2; ++i) {
    Row(ElementID::BedRoom_Flooring).AddElement();
    harness.RunSeconds(0.6);
    EXPECT_EQ(Data().CurrentMultiplier(), 10);
  }
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_FLOOR);
  EXPECT_EQ(finishedCalls, 0);

  // The third floor purchase ends it within half a second.
  Row(ElementID::BedRoom_Flooring).AddElement();
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::END_6);
  harness.RunSeconds(0.6);
  EXPECT_EQ(DataManager::GetInt("IsTutorialFinished", 0), 1);
  EXPECT_TRUE(gm->hooks.isTutorialFinished());
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_TRUE(tutorial->bottomBar->ActiveSelf());
  EXPECT_TRUE(offObject->ActiveSelf());
  EXPECT_FALSE(tutorial->g_Hand->ActiveSelf());
  EXPECT_TRUE(Accepts(ElementID::BedRoom_Bed));
  EXPECT_FALSE(tutorial->IsInvoking("InitializeTutorial"));
  // Further purchases no longer reach the tutorial.
  Row(ElementID::BedRoom_Flooring).AddElement();
  harness.RunSeconds(0.6);
  EXPECT_EQ(finishedCalls, 1);
}

// The hand keeps pointing at what the step teaches as it moves: the bedroom as the house camera slides
// (hidden while the room is behind the camera), and the taught row as the list scrolls, between polls.
TEST_F(TutorialTest, TheHandFollowsTheRoomAndTheRowItPointsAt) {
  BuildBedroom();
  eng::GameObject* eye = eng::GameObject::Create("HouseCamera");
  auto* camera = eye->AddComponent<eng::Camera>();
  eye->GetTransform()->SetPosition({0.0f, 10.0f, -10.0f});
  eye->GetTransform()->LookAt(glm::vec3(0.0f));
  eng::GameObject* bedroom = eng::GameObject::Create("Bedroom");
  bedroom->GetTransform()->SetPosition({-2.0f, 0.0f, 1.0f});
  tutorial->tr_Tutorial1 = bedroom->GetTransform();
  tutorial->worldCamera = camera;
  eng::GameObject* hand = tutorial->g_Hand.Get();
  auto onScreen = [&] {
    const glm::vec3 p =
        camera->WorldToScreenPoint(bedroom->GetTransform()->GetPosition() + glm::vec3(0, 0.5f, 0));
    return glm::vec2(p.x, p.y);
  };
  auto handAt = [&] { return glm::vec2(eng::RectTransform::Of(hand)->GetPosition()); };

  Start();
  harness.RunFrames(2);
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_NEAR(glm::distance(handAt(), onScreen()), 0.0f, 0.5f);
  // One frame after the camera slides the hand is over the room again, well before the next poll.
  harness.RunSeconds(0.2);
  const glm::vec2 before = handAt();
  eye->GetTransform()->SetPosition({3.0f, 10.0f, -10.0f});
  harness.RunFrames(1);
  EXPECT_GT(glm::distance(handAt(), before), 50.0f);
  EXPECT_NEAR(glm::distance(handAt(), onScreen()), 0.0f, 0.5f);
  // Behind the camera there is nothing to point at.
  eye->GetTransform()->SetPosition({0.0f, 10.0f, 20.0f});
  harness.RunFrames(1);
  EXPECT_FALSE(hand->ActiveSelf());

  // The wall step: the hand sits beside the wall row's anchor and stays there as the list scrolls.
  tutorial->FinishCurrentStepTutorial();
  TutorialManager::SetCurrentTutorialStep(Steps::TAP_ON_WALL);
  harness.RunSeconds(0.6);
  ASSERT_TRUE(hand->ActiveSelf());
  eng::Transform* rowAnchor = Row(ElementID::BedRoom_Wall).scrollView->tutorialTransfrom();
  ASSERT_NE(rowAnchor, nullptr);
  auto besideRow = [&] {
    return glm::vec2(eng::RectTransform::Of(rowAnchor->GetGameObject())->GetPosition()) + glm::vec2(30, 0);
  };
  EXPECT_NEAR(glm::distance(handAt(), besideRow()), 0.0f, 0.5f);
  harness.RunSeconds(0.2);
  eng::RectTransform* list = eng::RectTransform::Of(gm->g_ScrollViewElements.Get());
  list->SetAnchoredPosition(list->GetAnchoredPosition() + glm::vec2(0.0f, 240.0f));
  harness.RunFrames(1);
  EXPECT_NEAR(glm::distance(handAt(), besideRow()), 0.0f, 0.5f);
}

TEST_F(TutorialTest, TheSavedStepDecidesWhereTheNextStartBegins) {
  struct Case {
    int savedStep;
    Steps startsAt;  // after Initialize
    bool endsAtFirstPoll;
  };
  const Case cases[] = {
      {0, Steps::SELECT_ROOM_0, false}, {1, Steps::SELECT_ROOM_0, false}, {2, Steps::END_6, true},
      {3, Steps::END_6, true},          {-1, Steps::END_6, true},
  };
  BuildBedroom();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedStep);
    eng::Prefs::SetCurrent(nullptr);
    finishedCalls = 0;
    tutorial->CancelInvoke();
    DataManager::SetInt("CurrentTutorialStep", c.savedStep);
    tutorial->Initialize();
    EXPECT_EQ(finishedCalls, c.endsAtFirstPoll ? 1 : 0);
    if (!c.endsAtFirstPoll) {
      EXPECT_EQ(TutorialManager::CurrentTutorialStep(), c.startsAt);
    }
    EXPECT_EQ(TutorialManager::IsTutorialFinished(), c.endsAtFirstPoll);
  }

  // Finished: straight to the tutorial-finished path, and no poll.
  tutorial->CancelInvoke();
  finishedCalls = 0;
  hud.clear();
  tutorial->Initialize();
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_FALSE(tutorial->IsInvoking("InitializeTutorial"));
  EXPECT_TRUE(hud.empty());
}

TEST_F(TutorialTest, ATaughtRowThatIsAlreadyCompleteMovesTheTutorialOn) {
  // The wall was finished but the step write was lost; the floor holds only two purchases of 10.
  BuildBedroom(/*floorLimit=*/20);
  home.Rooms[0].Elements[0].SetCurrentElementsMade(100);
  TutorialManager::SetCurrentTutorialStep(Steps::SELECT_ROOM_0);
  Start();
  TutorialManager::SetCurrentTutorialStep(Steps::TAP_ON_WALL);
  harness.RunSeconds(0.6);
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_FLOOR);
  harness.RunSeconds(0.6);
  for (int i = 0; i < 2; ++i) {
    Row(ElementID::BedRoom_Flooring).AddElement();
    harness.RunSeconds(0.6);
  }
  harness.RunSeconds(0.6);
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_TRUE(tutorial->bottomBar->ActiveSelf());
  EXPECT_TRUE(Accepts(ElementID::BedRoom_Bed));
}

}  // namespace

namespace {

TEST(TutorialBubbleTest, EnterScalesInToExactlyOneAndExitHidesTheBubble) {
  eng::test::EngineHarness h;
  eng::GameObject* canvas = eng::CreateCanvas("Hud");
  eng::GameObject* bubble = eng::Instantiate(TutorialTemplates::TutorialBubble("Hi"), canvas->GetTransform());
  ASSERT_FALSE(bubble->ActiveSelf());
  // Called by name, as the HUD does.
  auto* animation = bubble->GetComponent<TutorialAnimation>();
  ASSERT_TRUE(animation->CallMethod("Enter"));
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_FLOAT_EQ(animation->textObj->GetLocalScale().x, 0.01f);
  h.RunSeconds(0.6);
  EXPECT_EQ(animation->textObj->GetLocalScale(), glm::vec3(1.0f));
  ASSERT_TRUE(animation->CallMethod("Exit"));
  h.RunSeconds(0.6);
  EXPECT_FALSE(bubble->ActiveSelf());
}

}  // namespace

TEST(HandAnimTest, BobsUpAndDownOnceASecondWithoutRestingAtEitherEnd) {
  eng::test::EngineHarness h;
  auto* hand = eng::GameObject::Create("Hand")->AddComponent<HandAnim>();
  auto height = [hand] { return hand->GetTransform()->GetLocalPosition().y; };
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    // A quarter into the rise it is still moving; at the half-second it is at the top and turns.
    h.RunSeconds(0.25);
    EXPECT_NEAR(height(), 20.0f, 2.0f);
    h.RunSeconds(0.25);
    EXPECT_NEAR(height(), 40.0f, 1.5f);
    h.RunSeconds(0.25);
    EXPECT_NEAR(height(), 20.0f, 2.0f);
    h.RunSeconds(0.25);
    EXPECT_NEAR(height(), 0.0f, 1.5f);
  }
}
