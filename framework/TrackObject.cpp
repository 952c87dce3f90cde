// The object tracker and its renderer responder.
#include "framework/TrackObject.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVExtensions.hpp"

void TrackObject::Start() {
    eng::GameObject* target = trackObject.get();
    if (!target) return;
    track = eng::Ref<eng::Transform>(&target->transform());
    trackActive = target->activeInHierarchy();
    trackResponder =
        BRV::Extensions::SceneObject_::BRVSceneObjectExtensions::GetInterface<ITrackObjectResponder>(
            gameObject());
    // All positions start on the target, so the first LateUpdate measures only the movement since
    // Start and not a jump from the origin.
    previousPosition = currentPosition = trackingPosition = target->transform().position();
    if (trackResponder) {
        // Reports the starting state once, because LateUpdate tells the responder only about
        // changes.
        if (trackActive)
            trackResponder->OnTrackObjectActive();
        else
            trackResponder->OnTrackObjectInactive();
    }
}

void TrackObject::LateUpdate() {
    eng::GameObject* target = trackObject.get();
    if (!target) {
        eng::log::warning("Track object null (" + gameObject().name + ")");
        return;
    }
    if (!track) track = eng::Ref<eng::Transform>(&target->transform());
    if (target->activeInHierarchy()) {
        if (!trackActive && trackResponder) trackResponder->OnTrackObjectActive();
        trackActive = true;
        currentPosition = track->position();
        // Looks ahead by the last frame's step times predict: a target going from x = 2 to x = 3
        // is tracked at 4 with predict 1, and at 3 with predict 0.
        trackingPosition = currentPosition + (currentPosition - previousPosition) * predict;
        // The wave goes into trackingPosition alone, so it never counts as target movement in the
        // next frame's step.
        if (wavePower != 0.0f && waveSpeed != 0.0f)
            trackingPosition.x += std::sin(eng::time::time() * waveSpeed) * wavePower;
        previousPosition = currentPosition;
    } else {
        if (trackActive && trackResponder) trackResponder->OnTrackObjectInactive();
        trackActive = false;
    }
    // Runs for a switched-off target too: trackingPosition is then unchanged, which holds the
    // object at its last tracked place.
    transform().setPosition(trackingPosition);
}

void TrackResponder::SetRendererEnabled(bool on) {
    if (auto* r = GetComponent<eng::render::Renderer>()) r->setEnabled(on);
}
