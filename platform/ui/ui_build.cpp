/*
 * Builds UI objects in code: Place and Stretch create a rectangle under a parent, and the Add
 * functions attach an image, label or button to it. The shorter overloads fill in defaults and
 * pass on to a fuller one. Sprites asked for by name come from a cache, so equal requests share
 * one handle.
 */
#include "platform/ui/ui_build.h"

#include <map>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace eng::UiBuild {

// The corner is part of the key because it sets the border: one name with corners 8 and 12 makes
// two sprites. The returned reference stays valid as the map grows, since std::map does not move
// its entries.
const SpriteHandle& NamedSprite(const std::string& name, float corner) {
  static std::map<std::pair<std::string, float>, SpriteHandle> made;
  SpriteHandle& s = made[{name, corner}];
  if (!s) s = Sprite::Create(name, glm::vec2(100.0f), glm::vec4(corner));
  return s;
}

RectTransform* Place(std::string name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  RectTransform* rt = CreateUiObject(std::move(name), parent);
  rt->Set(anchorMin, anchorMax, pivot, position, size);
  return rt;
}

RectTransform* Place(std::string name, Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
  return Place(std::move(name), parent, anchor, anchor, pivot, position, size);
}

RectTransform* Place(std::string name, Transform* parent, glm::vec2 position, glm::vec2 size) {
  return Place(std::move(name), parent, glm::vec2(0.5f), glm::vec2(0.5f), position, size);
}

RectTransform* Stretch(std::string name, Transform* parent, float inset) {
  RectTransform* rt = CreateUiObject(std::move(name), parent);
  StretchToParent(rt, inset);
  return rt;
}

Image* AddImage(RectTransform* rt, const SpriteHandle& sprite, glm::vec4 color) {
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  // Only a sprite with a border is sliced; a corner of 0 or an empty handle leaves the image's
  // default type.
  if (sprite && sprite->border != glm::vec4(0.0f)) image->SetType(ImageType::Sliced);
  return image;
}

Image* AddImage(RectTransform* rt, const std::string& spriteName, glm::vec4 color, float corner) {
  return AddImage(rt, NamedSprite(spriteName, corner), color);
}

Image* AddImage(RectTransform* rt, glm::vec4 color) { return AddImage(rt, SpriteHandle(), color); }

// The smallest fit size is half of size in whole numbers: 15 gives 7, and 1 gives 0, which is
// raised to 1.
Text* AddLabel(RectTransform* rt, std::string text, int size, glm::vec4 color, TextAnchor alignment) {
  auto* label = rt->GetGameObject()->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Keeps a label lying over a button from taking the pointer in its place.
  label->SetRaycastTarget(false);
  // A label longer than its rectangle (a large amount, a long name) shrinks rather than being cut.
  label->FitWithin(size / 2);
  return label;
}

Button* AddButton(RectTransform* rt, const SpriteHandle& sprite, glm::vec4 color) {
  Image* image = AddImage(rt, sprite, color);
  auto* button = rt->GetGameObject()->AddComponent<Button>();
  // Naming the image as the target saves the button from searching its object for a graphic.
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace eng::UiBuild
