// A bubble on the lava: it swells from nothing to twice its size over two seconds, pops (a quick
// overshooting swell to three times) and leaves a fireball where it stood. It starts growing as soon as
// it exists; nothing drives it. Depends on: eng core/tween/resources, BRVDebug.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "framework/ReferenceCensus.hpp"

class QXLavaBubble : public eng::Behaviour, public ReferenceCensus {
  public:
    std::string fireBallTemplate; // the template of the fireball it leaves, set in the scene
    float burstScale = 2.0f;
    float burstDuration = 2.0f;
    float popScale = 3.0f;
    float popDuration = 0.2f;
    bool growing = true; // the bubble's own flag: cleared when it pops
    float burstTimer = 0.0f;
    float currentScale = 0.0f;

    // burstTimer / burstDuration, clamped to 0..1.
    float BurstProgress() const;

    void Awake() override;
    void Update() override;
    // The end of the pop: the fireball is made at the bubble's place and the bubble goes.
    void OnPop();
    const eng::MessageTable& messageTable() const override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    void Pop();
};
