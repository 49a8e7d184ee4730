#pragma once
// Code-built templates of the popup kinds and of the popup button. Each popup is a full-screen
// root (a dim backdrop that keeps taps off whatever lies under the popup) holding the body
// "Body" that scales in and out; roots are made inactive, so a new popup stays unshown until it
// is displayed.
//
//   Body/Message         the message text (mesagText)
//   Body/Buttons         the column created buttons go into (MyPopUP kinds)
//   Body/Picture         the picture (predefined-button kinds)
//   Body/<Name>Button    the predefined buttons, in order
#include <vector>

#include "platform/scene/object_template.h"

namespace PopupTemplates {

// "PopupButton": a MyPopupButton with its label child "Text".
eng::Template Button();

// The kinds of the house scene (template key in brackets).
eng::Template General();       // ["general"] MyPopUP, message and button column
eng::Template KeyPopup();      // ["keyPopup"] MyPopUP with a key picture
eng::Template RvTimeTravel();  // ["rv_time_travel"] predefined "Claim", "No, Thanks"
eng::Template RvDiamonds();    // ["rv_diamonds"] the same with a diamond picture
eng::Template RvKey();         // ["rv_key"] the same with a key picture
eng::Template
RoomUnlockUsingKey();              // ["room_unlock_using_key"] MyPopUPWithPredefineButtons1: key button, "No"
eng::Template ElementCompleted();  // ["element_completed"] MyPopUPWithPredefineButtons1, no buttons

struct Kind {
  const char* templateKey;
  eng::Template (*make)();
};
// The seven house kinds in the order the house registers them.
const std::vector<Kind>& HouseKinds();
// Registers the seven house kinds with PopupManager in that order; returns how many were taken
// (a key already registered is refused and logged there).
int RegisterHouseKinds();

}  // namespace PopupTemplates
