#pragma once
// What the house and the chores host tell each other across the additive load of the chores scene. The
// host (ChoresGameHandler) exposes these as its own statics; they live here so that the house can subscribe
// and hand over its settings whether or not the host is part of the build.
#include <functional>

#include "chores/host/chores_game_type.h"
#include "platform/event/event.h"

namespace ChoresGameHandlerEvents {

// Raised by the host once its game is in place over the house, and once its scene is gone.
inline eng::Event<> OnSceneLoaded;
inline eng::Event<> OnSceneUnloaded;

// The chore last launched.
inline ChoresGameType currentActiveGame = ChoresGameType::Chore_MatchSocks;
// The player reached the reward popup of the chore: the house plays its cash effect on the way back.
inline bool playCoinCollectAnimation = false;
// The sound setting as the chores read it; the house copies it at every launch.
inline bool IsSoundOn = true;

// Loads the chores scene over the house with the chore given. The host installs it; while it is empty the
// house does not launch a chore at all.
inline std::function<void(ChoresGameType)> LoadGame;

}  // namespace ChoresGameHandlerEvents
