/*
 * Picks a texture for the screen's asset quality and puts it on a mesh renderer's material. Start
 * assigns the material first, because SetAssetQuality writes to whatever shared material the
 * renderer then holds.
 */
#include "render/AQMaterial.hpp"

#include <string>

#include "eng/log.hpp"
#include "framework/BRVResources.hpp"

namespace render = eng::render;

render::MeshRenderer* AQMaterial::renderer() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!renderer_) renderer_ = GetComponent<render::MeshRenderer>();
    return renderer_;
}

void AQMaterial::Start() {
    if (render::MeshRenderer* r = renderer(); r && material) r->setSharedMaterial(material);
    SetAssetQuality(BRVScreenData::AssetQuality());
}

void AQMaterial::SetAssetQuality(int assetQuality) {
    auto best = GetBestMatch(assetQuality);
    render::MeshRenderer* r = renderer();
    auto m = r ? r->sharedMaterial() : nullptr;
    if (best && m) m->setMainTexture(best);
}

std::shared_ptr<render::Texture> AQMaterial::GetBestMatch(int q) const {
    const std::shared_ptr<render::Texture>* order[3] = {&x1, &x2, &x3};
    // With q = 2 and x2 missing the result is x3, never x1.
    if (q >= 1 && q <= 3)
        for (int i = q - 1; i < 3; ++i)
            if (*order[i]) return *order[i];
    eng::log::error("GetBestMatchFailed");
    return nullptr;
}

void AssetQualityManager::Start() {
    eng::log::info("ScreenData-AQ=" + std::to_string(BRVScreenData::AssetQuality()) +
                   ", isHD=" + (BRVScreenData::IsHD() ? "True" : "False"));
}
