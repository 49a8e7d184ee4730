#pragma once
// The crafted pieces kept in the house. The saved text (preference "WoodObjPlacementsData") is
//   {"Items":[{"uniqueID":"...","positionData":"","changeColor":true,"color":{"r":..,"g":..,"b":..,"a":..}}]}
// where uniqueID is the last step of the finished level (its woodenModel is the piece) and
// changeColor marks a painted piece. At house start: LoadData, Optimize, GenerateViewFromData; a
// piece handed over by the wood shop: AddModel, then SaveData.
//
// A saved text that cannot be read is copied once to kUnreadableKey before anything else is saved
// over it, so the pieces it holds can still be recovered.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fields.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/catalog/level.h"
#include "woodshop/host/game_abstract_handler_events.h"

class WoodObjPlacementsData : public eng::Component {
  DW_COMPONENT(WoodObjPlacementsData)

 public:
  static constexpr const char* kKey = "WoodObjPlacementsData";
  static constexpr const char* kUnreadableKey = "WoodObjPlacementsData_unreadable";
  static constexpr const char* kSetDefaultColorMessage = "SetDefaultColorToVertext";

  // The record the wood shop hands over (GameAbstractHandlerEvents::woodObjData holds one).
  struct WoodObjData : GameAbstractHandlerEvents::WoodObjData {
    std::string positionData;
    bool changeColor = false;
    WoodColor color;
    // The piece's view in the house once LoadView built it; not saved.
    eng::Ref<eng::GameObject> viewObject;
    DW_JSON_FIELDS(WoodObjData, uniqueID, positionData, changeColor, color)
  };
  struct ItemList {
    std::vector<WoodObjData> Items;
    DW_JSON_FIELDS(ItemList, Items)
  };
  // A slot of the house for one piece identifier.
  struct PositionData {
    std::string uniqueID;
    eng::Ref<eng::Transform> position;
    bool isBlocked = false;
  };

  std::vector<PositionData> positionDatas;
  eng::Ref<eng::GameObject> modelParent;
  // The paint material of painted pieces (it shows vertex colours).
  std::shared_ptr<eng::Material> material;
  std::vector<WoodObjData> woodObjDatas;

  // The record of a finished level (uniqueID of its last step, painted unless varnished).
  static WoodObjData MakeRecord(const Level& level);
  static std::string ToText(const std::vector<WoodObjData>& items);
  // nullopt when the text is not a list of records.
  static std::optional<std::vector<WoodObjData>> FromText(std::string_view text);

  // Reads the saved list; false (an empty list) when there is none or it cannot be read.
  bool LoadData();
  // Keeps the first record of each non-empty identifier, in order.
  void Optimize();
  void GenerateViewFromData();
  // Appends the record and shows its piece (the list's copy holds the view); false before LoadData ran.
  bool AddModel(const WoodObjData& data);
  void SaveData();
  // An authoring action: forgets every crafted piece, saved list included.
  void ClearSaveData();
  // The piece of one record in its slot, kept in data.viewObject; false (logged) when the model or the
  // slot is missing.
  bool LoadView(WoodObjData& data);
  // The container of a piece's parts (its FurnitureItem's woodenParents), or nullptr; set by the
  // house, which knows the screw-in pieces. Without it no piece can be painted.
  std::function<eng::GameObject*(eng::GameObject& piece)> woodenParentsOf;

  // Paints every active mesh at and under the piece's parts container in `color` (each on its own
  // copy of the mesh) and gives every active renderer there the paint material. A piece without a
  // parts container keeps its template colours.
  void ChangeColor(eng::GameObject* piece, const glm::vec4& color);
  PositionData* FindSlot(std::string_view uniqueID);
  bool IsLoaded() const { return loaded_; }
  // The wood colour a varnished piece shows.
  static glm::vec4 WoodTone() { return {147.0f / 255.0f, 104.0f / 255.0f, 63.0f / 255.0f, 1.0f}; }

 private:
  bool loaded_ = false;
};
