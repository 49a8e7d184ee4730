/*
 * Keeps the list of crafted pieces in step with a saved JSON text and with the objects standing in
 * the house. Loading parses the text into woodObjDatas, Optimize thins the list, and each record
 * is then turned into a view by looking up its model in the catalogue and its slot in
 * positionDatas under the same uniqueID. The loaded_ flag guards the saved text: adding and saving
 * are refused until a load or a clear has run.
 */
#include "woodshop/catalog/wood_obj_placements_data.h"

#include <algorithm>
#include <set>

#include "core/data/data_manager.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "woodshop/catalog/level_data_object.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

WoodObjPlacementsData::WoodObjData WoodObjPlacementsData::MakeRecord(const Level& level) {
  WoodObjData data;
  // A level without steps leaves the identifier empty, and Optimize later drops such a record.
  if (!level.activityList.empty()) data.uniqueID = level.activityList.back().uniqueID;
  data.changeColor = !level.isDefaltTexture;
  data.color = level.varnishColor;
  return data;
}

std::string WoodObjPlacementsData::ToText(const std::vector<WoodObjData>& items) {
  ItemList list;
  list.Items = items;
  return eng::Json::ToJson(list);
}

auto WoodObjPlacementsData::FromText(std::string_view text) -> std::optional<std::vector<WoodObjData>> {
  std::optional<ItemList> list = eng::Json::Parse<ItemList>(text);
  if (!list) return std::nullopt;
  for (WoodObjData& d : list->Items) {
    // Stored colours are outside input like any saved text: keep them displayable.
    d.color = {Clamp01(d.color.r), Clamp01(d.color.g), Clamp01(d.color.b), Clamp01(d.color.a)};
  }
  return std::move(list->Items);
}

bool WoodObjPlacementsData::LoadData() {
  // Set before anything can fail: an absent or unreadable text still counts as read, so new pieces
  // can be added and saved afterwards.
  loaded_ = true;
  woodObjDatas.clear();
  const std::string text = DataManager::GetString(kKey);
  if (text.empty()) {
    eng::Log::Info("File not found \n{0}", "no crafted pieces saved yet");
    return false;
  }
  std::optional<std::vector<WoodObjData>> items = FromText(text);
  if (!items) {
    eng::Log::Error("File not found \nthe saved crafted pieces cannot be read; kept under {0}",
                    kUnreadableKey);
    // An earlier copy is kept; a second unreadable text does not replace it.
    if (!DataManager::HasKey(kUnreadableKey)) DataManager::SetString(kUnreadableKey, text);
    return false;
  }
  woodObjDatas = std::move(*items);
  return true;
}

void WoodObjPlacementsData::Optimize() {
  std::set<std::string, std::less<>> seen;
  std::vector<WoodObjData> kept;
  // insert reports true only for a new identifier and stores its own copy, so the record can be
  // moved right after. Identifiers A, empty, B, A leave A and B.
  for (WoodObjData& d : woodObjDatas)
    if (!d.uniqueID.empty() && seen.insert(d.uniqueID).second) kept.push_back(std::move(d));
  woodObjDatas = std::move(kept);
}

void WoodObjPlacementsData::GenerateViewFromData() {
  for (WoodObjData& d : woodObjDatas) LoadView(d);
}

bool WoodObjPlacementsData::AddModel(const WoodObjData& data) {
  if (!loaded_) {
    eng::Log::Error("A crafted piece {0} arrived before the saved pieces were read", data.uniqueID);
    return false;
  }
  woodObjDatas.push_back(data);
  // The list's own element is passed so that viewObject is stored there. The result is ignored: a
  // piece without a model or slot stays in the list and is still saved.
  LoadView(woodObjDatas.back());
  return true;
}

void WoodObjPlacementsData::SaveData() {
  if (!loaded_) return;  // an unread list would be written over the saved one
  DataManager::SetString(kKey, ToText(woodObjDatas));
}

void WoodObjPlacementsData::ClearSaveData() {
  woodObjDatas.clear();
  // Without this, SaveData would return early on a list that was never loaded and the old text
  // would stay.
  loaded_ = true;
  SaveData();
}

WoodObjPlacementsData::PositionData* WoodObjPlacementsData::FindSlot(std::string_view uniqueID) {
  for (PositionData& p : positionDatas)
    if (p.uniqueID == uniqueID) return &p;
  return nullptr;
}

bool WoodObjPlacementsData::LoadView(WoodObjData& data) {
  // Model and slot are both checked before Instantiate, so a failed record leaves no stray object
  // in the scene.
  const eng::Template* model =
      LevelDataObject::HasModel(data.uniqueID) ? LevelDataObject::GetModel(data.uniqueID) : nullptr;
  if (!model || !*model) {
    eng::Log::Error("Model not found for {0}", data.uniqueID);
    return false;
  }
  PositionData* slot = FindSlot(data.uniqueID);
  if (!slot || !slot->position) {
    eng::Log::Error("No place in the house for the crafted piece {0}; it is kept and not shown",
                    data.uniqueID);
    return false;
  }
  eng::GameObject* made = eng::Instantiate(*model, modelParent ? modelParent->GetTransform() : nullptr);
  if (!made) return false;
  data.viewObject = made;
  made->GetTransform()->SetPosition(slot->position->GetPosition());
  slot->isBlocked = true;
  made->BroadcastMessage(kSetDefaultColorMessage, data.changeColor);
  if (data.changeColor) ChangeColor(made, glm::vec4(data.color.r, data.color.g, data.color.b, data.color.a));
  return true;
}

void WoodObjPlacementsData::ChangeColor(eng::GameObject* piece, const glm::vec4& color) {
  eng::Log::Info("Change mesh Color : ({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
  eng::GameObject* parts = piece && woodenParentsOf ? woodenParentsOf(*piece) : nullptr;
  if (!parts) return;
  // Each filter paints its own copy, so the catalogue's model and other pieces keep their colours.
  for (eng::MeshFilter* filter : parts->GetComponentsInChildren<eng::MeshFilter>()) {
    std::shared_ptr<eng::Mesh> mesh = filter->GetMesh();
    if (mesh) mesh->SetColors(std::vector<glm::vec4>(mesh->GetVertices().size(), color));
  }
  if (material)
    for (eng::MeshRenderer* renderer : parts->GetComponentsInChildren<eng::MeshRenderer>())
      renderer->SetSharedMaterial(material);
}
