/*
 * Judges the screen's pixel count against its density, and uses that to decide whether an image
 * gets its HD sprite. BRVHDAsset asks for the quality at Start and, on level 3, runs a routine
 * that loads, waits, swaps the sprite and frees unused assets. The rest trims asset paths,
 * measures the view's height in world units and switches renderers.
 */
#include "framework/BRVResources.hpp"

#include <cmath>

#include "eng/log.hpp"

int BRVScreenData::DPI() {
    const float dpi = eng::input::screenDpi();
    // Converting an infinite or NaN float to int is undefined, so such a reading counts as 1.
    const int d = std::isfinite(dpi) ? static_cast<int>(dpi) : 1;
    return d < 1 ? 1 : d;
}

int BRVScreenData::AssetQuality() {
    // DPI is at least 1, so the division can't fail. A 2560 x 1440 screen at 400 dpi gives 9216,
    // level 3; 1920 x 1080 at 320 gives 6480, level 2.
    const long long q = TotalScreenPixels() / DPI();
    if (q > 9000) return 3;
    if (q <= 1500) return 1;
    return 2;
}

std::string BRVResources::FormatAssetPath(const std::string& assetPath) {
    std::string ext;
    return FormatAssetPath(assetPath, ext);
}

std::string BRVResources::FormatAssetPath(const std::string& assetPath, std::string& extension) {
    const auto dot = assetPath.find_last_of('.');
    if (assetPath.size() <= 7 || dot == std::string::npos || dot < 7) {
        eng::log::error("BRVResources.FormatAssetPath: not an asset path: '" + assetPath + "'");
        extension.clear();
        return assetPath;
    }
    extension = assetPath.substr(dot + 1);
    // The first seven characters are dropped whatever they are: "Assets/ui/a.png" gives "ui/a",
    // with "png" as the extension.
    return assetPath.substr(7, dot - 7);
}

void BRVHDAsset::Start() {
    if (!hdExists || BRVScreenData::AssetQuality() <= 2) return;
    eng::log::info("HD asset, load it");
    eng::startRoutine(*this, LoadHD(), "LoadHD");
}

eng::Routine BRVHDAsset::LoadHD() {
    auto request = BRVResources::LoadAssetAsync<eng::render::Sprite>(hdAssetResourcePath, false);
    eng::log::info("HD asset request: " + hdAssetResourcePath);
    co_await eng::async(request.operation);
    eng::log::info("LOADED HD ASSETT!!!!!");
    // Looked up after the wait and kept for later; an object without an image ends the routine
    // here with its sprite unchanged.
    if (!_image) _image = eng::Ref<eng::ui::Image>(GetComponent<eng::ui::Image>());
    eng::ui::Image* image = _image.get();
    if (!image) co_return;
    auto previous = image->sprite;
    image->sprite = request.asset;
    eng::log::info(std::string("Set sprite! ") +
                   (request.asset ? hdAssetResourcePath : std::string("(none)")));
    // Let go before the unload, because a reference still held here would keep the old sprite in
    // use.
    previous.reset();
    eng::resources::unloadUnused();
}

namespace {
float edgeY(const eng::render::Camera* camera, float viewportY) {
    const eng::render::Camera* cam = camera ? camera : eng::render::Camera::main();
    if (!cam) {
        eng::log::error("BRVView: no camera");
        return 0.0f;
    }
    // For a camera looking along +z this is its distance to the plane z = 0: a camera at z = -10
    // gives 10.
    const float depth = -cam->transform().position().z;
    return cam->ViewportToWorldPoint(glm::vec3(0.0f, viewportY, depth)).y;
}
} // namespace

float BRVView::GetScreenTopInWorldSpace(const eng::render::Camera* camera) { return edgeY(camera, 0.0f); }
float BRVView::GetScreenBottomInWorldSpace(const eng::render::Camera* camera) { return edgeY(camera, 1.0f); }
float BRVView::GetScreenHeightInWorldSpace(const eng::render::Camera* camera) {
    // The absolute difference keeps the height positive whichever edge has the larger y; without a
    // camera both edges are 0, and so is the height.
    return std::fabs(GetScreenTopInWorldSpace(camera) - GetScreenBottomInWorldSpace(camera));
}

void BRVRendererManager::SetVisible(bool visible) {
    for (i = 0; i < renderers.size(); ++i)
        if (auto* r = renderers[i].get()) r->setEnabled(visible);
}
