#pragma once
// Code-built characters: a tinted capsule figure per kind (dogs and babies smaller) with its
// WaypointAgent and AnimatedModelView. Scene 1 fills its definitions list with:
//   CharacterTemplates::FillDefinitions(*wrapper);
// Inside kinds: Male, Female, BabyGirl, BabyBoy. Outside kinds: DogMale, DogFamel.
#include "house/characters/animated_model_data_wrpapper.h"
#include "platform/scene/object_template.h"

namespace CharacterTemplates {

eng::Template Model(AnimatedModelType type);
void FillDefinitions(AnimatedModelDataWrpapper& wrapper);

}  // namespace CharacterTemplates
