// The turbo image sequence of the menu: plays while turbo mode is on, stopped while it is off; the main
// menu screen triggers it again whenever it shows. Depends on: ImageSequence, ZMTurboManager.
#pragma once

#include "eng/core.hpp"
#include "eng/events.hpp"

class ImageSequence;

class ZMTurboImageSequenceTrigger : public eng::Behaviour {
  public:
    ZMTurboImageSequenceTrigger() { setWantsUpdate(false); }
    // With turbo on, restarts the sequence (reset, then play); with turbo off, stops it.
    void Trigger();
    // The image sequence on this object (looked up on first use).
    ImageSequence* Sequence();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Ref<ImageSequence> _imageSequence;
    eng::Subscription onListener_, offListener_;
};
