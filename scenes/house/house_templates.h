#pragma once
// The code-built templates of the house scene that belong to no other module: a room's element-list
// content, the locked-room marker and the short-lived effects.
#include "platform/scene/object_template.h"

namespace HouseTemplates {

// The gap between two rows of a room's element list.
inline constexpr float kListSpacing = 20.0f;
// "Content": a column of element rows that grows with them, pinned to the top of the list viewport.
eng::Template ListContent();
// "LockedRoom": child "Marker" -> "BG" (box collider, OnMouseDownSelectRoom, a plate) -> "Keys" (3D text of
// the key count), beside a padlock.
eng::Template LockedRoomMarker();
// "CoinBurst": a one-shot burst of coins.
eng::Template CoinParticles();
// The same burst gone once its coins have fallen.
eng::Template CoinBurst();
// "Dust": the dust puff of a placed piece.
eng::Template DustParticles();

}  // namespace HouseTemplates
