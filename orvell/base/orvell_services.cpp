/*
 * Holds the registered provider in a plain pointer it does not own, and forwards the static
 * getters to it.
 */
#include "orvell/base/orvell_services.h"

namespace {
COrvellServices* gServices = nullptr;
}  // namespace

COrvellServices::~COrvellServices() {
    // A provider destroyed after another has registered leaves the newer one in place.
    if (gServices == this) gServices = nullptr;
}

void COrvellServices::Register(COrvellServices* services) { gServices = services; }

COrvellServices* COrvellServices::Get() { return gServices; }

COrvellState* COrvellServices::GetOrvellState() { return gServices != nullptr ? gServices->OrvellState() : nullptr; }

COrvellOptions* COrvellServices::GetOrvellOptions() {
    return gServices != nullptr ? gServices->OrvellOptions() : nullptr;
}
