/*
 * Picks the banner height by device type and records a set-up request in log and trace only.
 */
#include "services/Advertisement/iAdBanner.hpp"

#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "framework/BRVResources.hpp"

float iAdBanner::Height() const { return BRVDevice::IsTablet() ? 66.0f : 50.0f; }

void iAdBanner::SetupBanner() {
    eng::log::info("iAdBanner - Setup");
    eng::trace::record("advert", "banner setup");
}
