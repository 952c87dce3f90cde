// Boils a lava ripple surface: two seconds after it starts, a random cell of the surface is struck every
// `boilingInterval` seconds; the mesh's normals are recomputed in every physics step.
// Depends on: QVLiquid, eng core, render, routine and random.
#pragma once

#include "eng/core.hpp"
#include "eng/routine.hpp"

class QVLiquid;

class LavaTest : public eng::Behaviour {
  public:
    int resolution = 10;
    float boilingInterval = 0.5f;

    void Start() override;
    void FixedUpdate() override;
    // Starts the boil loop (called by name, two seconds after the start).
    void Boil();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine BoilLoop();
    QVLiquid* liquid();
    eng::Ref<QVLiquid> _liquid;
};
