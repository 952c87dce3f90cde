// Builders for the UI widget tests: an overlay canvas, elements under it configured before they wake,
// the screen pixel at an element's centre, and the sound lines of the trace.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/ZMSoundManager.hpp"

namespace widgetstest {

inline eng::ui::Canvas* canvas(eng::Transform* parent = nullptr) {
    auto* go = eng::GameObject::Create("Canvas", parent);
    eng::ui::RectTransform::of(*go);
    auto* c = go->AddComponent<eng::ui::Canvas>();
    go->AddComponent<eng::ui::GraphicRaycaster>();
    return c;
}

// An element under `parent`, sized and placed, with `build` adding its components while it sleeps.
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

// The screen pixel at the centre of an element of an overlay canvas.
inline glm::vec2 centre(eng::GameObject& go) {
    auto* rt = go.GetComponent<eng::ui::RectTransform>();
    rt->canvas()->rootCanvas()->updateLayout();
    const auto corners = rt->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

inline std::shared_ptr<eng::render::Sprite> sprite(const std::string& name = "sprite") {
    auto s = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(4, 4));
    s->name = name;
    return s;
}

// The sound manager on the null device, its trace kept in memory.
inline void soundManager() {
    eng::audio::init(eng::audio::DeviceKind::Null);
    eng::trace::keepInMemory(true);
    eng::trace::clear();
    eng::GameObject::Create("Sound")->AddComponent<ZMSoundManager>();
}

// The "sound" lines of the trace since it was cleared, without their frame ("Menu_Button 23").
inline std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const std::string& l : eng::trace::lines())
        if (const auto at = l.find(" sound "); at != std::string::npos) out.push_back(l.substr(at + 7));
    return out;
}

} // namespace widgetstest
