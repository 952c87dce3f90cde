// The lava pool's boil: at a steady beat a random cell of the pool's ripple surface is struck and a
// random brush of its set is painted into the pool's lava picture at the matching pixel, so the surface
// heaves and its colours churn. The beat quickens with the game speed. Started and stopped from the
// scene. Depends on: ReferenceCensus, QVLiquid, QXPaintPool, BRVBrushSet, QXGameManager, eng random/routine.
#pragma once

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"
#include "render/BRVBrushSet.hpp"

class QVLiquid;
class QXPaintPool;

class QXLava : public eng::Behaviour, public ReferenceCensus {
  public:
    // The boil picks cells 0 .. kMaxCell and paints pixel (2x, 2y): a 31 x 31 grid over 64 x 64 pixels.
    static constexpr int kMaxCell = 30;
    static constexpr float kMinPower = 0.1f, kMaxPower = 0.4f;
    static constexpr float kShortestWait = 0.05f;

    BRVBrushSet boilBrushes; // its textures set in the scene
    float boilingInterval = 0.4f;
    bool isBoiling = false;
    bool boilTimerActive = false;
    float boilTimer = -1.0f;
    // Found on the same object at start.
    eng::Ref<QVLiquid> liquid;
    eng::Ref<QXPaintPool> paintPool;
    // Boil steps taken (for the scene's checks).
    int steps = 0;

    // Starts the boil loop unless it runs.
    void StartBoil();
    // The loop ends at its next step.
    void StopBoil() { isBoiling = false; }
    // Arms a timed boil that stops the loop after `boilDuration` seconds of base interval; it does not
    // start the loop.
    void BoilForDuration(float boilDuration);
    // The wait between steps: max(0.05, boilingInterval / game speed).
    float BoilWait() const;
    // One step: the timed boil counted down, a cell struck, a brush painted.
    void BoilStep();

    void Start() override;
    // The brushes, and the ripple surface and paint pool beside it.
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Routine Boil();
    eng::RoutineHandle loop_;
};
