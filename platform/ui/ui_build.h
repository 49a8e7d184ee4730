#pragma once
// Helpers for UI trees built in code: place a rectangle under a parent, give it an image, a text or
// a button, and draw generated pictures by name. Every helper returns what it made so a builder can
// keep adjusting it (raycast, fill, font style) where its defaults do not fit.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "platform/ui/sprite.h"
#include "platform/ui/text_anchor.h"

namespace eng {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

namespace UiBuild {

// The sprite drawn from `name` with a nine-slice border of `corner` pixels on every side. Made once
// per name and corner and kept for the run: the game tells pictures apart by comparing handles, so
// asking twice must give the same one.
const SpriteHandle& NamedSprite(const std::string& name, float corner = 0.0f);

// A new UI object `name` under `parent` with the given anchors, pivot, anchored position and size.
RectTransform* Place(std::string name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
// Pinned to one anchor point of the parent.
RectTransform* Place(std::string name, Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size);
// Centred: anchors and pivot at the middle, `position` from the parent's centre.
RectTransform* Place(std::string name, Transform* parent, glm::vec2 position, glm::vec2 size);
// Stretched over the parent, inset by `inset` on every side.
RectTransform* Stretch(std::string name, Transform* parent, float inset = 0.0f);

// An image of `sprite` (none: a plain rectangle) tinted `color`; sliced when the sprite has a border.
Image* AddImage(RectTransform* rt, const SpriteHandle& sprite, glm::vec4 color);
// The same with the named generated sprite (see NamedSprite).
Image* AddImage(RectTransform* rt, const std::string& spriteName, glm::vec4 color, float corner = 0.0f);
// A plain rectangle of `color`.
Image* AddImage(RectTransform* rt, glm::vec4 color);

// A text of `size` and `color`, aligned as asked; it lets taps through to what lies below. It shrinks
// to fit its rectangle, down to half its size.
Text* AddLabel(RectTransform* rt, std::string text, int size, glm::vec4 color,
               TextAnchor alignment = TextAnchor::MiddleCenter);

// A Button on `rt` over an image of `sprite` and `color`; the image is its target graphic.
Button* AddButton(RectTransform* rt, const SpriteHandle& sprite, glm::vec4 color);

}  // namespace UiBuild

}  // namespace eng
