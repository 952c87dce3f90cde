// The turn of the game scene from play into the end screen and back: the platform and the ball
// vanish, the volcano sinks, an eruption launches the dead shape, the big score flies to its game-over
// place while the end screen slides in, fireworks after a new high score; and on Play again the end
// screen slides out and the volcano rises before the new game begins. One component on the game
// manager's object. Depends on: BRVUI, ZMGameUIScreen, ZMGameScoreUI, ZMEndScreenOverlay,
// ZMEndScreenAnimationController, QXGameManager and the ball, ZMStats, ZMGameVolcano, ZMEruption,
// eng particles.
#pragma once

#include <functional>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/IGameOverTransition.hpp"
#include "game/world/ZMEruption.hpp"
#include "game/world/ZMGameVolcano.hpp"

class ZMGameUIScreen;
class ZMGameScoreUI;
class ZMEndScreenOverlay;
class ZMEndScreenAnimationController;

class ZMGameOverTransitionManager : public eng::Behaviour,
                                    public ReferenceCensus,
                                    public IGameOverTransition {
  public:
    // The game volcano and the eruption must be wired.
    void UnsetReferences(std::vector<std::string>& out) const override;
    using Callback = std::function<void()>;
    ZMGameOverTransitionManager() { setWantsUpdate(false); }
    eng::Ref<ZMGameVolcano> volcano;
    eng::Ref<eng::ParticleSystem> eruptionEffect;
    eng::Ref<ZMEruption> eruption; // carries the dead shape off
    float disableDuration = 0.5f;  // seconds of every movement into the end screen
    eng::AnimationCurve disableCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float returnDuration = 1.2f; // seconds of every movement back into the game
    eng::AnimationCurve returnCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<eng::Ref<eng::Behaviour>> fireworkEmitterPoints; // enabled: they emit

    // Into the end screen (called by the game manager before it raises OnGameComplete).
    void TriggerTransitionToGameOver() override;
    // Back into the game; onComplete runs when the volcano is back in place.
    void ReturnToGame(Callback onComplete) override;
    // A display copy of the ball's shape, dead, at the bottom of the bounce, handed to the eruption.
    void LaunchDeadShape();
    // After delay seconds of game time, the fireworks follow the high-score flag of that moment.
    void EnableFireworksWithDelay(float delay);
    void SetFireworksEnabled(bool isEnabled);

    // The loaded screens, looked up on each use; the end screen's sequencer, cached.
    static ZMGameUIScreen* GameUIScreen();
    static ZMGameScoreUI* GameScoreUI();
    static ZMEndScreenOverlay* EndScreenOverlay();
    ZMEndScreenAnimationController* EndScreenAnimationController();

  private:
    eng::Routine FireworksAfter(float delay);
    eng::Ref<ZMEndScreenAnimationController> _EndScreenAnimationController;
};
