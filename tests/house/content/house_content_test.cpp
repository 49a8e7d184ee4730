// The 3D house built from the authored home: every room and element has its view, the parts cover the
// whole progress with camera points inside their rooms, and the pieces reveal as the units grow.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "house/cameras/home_view_camera_rotation.h"
#include "house/cameras/inner_view_direction.h"
#include "house/cameras/scroll_camera.h"
#include "house/content/house_content.h"
#include "house/content/house_layout.h"
#include "house/data/home_definition.h"
#include "house/views/material_element_view.h"
#include "house/views/material_provider.h"
#include "house/views/standard_element_view.h"
#include "house/views/view_manager.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/prefs.h"
#include "platform/render/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/transform.h"
#include "tests/support/engine_harness.h"

namespace {

class HouseContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    eng::LogCapture quiet;
    std::optional<HomeElement> loaded = HomeDefinition::Load();
    ASSERT_TRUE(loaded) << "assets/home/home_1.json";
    home = std::move(*loaded);
    home.LinkRecords();
    viewParent = eng::GameObject::Create("House");
    homeView = HouseContent::Build(viewParent->GetTransform(), home);
    views.Init(viewParent);
  }

  // The mappings the coordinator makes, then the jump to the saved progress.
  void MapAll() {
    for (RoomElement& room : home.Rooms)
      for (Element& e : room.Elements)
        if (BaseElementView* v = views.GetElementView(e.elementID))
          views.mappings.push_back({&e, v, nullptr});
    views.GenerateDict();
    views.ForceUpdateView();
  }

  StandardElementView* View(ElementID id) {
    return dynamic_cast<StandardElementView*>(views.GetElementView(id));
  }

  static bool Drawn(const eng::Ref<ViewUpdateBehaviour>& part) {
    return part->GetComponent<eng::MeshRenderer>()->IsEnabled();
  }
  static float Cutoff(const eng::Ref<ViewUpdateBehaviour>& part) {
    return part->GetComponent<InstanceMaterialProvider>()->GetMaterial()->GetFloat(
        eng::ShaderProperty::kCutoff);
  }

  eng::test::EngineHarness harness;
  HomeElement home;
  eng::GameObject* viewParent = nullptr;
  HomeView* homeView = nullptr;
  ViewManager views;
};

TEST_F(HouseContentTest, EveryRoomAndElementHasItsView) {
  EXPECT_EQ(views.GetHomeView(HomeID::Home_1), homeView);
  EXPECT_EQ(homeView->roomViews.size(), 7u);
  EXPECT_EQ(views.baseElementView.size(), 50u);
  for (const RoomElement& room : home.Rooms) {
    SCOPED_TRACE(ToName(room.roomID));
    RoomView* roomView = views.GetRoomView(room.roomID);
    ASSERT_NE(roomView, nullptr);
    EXPECT_EQ(roomView->elementViews.size(), room.Elements.size());
    const bool exterior = room.roomID == RoomID::Exterior;
    EXPECT_EQ(static_cast<bool>(roomView->scrollCamera), !exterior);
    if (!exterior) {
      EXPECT_NE(roomView->GetTransform()->Find("TapTarget")->GetComponent<eng::BoxCollider>(), nullptr);
      EXPECT_FALSE(roomView->scrollCamera->GetGameObject()->ActiveSelf());
      EXPECT_EQ(roomView->smallObjFromRoom.size(), 1u);
    }
    for (const Element& e : room.Elements) {
      SCOPED_TRACE(ToName(e.elementID));
      StandardElementView* view = View(e.elementID);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->GetComponentInParent<RoomView>(), roomView);
      ASSERT_FALSE(view->viewUpdateBehaviours.empty());
      // The slices run from 0 to 1 without a gap, and every slice has a camera target and position.
      float reached = 0.0f;
      for (const auto& part : view->viewUpdateBehaviours) {
        if (part->range.x < reached - 1e-6f) continue;  // a second part on a piece shares its slice
        EXPECT_NEAR(part->range.x, reached, 1e-6f);
        reached = part->range.y;
      }
      EXPECT_EQ(reached, 1.0f);
      for (float value : {0.0f, 0.3f, 0.5f, 0.99f, 1.0f}) {
        EXPECT_NE(view->GetElementTransform(value), nullptr) << value;
        EXPECT_NE(view->GetCameraPosTransform(value), nullptr) << value;
      }
    }
  }
  // Character points: three per interior room, six outside.
  EXPECT_EQ(homeView->navMeshPointsForInterior.size(), 18u);
  EXPECT_EQ(homeView->navMeshPointsForExterior.size(), 6u);
}

// Every piece of every element draws a material of its own, through every version: a look or reveal
// written to one piece never shows on another.
TEST_F(HouseContentTest, NoTwoPiecesDrawTheSameMaterial) {
  MapAll();
  for (int version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    std::map<const eng::Material*, std::string> seen;
    for (RoomElement& room : home.Rooms) {
      for (Element& e : room.Elements) {
        StandardElementView* view = View(e.elementID);
        if (!view) continue;
        if (e.hasVersion) view->SetVersion(version);
        for (const auto& part : view->viewUpdateBehaviours) {
          auto* renderer = part ? part->GetComponent<eng::MeshRenderer>() : nullptr;
          if (!renderer || !renderer->DrawMaterial(0)) continue;
          const std::string name = ToName(e.elementID) + "/" + part->GetName();
          auto [it, fresh] = seen.emplace(renderer->DrawMaterial(0), name);
          EXPECT_TRUE(fresh || it->second == name) << name << " draws the material of " << it->second;
        }
      }
    }
  }
}

// The room cameras, at rest and at the end of every purchase flight, through the real rig and camera: the
// room or the piece being built lies whole on screen above the element list (which covers the bottom 40%
// of the screen), and the camera is never inside a wall of any room or of the house.
class RoomFramingTest : public HouseContentTest {
 protected:
  static constexpr float kListTop = 0.4f;

  // Where the camera is inside a wall, or nothing. The walls of every room in its own space, thickened by
  // the near plane so that a camera just in front of a wall does not cut through it either.
  std::string InsideAWall(const glm::vec3& world) {
    const float pad = 0.3f, h = HouseLayout::kRoomHalf, in = HouseLayout::kInner;
    for (const eng::Ref<RoomView>& room : homeView->roomViews) {
      if (room->roomID == RoomID::Exterior) continue;
      const glm::vec3 p = room->GetTransform()->InverseTransformPoint(world);
      const bool low = p.y < HouseLayout::kFrontWallHeight + pad, tall = p.y < HouseLayout::kWallHeight + pad;
      const bool inX = std::abs(p.x) < h + pad, inZ = std::abs(p.z) < h + pad;
      if (tall && inZ && std::abs(p.x) > in - pad && inX) return ToName(room->roomID) + " side wall";
      if (tall && inX && p.z > in - pad && inZ) return ToName(room->roomID) + " back wall";
      if (low && inX && p.z < -in + pad && inZ) return ToName(room->roomID) + " front wall";
    }
    for (eng::MeshRenderer* r :
         View(ElementID::Exterior_Wall)->GetComponentsInChildren<eng::MeshRenderer>()) {
      eng::Bounds b = r->GetBounds();
      b.Expand(2 * pad);
      if (b.Contains(world)) return std::string("facade ") + r->GetName();
    }
    return {};
  }

  // The first corner of the box (or its centre) that the camera does not show above the list (and below
  // the bar over the top of the screen, when `top` is lowered to it).
  static std::string OffScreen(const eng::Camera& camera, const eng::Bounds& box, float top = 1.01f) {
    const glm::vec3 lo = box.GetMin(), hi = box.GetMax();
    std::vector<glm::vec3> points{box.center};
    for (int k = 0; k < 8; ++k)
      points.push_back({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
    for (const glm::vec3& p : points) {
      const glm::vec3 v = camera.WorldToViewportPoint(p);
      if (v.z < camera.nearClipPlane || v.x < -0.01f || v.x > 1.01f || v.y < kListTop - 0.01f || v.y > top)
        return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    }
    return {};
  }
};

TEST_F(RoomFramingTest, WholeHouseViewShowsTheHouseBetweenTheBarAndTheList) {
  HomeViewCameraRotation* outer = HouseContent::BuildOuterCamera(nullptr);
  harness.RunFrames(60);
  const eng::Bounds house({-3.0f, 1.1f, 0.0f}, {12.4f, 2.2f, 8.4f});
  EXPECT_EQ(OffScreen(*outer->outerCam, house, 0.91f), "");
}

TEST_F(RoomFramingTest, RoomCamerasAndPurchaseFlightsShowTheirTargetFromOutsideTheWalls) {
  MapAll();
  for (RoomElement& room : home.Rooms) {
    if (room.roomID == RoomID::Exterior) continue;
    SCOPED_TRACE(ToName(room.roomID));
    RoomView* view = views.GetRoomView(room.roomID);
    ScrollCamera* rig = view->scrollCamera.Get();
    rig->GetGameObject()->SetActive(true);
    harness.RunFrames(240);  // the orbit eases the camera to its resting pitch
    eng::Camera& camera = *rig->rotationTransform->getCamera;
    eng::Bounds floor(view->GetTransform()->GetPosition() + glm::vec3(0, 1, 0),
                      glm::vec3(2 * HouseLayout::kRoomHalf, 2, 2 * HouseLayout::kRoomHalf));
    EXPECT_EQ(OffScreen(camera, floor), "") << "room at rest";
    EXPECT_EQ(InsideAWall(camera.GetTransform()->GetPosition()), "") << "room at rest";

    for (Element& e : room.Elements) {
      StandardElementView* element = View(e.elementID);
      const std::vector<eng::Ref<ViewUpdateBehaviour>> parts = element->viewUpdateBehaviours;
      for (const auto& part : parts) {
        const float ratio = 0.5f * (part->range.x + part->range.y);
        SCOPED_TRACE(ToName(e.elementID) + "/" + part->GetName() + " at " + std::to_string(ratio));
        e.SetCurrentElementsMade(static_cast<int>(std::lround(ratio * static_cast<float>(e.MaxLimit))));
        views.ForceUpdateView();
        ASSERT_TRUE(rig->StartFlight(
            *element, static_cast<float>(e.CurrentElementsMade()) / static_cast<float>(e.MaxLimit)));
        harness.RunFrames(360);
        const eng::Bounds piece = part->GetComponent<eng::MeshRenderer>()->GetBounds();
        EXPECT_EQ(OffScreen(camera, piece), "");
        EXPECT_EQ(InsideAWall(camera.GetTransform()->GetPosition()), "");
        rig->RemoveTarget();
      }
      e.SetCurrentElementsMade(0);
    }
    views.ForceUpdateView();
    rig->GetGameObject()->SetActive(false);
  }
}

TEST_F(HouseContentTest, PiecesRevealAsTheUnitsGrow) {
  Element* bed = home.FindElement(ElementID::BedRoom_Bed);
  Element* pool = home.FindElement(ElementID::Exterior_Pool);
  Element* wall = home.FindElement(ElementID::BedRoom_Wall);
  bed->SetCurrentElementsMade(bed->MaxLimit / 4);  // half of the first of two pieces
  pool->SetCurrentElementsMade(pool->MaxLimit);
  MapAll();
  harness.RunFrames(1);

  StandardElementView* bedView = View(ElementID::BedRoom_Bed);
  ASSERT_EQ(bedView->viewUpdateBehaviours.size(), 2u);
  EXPECT_TRUE(Drawn(bedView->viewUpdateBehaviours[0]));
  const auto share = [bed] {
    return static_cast<float>(bed->CurrentElementsMade()) / static_cast<float>(bed->MaxLimit);
  };
  const float before = Cutoff(bedView->viewUpdateBehaviours[0]);
  EXPECT_NEAR(before, share() / 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Cutoff(bedView->viewUpdateBehaviours[1]), 0.0f);
  for (const auto& part : View(ElementID::Exterior_Pool)->viewUpdateBehaviours)
    EXPECT_FLOAT_EQ(Cutoff(part), 1.0f);
  for (const auto& part : View(ElementID::BedRoom_Wall)->viewUpdateBehaviours) EXPECT_FALSE(Drawn(part));

  // A purchase: the coordinator updates the counts and the pieces ease towards them.
  ViewManager::Mapping* mapping = views.GetMapping(ElementID::BedRoom_Bed);
  bed->SetCurrentElementsMade(bed->MaxLimit * 3 / 4);
  mapping->View->currentUnit = bed->CurrentElementsMade();
  mapping->View->OnDataUpdated();
  harness.RunFrames(1);
  views.onUpdate();
  const float eased = Cutoff(bedView->viewUpdateBehaviours[0]);
  EXPECT_GT(eased, before);
  EXPECT_LT(eased, 1.0f);
  for (int i = 0; i < 300; ++i) views.onUpdate();
  EXPECT_NEAR(Cutoff(bedView->viewUpdateBehaviours[0]), 1.0f, 1e-3f);
  EXPECT_NEAR(Cutoff(bedView->viewUpdateBehaviours[1]), (share() - 0.5f) / 0.5f, 1e-3f);

  // A version colours every piece of the element.
  bedView->SetVersion(1);
  const glm::vec4 tint =
      bedView->viewUpdateBehaviours[1]->GetComponent<InstanceMaterialProvider>()->GetMaterial()->GetColor();
  EXPECT_LT(tint.b, 1.0f);

  // An element without versions trades its reveal for a plain material when it completes.
  wall->SetCurrentElementsMade(wall->MaxLimit);
  views.ForceUpdateView();
  views.OnElementCompleted(ElementID::BedRoom_Wall);
  harness.RunFrames(1);
  StandardElementView* wallView = View(ElementID::BedRoom_Wall);
  EXPECT_TRUE(wallView->viewUpdateBehaviours.empty());
  for (eng::MeshRenderer* r : wallView->GetComponentsInChildren<eng::MeshRenderer>()) {
    EXPECT_TRUE(r->IsEnabled());
    EXPECT_EQ(r->DrawMaterial(0)->GetShaderName(), eng::ShaderName::kLit);
    EXPECT_EQ(r->GetComponent<MaterialElementView>(), nullptr);
  }
}

TEST_F(HouseContentTest, SlidingDoorComesDownAsItAppears) {
  Element* garage = home.FindElement(ElementID::Exterior_Garage);
  MapAll();
  eng::Transform* door = View(ElementID::Exterior_Garage)->GetTransform()->Find("GarageDoor");
  ASSERT_NE(door, nullptr);
  struct Case {
    int units;
    float y;
  };
  const Case cases[] = {{0, 1.9f}, {garage->MaxLimit * 3 / 4, 0.95f}, {garage->MaxLimit, 0.0f}};
  for (const Case& c : cases) {
    garage->SetCurrentElementsMade(c.units);
    views.ForceUpdateView();
    EXPECT_NEAR(door->GetLocalPosition().y, c.y, 1e-4f) << c.units;
  }
}

}  // namespace
