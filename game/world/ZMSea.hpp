// The island's sea: its shader's waves run on a shared sea time that only advances in the menu, calm
// or (in turbo mode) higher and faster; ZMSeaUVOffset slides a sea layer's texture along that time.
// Depends on: ZMGameStateManager, ZMTurboManager, eng render/time.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "eng/render.hpp"
#include "framework/ZMGameState.hpp"

class ZMSea : public eng::Behaviour {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { seaTime = 0.0f; }

    static inline float seaTime = 0.0f; // shared by every sea
    static constexpr float kCalmSpeed = 30.0f, kCalmHeight = 2.5f, kTurboSpeed = 70.0f, kTurboHeight = 4.5f;
    int waveTimeProperty = 0, waveSpeedProperty = 0, waveHeightProperty = 0;
    std::shared_ptr<eng::render::Material> seaMaterial;

    // "_WaveSpeed" and "_WaveHeight": 70 and 4.5 in turbo, else 30 and 2.5.
    void SetWaves(bool turbo);
    // "_WaveTime" = seaTime x 0.05.
    void WriteWaveTime();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Subscription stateListener_, turboOnListener_, turboOffListener_;
};

class ZMSeaUVOffset : public eng::Behaviour {
  public:
    glm::vec2 offset{1.0f, 1.0f};
    float interval = 1.0f;
    std::shared_ptr<eng::render::Material> material;

    // The main texture offset: offset x (seaTime mod interval) / interval.
    void UpdateOffset();

    void Awake() override;
    void Update() override { UpdateOffset(); }
    void OnDestroy() override;

  private:
    eng::Subscription stateListener_;
};
