// The per-frame cost of play on the null devices: the platform's pieces, the spin input and the ball
// (its bounce cycle and update) for one frame of a spinning platform under a bouncing ball; and, for
// comparison, a whole frame of the game scene.
#include <benchmark/benchmark.h>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"

namespace {

struct Play {
    QXPlatform* platform = nullptr;
    PlatformWheelMomentum* spin = nullptr;
    QXBounceShape* ball = nullptr;
    ZMBounceShapeInputController* ctl = nullptr;
    std::vector<QXPlatformPiece*> pieces;

    // The game scene, headless on the virtual clock, with a ball that cannot lose a colour.
    Play() {
        eng::EngineConfig cfg;
        eng::init(cfg);
        eng::log::setEcho(false);
        zumi::registerScenes();
        eng::scene::load(game_scene::kName);
        eng::stepFrames(1);
        ZMGameStateManager::SetGameState(ZMGameState::Game); // as the menu's Play does
        eng::stepFrames(1);
        platform = eng::FindObjectOfType<QXPlatform>();
        spin = eng::FindObjectOfType<PlatformWheelMomentum>();
        ball = eng::FindObjectOfType<QXBounceShape>();
        ctl = eng::FindObjectOfType<ZMBounceShapeInputController>();
        for (auto& p : platform->platformPieces)
            pieces.push_back(p.get());
        ball->SetCanBeKilled(false);
    }
    ~Play() { eng::shutdown(); }
    void keepSpinning() {
        if (!spin->IsSpinning()) spin->spinPower = 600.0f;
    }
};

void BM_PlatformSpinInputAndBall(benchmark::State& state) {
    Play play;
    for (auto _ : state) {
        play.keepSpinning();
        play.spin->Update();
        for (QXPlatformPiece* p : play.pieces)
            p->Update();
        play.ctl->Update();
        play.ball->Update();
        benchmark::DoNotOptimize(play.platform->Angle());
    }
    state.SetLabel("one frame of the platform, its pieces, the spin input and the ball");
}
BENCHMARK(BM_PlatformSpinInputAndBall);

void BM_GameSceneFrame(benchmark::State& state) {
    Play play;
    for (auto _ : state) {
        play.keepSpinning();
        eng::stepFrame();
    }
    state.SetLabel("a whole frame of the game scene, null devices");
}
BENCHMARK(BM_GameSceneFrame);

} // namespace
