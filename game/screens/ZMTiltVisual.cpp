/*
 * Rocks the widget about its z axis with a sine of real time, writing the rotation only while the
 * image is enabled, the fade visible and time running.
 */
#include "game/screens/ZMTiltVisual.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "eng/time.hpp"

void ZMTiltVisual::Awake() { transform_ = &transform(); }

void ZMTiltVisual::Update() {
    eng::ui::Image* image = Image();
    UIColorAnimation* fade = colorAnimation.get();
    if (!image || !image->enabled() || !fade || !fade->IsVisible() || eng::time::timeScale() <= 0.0f) return;
    // At speed 1 a full swing takes 2π, about 6.3 s, and peaks at 12 degrees.
    const float degrees = std::sin(eng::time::realtimeSinceStartup() * speed) * tiltAmount;
    transform_->localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

void ZMTiltVisual::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(colorAnimation), "ZMTiltVisual::colorAnimation");
}
