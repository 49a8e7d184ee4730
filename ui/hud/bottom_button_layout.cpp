/*
 * Guards access to the bottom bar's slots, so that each index from 0 to 4 finds an item even when
 * the list is short.
 */
#include "ui/hud/bottom_button_layout.h"

#include "platform/log/log.h"

BottomButtonLayout::BtnItem& BottomButtonLayout::Slot(int index) {
  if (static_cast<int>(btnItems.size()) < kSlotCount) {
    eng::Log::Error("BottomButtonLayout: {0} slots where five are needed; the missing ones are empty",
                    btnItems.size());
    // Growing the list can move its items, so item references taken earlier do not survive it.
    btnItems.resize(kSlotCount);
  }
  return btnItems[static_cast<std::size_t>(index)];
}

void BottomButtonLayout::Init() {
  for (int i = 0; i < kSlotCount; ++i) Slot(i);
}

void BottomButtonLayout::UpdateButtons() {
  for (int i = 0; i < kSlotCount; ++i) Slot(i);
}
