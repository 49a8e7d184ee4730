#pragma once
// Code-built time-travel and welcome-back UI (1080 x 1920 portrait).
//
//   TimeTravelPopup   "TimeTravelPopup": "Offer0".."Offer3" rows and "AdOffer" (each a button with the
//                     texts "Seconds", "Cash" and, on the offers, "Price"), "Close"; built inactive,
//                     shown by its "Display" method. For GameManager::travelPopupTemplate.
//   TimeTravelScreen  "TimeTravelScreen": "Panel1" ("Title", "Clock", "Slider") and "Panel2" ("Time",
//                     "Coin", "Ok"); a registered screen, built inactive.
//   WellcomeScreen    "WellcomeScreen": "AwayTime", "Earned", a wheel "Wheel" of seven "Segment<i>" texts
//                     with its "Pointer", "AdValue", the buttons "Diamond" (children "value", "text"),
//                     "Rv" and "Collect"; a registered screen, built inactive.
#include "platform/scene/object_template.h"

namespace TimeTravelTemplates {

eng::Template TimeTravelPopup();
eng::Template TimeTravelScreen();
eng::Template WellcomeScreen();

}  // namespace TimeTravelTemplates
