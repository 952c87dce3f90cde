/*
 * Lays out a formation as pooled markers and gives a marker a pooled coin while it is in the
 * visible band. Start computes the band, spawns the formation for the number of completed rushes
 * and starts VisibilityLoop, which polls the active markers. A marker passing the top edge fetches
 * a coin through the spawner; one passing the bottom edge gives up its coin, leaves the spawner's
 * list and returns to its pool. The loop ends when that list is empty, so markers must be spawned
 * before it starts.
 */
#include "game/world/ZMCoinRushSpawner.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVResources.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/ZMCoinRushManager.hpp"

// ----- ZMCoinRushMarker ------------------------------------------------------------------------

void ZMCoinRushMarker::UpdateVisiblity(float top, float bottom) {
    const float y = transform().position().y;
    // The result -1 stands for a downward crossing between two checks. Comparing the last height
    // with the present one catches a marker that jumps over an edge between polls, and the coin
    // test prevents a second coin.
    if (!coin && BRVMath::DidTransitionDirection(previousY, y, top) == -1)
        OnPrepare();
    else if (BRVMath::DidTransitionDirection(previousY, y, bottom) == -1)
        OnCleanup();
    // Stored last, since both tests above need the height from the previous check.
    previousY = y;
}

void ZMCoinRushMarker::OnPrepare() {
    ZMRushCoin* c = ZMCoinRushSpawner::GetCoin();
    // Without a coin the marker stays active and empty, and is still cleaned up at the bottom
    // edge.
    if (!c) return;
    coin = eng::Ref<ZMRushCoin>(c);
    c->SetResponder(this);
    c->transform().SetParent(&transform(), false);
    // Set after the parenting, so the coin sits exactly on the marker and not where the pool
    // placed it.
    c->transform().localPosition = glm::vec3(0.0f);
    c->SetOffsetTime(transform());
}

void ZMCoinRushMarker::OnCleanup() {
    if (ZMRushCoin* c = coin.get()) c->Remove(false);
    // A recycled marker must come back without a coin, or UpdateVisiblity would not fetch one for
    // it.
    coin.reset();
    // The marker leaves the active list before it goes back to the pool. The existence check
    // covers a marker that outlives its spawner.
    if (ZMCoinRushSpawner::Exists())
        if (ZMCoinRushSpawner* s = ZMCoinRushSpawner::Instance()) s->OnMarkerReturned(this);
    TemplatePool<>::Destroy(&gameObject(), 0.0f);
}

void ZMCoinRushMarker::OnCollected(ZMCollectable* collectable) {
    (void)collectable;
    OnCollect();
}

void ZMCoinRushMarker::OnRemoved(ZMCollectable* collectable, bool removeEffect) {
    (void)collectable, (void)removeEffect;
    eng::log::warning("ZMCoin should not be removed while inside a rush marker - investigate");
}

const eng::MessageTable& ZMCoinRushMarker::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMCoinRushMarker::OnSpawn},
                                             {"OnDespawn", &ZMCoinRushMarker::OnDespawn},
                                         });
    return table;
}

// ----- ZMCoinRushSpawner -----------------------------------------------------------------------

TemplatePool<ZMCoinRushMarker>::Ptr ZMCoinRushSpawner::MarkerPool() {
    // Created on the first request and then shared by every marker of this spawner.
    if (!markerPool_)
        markerPool_ = TemplatePool<ZMCoinRushMarker>::Create(coinMarkerTemplate, MAX_COINS, true, 50);
    return markerPool_;
}

TemplatePool<ZMRushCoin>::Ptr ZMCoinRushSpawner::CoinPool() {
    if (!coinPool_) coinPool_ = TemplatePool<ZMRushCoin>::Create(coinTemplate, MAX_COINS, true, 40);
    return coinPool_;
}

eng::AudioSource* ZMCoinRushSpawner::audioSource() {
    if (!_audioSource) _audioSource = eng::Ref<eng::AudioSource>(GetComponent<eng::AudioSource>());
    return _audioSource.get();
}

void ZMCoinRushSpawner::PlayCollectSound() {
    // Static because the subscription made in Awake captures no object; the spawner is looked up
    // at each event.
    if (!Exists()) return;
    ZMCoinRushSpawner* s = Instance();
    eng::AudioSource* src = s ? s->audioSource() : nullptr;
    if (!src) {
        eng::log::warning("ZMCoinRushSpawner - no audio source for the collect sound");
        return;
    }
    // Coins counted while the source is still playing add no sound of their own, so a quick run of
    // coins does not restart it.
    if (!src->isPlaying()) ZMSoundManager::Play(ZMSoundEvent::CoinRushCollect, src);
}

ZMRushCoin* ZMCoinRushSpawner::GetCoin() {
    if (!Exists()) {
        eng::log::warning("ZMCoinRushSpawner.GetCoin - no spawner in the scene");
        return nullptr;
    }
    ZMCoinRushSpawner* s = Instance();
    ZMRushCoin* c = s->CoinPool()->GetInstance(glm::vec3(0.0f), eng::eulerToQuat({0.0f, 0.0f, -90.0f}));
    if (c) c->SetCoinSpawner(s);
    return c;
}

void ZMCoinRushSpawner::CreateCollectEffect(const glm::vec3& position) {
    eng::ParticleSystem* ps = coinCollectOmniEffect.get();
    if (!ps) return;
    // One shared particle system is moved to each coin and emits a burst there, so no effect
    // object is created per pickup.
    ps->transform().setPosition(position);
    ps->Emit(12);
}

void ZMCoinRushSpawner::Start() {
    eng::Scene* active = eng::scene::active();
    // When this scene is itself the active one it loads the table here; otherwise the formations
    // must already be in memory.
    if (active && active->name == "CoinRush") {
        eng::log::info("Loading coin rushes now - for testing");
        ZMCoinRushManager::LoadFormations();
    }
    eng::render::Camera* cam = rushCamera.get();
    worldSpaceHeight = cam ? BRVView::GetScreenHeightInWorldSpace(cam) : 0.0f;
    if (!cam) eng::log::warning("ZMCoinRushSpawner - no rush camera; the visible band is empty");
    // The band is centred on world y 0, not on the camera's position. A visible height of 10 with
    // paddings of 1 gives edges at 6 and -6; without a camera only the paddings remain.
    visibilityTop = worldSpaceHeight * 0.5f + visibilityPaddingTop;
    visibilityBottom = worldSpaceHeight * -0.5f - visibilityPaddingBottom;
    activeMarkers.clear();
    ZMCoinRushManager::RushCoinsCollected = 0;
    // Must come before the routine below, which stops at once if it finds no markers.
    SpawnFormationWithIndex(QXGameManager::CompletedCoinRushCount());
    eng::startRoutine(*this, VisibilityLoop(), "VisibilityLoop");
}

void ZMCoinRushSpawner::Awake() {
    rushCoinCounted_ = eng::subscribe(ZMCoinRushTrigger::OnRushCoinCounted, [] { PlayCollectSound(); });
}

void ZMCoinRushSpawner::OnDestroy() {
    rushCoinCounted_.reset();
    activeMarkers.clear();
    // The idle copies hang at the root of the active scene, which under the rush is the game's: they go
    // with the spawner, or every rush would leave its pools behind. Copies out hang under the container
    // and go with the rush's scene.
    if (markerPool_) markerPool_->Clear();
    if (coinPool_) coinPool_->Clear();
    markerPool_.reset();
    coinPool_.reset();
}

void ZMCoinRushSpawner::SpawnFormationWithIndex(int index) {
    const auto& all = ZMCoinRushManager::CoinRushFormations();
    if (all.empty()) {
        eng::log::error("ZMCoinRushSpawner - there is no coin-rush formation to lay out");
        return;
    }
    const int n = static_cast<int>(all.size());
    // Wraps the index, so formations repeat once each has been used: with 5 formations, index 7
    // gives 2. The second modulo handles negatives, as % keeps the sign in C++: -1 becomes 4.
    const int i = ((index % n) + n) % n;
    SpawnCoinRush(all[static_cast<std::size_t>(i)], formationDistance);
}

void ZMCoinRushSpawner::SpawnCoinRush(const ZMCoinRushFormation& formation, float heightOffset) {
    const glm::vec3 offset(gridXOffset * gridSize, heightOffset, 0.0f);
    const glm::vec3 origin = transform().position();
    for (const BRVPoint& p : formation.Points()) {
        // Cells are scaled by gridSize and the x offset is also counted in cells, while
        // heightOffset is in world units. With a gridSize of 0.5 and a gridXOffset of -7, column 7
        // lands at 3.5 - 3.5 = 0, on the spawner's own x.
        const glm::vec3 at =
            glm::vec3(static_cast<float>(p.x) * gridSize, static_cast<float>(p.y) * gridSize, 0.0f) + offset +
            origin;
        ZMCoinRushMarker* m = MarkerPool()->GetInstance(at);
        if (!m) continue; // the pool logged it
        if (eng::Transform* c = rushMarkerContainer.get()) m->transform().SetParent(c, true);
        // A pooled marker may still hold the height of its last use, which could look like a
        // crossing at the first check.
        m->previousY = m->transform().position().y;
        activeMarkers.emplace_back(m);
    }
}

void ZMCoinRushSpawner::SpawnAllFormations() {
    float height = formationDistance;
    for (const ZMCoinRushFormation& f : ZMCoinRushManager::CoinRushFormations()) {
        SpawnCoinRush(f, height);
        // Each formation starts formationDistance above the top row of the one before: with a
        // distance of 20, a gridSize of 1 and a height of 7, the second starts at 47.
        height += static_cast<float>(f.Height()) * gridSize + formationDistance;
    }
}

void ZMCoinRushSpawner::OnMarkerReturned(ZMCoinRushMarker* marker) {
    const eng::Ref<ZMCoinRushMarker> r(marker);
    std::erase(activeMarkers, r);
}

eng::Routine ZMCoinRushSpawner::VisibilityLoop() {
    while (true) {
        // Markers destroyed elsewhere do not report back, so dead references are dropped here;
        // otherwise the list might not become empty and the loop would not end.
        std::erase_if(activeMarkers, [](const eng::Ref<ZMCoinRushMarker>& m) { return !m; });
        if (activeMarkers.empty()) break;
        // The pass runs over a copy, because UpdateVisiblity can reach OnMarkerReturned, which
        // erases from activeMarkers and would invalidate the iteration.
        const std::vector<eng::Ref<ZMCoinRushMarker>> snapshot = activeMarkers;
        for (const auto& r : snapshot)
            if (ZMCoinRushMarker* m = r.get()) m->UpdateVisiblity(visibilityTop, visibilityBottom);
        co_await eng::seconds(visibilityUpdateInterval);
    }
    eng::log::info("No remaining active markers");
}
