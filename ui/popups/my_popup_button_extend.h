#pragma once
// The class of the buttons laid out inside a predefined-button popup template.
#include "ui/popups/my_popup_button.h"

class MyPopupButtonExtend : public MyPopupUtility::MyPopupButton {
  DW_COMPONENT(MyPopupButtonExtend)
};
