/*
 * Forces the view on its object to refresh each frame, looking it up anew, so an object without
 * one is skipped.
 */
#include "house/props/element_test.h"

#include "house/views/base_element_view.h"
#include "platform/scene/game_object.h"

void ElementTest::Update() {
  if (!startChecking) return;
  if (auto* view = GetGameObject()->GetComponent<BaseElementView>()) {
    view->OnDataUpdated();
    view->UpdateView();
  }
}
