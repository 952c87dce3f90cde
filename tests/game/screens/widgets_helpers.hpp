// Builders for the game's UI widget tests: the framework's canvas and elements (widget_helpers.hpp),
// the screen pixel at an element's centre, and the sound lines of the trace.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/ZMSoundManager.hpp"
#include "tests/framework/ui/widget_helpers.hpp"

namespace widgetstest {

using widgettest::canvas;
using widgettest::element;

// The screen pixel at the centre of an element of an overlay canvas.
inline glm::vec2 centre(eng::GameObject& go) {
    auto* rt = go.GetComponent<eng::ui::RectTransform>();
    rt->canvas()->rootCanvas()->updateLayout();
    const auto corners = rt->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// The turn of an element about the screen's axis, in degrees.
inline float zDegrees(const eng::Transform& t) {
    const glm::quat q = t.localRotation;
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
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
