#pragma once
// Small builders shared by the code-built full screens (store, settings, developer menu): a full-screen
// panel on its own canvas, labelled buttons and texts, all in the 1080 x 1920 portrait layout.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "ui/order/draw_order.h"

namespace ScreenBuild {

// Button colours dark enough for their white labels (contrast above 4.5:1).
inline constexpr glm::vec4 kButtonBlue{0.15f, 0.4f, 0.75f, 1.0f};
inline constexpr glm::vec4 kButtonRed{0.72f, 0.2f, 0.2f, 1.0f};
inline constexpr glm::vec4 kButtonGreen{0.1f, 0.45f, 0.25f, 1.0f};

// Makes `root` a full-screen panel with its own canvas and an opaque backdrop.
inline void Panel(eng::GameObject& root, glm::vec4 colour) {
  eng::StretchToParent(eng::RectTransform::Of(&root));
  auto* canvas = root.AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = DrawOrder::kScreens;
  // Opaque to taps as well: nothing behind a full screen reacts.
  eng::UiBuild::AddImage(eng::RectTransform::Of(&root), colour);
}

// A centred white text; unlike the HUD's labels it stays a raycast target.
inline eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text,
                        int fontSize, glm::vec2 position, glm::vec2 size) {
  eng::Text* t = eng::UiBuild::AddLabel(eng::UiBuild::Place(name, parent, position, size), text, fontSize,
                                        glm::vec4(1.0f));
  t->SetRaycastTarget(true);
  return t;
}

// A button with a plain coloured image and, when `label` is not empty, a centred text child "Text".
inline eng::Button* Button(eng::Transform* parent, const std::string& name, const std::string& label,
                           glm::vec2 position, glm::vec2 size, glm::vec4 colour = kButtonBlue) {
  eng::RectTransform* rect = eng::UiBuild::Place(name, parent, position, size);
  eng::Button* button = eng::UiBuild::AddButton(rect, nullptr, colour);
  if (!label.empty())
    Label(rect->GetTransform(), "Text", label, 48, glm::vec2(0.0f), size - glm::vec2(24.0f))->FitWithin(24);
  return button;
}

}  // namespace ScreenBuild
