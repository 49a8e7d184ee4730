#pragma once
// A texture drawn in the rectangle through a UV rectangle (offset and size in texture
// fractions), which a scrolling tiled background moves every frame.
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_texture.h"

namespace eng {

class RawImage final : public Graphic {
  DW_COMPONENT(RawImage)

 public:
  const std::shared_ptr<const UiTexture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const UiTexture> t) { texture_ = std::move(t); }
  UiRect GetUvRect() const { return uvRect_; }
  void SetUvRect(const UiRect& r) { uvRect_ = r; }

  glm::vec2 GetPreferredSize() const override {
    return texture_ ? glm::vec2(texture_->size) : glm::vec2(-1.0f);
  }

 private:
  std::shared_ptr<const UiTexture> texture_;
  UiRect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace eng
