#pragma once
// A reveal part: one piece of an element's 3D model that follows one slice of the element's progress
// (`range`) and turns it into one visual effect, eased over the frames. The element view sets `viewData`
// and then calls, in this order: Init once, OnDataUpdated when the counts change, UpdateView every frame,
// UpdateViewInstance to jump to the goal, SetVersion for a catalogue version, OnElementCompleted at the end.
//
// Local progress (the goal of the parts that have one):
//   Lerp(progressLerp.x, progressLerp.y, InverseLerp(range.x, range.y, p)), p = the view's progress,
// with both clamped and an empty range reading as its start, so every authored part must set `range`.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class BaseElementView;
class DissolveShaderBase;

class ViewUpdateBehaviour : public eng::Component {
  DW_COMPONENT(ViewUpdateBehaviour)

 public:
  // The part removes itself when the element completes.
  bool selfDestroyOnElementCompletd = false;
  eng::Ref<DissolveShaderBase> dissolveShaderBase;
  float lerpSpeed = 1.0f;
  // The owning element view, set by it.
  eng::Ref<BaseElementView> viewData;
  glm::vec2 range{0.0f, 0.0f};
  glm::vec2 progressLerp{0.0f, 1.0f};
  // Where the room camera goes while this part is the one building.
  eng::Ref<eng::Transform> cameraPositionTransform;

  virtual void UpdateView() = 0;
  virtual void OnDataUpdated() = 0;
  virtual void UpdateViewInstance() = 0;
  virtual void Init() = 0;
  virtual void SetVersion(int i) = 0;
  // Runs the completion hooks on the part's object, then removes the part when asked to.
  virtual void OnElementCompleted();
  // The camera target of this part. (Not GetTransform: that is the object's own placement.)
  virtual eng::Transform* GetTargetTransform() = 0;
  // Authoring default, applied by the scene builder right after adding the component.
  virtual void Reset() {}

  // The owning view's progress; 0 without one.
  float progress() const;
  // The goal for the view's current progress (formula above).
  float LocalProgressFor(float p) const;
  // The owning view's units made; 0 without one.
  int ViewCurrentUnit() const;
};
