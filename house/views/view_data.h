#pragma once
// What a reveal part reads of the element view it belongs to, and what a camera asks of anything that can
// name a point to look at.
namespace eng {
class Transform;
}

class IViewData {
 public:
  virtual ~IViewData() = default;
  // The shown share of the element, 0..1, after the view's visibility curve.
  virtual float progress() const = 0;
  virtual int TotalUnit() const = 0;
  virtual int CurrentUnit() const = 0;
};

class IGetViewTarget {
 public:
  virtual ~IGetViewTarget() = default;
  // The object the camera should look at for a progress `value` (0..1); nullptr when there is none.
  // The pointer is for use within the caller's step only.
  virtual eng::Transform* GetElementTransform(float value) = 0;
};
