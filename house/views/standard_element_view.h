#pragma once
// The element view the house uses: a composite of reveal parts, each owning a slice of the progress. Every
// call fans out to the parts in list order; the camera target and position for a progress come from the
// first part whose range holds it (bounds included). A part that removed itself is skipped.
#include <vector>

#include "house/views/base_element_view.h"
#include "house/views/view_update_behaviour.h"
#include "platform/scene/ref.h"

class StandardElementView final : public BaseElementView {
  DW_COMPONENT(StandardElementView)

 public:
  std::vector<eng::Ref<ViewUpdateBehaviour>> viewUpdateBehaviours;
  // Drop every part once the element completes: the finished view stays as it is for the rest of the
  // scene and names no camera target.
  bool clearListOnElementCompleted = false;

  void Init() override;
  void OnDataUpdated() override;
  void UpdateView() override;
  void UpdateViewInstance() override;
  void OnElementCompleted() override;
  void SetVersion(int i) override;
  eng::Transform* GetElementTransform(float value) override;
  eng::Transform* GetCameraPosTransform(float value) override;

  // Authoring: with n parts, part k gets the range [k / n, (k + 1) / n].
  void DivideDivideProgressInEqualPart();

 private:
  ViewUpdateBehaviour* PartFor(float value) const;
  template <class F>
  void ForEachPart(F&& f);
};
