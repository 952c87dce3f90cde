// The menu volcano's eruption loop: its animation calls Erupt at the eruption moment and
// EruptAnimationStart / EruptAnimationEnd at each 1.7 s cycle's start and end. StopErupting (a game is
// loading) freezes the animation at the end of the running cycle, or at once when that end has passed;
// once stopped it stays stopped. Depends on: ZMVolcano, eng animation and time.
#pragma once

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMVolcano;

class ZMVolcanoTrigger : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMVolcanoTrigger() { setWantsUpdate(false); }
    eng::Ref<ZMVolcano> volcano;
    float animationLength = 1.7f;     // seconds of one eruption cycle
    float animationStartTime = -1.0f; // game time the running cycle began; -1 before the first
    bool stopAnimation = false;
    float lastEruptTime = -1.0f;

    void Start() override;
    // Animation events.
    void Erupt();
    void EruptAnimationStart();
    void EruptAnimationEnd();
    // The loop stops at the end of its cycle (at once when the cycle is already over).
    void StopErupting();

    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Animator* animator();
    void SetSpeed(float speed);
    eng::Ref<eng::Animator> animator_;
};
