/*
 * Passes a tap on to the onClick callback, if one is set.
 */
#include "ui/bubbles/virus_behaviour.h"

#include "platform/log/log.h"

void VirusBehaviour::OnPointerClick(eng::PointerEventData&) { OnClick(); }

void VirusBehaviour::OnClick() {
  eng::Log::Info("Rv OnPointerClick");
  if (onClick) onClick(this);
}
