#pragma once
// Developer drawing over the 3D scene: wire lines that components add while the frame is drawn. Off
// by default; a developer switches it on (SetEnabled) and the desktop back end then draws the lines
// over the main camera's picture, after every renderer. Headless runs can Collect() the lines.
//
//   class Outline : public eng::Component, public eng::GizmoDrawer {
//     void OnEnable() override { eng::Gizmos::Current()->Add(this, this); }
//     void OnDisable() override { if (auto* g = eng::Gizmos::Existing()) g->Remove(this); }
//     void OnDrawGizmos(eng::Gizmos& g) override { g.DrawWireCube(centre, size); }
//   };
//
// Drawers are asked in the order they were added: OnDrawGizmos for every one, then
// OnDrawGizmosSelected for those on the selected object. Lines last one collection.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace eng {

class Component;
class GameObject;
class Gizmos;

class GizmoDrawer {
 public:
  virtual ~GizmoDrawer() = default;
  virtual void OnDrawGizmos(Gizmos& gizmos) {}
  virtual void OnDrawGizmosSelected(Gizmos& gizmos) {}
};

struct GizmoLine {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec4 color{1.0f};
};

class Gizmos : public EngineService {
 public:
  explicit Gizmos(Engine& engine);

  // The current engine's gizmos, made on first use; nullptr without an engine.
  static Gizmos* Current();
  // The current engine's gizmos if they exist (never makes them).
  static Gizmos* Existing();

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The object whose drawers are also asked for their selected shapes; empty: none.
  void SetSelected(GameObject* object);

  // `owner` is the drawer's component (its object decides "selected"). Adding twice keeps one entry.
  void Add(GizmoDrawer* drawer, Component* owner);
  void Remove(GizmoDrawer* drawer);

  // The colour of the lines drawn next; reset to opaque white before every collection.
  glm::vec4 color{1.0f};
  void DrawLine(const glm::vec3& from, const glm::vec3& to);
  // The twelve edges of the axis-aligned box.
  void DrawWireCube(const glm::vec3& center, const glm::vec3& size);

  // Asks every drawer for its lines (an exception in one is logged and the rest go on) and returns
  // them. Works whether or not drawing is enabled.
  const std::vector<GizmoLine>& Collect();
  const std::vector<GizmoLine>& Lines() const { return lines_; }

 private:
  struct Entry {
    GizmoDrawer* drawer;
    Ref<Component> owner;
  };
  std::vector<Entry> drawers_;
  std::vector<GizmoLine> lines_;
  Ref<GameObject> selected_;
  bool enabled_ = false;
};

}  // namespace eng
