/*
 * Prefers the injected nowText and otherwise uses LocalTimeText.
 */
#include "platform/services/service_context.h"

#include "platform/services/service_clock.h"

namespace eng {

std::string ServiceContext::Now() const { return nowText ? nowText() : LocalTimeText(); }

}  // namespace eng
