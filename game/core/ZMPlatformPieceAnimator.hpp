// The falling or rising copy of a platform piece: borrowed from the pool of the piece's colour, it
// sinks 5.7 units in 3 s (or rises in 0.7 s with an overshoot), splashes the lava as it sinks, carries a
// fire-submerge effect while down, and reports the end of its motion to its piece. It goes back to its
// pool on a restart and at the end of a game. Depends on: BRVTimer, eng core, particles, render.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"

class QXPlatform;
class QXPlatformPiece;

class ZMPlatformPieceAnimator : public eng::Behaviour {
  public:
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXPlatformPiece> platformPiece;
    float dropDuration = 3.0f;
    glm::vec3 startPosition{0.0f}, endPosition{0.0f};
    float fallDepth = 5.7f;
    eng::Ref<eng::ParticleSystem> submergeEffect;
    bool isRaising = false;
    BRVTimerPtr animationTimer;

    void Awake() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

    bool Enabled() const { return enabled(); }
    void Enabled(bool e) { setEnabled(e); }
    glm::vec3 PlatformPieceCurrentPosition() const;
    glm::vec3 PlatformPieceFallenPosition() const {
        return PlatformPieceCurrentPosition() - glm::vec3(0.0f, fallDepth, 0.0f);
    }

    // Stores the platform and attaches a fire-submerge effect (one at a time).
    void SetPlatform(QXPlatform* newPlatform);
    void SetPlatformPiece(QXPlatformPiece* piece);
    void Fall();
    void Rise();
    void RunAnimation();
    void OnAnimationComplete();
    void OnRiseComplete();
    void OnFallComplete();
    // Stops the motion's timer without its completion.
    void StopAnimation();
    void OnSpawn();
    void OnDespawn();
    // Back to the pool (restart, end of a game).
    void OnGameRestart();
    void Log(const std::string& log);

  private:
    eng::render::Renderer* renderer();
    void SetRendererOn(bool on);
    void ReturnEffect(bool clear);
    eng::Ref<eng::render::Renderer> _renderer;
    eng::Subscription restartListener_, gameEndListener_;
};
