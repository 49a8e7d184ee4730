/*
 * Stores curves bound to properties of an object or of objects below it, and writes their values
 * at a given time. Both SetCurve overloads append to one list, which Sample walks in order, so the
 * later of two bindings on the same built-in property wins.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  // The binding made below has a null setter, so Sample would pass over a Custom one without
  // writing anything.
  if (property == AnimatedProperty::Custom) {
    Log::Error("AnimationClip \"{0}\": a custom curve needs a setter; ignored", name);
    return;
  }
  bindings.push_back({std::move(path), property, std::move(curve), nullptr});
}

void AnimationClip::SetCurve(std::string path, std::function<void(GameObject&, float)> setter,
                             AnimationCurve curve) {
  if (!setter) {
    Log::Error("AnimationClip \"{0}\": empty setter; curve ignored", name);
    return;
  }
  bindings.push_back({std::move(path), AnimatedProperty::Custom, std::move(curve), std::move(setter)});
}

float AnimationClip::GetLength() const {
  // A set length wins, even 0. Otherwise events count as well as keys: curves ending at 1.0 with
  // an event at 1.5 give 1.5.
  if (length_ >= 0.0f) return length_;
  float len = 0.0f;
  for (const auto& b : bindings)
    if (!b.curve.Keys().empty()) len = std::max(len, b.curve.Keys().back().time);
  for (const auto& e : events) len = std::max(len, e.time);
  return len;
}

void AnimationClip::Sample(GameObject& root, float time) const {
  // Euler parts are gathered per object and written once: writing them one by one would read back
  // a re-decomposed rotation in between and could flip the other angles.
  struct EulerWrite {
    Transform* t;
    glm::vec3 value;
    bool set[3];
  };
  std::vector<EulerWrite> eulers;
  for (const AnimationBinding& b : bindings) {
    GameObject* target = &root;
    if (!b.path.empty()) {
      Transform* t = root.GetTransform()->Find(b.path);
      if (!t) continue;
      target = t->GetGameObject();
    }
    const float v = b.curve.Evaluate(time);
    Transform* t = target->GetTransform();
    // Each group in the enum runs X, Y, Z, so the remainder is the vector index: LocalScaleY is 4,
    // and 4 % 3 = 1. Reordering the enum breaks this.
    const int axis = static_cast<int>(b.property) % 3;
    switch (b.property) {
      case AnimatedProperty::LocalPositionX:
      case AnimatedProperty::LocalPositionY:
      case AnimatedProperty::LocalPositionZ: {
        glm::vec3 p = t->GetLocalPosition();
        p[axis] = v;
        t->SetLocalPosition(p);
        break;
      }
      case AnimatedProperty::LocalScaleX:
      case AnimatedProperty::LocalScaleY:
      case AnimatedProperty::LocalScaleZ: {
        glm::vec3 s = t->GetLocalScale();
        s[axis] = v;
        t->SetLocalScale(s);
        break;
      }
      case AnimatedProperty::LocalEulerX:
      case AnimatedProperty::LocalEulerY:
      case AnimatedProperty::LocalEulerZ: {
        auto it = std::find_if(eulers.begin(), eulers.end(), [t](const EulerWrite& w) { return w.t == t; });
        if (it == eulers.end()) {
          eulers.push_back({t, glm::vec3(0.0f), {false, false, false}});
          it = eulers.end() - 1;
        }
        it->value[axis] = v;
        it->set[axis] = true;
        break;
      }
      case AnimatedProperty::Custom:
        // The bindings list is public, so an entry may not have passed SetCurve's check.
        if (b.setter) b.setter(*target, v);
        break;
    }
  }
  for (const EulerWrite& w : eulers) {
    glm::vec3 e = w.value;
    // Axes without a curve keep their present angle: with only Y driven to 90 on (10, 20, 30),
    // this writes (10, 90, 30).
    if (!(w.set[0] && w.set[1] && w.set[2])) {
      const glm::vec3 current = w.t->GetLocalEulerAngles();
      for (int i = 0; i < 3; ++i)
        if (!w.set[i]) e[i] = current[i];
    }
    w.t->SetLocalEulerAngles(e);
  }
}

}  // namespace eng
