#pragma once
// The UI placement of an object: where its rectangle sits in its parent's rectangle.
//
//   anchorMin, anchorMax   fractions of the parent rectangle (0,0 lower-left .. 1,1 upper-right);
//                          equal anchors pin a point, different ones stretch with the parent
//   pivot                  the point of the own rectangle (fractions) that anchoredPosition
//                          places; rotation and scale turn about it
//   anchoredPosition       the pivot's offset from the anchor reference point
//                          (the anchors' rectangle at the pivot's fractions)
//   sizeDelta              size minus the anchors' rectangle (the size itself with equal anchors)
//
// The object's Transform stays the one placement that rotation, scale and world position use:
// its local position is kept equal to reference point + anchoredPosition. A write to the
// Transform's local position (a tween of the local x, SetParent keeping the world position) is
// taken over as a new anchoredPosition the next time the rectangle is read or laid out; a write
// here updates the Transform at once. Children follow a change of their parent's size when they
// are next read or at the canvas pass of the frame.
//
// UI world space is the screen: a root canvas sits at the screen centre with its scale factor, so
// GetPosition/SetPosition are screen pixels (y from the bottom) on any canvas.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Canvas;
class GameObject;

class RectTransform final : public Component {
  DW_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The object's RectTransform, added when it has none. nullptr for nullptr.
  static RectTransform* Of(GameObject* object);

  glm::vec2 GetAnchorMin() const { return anchorMin_; }
  glm::vec2 GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 GetPivot() const { return pivot_; }
  void SetPivot(glm::vec2 v);
  glm::vec2 GetAnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 v);
  glm::vec2 GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 v);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors, pivot, position and size at once (builders and layout).
  void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
           glm::vec2 sizeDelta);

  // The rectangle in the object's own space (origin at the pivot, before rotation and scale).
  UiRect GetRect() const;
  glm::vec2 GetSize() const;
  // The anchor reference point in the parent's space (origin at the parent's pivot).
  glm::vec2 ReferencePoint() const;

  // ------------------------------------------------------------ screen space
  glm::vec3 GetPosition() const;
  void SetPosition(const glm::vec3& screenPosition);
  // Lower-left, upper-left, upper-right, lower-right, in screen pixels.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The screen-aligned box around the corners.
  UiRect GetScreenRect() const;
  glm::vec2 GetScreenCenter() const { return GetScreenRect().Center(); }
  // The point in the rectangle's own space under a screen point; false when the rectangle is
  // flattened (scale 0) so that no point maps.
  bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const;
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;

  // ------------------------------------------------------------ hierarchy
  RectTransform* GetParentRect() const;
  // The nearest enabled canvas on this object or above; nullptr outside any canvas.
  Canvas* GetCanvas() const;

  // ------------------------------------------------------------ engine side
  // Takes over a write to the Transform's local position, else writes the Transform from the
  // current rectangle data. Cheap; the canvas pass calls it top-down every frame.
  void SyncTransform() const;
  // SyncTransform on every rectangle from the root canvas down to this one.
  void SyncChain() const;

 private:
  friend class Canvas;
  friend class UiSystem;

  void WriteTransform() const;
  // The canvas pass walks top-down and already holds the parent's rectangle (nullptr when the
  // parent has no RectTransform): these skip the climb to the root that GetSize makes.
  UiRect RectIn(const UiRect* parentRect) const;
  void SyncTransformIn(const UiRect* parentRect) const;
  void WriteTransformAt(glm::vec2 referencePoint) const;
  static glm::vec2 ReferencePointIn(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                    glm::vec2 pivot);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  // The local position last written to the Transform, to notice writes made there.
  mutable glm::vec2 written_{0.0f};
  mutable bool synced_ = false;
  // A root canvas places its own Transform (screen centre, scale factor).
  Canvas* drivenBy_ = nullptr;
  // The parent's RectTransform as last looked up, valid while the parent object and its
  // components stamp are unchanged (a reparent or an added or removed component looks again).
  mutable const GameObject* parentObject_ = nullptr;
  mutable unsigned long long parentStamp_ = 0;
  mutable RectTransform* parentRect_ = nullptr;
  // The canvas on this rectangle's own object, kept the same way.
  Canvas* OwnCanvas() const;
  mutable unsigned long long ownStamp_ = 0;
  mutable Canvas* ownCanvas_ = nullptr;
};

}  // namespace eng
