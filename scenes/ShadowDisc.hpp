// Draws the ball's shadow: the projector's renderer is a dark disc kept on the platform's surface,
// growing as the projector stands higher (the ball comes down). Sits beside the QXShadowProjector.
#pragma once

#include "eng/core.hpp"

class ShadowDisc : public eng::Behaviour {
  public:
    float surfaceHeight = 0.02f; // world height of the platform's top
    float smallest = 0.45f;      // scale at the top of a bounce

    void LateUpdate() override;
};
