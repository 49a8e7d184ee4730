/*
 * Forwards the three drag events to whatever receiver the installed lookup yields at that moment,
 * so a replaced receiver is picked up at the next event.
 */
#include "core/util/event_pass.h"

#include <utility>

namespace {
// Built on first use, so a lookup can be installed even while other static objects are being
// initialised.
EventPass::ReceiverLookup& Lookup() {
  static EventPass::ReceiverLookup lookup;
  return lookup;
}
}  // namespace

void EventPass::SetReceiverLookup(ReceiverLookup lookup) { Lookup() = std::move(lookup); }

// An empty lookup is tested first because calling an empty std::function throws.
EventPass::IDragReceiver* EventPass::Receiver() { return Lookup() ? Lookup()() : nullptr; }

void EventPass::OnBeginDrag(eng::PointerEventData& eventData) {
  if (IDragReceiver* receiver = Receiver()) receiver->HandleDragStart(eventData);
}

void EventPass::OnDrag(eng::PointerEventData& eventData) {
  if (IDragReceiver* receiver = Receiver()) receiver->HandleDrag(eventData);
}

void EventPass::OnEndDrag(eng::PointerEventData& eventData) {
  if (IDragReceiver* receiver = Receiver()) receiver->HandleDragEnd(eventData);
}
