#pragma once
// The 3D view of one element: it turns the element's units made out of its limit into visuals. The house
// coordinator keeps `totalUnit` and `currentUnit` equal to the element's MaxLimit and units made and tells
// the view when they change; the view registry runs UpdateView every frame.
#include <memory>

#include "house/data/house_ids.h"
#include "house/views/view_data.h"
#include "house/views/visibility_curve.h"
#include "platform/scene/component.h"

class BaseElementView : public eng::Component, public IViewData, public IGetViewTarget {
  DW_COMPONENT(BaseElementView)

 public:
  ElementID elementID = ElementID::BedRoom_Wall;
  int totalUnit = 0;
  int currentUnit = 0;
  // Shared asset; empty reads as the plain curve.
  std::shared_ptr<const VisibilityCurve> visibilityCurve;

  // 0 while totalUnit is 0; otherwise the curve at currentUnit / totalUnit.
  float progress() const override;
  int TotalUnit() const override { return totalUnit; }
  int CurrentUnit() const override { return currentUnit; }

  // The counts changed: recompute the goals of the visuals.
  virtual void OnDataUpdated() = 0;
  // One frame of easing towards the goals.
  virtual void UpdateView() = 0;
  // Jump to the goals at once.
  virtual void UpdateViewInstance() = 0;
  // One-time set-up, when the registry finds the view.
  virtual void Init() = 0;
  virtual void OnElementCompleted() = 0;
  // Show catalogue version i.
  virtual void SetVersion(int i) = 0;
  eng::Transform* GetElementTransform(float value) override = 0;
  // Where the room camera goes while the part for `value` is being built; nullptr for none.
  virtual eng::Transform* GetCameraPosTransform(float value) = 0;
};
