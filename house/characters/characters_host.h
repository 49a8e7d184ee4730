#pragma once
// What the wandering characters need of the house: where to put them, the points of each area, the
// per-frame list they run on and whether a mini-game is on. Until a host is installed the coordinator
// of the loaded house scene serves (null-safe: without one there are no points and no characters).
#include <glm/vec3.hpp>
#include <vector>

#include "platform/event/event.h"

namespace eng {
class Transform;
}

class ICharactersHost {
 public:
  virtual ~ICharactersHost() = default;
  // Parent of created characters; nullptr: scene roots.
  virtual eng::Transform* ModelParent() = 0;
  // World positions where inside kinds (every room but the exterior) and outside kinds stand.
  virtual std::vector<glm::vec3> InteriorPoints() = 0;
  virtual std::vector<glm::vec3> ExteriorPoints() = 0;
  // The coordinator's per-frame list; nullptr when there is none.
  virtual eng::Event<>* CustomUpdate() = 0;
  virtual bool IsMiniGameActive() = 0;
};

namespace CharactersHost {

ICharactersHost& Get();
// nullptr: back to the coordinator of the loaded scene.
void Set(ICharactersHost* host);

}  // namespace CharactersHost
