/*
 * Covers the camera presets and the drawing of a camera's view volume. Named commands on the
 * setter copy values between the shared camera and light and a numbered slot, and write or read
 * the slots as JSON text. A chore can also apply its own preset to that same camera and light at
 * run time. The last test needs no setter: it compares the view volume lines with hand-computed
 * corners, then checks what the gizmo draws from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "chores/host/chore_abstract_class.h"
#include "chores/presets/camera_frustum_gizmo.h"
#include "chores/presets/camera_setter.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

// Has no behaviour of its own; it supplies a concrete chore on which the inherited LoadAndSetCam
// can be called.
class StubChore final : public ChoreAbstractClass {
  DW_COMPONENT(StubChore)

 public:
  void Initialize() override {}
  void StartGame() override {}
  void EndGame() override {}
};

class CameraPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* o = eng::GameObject::Create("CameraSetter");
    setter = o->AddComponent<CameraSetter>();
    setter->targetCam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
    setter->dirLight = eng::GameObject::Create("Light")->AddComponent<eng::Light>();
    // Fourteen slots make index 13, the socks slot, the last valid one. The sofa commands use slot
    // 10.
    setter->info.mCamInfo.resize(14);
  }
  eng::test::EngineHarness h;
  CameraSetter* setter = nullptr;
};

TEST_F(CameraPresetsTest, SaveAndApplyTouchOnlyTheirFields) {
  eng::Camera& cam = *setter->targetCam;
  cam.orthographic = true;
  cam.orthographicSize = 7.0f;
  cam.fieldOfView = 33.0f;
  cam.GetTransform()->SetPosition({1, 2, 3});
  setter->dirLight->intensity = 0.7f;
  CamProperties& slot = setter->info.mCamInfo[10];
  // These three values differ from what the camera could supply, so the checks after the save show
  // that the command left them alone.
  slot.camFOV = 50.0f;
  slot.IsInEffect = true;
  slot.tsk = CHORES_TASK::SOFA_CAM;
  ASSERT_TRUE(setter->RunCommand("Save SOFA Cam"));
  EXPECT_FLOAT_EQ(slot.camOrthSize, 7.0f);
  EXPECT_EQ(slot.camPos, CamVector3(1, 2, 3));
  EXPECT_FALSE(slot.isPersp);
  EXPECT_FLOAT_EQ(slot.camFOV, 50.0f);  // orthographic: the field of view is not taken
  EXPECT_TRUE(slot.IsInEffect);
  EXPECT_EQ(slot.tsk, CHORES_TASK::SOFA_CAM);
  EXPECT_FLOAT_EQ(slot.lightIntensity, 0.7f);

  // Moves the camera away from the saved state, so the values checked below must come from the
  // slot. Field of view and background colour are not restored: they keep what the camera had.
  cam.orthographic = false;
  cam.orthographicSize = 1.0f;
  cam.backgroundColor = {1, 0, 0, 1};
  ASSERT_TRUE(setter->RunCommand("Set Sofa cam"));
  EXPECT_TRUE(cam.orthographic);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 7.0f);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 33.0f);
  EXPECT_EQ(cam.backgroundColor, glm::vec4(1, 0, 0, 1));

  eng::LogCapture cap;
  // With five slots, index 13 is out of range: the call returns false and logs the slot instead of
  // reading past the end.
  setter->info.mCamInfo.resize(5);
  EXPECT_FALSE(setter->ApplySlot(setter->SOCKS_CAM));
  EXPECT_TRUE(cap.Contains("slot 13 is outside"));
}

TEST_F(CameraPresetsTest, ExportAndImportKeepTheKeys) {
  // A single slot gives the export a short, predictable beginning for the text comparison.
  setter->info.mCamInfo.resize(1);
  setter->info.mCamInfo[0].tsk = CHORES_TASK::CHANGEBULB;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dw_h16_cams";
  // The folder name is fixed and a failed assertion skips the cleanup at the end, so leftovers are
  // removed first.
  std::filesystem::remove_all(dir);
  // Written into the game's data folder, not the working folder.
  const std::filesystem::path previousData = eng::Application::DataPath();
  eng::Application::SetDataPath(dir);
  const bool saved = setter->RunCommand("Save Cam info");
  // Restored before the assertion: a failing ASSERT_TRUE returns at once and would leave the
  // temporary folder set for later tests.
  eng::Application::SetDataPath(previousData);
  ASSERT_TRUE(saved);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "defaults" / "cams.txt"));
  std::ifstream in(dir / "defaults" / "cams.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  // Checks the exact layout, including the four-space indent and IsInEffect as the first key, not
  // just that the JSON can be parsed.
  EXPECT_NE(json.find("{\n    \"mCamInfo\": [\n        {\n            \"IsInEffect\": false,"),
            std::string::npos)
      << json;
  // The task is written as its number, not its name.
  EXPECT_NE(json.find("\"tsk\": 42,"), std::string::npos);
  EXPECT_NE(json.find("\"CameraColor\": {\n                \"r\": "), std::string::npos);

  // The import reads the text in this field, not the file. Emptying the list next ensures that the
  // entry found afterwards came from the text.
  setter->defs = json;
  setter->info.mCamInfo.clear();
  ASSERT_TRUE(setter->RunCommand("Load Cam info"));
  ASSERT_EQ(setter->info.mCamInfo.size(), 1u);
  EXPECT_EQ(setter->info.mCamInfo[0].tsk, CHORES_TASK::CHANGEBULB);
  EXPECT_EQ(setter->info.mCamInfo[0].CameraColor, CamProperties{}.CameraColor);

  eng::LogCapture cap;
  // Text that breaks off must be refused without harming the presets already loaded, so the list
  // still has its one entry.
  setter->defs = "{\"mCamInfo\": [";
  EXPECT_FALSE(setter->LoadAllCamInfo());
  EXPECT_EQ(setter->info.mCamInfo.size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(CameraPresetsTest, ChoreAppliesItsPresetAtRunTime) {
  StubChore* chore = eng::GameObject::Create("Chore")->AddComponent<StubChore>();
  eng::Camera& cam = *setter->targetCam;
  chore->LoadAndSetCam();  // not in effect: background only, camera and light off
  EXPECT_FALSE(cam.IsEnabled());
  EXPECT_FALSE(setter->dirLight->IsEnabled());
  EXPECT_EQ(cam.backgroundColor, CamProperties{}.CameraColor.ToVec4());

  // The first call switched the camera and light off, so this second one also shows that a preset
  // in effect switches them on again.
  chore->MyCamAndLightProperties.IsInEffect = true;
  chore->MyCamAndLightProperties.isPersp = true;
  chore->MyCamAndLightProperties.camFOV = 45.0f;
  chore->MyCamAndLightProperties.camPos = CamVector3(0, 5, -5);
  chore->LoadAndSetCam();
  EXPECT_TRUE(cam.IsEnabled());
  EXPECT_TRUE(setter->dirLight->IsEnabled());
  EXPECT_FALSE(cam.orthographic);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 45.0f);
  EXPECT_EQ(cam.GetTransform()->GetPosition(), glm::vec3(0, 5, -5));
}

// Points given in the camera's own space, read back from the world-space lines.
glm::vec3 Local(const eng::Camera& cam, const glm::vec3& world) {
  // Undoes the camera's placement in reverse order: first the position is subtracted, then the
  // rotation is inverted.
  return glm::inverse(cam.GetTransform()->GetRotation()) * (world - cam.GetTransform()->GetPosition());
}

// Compares with a tolerance because turning points into world space and back leaves small rounding
// errors.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CameraFrustumGizmoTest, ViewVolumeOfBothProjectionsPlacedByTheCamera) {
  eng::test::EngineHarness h;
  eng::GameObject* o = eng::GameObject::Create("Cam");
  // A shifted and turned camera makes world and local corners differ, so lines left in the
  // camera's own space would fail.
  o->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
  o->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  eng::Camera* cam = o->AddComponent<eng::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 4.0f;
  cam->nearClipPlane = 1.0f;
  cam->farClipPlane = 21.0f;
  cam->SetAspect(0.5f);
  const OrthographicViewBox box = OrthographicViewBoxOf(*cam);
  // The centre lies midway between the planes, (1 + 21) / 2 = 11. The height is 2 x 4 = 8, the
  // width 8 x 0.5 = 4 and the depth 21 - 1 = 20.
  EXPECT_EQ(box.center, glm::vec3(0, 0, 11));
  EXPECT_EQ(box.size, glm::vec3(4, 8, 20));
  auto lines = CameraViewVolumeLines(*cam);
  ExpectNear(Local(*cam, lines[0].first), {-2.0f, -4.0f, 1.0f});                // near face
  ExpectNear(Local(*cam, lines[6].first), {2.0f, 4.0f, 21.0f});                 // far face
  ExpectNear(Local(*cam, lines[8].second), {-2.0f, -4.0f, 21.0f});              // side edge
  EXPECT_GT(glm::distance(lines[0].first, Local(*cam, lines[0].first)), 1.0f);  // really moved

  // Perspective: the faces grow with the distance (90 degrees, so half height = distance).
  cam->orthographic = false;
  cam->fieldOfView = 90.0f;
  cam->nearClipPlane = 1.0f;
  cam->farClipPlane = 10.0f;
  cam->SetAspect(2.0f);
  lines = CameraViewVolumeLines(*cam);
  // At 90 degrees the half height equals the distance and the aspect of 2 doubles it for the
  // width: (2, 1) at distance 1 and (20, 10) at distance 10.
  ExpectNear(Local(*cam, lines[2].first), {2.0f, 1.0f, 1.0f});
  ExpectNear(Local(*cam, lines[6].first), {20.0f, 10.0f, 10.0f});

  // Drawn through the developer drawing: the colour as set the first time, then opaque; a
  // switched-off gizmo draws and touches nothing.
  auto* gizmo = o->AddComponent<CameraFrustumGizmo>();
  gizmo->color = {1.0f, 0.0f, 0.0f, 0.25f};
  // Switched off before the first Collect, because a drawing pass changes the colour's alpha and
  // the check below expects the original 0.25.
  gizmo->enableGizmos = false;
  eng::Gizmos& gizmos = *eng::Gizmos::Current();
  EXPECT_TRUE(gizmos.Collect().empty());
  EXPECT_FLOAT_EQ(gizmo->color.a, 0.25f);
  gizmo->enableGizmos = true;
  // Collect runs a drawing pass, so the number of calls matters: this first enabled pass still
  // uses alpha 0.25 and the next one draws with 1.
  std::vector<eng::GizmoLine> drawn = gizmos.Collect();
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[6].from, lines[6].first);
  EXPECT_EQ(drawn[6].color, glm::vec4(1.0f, 0.0f, 0.0f, 0.25f));
  EXPECT_FLOAT_EQ(gizmos.Collect()[0].color.a, 1.0f);
  // The gizmo itself is still enabled here; the inactive object alone is enough to stop the
  // drawing.
  o->SetActive(false);
  EXPECT_TRUE(gizmos.Collect().empty());
}

}  // namespace
