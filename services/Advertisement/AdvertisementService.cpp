/*
 * Implements the desktop advert service as a thin layer over Fernhub, with a trace record for
 * set-up, each request and each finished advert. Initialize must come before Show, since a single
 * flag decides both readiness and whether an advert is shown.
 */
#include "services/Advertisement/AdvertisementService.hpp"

#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "services/publisher/Fernhub.hpp"

namespace BRV::Advertisement {

const char* toString(ShowResult r) {
    switch (r) {
    case ShowResult::Failed:
        return "Failed";
    case ShowResult::Skipped:
        return "Skipped";
    default:
        return "Finished";
    }
}

void DesktopAdvertisementService::Initialize(const std::string& appId, bool testMode) {
    initialized_ = true;
    eng::trace::record("advert", "service initialize " + appId + (testMode ? " test" : ""));
}

bool DesktopAdvertisementService::IsReady(const std::string& zoneId) const {
    (void)zoneId;
    return initialized_;
}

void DesktopAdvertisementService::Show(const std::string& zoneId, std::function<void(ShowResult)> done) {
    eng::trace::record("advert", "service show " + zoneId);
    if (!initialized_) {
        eng::log::error("The advertisement service is not set up: the advert of " + zoneId + " failed");
        // Runs before Show returns, so a caller has to be ready for its result during the call.
        if (done) done(ShowResult::Failed);
        return;
    }
    // The closure owns copies of the zone and the callback because the click can come long after
    // Show has returned.
    Fernhub::ShowAd(zoneId, [zoneId, done = std::move(done)] {
        eng::trace::record("advert", "service result " + zoneId + " Finished");
        if (done) done(ShowResult::Finished);
    });
}

} // namespace BRV::Advertisement
