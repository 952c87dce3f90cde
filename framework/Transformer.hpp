// A periodic progress on game time (a triangle wave or a sawtooth), out of step between objects by a
// random offset, and the pulsing scale built on it. Depends on: BRVEase, eng core, random and time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "framework/BRVEasing.hpp"

class Transformer : public eng::Behaviour {
  public:
    float variance = 0.3f;
    float interval = 1.0f; // seconds
    bool pingPong = true;
    BRVEasing ease = BRVEasing::None;
    float timeOffset = -1.0f; // below 0: drawn from 0..1000 on first use
    // 0..1 over each interval.
    float Progress();
    float EasedProgress();
};

class ScaleTransformer : public Transformer {
  public:
    glm::vec3 scaleFactor{1.0f, 1.0f, 1.0f};
    glm::vec3 initialScale{1.0f, 1.0f, 1.0f};
    void Start() override { initialScale = transform().localScale; }
    void Update() override;
};
