// The per-frame cost of the autoplay on the null devices: its own frame (the touch check) and a move at
// a shape change (the turn of the ball's colour to the front), beside a whole frame of the game scene
// with the autoplay playing under the override and the same frame with the override off.
#include <benchmark/benchmark.h>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMAutoPlay.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"

namespace {

struct SelfPlay {
    ZMAutoPlay* autoPlay = nullptr;
    QXBounceShape* ball = nullptr;

    // The game scene headless on the virtual clock, a ball that cannot lose a colour, the override on
    // (or, for the plain frame beside it, off: the autoplay idle and the platform left alone).
    explicit SelfPlay(bool overrideOn = true) {
        eng::EngineConfig cfg;
        eng::init(cfg);
        eng::log::setEcho(false);
        zumi::registerScenes();
        eng::scene::load(game_scene::kName);
        eng::stepFrames(1);
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        eng::stepFrames(1);
        autoPlay = eng::FindObjectOfType<ZMAutoPlay>(true);
        ball = eng::FindObjectOfType<QXBounceShape>();
        ball->SetCanBeKilled(false);
        if (overrideOn) QXGameManager::ToggleAutoPlayOverride();
    }
    ~SelfPlay() { eng::shutdown(); }
};

void BM_AutoPlayFrameAndMove(benchmark::State& state) {
    SelfPlay play;
    int colour = 0;
    for (auto _ : state) {
        play.ball->SetShape(static_cast<QXMatchType>(colour++ % 4));
        play.autoPlay->Update();
        play.autoPlay->HandleOnShapeChanged();
        benchmark::DoNotOptimize(play.autoPlay->disableOnNextBounce);
    }
    state.SetLabel("the autoplay's frame and a move (a shape change every frame: the worst case)");
}
BENCHMARK(BM_AutoPlayFrameAndMove);

void BM_GameSceneFrameUnderAutoPlay(benchmark::State& state) {
    SelfPlay play;
    for (auto _ : state)
        eng::stepFrame();
    state.SetLabel("a whole frame of the game scene with the autoplay under the override");
}
BENCHMARK(BM_GameSceneFrameUnderAutoPlay);

// The same frame without the override: the autoplay's cost on top of a game frame is the difference.
void BM_GameSceneFramePlain(benchmark::State& state) {
    SelfPlay play(false);
    for (auto _ : state)
        eng::stepFrame();
    state.SetLabel("a whole frame of the game scene, the autoplay off (the baseline of the frame above)");
}
BENCHMARK(BM_GameSceneFramePlain);

} // namespace
