#pragma once
// What the house and the wood-shop host tell each other across the additive load of the wood-shop scene.
// The host (GameAbstractHandler) exposes these as its own statics; they live here so that the house can
// subscribe and hand over its settings whether or not the host is part of the build.
#include <functional>
#include <memory>
#include <string>

#include "platform/event/event.h"

namespace GameAbstractHandlerEvents {

// The crafted piece of a finished level. The wood shop owns the record and extends it; the house only hands
// it on to the placement.
struct WoodObjData {
  // Names the slot in the house the piece goes to.
  std::string uniqueID;
};

// Raised by the host once its activity is in place over the house, and once its scene is gone.
inline eng::Event<> OnSceneLoaded;
inline eng::Event<> OnSceneUnloaded;

// The player finished the level (rather than leaving it).
inline bool isGameCompletedByPlayer = false;
// The piece to place in the house after a finished level; empty when there is none.
inline std::shared_ptr<WoodObjData> woodObjData;
// The sound setting as the wood shop reads it; the house copies it at every launch.
inline bool IsSoundON = true;

// Loads the wood-shop scene over the house. The host installs it; while it is empty the house does not
// launch the wood shop at all.
inline std::function<void()> LoadGame;

}  // namespace GameAbstractHandlerEvents
