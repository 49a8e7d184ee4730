#pragma once
// Small builders shared by the UI tests: boxes placed in screen pixels on a 1080 x 1920 canvas
// (scale 1 at the harness's default screen), and a component that records the pointer events it
// receives.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_object.h"

namespace eng::test {

// An image whose rectangle is centred on `centre` with `size`, anchored to the parent's lower-left
// corner (on a root canvas at scale 1 that is screen pixels).
inline Image* Box(std::string name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
  RectTransform* rt = CreateUiObject(std::move(name), parent->GetTransform());
  rt->Set(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), centre, size);
  return rt->GetGameObject()->AddComponent<Image>();
}

inline Button* ButtonBox(std::string name, GameObject* parent, glm::vec2 centre, glm::vec2 size,
                         int* clicks) {
  Image* image = Box(std::move(name), parent, centre, size);
  auto* b = image->GetGameObject()->AddComponent<Button>();
  b->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}

class PointerRecorder final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
  DW_COMPONENT(PointerRecorder)

 public:
  std::vector<std::string> events;
  std::vector<glm::vec2> dragDeltas;
  glm::vec2 endPosition{0.0f};

  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    events.push_back("drag");
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData& e) override {
    events.push_back("end");
    endPosition = e.position;
  }
};

}  // namespace eng::test
