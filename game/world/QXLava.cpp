/*
 * Runs a routine that strikes a liquid surface and paints a brush at the same random spot, then
 * waits for a time that shrinks as the game speeds up. StartBoil sets the flag and starts the
 * loop, which tests the flag after each wait; StopBoil or the countdown in BoilStep clears it. A
 * step skips the surface or the paint pool if Start did not find it.
 */
#include "game/world/QXLava.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "game/core/QVLiquid.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/QXPaintPool.hpp"

void QXLava::Start() {
    liquid = eng::Ref<QVLiquid>(GetComponent<QVLiquid>());
    paintPool = eng::Ref<QXPaintPool>(GetComponent<QXPaintPool>());
    if (!liquid) eng::log::warning("QXLava - no ripple surface on " + gameObject().name);
    if (!paintPool) eng::log::warning("QXLava - no paint pool on " + gameObject().name);
    boilBrushes.Setup();
}

void QXLava::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, boilBrushes.Count() > 0 || !boilBrushes.brushTextures.empty(), "QXLava::boilBrushes");
    Require(out, GetComponent<QVLiquid>() != nullptr, "QXLava::liquid");
    Require(out, GetComponent<QXPaintPool>() != nullptr, "QXLava::paintPool");
}

void QXLava::StartBoil() {
    isBoiling = true;
    // A loop still waiting when StopBoil is followed by StartBoil just carries on; a second one
    // beside it would double the beat.
    if (!eng::isRunning(loop_)) loop_ = eng::startRoutine(*this, Boil(), "Boil");
}

void QXLava::BoilForDuration(float boilDuration) {
    boilTimerActive = true;
    boilTimer = boilDuration;
}

float QXLava::BoilWait() const {
    // With an interval of 0.4, speed 2 waits 0.2 s, and the floor takes over above speed 8.
    return std::max(kShortestWait, boilingInterval / QXGameManager::GameSpeed());
}

void QXLava::BoilStep() {
    if (boilTimerActive) {
        // The base interval counts, whatever the wait at this speed.
        boilTimer -= boilingInterval;
        // A timer of 1 with interval 0.4 goes 0.6, 0.2, -0.2: the third step ends the boil but
        // still strikes and paints.
        if (boilTimer <= 0.0f) {
            boilTimerActive = false;
            isBoiling = false;
        }
    }
    // The upper bound is left out of the draw, so the + 1 lets kMaxCell itself come up.
    const int x = eng::random::range(0, kMaxCell + 1);
    const int y = eng::random::range(0, kMaxCell + 1);
    if (QVLiquid* l = liquid.get()) l->SplashAtXY(x, y, eng::random::range(kMinPower, kMaxPower), true);
    if (QXPaintPool* p = paintPool.get())
        if (BRVColorBrush* brush = boilBrushes.RandomBrush()) p->Brush(*brush, 2 * x, 2 * y);
    ++steps;
}

eng::Routine QXLava::Boil() {
    while (isBoiling) {
        BoilStep();
        co_await eng::seconds(BoilWait());
    }
}
