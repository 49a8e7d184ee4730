// The view registry: what it finds under the 3D root, the lookups, the saved-progress jump, completion and
// the per-frame list; and the home and room views' own gathering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "house/views/view_manager.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/transform.h"
#include "tests/support/engine_harness.h"

namespace {

// An element view that writes every call it gets to a shared list.
class RecordingView final : public BaseElementView {
  DW_COMPONENT(RecordingView)

 public:
  // Note dereferences this without a check, so it has to be set before the registry calls Init on
  // the view. AddView fills it in straight after adding the component.
  std::vector<std::string>* calls = nullptr;
  std::string label;

  void OnDataUpdated() override {
    // The counts are read at the moment of the call, so an entry such as "data 30/60" also proves
    // that they were written into the view before OnDataUpdated ran.
    Note("data " + std::to_string(currentUnit) + "/" + std::to_string(totalUnit));
  }
  void UpdateView() override { Note("update"); }
  void UpdateViewInstance() override { Note("instant"); }
  void Init() override { Note("init"); }
  void OnElementCompleted() override { Note("completed"); }
  void SetVersion(int i) override { Note("version " + std::to_string(i)); }
  eng::Transform* GetElementTransform(float) override { return GetTransform(); }
  eng::Transform* GetCameraPosTransform(float) override { return nullptr; }

 private:
  void Note(const std::string& what) { calls->push_back(label + " " + what); }
};

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::SetCurrent(nullptr); }

  RoomView* AddRoom(eng::GameObject* home, RoomID id, std::vector<glm::vec3> points) {
    eng::GameObject* object = eng::GameObject::Create(ToName(id), home->GetTransform());
    auto* room = object->AddComponent<RoomView>();
    room->roomID = id;
    eng::GameObject* parent = eng::GameObject::Create("Points", object->GetTransform());
    for (const glm::vec3& p : points)
      eng::GameObject::Create("P", parent->GetTransform())->GetTransform()->SetPosition(p);
    // Set even when no points are given: an empty parent is a different case from the null parent
    // that the last test sets by hand.
    room->navMeshPointsParent = parent;
    return room;
  }

  RecordingView* AddView(RoomView* room, ElementID id, const std::string& under = "") {
    eng::Transform* parent = room->GetTransform();
    // With `under` set, the view sits one level deeper, below a plain object, so finding it takes
    // more than a look at the room's direct children.
    if (!under.empty()) parent = eng::GameObject::Create(under, parent)->GetTransform();
    auto* view = eng::GameObject::Create(ToName(id), parent)->AddComponent<RecordingView>();
    view->elementID = id;
    view->calls = &calls;
    view->label = ToName(id);
    return view;
  }

  eng::test::EngineHarness harness;
  std::vector<std::string> calls;
};

// The tree holds five element views in one active home. Two of them share an id, one is nested and
// inactive, and one lies in an inactive room; a second, inactive home holds a kitchen. One Init
// call on the root has to sort all this out.
TEST_F(RegistryTest, InitRegistersEveryViewInSceneOrderOnce) {
  eng::GameObject* root = eng::GameObject::Create("House");
  eng::GameObject* homeObject = eng::GameObject::Create("Home_1", root->GetTransform());
  auto* home = homeObject->AddComponent<HomeView>();
  RoomView* bed = AddRoom(homeObject, RoomID::BedRoom, {{1, 0, 1}, {2, 0, 2}});
  RoomView* outside = AddRoom(homeObject, RoomID::Exterior, {{9, 0, 9}});
  RoomView* bath = AddRoom(homeObject, RoomID::BathRoom, {{3, 0, 3}});
  bath->GetGameObject()->SetActive(false);  // an inactive room is still part of its home
  AddView(bed, ElementID::BedRoom_Wall);
  RecordingView* nested = AddView(bed, ElementID::BedRoom_Bed, "Furniture");
  nested->GetGameObject()->SetActive(false);
  AddView(outside, ElementID::Exterior_Pool);
  AddView(bath, ElementID::Bathroom_BASIN);
  // Same id as the bedroom's wall, but in a room that comes later in the tree. The first view
  // found keeps the id, and this one is logged and left out of the lookups.
  RecordingView* twin = AddView(outside, ElementID::BedRoom_Wall);
  // A home that is not active is not registered.
  eng::GameObject* other = eng::GameObject::Create("Home_2", root->GetTransform());
  other->AddComponent<HomeView>();
  AddRoom(other, RoomID::Kitchen, {});
  other->SetActive(false);

  eng::LogCapture cap;
  ViewManager views;
  views.Init(root);

  EXPECT_EQ(views.GetHomeView(HomeID::Home_1), home);
  EXPECT_EQ(views.GetRoomView(RoomID::BedRoom), bed);
  EXPECT_EQ(views.GetRoomView(RoomID::BathRoom), bath);
  // The kitchen exists, but under Home_2, and switching off a home hides its rooms from the
  // registry. An inactive room inside an active home, like the bathroom above, is still found.
  EXPECT_EQ(views.GetRoomView(RoomID::Kitchen), nullptr);
  EXPECT_EQ(views.GetElementView(ElementID::BedRoom_Bed), nested);
  EXPECT_EQ(views.GetElementView(ElementID::Kitchen_WALL), nullptr);
  ASSERT_NE(views.GetElementView(ElementID::BedRoom_Wall), nullptr);
  // Two views carry this id, so a result that is neither null nor the twin has to be the bedroom's
  // own.
  EXPECT_NE(views.GetElementView(ElementID::BedRoom_Wall), twin);
  EXPECT_TRUE(cap.Contains("a second element view for BedRoom_Wall"));

  // Each view: Init with its room, then one OnDataUpdated as it is registered; the twin only gets Init.
  const std::vector<std::string> expected = {
      "BedRoom_Wall init",      "BedRoom_Bed init",    "BedRoom_Wall data 0/0",
      "BedRoom_Bed data 0/0",   "Exterior_Pool init",  "BedRoom_Wall init",
      "Exterior_Pool data 0/0", "Bathroom_BASIN init", "Bathroom_BASIN data 0/0"};
  // The work goes room by room: all the Inits of a room come before its first data call, and only
  // then does the next room start. The twin has the same label as the first wall, which is why
  // "BedRoom_Wall init" appears twice but its data line once. The counts read 0/0 because no
  // element is mapped yet.
  EXPECT_EQ(calls, expected);

  calls.clear();
  EXPECT_EQ(views.onUpdate.Count(), 5u);  // the empty entry and four views
  views.onUpdate();
  EXPECT_EQ(calls, (std::vector<std::string>{"BedRoom_Wall update", "BedRoom_Bed update",
                                             "Exterior_Pool update", "Bathroom_BASIN update"}));

  // The home's character points: outside from the Exterior room, inside room after room.
  EXPECT_EQ(home->navMeshPointsForExterior, (std::vector<glm::vec3>{{9, 0, 9}}));
  // The Exterior room stands between the other two in the tree, yet its point stays out of this
  // list. The bathroom's point is in it although that room is inactive.
  EXPECT_EQ(home->navMeshPointsForInterior, (std::vector<glm::vec3>{{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}));
}

TEST_F(RegistryTest, MappedViewsJumpToSavedProgressAndComplete) {
  eng::GameObject* homeObject = eng::GameObject::Create("Home_1");
  homeObject->AddComponent<HomeView>();
  RoomView* bed = AddRoom(homeObject, RoomID::BedRoom, {});
  AddRoom(homeObject, RoomID::Exterior, {});
  RecordingView* view = AddView(bed, ElementID::BedRoom_Curtains);
  ViewManager views;
  views.Init(homeObject);

  Element curtains;
  curtains.elementID = ElementID::BedRoom_Curtains;
  curtains.MaxLimit = 60;
  curtains.SetCurrentElementsMade(30);
  // The mapping keeps the element's address, as the check on `data` below shows, so the element
  // has to stay alive while the registry uses it.
  views.mappings.push_back({&curtains, view, nullptr});
  // Comes after the mapping is added, so that the lookups by id below can find it.
  views.GenerateDict();
  calls.clear();
  views.ForceUpdateView();
  EXPECT_EQ(view->totalUnit, 60);
  EXPECT_EQ(view->currentUnit, 30);
  // The saved counts are copied into the view first, then OnDataUpdated sets the goal, and
  // UpdateViewInstance jumps to it. There is no "update" entry, so nothing eases.
  EXPECT_EQ(calls, (std::vector<std::string>{"BedRoom_Curtains data 30/60", "BedRoom_Curtains instant"}));

  calls.clear();
  // Completion repeats the jump, then runs one normal update, and calls the view's completion
  // last. The counts are still 30/60: they come from the element and are not raised to the limit.
  views.OnElementCompleted(ElementID::BedRoom_Curtains);
  views.OnElementCompleted(ElementID::BedRoom_Paint);  // no mapping: nothing
  EXPECT_EQ(calls, (std::vector<std::string>{"BedRoom_Curtains data 30/60", "BedRoom_Curtains instant",
                                             "BedRoom_Curtains update", "BedRoom_Curtains completed"}));

  ASSERT_NE(views.GetMapping(ElementID::BedRoom_Curtains), nullptr);
  EXPECT_EQ(views.GetMapping(ElementID::BedRoom_Curtains)->data, &curtains);
  eng::LogCapture cap;
  EXPECT_EQ(views.GetMapping(ElementID::Bathroom_WALL), nullptr);
  EXPECT_TRUE(cap.Contains("Key not found Bathroom_WALL"));
}

TEST_F(RegistryTest, GatheringSurvivesMissingPiecesAndRoomsToggleTheirSmallObjects) {
  eng::LogCapture cap;
  eng::GameObject* homeObject = eng::GameObject::Create("Home_1");
  auto* home = homeObject->AddComponent<HomeView>();
  RoomView* bed = AddRoom(homeObject, RoomID::BedRoom, {{1, 0, 1}});
  RoomView* bath = AddRoom(homeObject, RoomID::BathRoom, {});
  // Takes the room's points parent away after AddRoom has set it. Gathering has to log this room
  // and carry on with the others, so the bedroom's point still arrives.
  bath->navMeshPointsParent = nullptr;
  ViewManager views;
  views.Init(homeObject);
  EXPECT_TRUE(cap.Contains("RoomView BathRoom: no character points"));
  EXPECT_TRUE(cap.Contains("HomeView Home_1: no Exterior room view"));
  EXPECT_EQ(home->navMeshPointsForInterior, (std::vector<glm::vec3>{{1, 0, 1}}));
  EXPECT_TRUE(home->navMeshPointsForExterior.empty());

  eng::GameObject* lamp = eng::GameObject::Create("Lamp", bed->GetTransform());
  // The null entry stands for an object that is gone; toggling the room has to step over it and
  // still reach the lamp.
  bed->smallObjFromRoom = {lamp, nullptr};
  bed->OnRoomActive(false);
  EXPECT_FALSE(lamp->ActiveSelf());
  bed->OnRoomActive(true);
  EXPECT_TRUE(lamp->ActiveSelf());
  // Without a root, Init logs and gives up. The capture was opened at the top of the test, so it
  // covers both Init calls.
  views.Init(nullptr);
  EXPECT_TRUE(cap.Contains("ViewManager: no 3D root"));
}

}  // namespace
