#include "game/world/ZMMaskRespawnEffect.hpp"

#include "framework/TemplatePool.hpp"

void ZMMaskRespawnEffect::Awake() {
    eng::Ref<ZMMaskRespawnEffect> self(this);
    quitListener_ = TemplatePool<>::PreGameQuitEvent().add([self] {
        if (auto* e = self.get()) TemplatePool<>::Destroy(&e->gameObject(), 0.0f);
    });
}

void ZMMaskRespawnEffect::OnDestroy() { TemplatePool<>::PreGameQuitEvent().remove(quitListener_); }

bool ZMMaskRespawnEffect::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnSpawn" || op == "OnDespawn") {
        transform().localScale = glm::vec3(openScale);
        return true;
    }
    return eng::Behaviour::onMessage(op, arg);
}
