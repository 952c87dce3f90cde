// The drawn game with its effects on and off, in one run: the game from launch in a real 540 x 960
// window on the GL device (the display in DISPLAY; Xvfb with Mesa's software renderer on a machine
// without one), through the menu, Play and the warm-up to scored play, then whole frames (update,
// drawing and the buffer swap) as the player plays:
// - first with every effect running: the particle effects (the landing's smoke ring and stones, the
//   named bursts, the embers, the smoke trails, the fireworks), the trails, and the lava pool boiling,
//   rippling and flowing around the platform;
// - then the same game with those switched off: every particle system and trail disabled (newly spawned
//   ones too, frame by frame) and the lava pool put away, the plain lava plane showing in its place.
// BM_GameEffectsGL reports the frames a second of each block ("fps on", "fps off") and their ratio
// ("on / off"); the goals are at least 120 frames a second with the effects on and at least 60 % of the
// rate with them off. "live particles" is the mean count while the effects run, "lava steps" the boil's
// steps, so a run whose effects never fired shows it. The clock is the virtual one, the window does not
// wait for the display's refresh, sounds go to the null device. Without a display the benchmark is skipped
// with the reason; a game that never reaches scored play, or ends while measured, stops it with an error.
// EFFECTS_FRAME_BENCH_ECHO=1 in the environment shows the game's log on stderr.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/played_game.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "game/world/QXLava.hpp"
#include "scenes/LavaPool.hpp"

namespace {

using bench_game::wallSeconds;

constexpr int kSettleFrames = 120; // scored play's first landings before measuring
constexpr int kBlockFrames = 900;  // fifteen seconds of play a block

// Switches the effects off; called every frame, so that what spawns meanwhile is off on its first frame.
void switchEffectsOff() {
    for (eng::ParticleSystem* ps : eng::FindObjectsOfType<eng::ParticleSystem>())
        if (ps->enabled()) ps->setEnabled(false);
    for (eng::render::TrailRenderer* t : eng::FindObjectsOfType<eng::render::TrailRenderer>())
        if (t->enabled()) t->setEnabled(false);
    if (eng::GameObject* pool = eng::FindGameObject(lava_pool::kObject)) pool->SetActive(false);
}

int liveParticles() {
    int n = 0;
    for (eng::ParticleSystem* ps : eng::FindObjectsOfType<eng::ParticleSystem>())
        n += ps->particleCount();
    return n;
}

void BM_GameEffectsGL(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* why = "skipped: no DISPLAY, the game is drawn in a window (run it under Xvfb: "
                          "Xvfb :93 -screen 0 1280x1024x24 & DISPLAY=:93 effects_frame_bench)";
        std::fprintf(stderr, "effects_frame_bench: %s\n", why);
        state.SkipWithError(why);
        return;
    }
    bench_game::PlayedGame game("effects_frame_bench", bench_game::Display::Window);
    if (const std::string why = game.launch(); !why.empty()) return game.fail(state, why);
    if (!game.hasAssets()) return game.fail(state, "the game's text assets (data/) were not found");
    if (!game.untilMenu()) return game.fail(state, "the menu never showed");
    if (!game.untilScoredPlay()) return game.fail(state, "scored play never started after Play");
    for (int i = 0; i < kSettleFrames; ++i) {
        game.play();
        game.frame();
    }
    eng::GameObject* pool = eng::FindGameObject(lava_pool::kObject);
    QXLava* lava = pool ? pool->GetComponent<QXLava>() : nullptr;
    if (!lava || !lava->isBoiling) return game.fail(state, "the lava pool is missing or does not boil");
    const int stepsBefore = lava->steps;

    // Plays a block of frames; its wall seconds, or a negative figure when the game ended in it.
    auto block = [&](bool effects, long long* particles) {
        double wall = 0.0;
        for (int i = 0; i < kBlockFrames; ++i) {
            game.play();
            if (!effects) switchEffectsOff();
            const double start = wallSeconds();
            game.frame();
            wall += wallSeconds() - start;
            if (particles) *particles += liveParticles();
            if (!game.alive()) return -1.0;
        }
        return wall;
    };
    double on = 0.0, off = 0.0;
    long long particles = 0;
    for (auto _ : state) {
        on = block(true, &particles);
        off = on < 0.0 ? -1.0 : block(false, nullptr);
        state.SetIterationTime(on + off);
    }
    if (on < 0.0 || off < 0.0) return game.fail(state, "the game ended while the player played it");
    const double fpsOn = kBlockFrames / on, fpsOff = kBlockFrames / off;
    state.counters["fps on"] = fpsOn;
    state.counters["fps off"] = fpsOff;
    state.counters["on / off"] = fpsOn / fpsOff;
    state.counters["live particles"] = static_cast<double>(particles) / kBlockFrames;
    state.counters["lava steps"] = lava->steps - stepsBefore;
    state.counters["frame us on"] = on / kBlockFrames * 1e6;
    state.counters["frame us off"] = off / kBlockFrames * 1e6;
    state.SetLabel("scored play, effects on then off, GL device; " + game.windowLine());
}
// One iteration: two blocks of 900 frames of one game; each repetition a fresh launch in a fresh window.
BENCHMARK(BM_GameEffectsGL)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
