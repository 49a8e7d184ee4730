#pragma once
// A component that acts when its element completes. The element view runs every hook on its own object,
// and each reveal part every hook on its piece, in component order.
class IElementCompleted {
 public:
  virtual ~IElementCompleted() = default;
  virtual void OnElementCompleted() = 0;
};

namespace eng {
class GameObject;
}

// Runs the hooks of `object` in component order, skipping any that is already being removed.
void RunElementCompletedHooks(eng::GameObject* object);
