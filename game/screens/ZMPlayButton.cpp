/*
 * Lights the heart containers by life count and plays an effect for those that return. Start takes
 * the current count as the baseline; each later change event goes through SetLifeCount, which
 * compares with that baseline and then moves it.
 */
#include "game/screens/ZMPlayButton.hpp"

#include "framework/TemplateManager.hpp"
#include "render/OmniEmitterManager.hpp"
#include "services/Lives/ZMLifeManager.hpp"

namespace {
const char* const kHeartRestoreEffect = "HeartRestoreEffect";
}

void ZMPlayButton::Awake() {
    eng::Ref<ZMPlayButton> self(this);
    lifeListener_ = eng::subscribe(ZMLifeManager::OnLifeCountChanged, [self] {
        if (ZMPlayButton* b = self.get()) b->UpdateHeartContainers();
    });
}

void ZMPlayButton::OnDestroy() { lifeListener_.reset(); }

void ZMPlayButton::Start() {
    // Stored before the call so that both counts are equal and lives already there cause no burst.
    previousHeartContainerCount = ZMLifeManager::Count();
    SetLifeCount(previousHeartContainerCount);
}

void ZMPlayButton::UpdateHeartContainers() { SetLifeCount(ZMLifeManager::Count()); }

void ZMPlayButton::SetLifeCount(int n) {
    for (std::size_t i = 0; i < heartContainers.size(); ++i) {
        eng::GameObject* c = heartContainers[i].get();
        if (!c) continue;
        const int index = static_cast<int>(i);
        c->SetActive(index < n);
        // From 2 to 4, containers 0 to 3 are on and 2 and 3 burst; from 4 to 2 none does.
        if (n > previousHeartContainerCount && index >= previousHeartContainerCount && index < n &&
            TemplateManager::Exists())
            OmniEmitterManager::EmitWithData(kHeartRestoreEffect, c->transform().position(),
                                             eng::eulerToQuat({9.0f, 180.0f, -180.0f}));
    }
    previousHeartContainerCount = n;
}

void ZMPlayButton::OrphanRestoreParticleSystems() {
    for (auto& ref : heartContainers) {
        eng::GameObject* c = ref.get();
        if (!c) continue;
        // Walks a copy, because SetParent changes the child list.
        const std::vector<eng::Transform*> kids(c->transform().children());
        for (eng::Transform* k : kids)
            k->SetParent(nullptr, true);
    }
}
