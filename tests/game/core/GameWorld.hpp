// The game scene loaded headless on the virtual clock, with its platform, spin input, ball and manager at
// hand, scripted touches in pixels, a responder that records judged landings and a count of sounds.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "eng/input.hpp"
#include "eng/random.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/IBounceShapeEventResponder.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "render/QXLiquid.hpp"
#include "render/SplashSurface.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

// Records what the ball reports.
struct LandingRecorder : eng::Behaviour, IBounceShapeEventResponder {
    std::vector<std::string> calls;
    void OnBounce() override { calls.push_back("bounce"); }
    void OnBounceMissed() override { calls.push_back("missed"); }
    void OnGameOverBounce() override { calls.push_back("gameover"); }
    void OnShapeUpdated(QXMatchType t) override {
        calls.push_back("shape" + std::to_string(static_cast<int>(t)));
    }
    int count(const std::string& c) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), c));
    }
};

// Counts the splashes it takes, in place of the scene's lava surface.
struct SplashRecorder : eng::Behaviour, SplashSurface {
    int splashCount = 0;
    glm::vec3 lastSplashPosition{0.0f};
    float lastSplashPower = 0.0f;
    void CollisionSplash(const glm::vec3& position, float power, bool keepMax) override {
        (void)keepMax;
        ++splashCount;
        lastSplashPosition = position;
        lastSplashPower = power;
    }
};

struct GameWorld {
    testing_support::Harness h;
    QXPlatform* platform = nullptr;
    PlatformWheelMomentum* spin = nullptr;
    QXBounceShape* ball = nullptr;
    ZMBounceShapeInputController* ctl = nullptr;
    QXGameManager* gm = nullptr;
    QXLiquid* lava = nullptr; // the scene's lava surface
    LandingRecorder* responder = nullptr;

    // Loads the scene and runs its first frame; with `holdBall` the bounce cycle is stopped.
    explicit GameWorld(bool holdBall = true) {
        eng::trace::keepInMemory(true);
        zumi::registerScenes();
        eng::scene::load(game_scene::kName);
        h.frame();
        platform = eng::FindObjectOfType<QXPlatform>();
        spin = eng::FindObjectOfType<PlatformWheelMomentum>();
        ball = eng::FindObjectOfType<QXBounceShape>();
        ctl = eng::FindObjectOfType<ZMBounceShapeInputController>();
        gm = eng::FindObjectOfType<QXGameManager>();
        // The Game state straight from loading starts no game (only the menu's Play does): the platform
        // and the ball are put in play here without the intro and the warm-up.
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        startPlay();
        h.frame();
        lava = eng::FindObjectOfType<QXLiquid>();
        responder = eng::GameObject::Create("Responder")->AddComponent<LandingRecorder>();
        ball->SetEventResponder(responder);
        if (holdBall) ctl->Disable();
    }

    // The ball over the platform with a random first colour, its piece a half turn from the front, the
    // pieces raised and the bounce cycle running.
    void startPlay() {
        ball->SetPlatform(platform);
        platform->SetBounceShape(ball);
        ball->UpdateShape(static_cast<QXMatchType>(eng::random::range(0, 4)));
        QXShape* first = ball->CurrentShape();
        const QXMatchType startType = first ? first->type : QXMatchType::Yellow;
        gm->startType = startType;
        if (QXShadowProjector* sp = ball->shadowProjector.get()) sp->SetShape(first);
        platform->SetActivePlatform(startType, 2);
        platform->ResetPlatformPerfect();
        platform->LowerPlatformPieces(1.0f);
        platform->SetVisible(true);
        ball->Reset();
        if (ZMBounceShapeInputController* c = ball->inputController()) c->Enable();
        ball->SetVisible(true);
        ball->DisableGodMode();
        QXGameCamera::ZoomCam(0.0f);
    }

    // Puts a recorder in the place of the platform's lava surface.
    SplashRecorder* recordSplashes() {
        auto* r = eng::GameObject::Create("SplashRecorder")->AddComponent<SplashRecorder>();
        platform->liquid = eng::Ref<eng::Component>(r);
        return r;
    }
    QXPlatformPiece* piece(int i) const {
        return platform->platformPieces[static_cast<std::size_t>(i)].get();
    }
    float width() const { return static_cast<float>(eng::input::screenWidth()); }
    // Trace lines of voices the null device started with this clip name.
    int sounds(const std::string& clip) const { return testing_support::traced("voice " + clip + " "); }
    void frame() { h.frame(); }
    void frames(int n) { h.frames(n); }
    // Touches in pixels (origin bottom left); x as a share of the screen width.
    void down(float xShare, float y = 700.0f) { eng::input::touchDown(0, {xShare * width(), y}); }
    void move(float xShare, float y = 700.0f) { eng::input::touchMove(0, {xShare * width(), y}); }
    void up(float xShare, float y = 700.0f) { eng::input::touchUp(0, {xShare * width(), y}); }
    // A drag from x0 to x1 (shares of the width) over `steps` frames, then a release on the last point.
    void drag(float x0, float x1, int steps) {
        down(x0);
        frame();
        for (int i = 1; i <= steps; ++i) {
            move(x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(steps));
            frame();
        }
        up(x1);
        frame();
    }
};
