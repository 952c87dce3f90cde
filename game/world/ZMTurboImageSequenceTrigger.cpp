/*
 * Keeps an image sequence in step with turbo mode in two ways: turbo events start or stop it as
 * they arrive, and Trigger applies the current mode on request, for a caller that can't wait for
 * the next event.
 */
#include "game/world/ZMTurboImageSequenceTrigger.hpp"

#include "eng/log.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/ImageSequence.hpp"

ImageSequence* ZMTurboImageSequenceTrigger::Sequence() {
    if (!_imageSequence) {
        _imageSequence = eng::Ref<ImageSequence>(GetComponent<ImageSequence>());
        // A failed lookup isn't remembered, so a later call searches and warns again.
        if (!_imageSequence)
            eng::log::warning("ZMTurboImageSequenceTrigger: no image sequence on " + gameObject().name);
    }
    return _imageSequence.get();
}

void ZMTurboImageSequenceTrigger::Awake() {
    eng::Ref<ZMTurboImageSequenceTrigger> self(this);
    onListener_ = eng::subscribe(ZMTurboManager::OnTurboModeActivated, [self] {
        if (auto* t = self.get())
            if (ImageSequence* s = t->Sequence()) s->Play();
    });
    offListener_ = eng::subscribe(ZMTurboManager::OnTurboModeDeactivated, [self] {
        if (auto* t = self.get())
            if (ImageSequence* s = t->Sequence()) s->Stop();
    });
}

void ZMTurboImageSequenceTrigger::OnDestroy() {
    onListener_.reset();
    offListener_.reset();
}

void ZMTurboImageSequenceTrigger::Trigger() {
    ImageSequence* s = Sequence();
    if (!s) return;
    if (ZMTurboManager::TurboMode) {
        // The reset makes the sequence start over here; the activation listener plays without one.
        s->Reset();
        s->Play();
    } else {
        s->Stop();
    }
}
