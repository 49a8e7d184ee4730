#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chores/host/chore_abstract_class.h"
#include "chores/presets/camera_setter.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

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

  cam.orthographic = false;
  cam.orthographicSize = 1.0f;
  cam.backgroundColor = {1, 0, 0, 1};
  ASSERT_TRUE(setter->RunCommand("Set Sofa cam"));
  EXPECT_TRUE(cam.orthographic);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 7.0f);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 33.0f);
  EXPECT_EQ(cam.backgroundColor, glm::vec4(1, 0, 0, 1));

  eng::LogCapture cap;
  setter->info.mCamInfo.resize(5);
  EXPECT_FALSE(setter->ApplySlot(setter->SOCKS_CAM));
  EXPECT_TRUE(cap.Contains("slot 13 is outside"));
}

TEST_F(CameraPresetsTest, ExportAndImportKeepTheKeys) {
  setter->info.mCamInfo.resize(1);
  setter->info.mCamInfo[0].tsk = CHORES_TASK::CHANGEBULB;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dw_h16_cams";
  std::filesystem::remove_all(dir);
  setter->dataFolder = dir;
  ASSERT_TRUE(setter->RunCommand("Save Cam info"));
  std::ifstream in(dir / "defaults" / "cams.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  EXPECT_NE(json.find("{\n    \"mCamInfo\": [\n        {\n            \"IsInEffect\": false,"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"tsk\": 42,"), std::string::npos);
  EXPECT_NE(json.find("\"CameraColor\": {\n                \"r\": "), std::string::npos);

  setter->defs = json;
  setter->info.mCamInfo.clear();
  ASSERT_TRUE(setter->RunCommand("Load Cam info"));
  ASSERT_EQ(setter->info.mCamInfo.size(), 1u);
  EXPECT_EQ(setter->info.mCamInfo[0].tsk, CHORES_TASK::CHANGEBULB);
  EXPECT_EQ(setter->info.mCamInfo[0].CameraColor, CamProperties{}.CameraColor);

  eng::LogCapture cap;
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

TEST(OrthographicViewBoxTest, CentredBetweenThePlanes) {
  eng::test::EngineHarness h;
  eng::Camera* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
  cam->orthographicSize = 4.0f;
  cam->nearClipPlane = 1.0f;
  cam->farClipPlane = 21.0f;
  cam->SetAspect(0.5f);
  const OrthographicViewBox box = OrthographicViewBoxOf(*cam);
  EXPECT_EQ(box.center, glm::vec3(0, 0, 11));
  EXPECT_EQ(box.size, glm::vec3(4, 8, 20));
}

}  // namespace
