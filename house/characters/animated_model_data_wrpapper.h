#pragma once
// The kinds of wandering characters: what each looks like, where it walks and whether the player has
// unlocked it (saved for good under "AnimatedModelDataModel" + the kind's number, 1 or 0).
#include <string>
#include <vector>

#include "house/characters/animated_model_type.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/ui/sprite.h"

class AnimatedModelDataWrpapper : public eng::Component {
  DW_COMPONENT(AnimatedModelDataWrpapper)

 public:
  class AnimatedModelDataModel {
   public:
    std::string title;
    AnimatedModelType modelType = AnimatedModelType::Male;
    // The picture on the HUD's unlock button.
    eng::SpriteHandle sprite;
    // Walks between the rooms' points (true) or the exterior's.
    bool isInside = true;
    // Its root carries an AnimatedModelView and a WaypointAgent.
    eng::Template modelTemplate;

    static std::string Key(AnimatedModelType type);
    // True only when the stored value is 1.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked) const;
  };

  std::vector<AnimatedModelDataModel> animatedModelDataModels;

  // The first definition of that kind; nullptr when there is none.
  const AnimatedModelDataModel* Find(AnimatedModelType type) const;
};
