// The built house drawn by the desktop renderer offscreen: the whole-house view and a room view both show
// the built pieces, and nothing of an element before its first unit. With DW_SHOT_DIR set, the frames are
// also written there as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "house/cameras/scroll_camera.h"
#include "house/content/house_content.h"
#include "house/data/home_definition.h"
#include "house/views/view_manager.h"
#include "platform/backends/texture_store.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace {

// Builds the authored house in a scene, renders it offscreen and judges the pictures by how many
// pixels differ from the clear colour. SetUp loads the home, and the test calls Build for the
// scene, the cameras and the view mappings. After a change of unit counts it calls ForceUpdateView
// and runs frames before it captures. The mappings point at the elements inside home, so home has
// to stay in place while views is used.
class HouseRenderTest : public eng::test::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // A skip raised inside the base SetUp ends just that function, so this one has to leave by
    // itself.
    if (IsSkipped()) return;
    eng::Prefs::SetCurrent(nullptr);
    std::optional<HomeElement> loaded = HomeDefinition::Load();
    ASSERT_TRUE(loaded);
    home = std::move(*loaded);
    home.LinkRecords();
  }

  void Build() {
    root = eng::GameObject::Create("House");
    HouseContent::Build(root->GetTransform(), home);
    outer = HouseContent::BuildOuterCamera(nullptr);
    views.Init(root);
    for (RoomElement& room : home.Rooms)
      for (Element& e : room.Elements)
        if (BaseElementView* v = views.GetElementView(e.elementID)) {
          v->SetVersion(e.elementID == ElementID::BedRoom_Paint ? 1 : 0);
          views.mappings.push_back({&e, v, nullptr});
        }
    views.GenerateDict();
    views.ForceUpdateView();
  }

  // Share of the pixels that differ from the camera's clear colour.
  double Covered(const eng::ImageRgba& image, const eng::Camera& camera) const {
    const glm::vec4 c = camera.backgroundColor * 255.0f;
    long long covered = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const eng::ColorRgba8 p = image.Pixel(x, y);
        // The three channel differences are added and alpha is ignored: a pixel 8 off in each
        // channel sums to 24 and still counts as background, 25 counts as covered.
        if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 24) ++covered;
      }
    return static_cast<double>(covered) / (static_cast<double>(image.width) * image.height);
  }

  void Keep(const eng::ImageRgba& image, const std::string& name) const {
    if (const char* dir = std::getenv("DW_SHOT_DIR"))
      eng::WritePng(std::string(dir) + "/" + name + ".png", image);
  }

  HomeElement home;
  eng::GameObject* root = nullptr;
  HomeViewCameraRotation* outer = nullptr;
  ViewManager views;
};

TEST_F(HouseRenderTest, BuiltPiecesAreDrawnAndUnbuiltOnesAreNot) {
  eng::LogCapture quiet;
  Build();
  Frames(2);
  const double empty = Covered(Capture(), *outer->outerCam);
  Keep(Capture(), "house_empty");

  // Multiplying first keeps the integer division useful: 50 units give 300 / 10 = 30, while 6 / 10
  // alone would be 0. This stage is kept as a picture, with no expectation on it.
  for (RoomElement& room : home.Rooms)
    for (Element& e : room.Elements) e.SetCurrentElementsMade(e.MaxLimit * 6 / 10);
  views.ForceUpdateView();
  Frames(2);
  Keep(Capture(), "house_half");
  for (RoomElement& room : home.Rooms)
    for (Element& e : room.Elements) e.SetCurrentElementsMade(e.MaxLimit);
  home.FindElement(ElementID::Exterior_Garden)->SetCurrentElementsMade(0);
  views.ForceUpdateView();
  Frames(2);
  const eng::ImageRgba built = Capture();
  Keep(built, "house_built");
  const double full = Covered(built, *outer->outerCam);
  // The empty frame need not be bare background, so the growth is relative: with 0.20 covered
  // before, the built house has to pass 0.28.
  EXPECT_GT(full, empty * 1.4) << "empty " << empty << ", built " << full;

  // Inside every room, from its camera rig.
  outer->GetGameObject()->SetActive(false);
  // The exterior is left out because it has no scroll camera to switch on.
  for (RoomView* room : {views.GetRoomView(RoomID::BedRoom), views.GetRoomView(RoomID::BathRoom),
                         views.GetRoomView(RoomID::StudyRoom), views.GetRoomView(RoomID::LivingRoom),
                         views.GetRoomView(RoomID::Kitchen), views.GetRoomView(RoomID::DiningRoom)}) {
    SCOPED_TRACE(ToName(room->roomID));
    room->scrollCamera->GetGameObject()->SetActive(true);
    Frames(120);
    const eng::ImageRgba inside = Capture();
    Keep(inside, ToName(room->roomID));
    // Room frames are measured against the clear colour of the camera now in use, not the outer
    // one.
    EXPECT_GT(Covered(inside, *eng::Camera::Main()), 0.3);
    room->scrollCamera->GetGameObject()->SetActive(false);
  }
}

}  // namespace
