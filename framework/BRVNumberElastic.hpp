// A spring-like follower of a target value. Depends on: nothing.
#pragma once

#include <cmath>
#include <optional>

class BRVNumberElastic {
  public:
    explicit BRVNumberElastic(float elasticity_, std::optional<float> start_ = std::nullopt,
                              std::optional<float> target_ = std::nullopt)
        : elasticity(elasticity_), start(start_.value_or(0.0f)), target(target_.value_or(0.0f)), val(start) {}

    float Value() const { return val; }
    float AbsSpeed() const { return std::fabs(speed); }
    bool IsStopped() const { return std::fabs(speed) < 0.0001f; }
    // Moves the value (the speed is kept).
    void SetValue(float v) { val = v; }
    void SetTarget(float t) { target = t; }
    // speed = speed * elasticity + (target - value) * deltaTime; value += speed.
    void Update(float deltaTime) {
        speed = speed * elasticity + (target - val) * deltaTime;
        val = val + speed;
    }

    float elasticity = 1.0f;
    float start = 0.0f;
    float target = 0.0f;
    float speed = 0.0f;
    float val = 0.0f;
};
