#pragma once
// The list item of one element row: the widgets the row's controller fills every frame while its room is
// shown. It eases its progress bar towards tempProgress after the frame's updates.
#include "house/rows/state_change_system_utility.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class Element;

class ElementScrollViewItem : public eng::Component {
  DW_COMPONENT(ElementScrollViewItem)

 public:
  // The highlight of the row bought from last.
  eng::Ref<eng::Image> glowImage;
  eng::Ref<eng::Text> numberOfUnits;
  eng::Ref<eng::Text> maxNumberOfUnits;
  eng::Ref<eng::Text> elementName;
  // Where the tutorial's hand points: the top of the add button, so the hand leaves the row's texts
  // uncovered. Without it the hand points at the name.
  eng::Ref<eng::Transform> tutorialAnchor;
  eng::Ref<eng::Button> addButton;
  eng::Ref<eng::Button> selectButton;
  eng::Ref<eng::Text> cost;
  eng::Ref<eng::Text> unitsToAdd;
  eng::Ref<eng::Text> requirementText;
  eng::Ref<eng::GameObject> progressObj;
  // Its fill amount is the bar.
  eng::Ref<eng::Image> progress;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::GameObject> activeParent;   // panel of an unlocked row
  eng::Ref<eng::GameObject> disableParent;  // panel of a locked row
  eng::Ref<eng::GameObject> selectPanel;    // asks for a first catalogue choice
  eng::Ref<eng::GameObject> maxedObj;       // marker of a complete row
  // Opens the catalogue on a complete row.
  eng::Ref<eng::Button> changeButton;
  // The key-reward badge.
  eng::Ref<eng::GameObject> keyObj;
  // The coin burst of a purchase is shown under it.
  eng::Ref<eng::Transform> coinParticlePos;
  eng::Ref<StateChangeSystemUtility::StateChangeEffectComponant> stateChangeEffectForAddBtn;
  eng::Ref<eng::Image> bgImage;
  // Row backgrounds: complete, and not complete.
  eng::SpriteHandle blueBG;
  eng::SpriteHandle SkyBlueBG;
  // The goal of the progress fill, 0 to 1.
  float tempProgress = 0.0f;

  void SetMaxed(bool flag);
  // Where the tutorial points its hand: tutorialAnchor, else the element name's transform.
  eng::Transform* tutorialTransfrom() const;
  void SetProgress(float p) { tempProgress = p; }
  void SetData(Element* element) { data_ = element; }

  void LateUpdate() override;

 private:
  Element* data_ = nullptr;
};
