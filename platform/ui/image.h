#pragma once
// A sprite drawn in the rectangle: simple (stretched), sliced (nine-slice border kept), tiled, or
// filled (a part of it shown by fill method, origin and amount, as progress rings and bars do).
// Without a sprite the image is a plain rectangle of its colour.
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
  DW_COMPONENT(Image)

 public:
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial fills 0 bottom,
  // 1 right, 2 top, 3 left (Radial90: corners from the lower left, counter-clockwise).
  enum Origin { kOriginBottom = 0, kOriginRight = 1, kOriginTop = 2, kOriginLeft = 3 };

  const SpriteHandle& GetSprite() const { return sprite_; }
  void SetSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
  ImageType GetType() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool GetFillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  float GetFillAmount() const { return fillAmount_; }
  // Clamped to 0..1 (progress that overshoots reads as full); not-a-number is logged, read as 0.
  void SetFillAmount(float amount);
  bool GetPreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();
  glm::vec2 GetPreferredSize() const override;

 private:
  SpriteHandle sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace eng
