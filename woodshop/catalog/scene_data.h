#pragma once
// Records of an activity kind's scene objects, kept with the catalogue for authoring; the game itself
// neither reads nor writes them.
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "woodshop/catalog/wood_enums.h"

struct SceneItemData {
  GameType _gameType = GameType::Screwin;
  eng::Ref<eng::GameObject> sceneObjects;
};

struct SceneData {
  std::string sceneName;
  GameType _gameType = GameType::Screwin;
  std::vector<std::string> nameList;
  std::vector<SceneItemData> sceneObjects;
};
