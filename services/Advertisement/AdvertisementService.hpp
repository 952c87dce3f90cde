// The platform's advertisement service as the advert layer needs it: set-up with an app id and test
// mode, whether a zone has an advert ready, and showing a zone's advert with its result. The desktop's
// service is ready in every zone once set up and shows its advert as the publisher's advert button (the
// editor back-end of Fernhub): the player's click finishes it. Depends on: Fernhub.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace BRV::Advertisement {

enum class ShowResult { Failed, Skipped, Finished };
// "Failed", "Skipped" or "Finished".
const char* toString(ShowResult r);

class AdvertisementService {
  public:
    virtual ~AdvertisementService() = default;
    virtual bool isInitialized() const = 0;
    virtual void Initialize(const std::string& appId, bool testMode) = 0;
    virtual bool IsReady(const std::string& zoneId) const = 0;
    // Shows the zone's advert; done receives its result once.
    virtual void Show(const std::string& zoneId, std::function<void(ShowResult)> done) = 0;
};

class DesktopAdvertisementService : public AdvertisementService {
  public:
    bool isInitialized() const override { return initialized_; }
    void Initialize(const std::string& appId, bool testMode) override;
    // Every zone is ready once the service is set up.
    bool IsReady(const std::string& zoneId) const override;
    // Not set up: Failed at once. Otherwise the advert button; its click gives Finished.
    void Show(const std::string& zoneId, std::function<void(ShowResult)> done) override;

  private:
    bool initialized_ = false;
};

} // namespace BRV::Advertisement
