/*
 * Registers the scene's screens in a static map keyed by runtime class, keeping the first of each
 * class, and empties that map when destroyed.
 */
#include "woodshop/screens/ui_system.h"

#include "platform/log/log.h"

void UISystem::Awake() {
  if (!screenMap) screenMap = std::make_unique<std::map<std::type_index, eng::Ref<UISystemBase>>>();
  for (const eng::Ref<UISystemBase>& screen : screens) {
    UISystemBase* s = screen.Get();
    if (!s) continue;
    if (!screenMap->emplace(std::type_index(typeid(*s)), screen).second)
      eng::Log::Error("A second {0} screen is not registered", s->GetTypeName());
  }
}

void UISystem::OnDestroy() { screenMap.reset(); }
