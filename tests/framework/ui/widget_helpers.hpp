// Builders for widget tests: an overlay canvas and elements under it, configured before they wake.
#pragma once

#include <functional>
#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

namespace widgettest {

// A root overlay canvas with a raycaster (under `parent` when given).
inline eng::ui::Canvas* canvas(eng::Transform* parent = nullptr) {
    auto* go = eng::GameObject::Create("Canvas", parent);
    eng::ui::RectTransform::of(*go);
    auto* c = go->AddComponent<eng::ui::Canvas>();
    go->AddComponent<eng::ui::GraphicRaycaster>();
    return c;
}

// An element under `parent`, sized and placed, with `build` adding and setting its components while
// the object is still asleep.
inline eng::GameObject* element(eng::Transform& parent, const std::string& name, glm::vec2 size,
                                glm::vec2 pos, const std::function<void(eng::GameObject&)>& build = {}) {
    auto* go = eng::GameObject::Create(name, &parent);
    go->SetActive(false);
    auto* rt = eng::ui::RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    if (build) build(*go);
    go->SetActive(true);
    return go;
}

} // namespace widgettest
