// A lightning strike: a short flip-book of bolt sprites (0.03 s a frame after a blank frame) that then
// fades over 0.7 s, with an optional light flashing over 0.3 x the strike's duration; cleared on start
// and on every restart. ZMLightningTrigger strikes every 3 to 11 s over the menu while turbo mode is on.
// Depends on: BRVTimer, BRVRandom, BRVGameEventManager, ZMTurboManager, ZMGameStateManager, eng render.
#pragma once

#include <memory>
#include <vector>

#include "eng/events.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/QXGameManagerWorld.hpp"

class ZMLightning : public eng::Behaviour, public ILightningBolt {
  public:
    std::vector<std::shared_ptr<eng::render::Sprite>> spriteFrames;
    float frameInterval = 0.03f;
    int currentSpriteFrameIndex = -1;
    bool spriteAnimation = false;
    eng::Ref<eng::render::Light> flashLight;
    BRVTimerPtr flashTimer, fadeTimer;

    // Strikes: the flip-book from the start and, with a flash light, its flash over 0.3 x duration.
    void Flash(float duration) override;
    // Back to idle: hidden, transparent, the light out.
    void Reset();
    // The flip-book from the start (blank frame first), then the fade.
    void TriggerAnimation();
    // Below 0 hides the sprite; an index in the list shows that frame; a larger one changes nothing.
    void SetSpriteWithIndex(int index);
    eng::render::SpriteRenderer* spriteRenderer();

    void Awake() override;
    void Start() override { Reset(); }
    void OnDestroy() override;

  private:
    eng::Routine FlipBook();
    void FadeDown();
    void SetColorAlpha(float a);
    eng::Routine LightOffAtEndOfFrame();
    eng::Ref<eng::render::SpriteRenderer> _spriteRenderer;
    eng::Subscription restartListener_;
};

class ZMLightningTrigger : public eng::Behaviour {
  public:
    ZMLightningTrigger() { setWantsUpdate(false); }
    float intervalBase = 7.0f;
    float intervalSpread = 4.0f;

    // Starts the menu strikes after `delay` seconds of game time.
    void TriggerAnimationWithDelay(float delay);
    ZMLightning* lightning();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Routine StrikeLoop(float delay);
    eng::Ref<ZMLightning> _lightning;
    eng::Subscription onListener_, offListener_;
};
