#pragma once
// Placement of a GameObject: local position, rotation and scale under its parent, and the world
// placement derived from the chain of parents. Every object has exactly one Transform, made with
// the object; the object's children are the transform's children, in order.
//
// Axes and angles: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z first, then X,
// then Y (rotation = Ry * Rx * Rz), so a yaw of +90 turns forward (+Z) into right (+X).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>

#include "platform/scene/component.h"

namespace eng {

class Transform final : public Component {
  DW_COMPONENT(Transform)

 public:
  // ------------------------------------------------------------ local placement
  glm::vec3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  glm::quat GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
  glm::vec3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // ------------------------------------------------------------ world placement
  glm::vec3 GetPosition() const;
  void SetPosition(const glm::vec3& p);
  glm::quat GetRotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 GetEulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  // The world scale as far as a scale vector can express it (exact without rotated, skewed parents).
  glm::vec3 GetLossyScale() const;

  glm::mat4 GetLocalToWorldMatrix() const;
  glm::mat4 GetWorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  // Rotation only.
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  // Rotation and scale.
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;

  glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }

  enum class Space { Self, World };
  void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // ------------------------------------------------------------ hierarchy
  Transform* GetParent() const;
  // Re-parents (nullptr = a root of the object's scene). With worldPositionStays the world
  // placement is kept and the local one recomputed; otherwise the local one is kept.
  // Parenting under itself or a descendant is refused and logged.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* GetRoot() const;
  int ChildCount() const;
  // nullptr (logged) when out of range.
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names "a/b/c" going down; nullptr when absent.
  // Inactive children are found too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  // Quaternion <-> Euler in the convention above (degrees, each in [0, 360)).
  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace eng
