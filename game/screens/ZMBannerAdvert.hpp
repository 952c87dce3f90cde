// The in-house promotion banner of the pause screen: each time it is enabled it picks one of two fixed
// promotions at random (the engine's random), loads its picture asynchronously ("-hd" on a
// high-definition screen) and, when tapped, opens the promotion's link and logs "PauseAdvert" with the
// promotion's id. Depends on: BVUIWidget, BRVResources, analytics, eng app/random/routine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/Analytics/ISegmentable.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMBannerAdvert : public BRV::UI::BVUIWidget {
  public:
    // One promotion; also the segmentation of its click, {"id": identifier}.
    struct AdvertDetails : BRV::Analytics::ISegmentable {
        AdvertDetails(std::string id, std::string link, std::string asset)
            : identifier(std::move(id)), url(std::move(link)), assetPath(std::move(asset)) {}
        std::string identifier;
        std::string url;       // the link a tap opens
        std::string assetPath; // the banner picture's resource path
        BRV::Analytics::SegmentationMap
        GetSegmentationData(const std::vector<std::string>& filterKeys) override;
    };
    using AssetLoadedCallback = std::function<void(std::shared_ptr<eng::render::Sprite>)>;

    static inline const std::string kClickEvent = "PauseAdvert";
    // The promotions' links: placeholder pages of ours until the real pages are settled.
    static constexpr const char* kTandleURL = "https://example.com/zumi/promo/tandle";
    static constexpr const char* kStoreURL = "https://example.com/zumi/promo/store";

    // The two promotions, in this order: "tandle", then "store".
    static const std::vector<AdvertDetails>& adverts();

    // The promotion picked for this showing, or none.
    const AdvertDetails* LoadedDetails() const { return loadedDetails; }
    // The picked promotion's link; empty when none is picked.
    std::string URL() const { return loadedDetails ? loadedDetails->url : std::string(); }

    // Bound to the banner's button: opens the link and logs the click; nothing with no promotion picked.
    void OnClick();
    // Remembers the promotion and starts loading its picture into the banner's image.
    void LoadAdvertDetails(const AdvertDetails& details);
    // Loads the promotion's picture asynchronously; the callback receives it (none when missing).
    void LoadAsset(const AdvertDetails& details, AssetLoadedCallback callback);
    // "PauseAdvert" with the promotion as its one record.
    void LogAnalytics(const AdvertDetails& details);

    void OnEnable() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine _LoadAsset(const AdvertDetails* details, AssetLoadedCallback callback);
    const AdvertDetails* loadedDetails = nullptr;
};
