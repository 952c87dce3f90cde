/*
 * Dresses whichever of the three components sit on its own object, once at start; a missing image
 * is logged, the other two are passed over quietly.
 */
#include "game/screens/ZMGPGAssetSwap.hpp"

#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/BRVResources.hpp"
#include "game/screens/ZMPushButton.hpp"

void ZMGPGAssetSwap::Start() {
    if (auto* image = GetComponent<eng::ui::Image>())
        image->sprite = m_GPGButtonAsset;
    else
        eng::log::warning("ZMGPGAssetSwap: no image on " + gameObject().name);
    if (auto* hd = GetComponent<BRVHDAsset>()) hd->setEnabled(false);
    if (auto* push = GetComponent<ZMPushButton>()) push->downSprite = m_GPGButtonHighlightedAsset;
}
