#pragma once
// Code-built pieces of the rooms module for the house scene:
//   gm->townUnlockPopupTemplate = RoomsTemplates::TownUnlockPopup();
//   eng::GameObject* ground = RoomsTemplates::BuildGround(parent);   // carries a PlaneGrassController
//
// The town popup's root is inactive; TownUnlockPopup::Display shows it.
//   root (full screen)  dim backdrop
//     Body              Title, Bar/Fill (homeProgressImage), Percent (homeProgressText), CloseButton
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace RoomsTemplates {

const eng::Template& TownUnlockPopup();
// A 60 x 60 grass plane at the origin under `parent`, with its PlaneGrassController.
eng::GameObject* BuildGround(eng::Transform* parent = nullptr);

}  // namespace RoomsTemplates
