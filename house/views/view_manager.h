#pragma once
// The registry of the 3D house: the home, room and element views found under the house's 3D root, by
// identifier, the links from each element record and row to its view, and the per-frame update list of the
// element views (the coordinator runs it every frame before its own list). A plain object owned by the
// house coordinator; registration happens once, when the house scene starts.
//
//   ViewManager views;
//   views.Init(viewParent);                     // registers; each element view gets OnDataUpdated once
//   ... per element with a view: views.mappings.push_back({&element, view, &row}) ...
//   views.GenerateDict();  views.ForceUpdateView();   // views jump to the saved progress
//   every frame: views.onUpdate();
#include <map>
#include <vector>

#include "house/data/element.h"
#include "house/data/house_ids.h"
#include "house/views/base_element_view.h"
#include "house/views/home_view.h"
#include "house/views/room_view.h"
#include "platform/event/event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ElementViewBaseController;

class ViewManager {
 public:
  struct Mapping {
    Element* data = nullptr;
    eng::Ref<BaseElementView> View;
    ElementViewBaseController* controller = nullptr;
  };

  std::map<ElementID, eng::Ref<BaseElementView>> baseElementView;
  std::map<RoomID, eng::Ref<RoomView>> roomView;
  std::map<HomeID, eng::Ref<HomeView>> homeView;
  std::map<ElementID, Mapping> mappingDict;
  std::vector<Mapping> mappings;
  // One UpdateView per registered element view, in registration order, after an entry that does nothing.
  eng::Event<> onUpdate;

  ViewManager();

  // Registers every active home view on or under `parent3D` in scene order, each home's room views and
  // each room's element views. A second view with an identifier already taken is logged and left out.
  void Init(eng::GameObject* parent3D);
  // Rebuilds mappingDict from mappings (a repeated element keeps its first mapping).
  void GenerateDict();
  // Every mapped view takes the element's limit and units made and jumps to them.
  void ForceUpdateView();
  // The element's view brings itself to its finished state; nothing without a mapped view.
  void OnElementCompleted(ElementID elementID);

  // nullptr, with the error "Key not found " + the name, for an element without a mapping.
  Mapping* GetMapping(ElementID elementID);
  RoomView* GetRoomView(RoomID roomID) const;
  HomeView* GetHomeView(HomeID homeID) const;
  BaseElementView* GetElementView(ElementID elementID) const;
};
