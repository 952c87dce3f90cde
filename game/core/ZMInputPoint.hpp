// One touch sample: a screen position (pixels, origin bottom left) and the real time it was taken, with
// its world position worked out on first request. Depends on: eng input, render (the main camera).
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "eng/input.hpp"

class ZMInputPoint {
  public:
    // Position zero, time 0.
    ZMInputPoint() = default;
    // Without a time, the sample takes the real time since start-up now.
    explicit ZMInputPoint(const eng::input::Touch& touch) { Set(touch); }
    explicit ZMInputPoint(glm::vec2 p) { Set(p); }
    ZMInputPoint(glm::vec2 p, float t) { Set(p, t); }

    void Set(const eng::input::Touch& touch) { Set(touch.position); }
    void Set(glm::vec2 p);
    void Set(glm::vec2 p, float t);
    // Takes the source's position and time.
    void Copy(const ZMInputPoint& source) { Set(source.position, source.time); }

    // position.x / screen width.
    float ViewportX() const;
    float ScreenX() const { return position.x; }
    // The main camera's screen-to-world point at depth 10 (zero without a camera).
    glm::vec3 WorldPosition();
    // "[ZMInputPoint: Position=(x, y), Time=t]".
    std::string ToString() const;

    glm::vec2 position{0.0f};
    float time = 0.0f;
    std::optional<glm::vec3> worldPosition;
};
