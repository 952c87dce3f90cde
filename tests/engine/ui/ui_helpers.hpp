// Small builders for UI tests: canvases, rectangles and graphics made in a few lines.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

namespace uitest {

struct RectDef {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, pos{0.0f}, size{100.0f};
};

// A root overlay canvas with a raycaster.
inline eng::ui::Canvas* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = eng::GameObject::Create(name);
    eng::ui::RectTransform::of(*go);
    auto* c = go->AddComponent<eng::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    go->AddComponent<eng::ui::GraphicRaycaster>();
    return c;
}

// An element under `parent` placed by `d`.
inline eng::ui::RectTransform* makeRect(eng::Transform& parent, const std::string& name, const RectDef& d) {
    auto* go = eng::GameObject::Create(name, &parent);
    auto* rt = eng::ui::RectTransform::of(*go);
    rt->setAnchors(d.anchorMin, d.anchorMax);
    rt->setPivot(d.pivot);
    rt->setSizeDelta(d.size);
    rt->setAnchoredPosition(d.pos);
    return rt;
}

template <class G> G* makeGraphic(eng::Transform& parent, const std::string& name, const RectDef& d) {
    return makeRect(parent, name, d)->gameObject().AddComponent<G>();
}

// A press and release at a pixel, each taking effect on the next frame.
inline void tap(glm::vec2 p, int finger = 0) {
    eng::input::touchDown(finger, p);
    eng::stepFrame();
    eng::input::touchUp(finger, p);
    eng::stepFrame();
}

// Steps `frames` frames and reads what the window shows into `shot` as the last one is drawn (after the
// UI); false when the read failed.
inline bool readScreenAfter(int frames, eng::render::Texture& shot) {
    bool read = false;
    const int hook = eng::addHook(
        eng::Hook::Render,
        [&] {
            read = eng::render::readPixels(
                nullptr,
                eng::render::Rect{0, 0, static_cast<float>(shot.width()), static_cast<float>(shot.height())},
                shot);
        },
        1050);
    eng::stepFrames(frames);
    eng::removeHook(hook);
    return read;
}

} // namespace uitest
