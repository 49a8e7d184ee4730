/*
 * Stores only local position, rotation and scale, and works out world placement on demand by
 * walking up the parents, so no world value is cached and each world read costs more the deeper
 * the object sits. World setters go the other way, converting through the parent into local
 * values. The hierarchy methods work on the child lists of game objects, or on the scene's root
 * list, whose unique pointers own the objects. SetParent ties both halves together: it reads the
 * world placement, moves ownership, then writes the placement back under the new parent.
 */
#include "platform/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace eng {
namespace {

// fmod keeps the sign of its input, so -90 becomes 270 through the first correction. The second is
// needed because a tiny negative angle plus 360 rounds to exactly 360 in a float, which would
// leave the range [0, 360).
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

// A zero divisor gives 0 instead of infinity or NaN, so a parent flattened on one axis cannot put
// a non-finite value into a child's scale.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 r;
  for (int i = 0; i < 3; ++i) r[i] = b[i] == 0.0f ? 0.0f : a[i] / b[i];
  return r;
}

}  // namespace

// ---------------------------------------------------------------- angles

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; rotation = Ry * Rx * Rz gives m(1,2) = -sin(x).
  const float m12 = m[2][1];
  const float sx = glm::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees cos(x) nears zero and scales down all four elements used here, so
  // atan2 would return noise. The other branch reads the first column instead, which with z = 0 is
  // (cos y, 0, -sin y).
  if (std::abs(sx) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold the roll into the yaw.
    z = 0.0f;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // asin yields only -90 to 90, so a steeper pitch comes back as an equivalent triple: (100, 0, 0)
  // returns about (80, 180, 180). Code that adds to one angle read from here can therefore see the
  // others jump.
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// ---------------------------------------------------------------- local

void Transform::SetLocalRotation(const glm::quat& q) {
  // The other methods rely on a unit rotation. A zero or NaN length fails the comparison and gives
  // the identity.
  const float len = glm::length(q);
  localRotation_ = len > 0.0f ? q / len : glm::quat(1, 0, 0, 0);
}

glm::vec3 Transform::GetLocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = EulerToQuat(d); }

// ---------------------------------------------------------------- world

Transform* Transform::GetParent() const {
  GameObject* p = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
  return p ? p->GetTransform() : nullptr;
}

glm::mat4 Transform::GetLocalToWorldMatrix() const {
  // Applied right to left: scale, rotate, translate. With scale 2, yaw 90 and position (0, 0, 5),
  // the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (0, 0, 3).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  if (Transform* p = GetParent()) return p->GetLocalToWorldMatrix() * local;
  return local;
}

// Needs a non-zero scale on each axis all the way up the chain, since a flattened matrix has no
// inverse. SetPosition under a parent depends on this too.
glm::mat4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }

glm::vec3 Transform::GetPosition() const {
  if (Transform* p = GetParent()) return p->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(const glm::vec3& pos) {
  if (Transform* p = GetParent()) {
    localPosition_ = p->InverseTransformPoint(pos);
  } else {
    localPosition_ = pos;
  }
}

glm::quat Transform::GetRotation() const {
  // Normalised at each level so that rounding does not build up along a deep chain.
  if (Transform* p = GetParent()) return glm::normalize(p->GetRotation() * localRotation_);
  return localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  if (Transform* p = GetParent()) {
    // Solves parent * local = q for local: under a parent yawed 30 degrees, a world yaw of 90 is
    // stored as 60.
    SetLocalRotation(glm::inverse(p->GetRotation()) * q);
  } else {
    SetLocalRotation(q);
  }
}

glm::vec3 Transform::GetEulerAngles() const { return QuatToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::GetLossyScale() const {
  if (Transform* p = GetParent()) return p->GetLossyScale() * localScale_;
  return localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  // w = 1 lets the matrix's translation take part; the vector versions pass 0 to leave it out.
  return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return GetRotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(GetRotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // TransformDirection ignores scale, so a step of 1 moves one world unit even when the object
    // is scaled.
    SetPosition(GetPosition() + TransformDirection(delta));
  } else {
    SetPosition(GetPosition() + delta);
  }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat r = EulerToQuat(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left to turn about the world's.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * GetRotation());
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) == 0.0f) return;
  const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the point: around the origin, (0, 0, 2) turned 90 degrees about +Y
  // lands at (2, 0, 0). The same turn is then applied to the orientation, so the object keeps the
  // same side towards the point.
  SetPosition(point + r * (GetPosition() - point));
  SetRotation(r * GetRotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - GetPosition();
  // A target this close gives no usable direction, so the rotation is left as it was.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // An up vector parallel to the view makes the cross product vanish, and normalising it would
  // give NaN. Looking straight up therefore takes +Z as up, and looking along the horizon takes
  // +Y.
  if (glm::length(glm::cross(up, dir)) < 1e-6f)
    up = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  // Columns right, up, forward with forward = +Z.
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 realUp = glm::cross(dir, right);
  SetRotation(glm::quat_cast(glm::mat3(right, realUp, dir)));
}

// ---------------------------------------------------------------- hierarchy

Transform* Transform::GetRoot() const {
  const Transform* t = this;
  while (Transform* p = t->GetParent()) t = p;
  return const_cast<Transform*>(t);
}

int Transform::ChildCount() const {
  return GetGameObject() ? static_cast<int>(GetGameObject()->Children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
  const auto& kids = GetGameObject()->Children();
  if (index < 0 || index >= static_cast<int>(kids.size())) {
    Log::Error("Transform \"{0}\": child index {1} out of range ({2} children)", GetName(), index,
               kids.size());
    return nullptr;
  }
  return kids[static_cast<std::size_t>(index)]->GetTransform();
}

// Empty segments are skipped, so "/a//b/" finds the same child as "a/b", while a path without
// names gives nullptr rather than this transform. The first child with a matching name is taken
// and the search never backs up to try a sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head.empty()) continue;
    const Transform* next = nullptr;
    for (const auto& k : cur->GetGameObject()->Children()) {
      if (k->GetName() == head) {
        next = k->GetTransform();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// The walk starts at this transform, so it counts as a child of itself. SetParent needs that to
// refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->GetParent())
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* o = GetGameObject();
  const auto& list = o->GetParent() ? o->GetParent()->Children() : o->scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == o) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* o = GetGameObject();
  auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
  const int cur = GetSiblingIndex();
  // Clamping makes a large index mean the last place, which SetAsLastSibling uses.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == cur) return;
  // Ownership is taken out first, because erasing a filled unique_ptr would destroy the object.
  std::unique_ptr<GameObject> owned = std::move(list[static_cast<std::size_t>(cur)]);
  list.erase(list.begin() + cur);
  // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves B
  // C D, then B C A D.
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* o = GetGameObject();
  Engine* e = Engine::Current();
  if (!e || !o) return;
  if (parent == GetParent()) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Transform \"{0}\": cannot become a child of \"{1}\", which is itself or below it", GetName(),
               parent->GetName());
    return;
  }
  // World values must be read while the old parent is still attached, since the getters walk the
  // current chain.
  glm::vec3 wp{}, ws{};
  glm::quat wr{};
  if (worldPositionStays) {
    wp = GetPosition();
    wr = GetRotation();
    ws = GetLossyScale();
  }
  Scene* scene = o->GetScene();
  std::unique_ptr<GameObject> owned = Engine::Internal::Detach(o);
  if (!owned) return;
  if (parent) {
    Engine::Internal::Place(*e, std::move(owned), parent->GetGameObject(), nullptr);
  } else {
    if (!scene) scene = Engine::Internal::SceneForNewObjects(*e);
    Engine::Internal::Place(*e, std::move(owned), nullptr, scene);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // Divides out the parent's world scale: 6 under a parent of 2 is stored as 3. With rotated,
    // unevenly scaled parents the result is only approximate.
    localScale_ = parent ? SafeDivide(ws, parent->GetLossyScale()) : ws;
  }
  Engine::Internal::Refresh(*e, o, false);
}

// Takes index 0 each time instead of iterating, because SetParent changes the list being read.
void Transform::DetachChildren() {
  while (ChildCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace eng
