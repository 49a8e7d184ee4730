/*
 * Scrolls a raw image's texture: Start fixes how many times the texture repeats across the rect,
 * and Update moves the UV offset each frame at that repeat count.
 */
#include "ui/hud/ui_offset.h"

#include "platform/log/log.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

void UIOffset::Start() {
  eng::RawImage* image = _image.Get();
  if (!image) return;
  const glm::vec2 rect = eng::RectTransform::Of(GetGameObject())->GetSize();
  // A rect 512 wide over a texture 128 texels wide gives size.x = 4, four tiles across.
  const auto& texture = image->GetTexture();
  const glm::vec2 texels = texture ? glm::vec2(texture->size) : glm::vec2(0.0f);
  // A missing or empty texture keeps a single repeat instead of dividing by zero.
  size = glm::vec2(texels.x > 0.0f ? rect.x / texels.x : 1.0f, texels.y > 0.0f ? rect.y / texels.y : 1.0f);
  eng::Log::Info("UIOffset size {0} x {1}", size.x, size.y);
  image->SetUvRect(eng::UiRect(offset, size));
}

void UIOffset::Update() {
  eng::RawImage* image = _image.Get();
  if (!image) return;
  offset += _texoffset * eng::Time::DeltaTime();
  image->SetUvRect(eng::UiRect(offset, size));
}
