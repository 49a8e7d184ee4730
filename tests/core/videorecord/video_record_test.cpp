// The filming aid: its saved-game buttons, the room build-up at a pace, and the turning room camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "core/devtools/inspector_registry.h"
#include "core/videorecord/game_video_record.h"
#include "house/cameras/inner_view_direction.h"
#include "house/cameras/scroll_camera.h"
#include "scenes/inspector/inspector_buttons.h"
#include "tests/core/game/house_fixture.h"

using house_test::HouseFixture;
using house_test::MakeElement;
using house_test::MakeRoom;
using house_test::SmallHome;
using MyCurrency::IdleCurrency;

namespace {

// A second home whose elements share no progress keys with SmallHome's.
HomeElement OtherHome() {
  HomeElement home;
  home.Rooms.push_back(MakeRoom(RoomID::Kitchen, "Kitchen", 0,
                                {MakeElement(ElementID::Bathroom_BASIN, "Basin", 4, 1),
                                 MakeElement(ElementID::Bathroom_WASTE_CABINET, "Cabinet", 6, 2)}));
  home.LinkRecords();
  return home;
}

// Flattens the counts in room order and then element order, so one vector comparison covers a
// whole home. SmallHome yields four numbers and OtherHome two.
std::vector<int> UnitsMade(const HomeElement& home) {
  std::vector<int> units;
  for (const RoomElement& room : home.Rooms)
    for (const Element& e : room.Elements) units.push_back(e.CurrentElementsMade());
  return units;
}

}  // namespace

// ================================================================== saved-game buttons (no scene)

class VideoRecordData : public ::testing::Test {
 protected:
  // The homes are put in place before the recorder is created, since its buttons work on this
  // global list. The harness is a member and so already exists when the object is made.
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    GameValues::finalHomeElements = {SmallHome(), OtherHome()};
    recorder = eng::GameObject::Create("Recorder")->AddComponent<GameVideoRecord>();
  }
  // The home list is global and would otherwise carry over into the next test.
  void TearDown() override { GameValues::finalHomeElements.clear(); }

  HomeElement& Home(int i) { return GameValues::finalHomeElements[static_cast<size_t>(i)]; }

  // Declared before the harness, so it captures messages from the engine's construction and is
  // destroyed only after the engine.
  eng::LogCapture log;
  eng::test::EngineHarness harness;
  GameVideoRecord* recorder = nullptr;
};

TEST_F(VideoRecordData, FinishTutorialEndsTheTutorialWithKeysAndTheRawCashAmount) {
  recorder->FinishTutorial();
  GameData data;
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), TutorialManager::TutorialSteps::END_6);
  EXPECT_EQ(data.CurrentKeys(), 1000.0f);
  // Kept exactly as built: mantissa 100 with exponent 125, not normalised into [0.1, 1).
  const IdleCurrency cash = data.CurrentUnits();
  EXPECT_EQ(cash.Value(), 100.0);
  EXPECT_EQ(cash.Exp(), 125);
  // 100 with exponent 125 equals 1 with exponent 127, which is more than 0.5 with exponent 127.
  // The comparison therefore cannot go by the exponents alone, even though this value was never
  // normalised.
  EXPECT_TRUE(cash > IdleCurrency(0.5, 127));
}

TEST_F(VideoRecordData, FullAndClearReachEveryHomeWhileResetKeepsToTheFirst) {
  recorder->DoFull();
  EXPECT_EQ(UnitsMade(Home(0)), (std::vector<int>{10, 20, 5, 5}));
  EXPECT_EQ(UnitsMade(Home(1)), (std::vector<int>{4, 6}));
  for (const HomeElement& home : GameValues::finalHomeElements)
    for (const RoomElement& room : home.Rooms) EXPECT_TRUE(room.IsRoomUnlocked()) << room.title;

  // Home 1 keeps its full counts of 4 and 6 here, which shows that ResetData stops at the first
  // home.
  recorder->ResetData();
  EXPECT_EQ(UnitsMade(Home(0)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(UnitsMade(Home(1)), (std::vector<int>{4, 6}));

  // Fills the first home again, so the zeros after DoClear come from DoClear and not from the
  // reset above.
  recorder->DoFull();
  recorder->DoClear();
  EXPECT_EQ(UnitsMade(Home(0)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(UnitsMade(Home(1)), (std::vector<int>{0, 0}));
}

TEST_F(VideoRecordData, TheButtonsAreOfferedAtRunTimeAndPressable) {
  InspectorButtons::RegisterAll();
  // The second call is deliberate: registering again must neither duplicate a button in the list
  // below nor log a warning.
  InspectorButtons::RegisterAll();
  std::vector<std::string> offered;
  for (const auto& [component, button] : InspectorRegistry::RuntimeButtonsOn(*recorder->GetGameObject())) {
    EXPECT_EQ(component, recorder);
    offered.push_back(button->Label());
  }
  EXPECT_THAT(offered, testing::ElementsAre("FinishTutorial", "DoClear", "DoFull", "StopAnimation",
                                            "ResetData", "Camera360Animation"));
  // Pressing by name has to run the real method, so the second home's counts are read as proof
  // that DoFull took place.
  EXPECT_EQ(InspectorRegistry::Press(*recorder, "DoFull"), PressResult::Called);
  EXPECT_EQ(UnitsMade(Home(1)), (std::vector<int>{4, 6}));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "InspectorRegistry"));

  // The other classes' buttons are there too, and only the ones whose methods exist.
  for (const char* name :
       {"GameManager", "DebugMenu", "HomeElement", "NavMeshTest", "StandardElementView", "DissolveShaderBase",
        "VirusManager", "LevelDataObject", "CurrentyTestScene", "ButtonInspectorComponent", "AttributeTest"})
    EXPECT_NE(InspectorRegistry::Find(name), nullptr) << name;
  EXPECT_EQ(InspectorRegistry::Find("GameManager")->buttons.size(), 8u);
  // The away-time check is offered in the editor and while the game runs.
  EXPECT_EQ(InspectorRegistry::Find("GameManager")->FindButton("TestOffline")->attribute.mode,
            ButtonWorkMode::Both);
  // The material views' animated property is picked from a list.
  const FieldDescription* property =
      InspectorRegistry::Find("MaterialElementView")->FindField("materialPropertyName");
  ASSERT_NE(property, nullptr);
  ASSERT_NE(property->Marker<DisplayOption>(), nullptr);
  EXPECT_THAT(property->Marker<DisplayOption>()->stringOptions, testing::Contains("_Cutoff"));
  // A button whose method does not exist is left out, so looking it up gives null.
  EXPECT_EQ(InspectorRegistry::Find("VirusManager")->FindButton("NewMethod4"), nullptr);
  EXPECT_EQ(InspectorRegistry::Press(Home(0), "ClearProgress"), PressResult::Called);
  // DoFull had filled this element to its limit, so a count of 2 shows that ClearProgress changed
  // it, and that it leaves this debug element at 2 instead of zero.
  EXPECT_EQ(Home(0).FindElement(Home(0).elementIDForDebug)->CurrentElementsMade(), 2);
}

// ================================================================== in the house scene

class VideoRecordHouse : public HouseFixture {
 protected:
  // The base set-up must come first, because LoadAndStart relies on the fixture being ready. The
  // recorder is added after the house has started, and is separate from the one the scene itself
  // carries.
  void SetUp() override {
    HouseFixture::SetUp();
    LoadAndStart({SmallHome()});
    recorder = eng::GameObject::Create("Recorder")->AddComponent<GameVideoRecord>();
  }

  // Runs until "Finish" is logged; the seconds it took.
  double RunUntilFinished(double limit) {
    // The build-up logs "Finish" at error level as its normal end, not as a failure. Time is
    // counted in frames of 1/60 second, so it does not depend on the machine. On reaching the
    // limit the function simply returns, so a caller that needs the finish has to check the log
    // itself.
    double elapsed = 0.0;
    while (!log.Contains(eng::LogLevel::Error, "Finish") && elapsed < limit) {
      harness.RunFrames(1);
      elapsed += 1.0 / 60.0;
    }
    return elapsed;
  }

  GameVideoRecord* recorder = nullptr;
};

// The recorder placed in the scene must not disturb normal play: nothing is turning and the
// interface it could hide is still shown.
TEST_F(VideoRecordHouse, TheHouseSceneCarriesAnIdleRecorder) {
  eng::GameObject* placed = eng::GameObject::Find("GameVideoRecord");
  ASSERT_NE(placed, nullptr);
  auto* idle = placed->GetComponent<GameVideoRecord>();
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(idle->rotatingRig);
  EXPECT_TRUE(idle->UI);
  EXPECT_TRUE(idle->UI->ActiveSelf());
}

TEST_F(VideoRecordHouse, ACompleteRoomOnlyWaitsPerElementAndFinishes) {
  RoomElement& bedroom = Room(RoomID::BedRoom);
  recorder->DoFull();
  // Read after DoFull, so only clicks made during the animation would change it.
  const int clicks = gm->totalClickPerSession;
  recorder->StartCoroutine(recorder->AnimationLoop(&bedroom, 0.1f, 0.5f));
  const double took = RunUntilFinished(5.0);
  // One frame, then half a second for each of the two elements.
  EXPECT_NEAR(took, 1.0, 0.1);
  // No add button was pressed (each press clicks).
  EXPECT_EQ(gm->totalClickPerSession, clicks);
  // The multiplier stands at 10 after the run even though there was nothing to buy.
  EXPECT_EQ(Data().CurrentMultiplier(), 10);
  // Nothing was bought, so the key rewards are left alone.
  EXPECT_EQ(bedroom.Elements[0].KeysAwarded, 1);
  EXPECT_EQ(bedroom.Elements[1].KeysAwarded, 3);
}

TEST_F(VideoRecordHouse, AnIncompleteRoomIsBuiltUpWithoutKeyRewards) {
  RoomElement& bedroom = Room(RoomID::BedRoom);
  // Enough money for the whole room, so the build-up cannot stall on a price.
  Data().SetCurrentUnits(IdleCurrency(1.0e9));
  const float keys = Data().CurrentKeys();
  gm->GoBackToRoom();
  harness.RunSeconds(0.5);
  recorder->StartCoroutine(recorder->AnimationLoop(&bedroom, 0.2f, 0.3f));
  RunUntilFinished(60.0);
  // RunUntilFinished also returns when its 60 seconds are used up, so the finish is asserted
  // before the counts are trusted.
  ASSERT_TRUE(log.Contains(eng::LogLevel::Error, "Finish"));
  for (const Element& e : bedroom.Elements) {
    EXPECT_EQ(e.CurrentElementsMade(), e.MaxLimit) << e.title;
    // The rewards of the room being built are set to zero, whereas a room that was already
    // complete keeps its 1 and 3.
    EXPECT_EQ(e.KeysAwarded, 0) << e.title;
  }
  // Extra time in which a delayed key reward or a popup would still show up.
  harness.RunSeconds(3.0);
  EXPECT_EQ(Data().CurrentKeys(), keys);
  EXPECT_EQ(Popup("general"), nullptr);
  // The other rooms were not touched.
  EXPECT_EQ(Room(RoomID::Exterior).Elements[0].KeysAwarded, 1);
}

TEST_F(VideoRecordHouse, StopAnimationEndsTheBuildUp) {
  RoomElement& bedroom = Room(RoomID::BedRoom);
  Data().SetCurrentUnits(IdleCurrency(1.0e9));
  recorder->StartCoroutine(recorder->AnimationLoop(&bedroom, 0.5f, 0.5f));
  // At a pace of half a second, 0.6 seconds is enough for a first purchase but far too short to
  // complete the room, so the loop is stopped midway.
  harness.RunSeconds(0.6);
  ASSERT_GT(bedroom.Elements[0].CurrentElementsMade(), 0);
  // Press looks the button up in the registry, so the registration has to come first.
  InspectorButtons::RegisterAll();
  EXPECT_EQ(InspectorRegistry::Press(*recorder, "StopAnimation"), PressResult::Called);
  const int made = bedroom.Elements[0].CurrentElementsMade();
  // Three seconds would leave room for several more purchases at this pace if the loop were still
  // running. The missing "Finish" shows that it was cut off and did not run to its end.
  harness.RunSeconds(3.0);
  EXPECT_EQ(bedroom.Elements[0].CurrentElementsMade(), made);
  EXPECT_FALSE(log.Contains("Finish"));
}

TEST_F(VideoRecordHouse, TheRoomCameraIsTakenZoomedAndTurnedAboutItsOwnAxes) {
  RoomElement& bedroom = Room(RoomID::BedRoom);
  eng::GameObject* rig = bedroom.InnerCamera.Get();
  ASSERT_NE(rig, nullptr);
  eng::GameObject* ui = eng::GameObject::Create("Interface");
  recorder->UI = ui;
  recorder->setCamera = true;
  // Degrees per second about each local axis: 30 about y gives a 30 degree turn in the one second
  // measured below.
  recorder->axis = glm::vec3(0.0f, 30.0f, 0.0f);

  // Nothing turns before the rig is set.
  const glm::quat before = rig->GetTransform()->GetRotation();
  harness.RunSeconds(0.5);
  EXPECT_EQ(rig->GetTransform()->GetRotation(), before);

  // The set-up hides the interface, takes the room's inner camera as the rig and zooms it to 70,
  // but does not start the turning. Camera360Animation does that, and needs the rig chosen here.
  recorder->CameraSetup(bedroom);
  EXPECT_FALSE(ui->ActiveSelf());
  EXPECT_EQ(recorder->cameraRig.Get(), rig->GetTransform());
  EXPECT_EQ(rig->GetComponent<InnerViewDirection>()->zoomValue, 70.0f);

  recorder->Camera360Animation();
  // Both components are switched off, leaving the rig's rotation to the recorder while it turns.
  EXPECT_FALSE(rig->GetComponent<ScrollCamera>()->IsEnabled());
  EXPECT_FALSE(rig->GetComponent<InnerViewDirection>()->IsEnabled());
  EXPECT_EQ(recorder->rotatingRig.Get(), rig->GetTransform());
  const glm::quat start = rig->GetTransform()->GetLocalRotation();
  harness.RunSeconds(1.0);
  // Multiplying by the inverse of the start rotation on the left leaves the turn as seen in the
  // rig's own axes, so a tilted camera still shows a pure y rotation. The absolute value accepts
  // either sign of the axis.
  const glm::quat turned = glm::inverse(start) * rig->GetTransform()->GetLocalRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 30.0f, 1.0f);
  EXPECT_NEAR(std::abs(glm::axis(turned).y), 1.0f, 1e-3f);
}

// setCamera is left at its default here, so no rig is chosen. Camera360Animation must then cope
// with an empty rig by logging a warning and turning nothing.
TEST_F(VideoRecordHouse, WithoutSetCameraTheSetupOnlyHidesTheInterface) {
  eng::GameObject* ui = eng::GameObject::Create("Interface");
  recorder->UI = ui;
  recorder->CameraSetup(Room(RoomID::BedRoom));
  EXPECT_FALSE(ui->ActiveSelf());
  EXPECT_FALSE(recorder->cameraRig);
  recorder->Camera360Animation();
  EXPECT_FALSE(recorder->rotatingRig);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no camera rig"));
}
