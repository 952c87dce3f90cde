#include "game/world/ZMMovingCollectable.hpp"

#include "eng/log.hpp"
#include "framework/TemplatePool.hpp"

void ZMMovingCollectable::ResetMask() {
    MaskExists = false;
    MaskCount = 0;
    MaterialIndex = 0;
}

void ZMMovingCollectable::ReturnToPool() {
    if (ZMMovingCollectable* c = maskInstance.get()) TemplatePool<>::Destroy(&c->gameObject(), 0.0f);
}

bool ZMMovingCollectable::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnSpawn") {
        MaskExists = true;
        maskInstance = eng::Ref<ZMMovingCollectable>(this);
        return true;
    }
    if (op == "OnDespawn") {
        MaskExists = false;
        if (maskInstance.get() == this) {
            eng::log::info("Mask Instance is not null, and is this, so make it null");
            maskInstance.reset();
        }
        return true;
    }
    return eng::Behaviour::onMessage(op, arg);
}

void ZMMovingCollectable::OnDestroy() {
    if (maskInstance.get() == this) {
        eng::log::info("Mask instance destroyed - clearing it");
        maskInstance.reset();
    }
}
