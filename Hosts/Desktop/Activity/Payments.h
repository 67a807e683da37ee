// Simulated payment channels: every purchase succeeds, and no money moves.
#pragma once

#include "Hosts/Desktop/Activity/HostCall.h"

#include <optional>

namespace desktop {

// The result with which the channel reports the purchase; nothing if the call starts none.
std::optional<HostCall> simulatePayment(const HostCall& call);

} // namespace desktop
