/*
 * Feeds the sea's shader and texture offsets from one static clock. In the menu, ZMSea adds the
 * frame time to that clock and writes the scaled value to its material, while ZMSeaUVOffset reads
 * the clock and never advances it. Turbo events change just the wave speed and height, and a
 * change to the menu state refreshes the time and offset at once.
 */
#include "game/world/ZMSea.hpp"

#include <cmath>

#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"

namespace {
std::shared_ptr<eng::render::Material> ownMaterial(eng::Component& c) {
    auto* r = c.GetComponent<eng::render::Renderer>();
    // Null without a renderer, so the code that writes to the material checks it first.
    return r ? r->material() : nullptr;
}
} // namespace

void ZMSea::Awake() {
    waveTimeProperty = eng::render::propertyToID("_WaveTime");
    waveSpeedProperty = eng::render::propertyToID("_WaveSpeed");
    waveHeightProperty = eng::render::propertyToID("_WaveHeight");
    seaMaterial = ownMaterial(*this);
    eng::Ref<ZMSea> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* sea = self.get(); sea && s == ZMGameState::Menu) sea->WriteWaveTime();
    });
    turboOnListener_ = eng::subscribe(ZMTurboManager::OnTurboModeActivated, [self] {
        if (auto* sea = self.get()) sea->SetWaves(true);
    });
    turboOffListener_ = eng::subscribe(ZMTurboManager::OnTurboModeDeactivated, [self] {
        if (auto* sea = self.get()) sea->SetWaves(false);
    });
    SetWaves(false);
}

void ZMSea::OnDestroy() {
    stateListener_.reset();
    turboOnListener_.reset();
    turboOffListener_.reset();
}

void ZMSea::SetWaves(bool turbo) {
    if (!seaMaterial) return;
    seaMaterial->SetFloat(waveSpeedProperty, turbo ? kTurboSpeed : kCalmSpeed);
    seaMaterial->SetFloat(waveHeightProperty, turbo ? kTurboHeight : kCalmHeight);
}

void ZMSea::WriteWaveTime() {
    if (seaMaterial) seaMaterial->SetFloat(waveTimeProperty, seaTime * 0.05f);
}

void ZMSea::Update() {
    // Outside the menu the clock stands still, so the waves go on from where they stopped when the
    // menu returns.
    if (!ZMGameStateManager::IsMenu()) return;
    seaTime += eng::time::deltaTime();
    WriteWaveTime();
}

void ZMSeaUVOffset::Awake() {
    material = ownMaterial(*this);
    eng::Ref<ZMSeaUVOffset> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* l = self.get(); l && s == ZMGameState::Menu) l->UpdateOffset();
    });
}

void ZMSeaUVOffset::OnDestroy() { stateListener_.reset(); }

void ZMSeaUVOffset::UpdateOffset() {
    // A zero interval would divide by zero below.
    if (!material || interval <= 0.0f) return;
    // The fraction runs from 0 up to 1 and wraps: with interval 1 and offset (1, 1), a sea time of
    // 2.25 gives (0.25, 0.25).
    material->setMainTextureOffset(offset * (std::fmod(ZMSea::seaTime, interval) / interval));
}
