/*
 * Sinks the button's contents and overrides its image while a pointer holds it, then puts both
 * back on release. Setup must run before the first press, since both handlers place the contents
 * at the positions it stored. A press on a high-resolution screen may also start a background
 * load, which shares pointerDown and hdSprite with the handlers.
 */
#include "game/screens/ZMPushButton.hpp"

#include "eng/log.hpp"
#include "framework/BRVResources.hpp"

void ZMPushButton::SetupEditor() {
    if (downSprite) BRV::File::Util::CreateHDAsset(*downSprite, hdExists, hdAssetPath);
}

void ZMPushButton::Setup() {
    if (eng::ui::RectTransform* c = contents.get()) {
        c->syncTransform(); // the laid-out place, also before the first layout pass
        startPosition = c->transform().localPosition;
        // With a resting y of 20 and a downHeight of 5 the contents sink to y 15.
        downPosition = startPosition - glm::vec3(0.0f, downHeight, 0.0f);
    }
}

std::shared_ptr<eng::render::Sprite> ZMPushButton::BestSprite() const {
    return hdExists && hdSprite ? hdSprite : downSprite;
}

void ZMPushButton::OnPointerDown(eng::ui::PointerEventData&) {
    eng::log::info("OnPointerDown");
    pointerDown = true;
    if (!hdSprite && hdExists && BRVScreenData::IsHD())
        eng::startRoutine(*this, LoadHDAsset(), "LoadHDAsset");
    if (downSprite)
        if (eng::ui::Image* i = Image()) i->overrideSprite = BestSprite();
    if (eng::ui::RectTransform* c = contents.get()) c->transform().localPosition = downPosition;
}

void ZMPushButton::OnPointerUp(eng::ui::PointerEventData&) {
    pointerDown = false;
    if (eng::ui::Image* i = Image()) i->overrideSprite.reset();
    if (eng::ui::RectTransform* c = contents.get()) c->transform().localPosition = startPosition;
}

eng::Routine ZMPushButton::LoadHDAsset() {
    const std::string path = hdAssetPath;
    eng::log::info("LoadHDAsset... " + path);
    auto request = BRVResources::LoadAsync<eng::render::Sprite>(path, false);
    co_await eng::async(request.operation);
    hdSprite = request.asset;
    eng::log::info("LoadHDAsset[Complete]... " + path + ", " +
                   (hdSprite ? hdSprite->name : std::string("null")));
    // The pointer may have been released during the wait; the sprite then stays in hdSprite for
    // the next press instead of showing on an unpressed button.
    if (pointerDown && hdSprite)
        if (eng::ui::Image* i = Image()) i->overrideSprite = hdSprite;
}
