#include "woodshop/screwin/editor_tool.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

void EditorTool::CreateDrillPoints() {
  eng::Transform* points = drillPoints.Get();
  const int count = points ? points->ChildCount() : 0;
  eng::Log::Info("Run In Editor Mode......{0}", count);
  if (!cameraObject) return;
  // The copies join the drill points' parent: only the drill points there before them are visited.
  for (int i = 0; i < count; ++i) {
    eng::Transform* point = points->GetChild(i);
    eng::GameObject* view = eng::Instantiate(cameraObject, points);
    if (!view) return;
    view->SetName(std::to_string(i));
    view->GetTransform()->SetLocalPosition(point->GetLocalPosition());
    view->GetTransform()->SetLocalRotation(point->GetLocalRotation());
  }
}
