#pragma once
// The chores scene's shared camera and directional light, and the authoring commands that capture
// them into numbered preset slots, apply a slot back, and export or import the preset list.
//
// The commands stand in for an editor menu: each is listed in Commands() under its menu text, so a
// developer console or debug menu can run them by name. A slot beyond the list is refused with a
// log line before anything changes.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chores/presets/cam_properties.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// Puts a preset's view onto a camera and light: orthographic size, world position and angles, clip
// planes, projection (perspective when isPersp, with camFOV), the light's angles and intensity.
// Enabling and the background colour are the caller's.
void ApplyCamProperties(const CamProperties& p, eng::Camera& cam, eng::Light& light);

class CameraSetter : public eng::Component {
  DW_COMPONENT(CameraSetter)

 public:
  // The live setter; set on creation and whenever it is enabled, empty once it is gone.
  static inline eng::Ref<CameraSetter> Instance;

  CamPropInfo info;
  // The preset list as JSON, read by LoadAllCamInfo.
  std::string defs;
  eng::Ref<eng::Camera> targetCam;
  eng::Ref<eng::Light> dirLight;

  int KITCHEN_CAM = 0;
  int CARPET_CAM = 1;
  int CLOTHES_CAM = 2;
  int SHOE_CAM = 3;
  int WINDOW_CAM = 4;
  int WASHROOM_CAM = 5;
  int STOVE_CAM = 6;
  int FLOOR_CAM = 7;
  int LAWN_CAM = 8;
  int LEAVES_CAM = 9;
  int SOFA_CAM = 10;
  int PATCH_CAM = 11;
  int WATERPLANT_CAM = 12;
  int SOCKS_CAM = 13;

  // Where SaveCameraInfo writes ("<folder>/defaults/cams.txt"); empty: the application's data folder.
  std::filesystem::path dataFolder;

  void Awake() override { Instance = this; }
  void OnEnable() override { Instance = this; }

  // Copies the live camera and light into the record at `slot`; false (logged) when the slot is out
  // of range or the camera or light is missing.
  bool SaveSlot(int slot);
  // Applies the record at `slot` to the camera and light (background and enabled flags untouched).
  bool ApplySlot(int slot);

  void SaveKitchenCam() { SaveSlot(KITCHEN_CAM); }
  void SaveCarpetCam() { SaveSlot(CARPET_CAM); }
  void SaveClothCam() { SaveSlot(CLOTHES_CAM); }
  void SaveShoeCam() { SaveSlot(SHOE_CAM); }
  void SaveWindowCam() { SaveSlot(WINDOW_CAM); }
  void SaveWashRoomCam() { SaveSlot(WASHROOM_CAM); }
  void SaveStoveCam() { SaveSlot(STOVE_CAM); }
  void SaveFloorCam() { SaveSlot(FLOOR_CAM); }
  void SaveLawnCam() { SaveSlot(LAWN_CAM); }
  void SaveRakeCam() { SaveSlot(LEAVES_CAM); }
  void SaveJuiceCam() { SaveSlot(SOFA_CAM); }
  void SaveWaterplantCam() { SaveSlot(WATERPLANT_CAM); }
  void SaveSocksplantCam() { SaveSlot(SOCKS_CAM); }
  void LoadKitchenCam() { ApplySlot(KITCHEN_CAM); }
  void LoadClothCam() { ApplySlot(CLOTHES_CAM); }
  void LoadCarpetCam() { ApplySlot(CARPET_CAM); }
  void LoadShoeCam() { ApplySlot(SHOE_CAM); }
  void LoadWindowCam() { ApplySlot(WINDOW_CAM); }
  void LoadWashRoomCam() { ApplySlot(WASHROOM_CAM); }
  void LoadStoveCam() { ApplySlot(STOVE_CAM); }
  void LoadFloorCam() { ApplySlot(FLOOR_CAM); }
  void LoadLawnCam() { ApplySlot(LAWN_CAM); }
  void LoadRakeCam() { ApplySlot(LEAVES_CAM); }
  void LoadSofaCam() { ApplySlot(SOFA_CAM); }
  void LoadWaterPlantCam() { ApplySlot(WATERPLANT_CAM); }
  void LoadSocksPlantCam() { ApplySlot(SOCKS_CAM); }

  // Writes `info` as indented JSON to dataFolder + "/defaults/cams.txt" (the folder is made);
  // false (logged) when it cannot be written.
  bool SaveCameraInfo();
  // Replaces `info` with the list read from `defs`; a text that cannot be read leaves it unchanged.
  bool LoadAllCamInfo();

  struct Command {
    std::string methodName;
    std::string menuText;
    std::function<void(CameraSetter&)> run;
  };
  // Every authoring command with its method's name and its menu text, in menu order.
  static const std::vector<Command>& Commands();
  // Runs the command with this menu text; false when there is none.
  bool RunCommand(std::string_view menuText);
};
