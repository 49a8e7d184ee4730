#include "ui/screens/base_screen_manager.h"

#include <algorithm>

namespace {

BaseScreenManager::ScreenMap::iterator Entry(std::type_index type) {
  auto& screens = BaseScreenManager::screens;
  return std::find_if(screens.begin(), screens.end(), [type](const auto& e) { return e.first == type; });
}

}  // namespace

void BaseScreenManager::Display() { GetGameObject()->SetActive(true); }

void BaseScreenManager::Hide() { GetGameObject()->SetActive(false); }

bool BaseScreenManager::IsActive() const { return GetGameObject()->ActiveSelf(); }

void BaseScreenManager::Awake() { Add(this); }

void BaseScreenManager::OnEnable() { onScreenActive.Invoke(std::type_index(typeid(*this)), true); }

void BaseScreenManager::OnDisable() { onScreenActive.Invoke(std::type_index(typeid(*this)), false); }

void BaseScreenManager::OnDestroy() {
  // Only this screen's own entry goes: a second screen of the same class being destroyed must not
  // take the registered one's entry with it.
  auto it = Entry(typeid(*this));
  if (it != screens.end() && (it->second.Get() == this || !it->second)) screens.erase(it);
}

void BaseScreenManager::Init() {
  initialized = false;
  screens.clear();
  for (BaseScreenManager* s : FindObjectsOfTypeAll<BaseScreenManager>()) Add(s);
  initialized = true;
}

void BaseScreenManager::ReleaseResources() {
  initialized = false;
  screens.clear();
}

std::vector<BaseScreenManager*> BaseScreenManager::GetActiveScreens() {
  std::vector<BaseScreenManager*> out;
  for (const auto& [type, screen] : screens)
    if (screen && screen->IsActive()) out.push_back(screen.Get());
  return out;
}

std::vector<BaseScreenManager*> BaseScreenManager::GetAllScreens() {
  std::vector<BaseScreenManager*> out;
  for (const auto& [type, screen] : screens)
    if (screen) out.push_back(screen.Get());
  return out;
}

BaseScreenManager* BaseScreenManager::Find(std::type_index type) {
  auto it = Entry(type);
  return it == screens.end() ? nullptr : it->second.Get();
}

void BaseScreenManager::Add(BaseScreenManager* screen) {
  const std::type_index type(typeid(*screen));
  auto it = Entry(type);
  if (it == screens.end()) {
    screens.emplace_back(type, screen);
  } else if (!it->second) {
    // The screen that held the entry is gone (its scene ended without a release): the new one
    // takes its place rather than leaving the class unreachable.
    it->second = screen;
  }
}
