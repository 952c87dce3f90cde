/*
 * Carries a tracked position from the source camera's viewport into the target camera's world each
 * frame. Start takes the tracked object from trackTransform once, so a transform assigned later
 * leaves Update idle.
 */
#include "render/ZMRibbonCutter.hpp"

#include "eng/log.hpp"

void ZMRibbonCutter::Start() {
    if (eng::Transform* t = trackTransform.get()) trackObject = eng::ObjectRef(&t->gameObject());
}

void ZMRibbonCutter::Update() {
    eng::GameObject* tracked = trackObject.get();
    // While the track is gone or inactive, this object stays at its last place.
    if (!tracked || !tracked->activeInHierarchy()) return;
    eng::Transform* t = trackTransform.get();
    eng::render::Camera* source = sourceCamera.get();
    eng::render::Camera* target = targetCamera.get();
    if (!t || !source || !target) {
        // The flag is not cleared again, so a gap is logged once per component.
        if (!loggedGap_)
            eng::log::warning("ZMRibbonCutter on " + gameObject().name + " misses a camera or its track");
        loggedGap_ = true;
        return;
    }
    const glm::vec3 viewport = source->WorldToViewportPoint(t->position());
    transform().setPosition(target->ViewportToWorldPoint(viewport));
}

void ZMRibbonCutter::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(trackTransform), "ZMRibbonCutter::trackTransform");
    Require(out, bool(sourceCamera), "ZMRibbonCutter::sourceCamera");
    Require(out, bool(targetCamera), "ZMRibbonCutter::targetCamera");
}
