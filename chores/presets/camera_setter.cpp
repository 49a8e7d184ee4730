/*
 * Moves view settings between the live camera and light and the records in info, where a slot is
 * an index into mCamInfo. SaveSlot and ApplySlot share one range check and refuse a missing camera
 * or light before any field changes. Captures stay in memory until SaveCameraInfo writes the whole
 * list to disk. LoadAllCamInfo takes its input from the defs string, not from that file.
 * RunCommand reaches these operations by menu text.
 */
#include "chores/presets/camera_setter.h"

#include <fstream>
#include <system_error>

#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"

namespace {

// The sign is tested before the cast because a negative slot would turn into a huge unsigned
// number. With 14 records, 13 passes while 14 and -1 are logged and refused.
bool SlotInRange(const CamPropInfo& info, int slot, const char* what) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < info.mCamInfo.size()) return true;
  eng::Log::Error("{0}: camera preset slot {1} is outside the list of {2}", what, slot, info.mCamInfo.size());
  return false;
}

}  // namespace

bool CameraSetter::SaveSlot(int slot) {
  if (!SlotInRange(info, slot, "Save camera")) return false;
  if (!targetCam || !dirLight) {
    eng::Log::Error("Save camera: the chores camera or light is missing");
    return false;
  }
  CamProperties& p = info.mCamInfo[static_cast<std::size_t>(slot)];
  eng::Camera& cam = *targetCam;
  p.camOrthSize = cam.orthographicSize;
  p.camPos = CamVector3(cam.GetTransform()->GetPosition());
  p.camEulers = CamVector3(cam.GetTransform()->GetEulerAngles());
  p.nearClip = cam.nearClipPlane;
  p.farClip = cam.farClipPlane;
  p.isPersp = !cam.orthographic;
  p.dirEuler = CamVector3(dirLight->GetTransform()->GetEulerAngles());
  p.lightIntensity = dirLight->intensity;
  // An orthographic capture leaves the record's earlier camFOV alone, so a slot saved in
  // perspective at 60 and then again in orthographic still holds 60.
  if (!cam.orthographic) p.camFOV = cam.fieldOfView;
  return true;
}

bool CameraSetter::ApplySlot(int slot) {
  if (!SlotInRange(info, slot, "Set camera")) return false;
  if (!targetCam || !dirLight) {
    eng::Log::Error("Set camera: the chores camera or light is missing");
    return false;
  }
  ApplyCamProperties(info.mCamInfo[static_cast<std::size_t>(slot)], *targetCam, *dirLight);
  return true;
}

void ApplyCamProperties(const CamProperties& p, eng::Camera& cam, eng::Light& light) {
  cam.orthographicSize = p.camOrthSize;
  cam.GetTransform()->SetPosition(p.camPos.ToVec3());
  cam.GetTransform()->SetEulerAngles(p.camEulers.ToVec3());
  cam.nearClipPlane = p.nearClip;
  cam.farClipPlane = p.farClip;
  cam.orthographic = !p.isPersp;
  light.GetTransform()->SetEulerAngles(p.dirEuler.ToVec3());
  light.intensity = p.lightIntensity;
  // Tests the projection just set from isPersp, so this has to follow that assignment; an
  // orthographic preset leaves the camera's field of view as it was.
  if (!cam.orthographic) cam.fieldOfView = p.camFOV;
}

bool CameraSetter::SaveCameraInfo() {
  const std::filesystem::path folder =
      (dataFolder.empty() ? eng::Application::DataPath() : dataFolder) / "defaults";
  std::error_code ec;
  // The error code overload keeps a filesystem failure here from throwing; a folder that could not
  // be made shows up when the file fails to open.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "cams.txt";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    eng::Log::Error("Camera presets could not be written to {0}", file.string());
    return false;
  }
  out << CamPropInfoToIndentedJson(info);
  out.close();
  // Buffered text may be written out only on close, so a full disk can show up here even though
  // the open succeeded.
  if (!out) {
    eng::Log::Error("Camera presets could not be written to {0}", file.string());
    return false;
  }
  return true;
}

bool CameraSetter::LoadAllCamInfo() {
  // The text is parsed into a temporary first, so info and any captures not yet written out are
  // replaced only on success.
  std::optional<CamPropInfo> parsed = ParseCamPropInfo(defs);
  if (!parsed) return false;
  info = std::move(*parsed);
  return true;
}

const std::vector<CameraSetter::Command>& CameraSetter::Commands() {
  // Built once on the first call and shared by every setter; the lambdas capture nothing and
  // receive the setter to act on, so no entry is tied to one instance.
  static const std::vector<Command> commands = {
      {"SaveKitchenCam", "Save Kitchen Cam", [](CameraSetter& s) { s.SaveKitchenCam(); }},
      {"SaveCarpetCam", "Save Carpet Cam", [](CameraSetter& s) { s.SaveCarpetCam(); }},
      {"SaveClothCam", "Save Clothes Cam", [](CameraSetter& s) { s.SaveClothCam(); }},
      {"SaveShoeCam", "Save Shoes Cam", [](CameraSetter& s) { s.SaveShoeCam(); }},
      {"SaveWindowCam", "Save Window Cam", [](CameraSetter& s) { s.SaveWindowCam(); }},
      {"SaveWashRoomCam", "Save Washroom Cam", [](CameraSetter& s) { s.SaveWashRoomCam(); }},
      {"SaveStoveCam", "Save Stove Cam", [](CameraSetter& s) { s.SaveStoveCam(); }},
      {"SaveFloorCam", "Save Floor Cam", [](CameraSetter& s) { s.SaveFloorCam(); }},
      {"SaveLawnCam", "Save LAWN Cam", [](CameraSetter& s) { s.SaveLawnCam(); }},
      {"SaveRakeCam", "Save Rake Cam", [](CameraSetter& s) { s.SaveRakeCam(); }},
      {"SaveJuiceCam", "Save SOFA Cam", [](CameraSetter& s) { s.SaveJuiceCam(); }},
      {"SaveWaterplantCam", "Save PLANT Cam", [](CameraSetter& s) { s.SaveWaterplantCam(); }},
      {"SaveSocksplantCam", "Save SOCKS Cam", [](CameraSetter& s) { s.SaveSocksplantCam(); }},
      {"SaveCameraInfo", "Save Cam info", [](CameraSetter& s) { s.SaveCameraInfo(); }},
      {"LoadAllCamInfo", "Load Cam info", [](CameraSetter& s) { s.LoadAllCamInfo(); }},
      {"LoadKitchenCam", "Set kitchen cam", [](CameraSetter& s) { s.LoadKitchenCam(); }},
      {"LoadClothCam", "Set Clothes cam", [](CameraSetter& s) { s.LoadClothCam(); }},
      {"LoadCarpetCam", "Set CarpetCam cam", [](CameraSetter& s) { s.LoadCarpetCam(); }},
      {"LoadShoeCam", "Set Shoe cam", [](CameraSetter& s) { s.LoadShoeCam(); }},
      {"LoadWindowCam", "Set Window cam", [](CameraSetter& s) { s.LoadWindowCam(); }},
      {"LoadWashRoomCam", "Set Washroom cam", [](CameraSetter& s) { s.LoadWashRoomCam(); }},
      {"LoadStoveCam", "Set Stove cam", [](CameraSetter& s) { s.LoadStoveCam(); }},
      {"LoadFloorCam", "Set Floor cam", [](CameraSetter& s) { s.LoadFloorCam(); }},
      {"LoadLawnCam", "Set Lawn cam", [](CameraSetter& s) { s.LoadLawnCam(); }},
      {"LoadRakeCam", "Set Rake cam", [](CameraSetter& s) { s.LoadRakeCam(); }},
      {"LoadSofaCam", "Set Sofa cam", [](CameraSetter& s) { s.LoadSofaCam(); }},
      {"LoadWaterPlantCam", "Set Water Plant cam", [](CameraSetter& s) { s.LoadWaterPlantCam(); }},
      {"LoadSocksPlantCam", "Set socks cam", [](CameraSetter& s) { s.LoadSocksPlantCam(); }},
  };
  return commands;
}

// The match is exact and case-sensitive: "Save SOFA Cam" is found, "Save Sofa Cam" is not. True
// means a command was found and run, not that it succeeded, since the entries drop the results of
// their calls.
bool CameraSetter::RunCommand(std::string_view menuText) {
  for (const Command& c : Commands()) {
    if (c.menuText == menuText) {
      c.run(*this);
      return true;
    }
  }
  eng::Log::Warning("No camera command named {0}", std::string(menuText));
  return false;
}
