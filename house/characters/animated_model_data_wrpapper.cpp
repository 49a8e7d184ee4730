/*
 * Reads and writes the unlock flag straight through DataManager, keeping no copy, so all
 * definitions of one kind agree at once.
 */
#include "house/characters/animated_model_data_wrpapper.h"

#include "core/data/data_manager.h"

std::string AnimatedModelDataWrpapper::AnimatedModelDataModel::Key(AnimatedModelType type) {
  // DogMale, number 2, gives "AnimatedModelDataModel2".
  return "AnimatedModelDataModel" + std::to_string(static_cast<int>(type));
}

bool AnimatedModelDataWrpapper::AnimatedModelDataModel::IsUnlocked() const {
  return DataManager::GetInt(Key(modelType), 0) == 1;
}

void AnimatedModelDataWrpapper::AnimatedModelDataModel::SetIsUnlocked(bool unlocked) const {
  DataManager::SetInt(Key(modelType), unlocked ? 1 : 0);
}

const AnimatedModelDataWrpapper::AnimatedModelDataModel* AnimatedModelDataWrpapper::Find(
    AnimatedModelType type) const {
  for (const AnimatedModelDataModel& m : animatedModelDataModels) {
    // Points into the vector, so it is good only until the list changes.
    if (m.modelType == type) return &m;
  }
  return nullptr;
}
