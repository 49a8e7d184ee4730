/*
 * Fills three lookup maps by walking homes, then their rooms, then the rooms' element views, and
 * hooks each registered element view into onUpdate. GenerateDict indexes the mappings by element,
 * and OnElementCompleted and GetMapping look only in that index. ForceUpdateView walks the plain
 * list instead, so it does not depend on the index.
 */
#include "house/views/view_manager.h"

#include "platform/log/log.h"

namespace {

void DoNothing() {}

template <class Id, class T>
bool Register(std::map<Id, eng::Ref<T>>& into, Id id, T* view, const char* kind) {
  // emplace does not overwrite: on a repeated identifier the first view stays, and `it` points at
  // it, which is how the message can name both.
  auto [it, added] = into.emplace(id, eng::Ref<T>(view));
  if (!added)
    eng::Log::Error("ViewManager: a second {0} view for {1} on {2} is left out (the first is on {3})", kind,
                    ToName(id), view->GetName(), it->second ? it->second->GetName() : std::string("?"));
  return added;
}

template <class Id, class T>
T* Find(const std::map<Id, eng::Ref<T>>& in, Id id) {
  auto it = in.find(id);
  return it == in.end() ? nullptr : it->second.Get();
}

}  // namespace

ViewManager::ViewManager() { onUpdate += eng::Delegate<>(&DoNothing); }

void ViewManager::Init(eng::GameObject* parent3D) {
  if (!parent3D) {
    eng::Log::Error("ViewManager: no 3D root to register views from");
    return;
  }
  for (HomeView* home : parent3D->GetComponentsInChildren<HomeView>(false)) {
    // A refused home is skipped with everything below it: its Init is not called here and its
    // rooms are not registered.
    if (!Register(homeView, home->homeID, home, "home")) continue;
    home->Init();
    for (const auto& room : home->roomViews) {
      if (!room || !Register(roomView, room->roomID, room.Get(), "room")) continue;
      // Must run before the loop below, since it fills the elementViews list that the loop walks.
      room->Init();
      for (const auto& view : room->elementViews) {
        if (!view || !Register(baseElementView, view->elementID, view.Get(), "element")) continue;
        view->OnDataUpdated();
        onUpdate += eng::Delegate<>(view.Get(), &BaseElementView::UpdateView);
      }
    }
  }
}

void ViewManager::GenerateDict() {
  mappingDict.clear();
  for (const Mapping& m : mappings) {
    if (!m.data) continue;
    // The index holds copies, so a later change to `mappings` shows up here only after another
    // GenerateDict.
    if (!mappingDict.emplace(m.data->elementID, m).second)
      eng::Log::Error("ViewManager: a second mapping for {0} is left out", ToName(m.data->elementID));
  }
}

void ViewManager::ForceUpdateView() {
  for (const Mapping& m : mappings) {
    BaseElementView* view = m.View.Get();
    if (!view || !m.data) continue;
    // The counts go in before OnDataUpdated, where parts work out their goals, and
    // UpdateViewInstance then jumps to those goals. Jumping first would show the old ones.
    view->totalUnit = m.data->MaxLimit;
    view->currentUnit = m.data->CurrentElementsMade();
    view->OnDataUpdated();
    view->UpdateViewInstance();
  }
}

void ViewManager::OnElementCompleted(ElementID elementID) {
  auto it = mappingDict.find(elementID);
  if (it == mappingDict.end()) return;
  BaseElementView* view = it->second.View.Get();
  if (!view) return;
  // The view settles on its goal before completion is announced, because completion can remove
  // parts or empty the view's list, and nothing would be left to move.
  view->OnDataUpdated();
  view->UpdateViewInstance();
  view->UpdateView();
  view->OnElementCompleted();
}

ViewManager::Mapping* ViewManager::GetMapping(ElementID elementID) {
  auto it = mappingDict.find(elementID);
  if (it == mappingDict.end()) {
    eng::Log::Error("Key not found {0}", ToName(elementID));
    return nullptr;
  }
  // Points into mappingDict, so GenerateDict invalidates it; look it up again after a rebuild.
  return &it->second;
}

RoomView* ViewManager::GetRoomView(RoomID roomID) const { return Find(roomView, roomID); }
HomeView* ViewManager::GetHomeView(HomeID homeID) const { return Find(homeView, homeID); }
BaseElementView* ViewManager::GetElementView(ElementID elementID) const {
  return Find(baseElementView, elementID);
}
