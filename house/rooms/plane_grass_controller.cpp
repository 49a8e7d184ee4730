/*
 * Switches the ground texture between two tiling scales on a material fetched once in Awake; when
 * none is found, a warning is logged and both display calls do nothing.
 */
#include "house/rooms/plane_grass_controller.h"

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

void PlaneGrassController::Awake() {
  if (eng::Renderer* renderer = GetGameObject()->GetComponent<eng::Renderer>())
    material = renderer->GetMaterial();
  if (!material) eng::Log::Warning("PlaneGrassController on {0}: no renderer material to tile", GetName());
}

void PlaneGrassController::DisplayAsRoomView() {
  if (material) material->SetMainTextureScale(roomViewScale);
}

void PlaneGrassController::DisplayAsHomeView() {
  if (material) material->SetMainTextureScale(homeViewScale);
}
