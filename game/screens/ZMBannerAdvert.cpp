/*
 * Shows a randomly picked promotion and reports taps on it. Enabling the banner picks an entry
 * from a fixed list, remembers its address and starts a routine that loads the picture and hands
 * it to a callback. A tap reads the remembered entry, so it works before the picture has arrived.
 */
#include "game/screens/ZMBannerAdvert.hpp"

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVResources.hpp"

// The filter keys are ignored; the "tandle" entry always yields {"id": "tandle"}.
BRV::Analytics::SegmentationMap
ZMBannerAdvert::AdvertDetails::GetSegmentationData(const std::vector<std::string>&) {
    BRV::Analytics::SegmentationMap m = BRV::Analytics::SegmentationMap::object();
    m["id"] = identifier;
    return m;
}

const std::vector<ZMBannerAdvert::AdvertDetails>& ZMBannerAdvert::adverts() {
    // Built once and never changed, so pointers to its entries stay valid for loadedDetails and
    // for loads in progress.
    static const std::vector<AdvertDetails> list = {
        AdvertDetails("tandle", kTandleURL, "Adverts/tandle"),
        AdvertDetails("store", kStoreURL, "Adverts/store"),
    };
    return list;
}

void ZMBannerAdvert::OnEnable() {
    const auto& list = adverts();
    if (list.empty()) return;
    LoadAdvertDetails(list[static_cast<std::size_t>(eng::random::range(0, static_cast<int>(list.size())))]);
}

// Keeps the address, not a copy: the details passed in must outlive the banner's use of them, as
// the entries of adverts() do.
void ZMBannerAdvert::LoadAdvertDetails(const AdvertDetails& details) {
    loadedDetails = &details;
    eng::Ref<ZMBannerAdvert> self(this);
    LoadAsset(details, [self](std::shared_ptr<eng::render::Sprite> sprite) {
        ZMBannerAdvert* banner = self.get();
        if (!banner) return;
        if (eng::ui::Image* img = banner->Image()) img->sprite = std::move(sprite);
    });
}

void ZMBannerAdvert::LoadAsset(const AdvertDetails& details, AssetLoadedCallback callback) {
    eng::startRoutine(*this, _LoadAsset(&details, std::move(callback)), "_LoadAsset");
}

// The callback is taken by value so that it lives in the coroutine while the load is awaited. A
// failed load still calls it, with null, which clears the image's sprite.
eng::Routine ZMBannerAdvert::_LoadAsset(const AdvertDetails* details, AssetLoadedCallback callback) {
    auto request = BRVResources::LoadAsync<eng::render::Sprite>(details->assetPath);
    co_await eng::async(request.operation);
    if (!request.asset) eng::log::warning("ZMBannerAdvert: no banner picture at " + details->assetPath);
    if (callback) callback(request.asset);
}

void ZMBannerAdvert::OnClick() {
    const std::string url = URL();
    // This also guards the dereference below, because URL() is empty when loadedDetails is null.
    if (url.empty()) return;
    (void)eng::app::openURL(url);
    LogAnalytics(*loadedDetails);
}

void ZMBannerAdvert::LogAnalytics(const AdvertDetails& details) {
    AdvertDetails record = details; // the promotions themselves stay as they are
    BRV::Analytics::Manager::LogEvent(kClickEvent, {&record});
}

const eng::MessageTable& ZMBannerAdvert::messageTable() const {
    static const eng::MessageTable table(BVUIWidget::messageTable(),
                                         {
                                             {"OnClick", &ZMBannerAdvert::OnClick},
                                         });
    return table;
}
