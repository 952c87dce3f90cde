/*
 * Records the object's start position in Awake and places it from that anchor, so offsets never
 * accumulate.
 */
#include "game/core/CameraTrack.hpp"

void CameraTrack::Awake() {
    anchorPosition = transform().position();
    Track();
}

void CameraTrack::Track() {
    eng::Transform* target = trackTarget.get();
    if (!target) return;
    deltaPosition = (anchorPosition - target->position()) * trackAxis;
    transform().setPosition(anchorPosition + deltaPosition);
}
