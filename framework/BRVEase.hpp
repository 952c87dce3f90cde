// Easing curves of a time t (normally 0..1), in 32-bit floats. Depends on: BRVEasing, glm.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "framework/BRVEasing.hpp"

class BRVEase {
  public:
    // The curve of the kind; None, Linear and values outside 0..10 return t. `amount` is the
    // overshoot of BackIn/BackOut (1.7 when not given).
    static float Ease(BRVEasing easeType, float t, std::optional<float> amount = std::nullopt);

    static float Linear(float t) { return t; }
    static float QuadIn(float t) { return t * t; }
    static float QuadOut(float t) { return (2.0f - t) * t; }
    static float QuadInOut(float t);
    static float CubicIn(float t) { return t * t * t; }
    static float BackIn(float t) { return t * t * (2.7f * t - 1.7f); }
    static float BackIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
    static float BackOut(float t);
    static float BackOut(float t, float s);
    static float ElasticIn(float t) { return ElasticIn(t, 1.0f, 0.6f); }
    static float ElasticIn(float t, float a, float p);
    static float ElasticOut(float t) { return ElasticOut(t, 1.0f, 0.6f); }
    static float ElasticOut(float t, float a, float p);
    // The elastic curves folded into 0..1 (ping-pong of length 1).
    static float ElasticBounceIn(float t);
    static float ElasticBounceOut(float t);
    static float PunchIn(float t);
    static float PunchOut(float t) { return PunchIn(1.0f - t); }
    static float PunchHardIn(float t);
    static float PunchHardOut(float t) { return PunchHardIn(1.0f - t); }
    // (1 - t)^power: falls from 1 to 0.
    static float PowerOut(float t, float power);
    // Rises to 1 over `range`, holds, falls back to 0 over the last `range`.
    static float QuadCurve(float t, float range);
    // sin(pi t): 0, 1 at the middle, 0.
    static float Arc(float t);
    static float QuickRampSlowOut(float t);
    // One step of an exponential approach of a towards b (step 1 reaches b).
    static float Twease(float a, float b, float step) { return ((step - 1.0f) * a + b) / step; }
    static glm::vec3 Twease(const glm::vec3& a, const glm::vec3& b, float step) {
        return {Twease(a.x, b.x, step), Twease(a.y, b.y, step), Twease(a.z, b.z, step)};
    }
};
