/*
 * Takes the player from the menu into a game. A press on Play goes through OnPlay to the instance,
 * past an advert unless the tutorial is on, and into ContinueToGame, which blocks further input
 * and calls LoadGame. LoadGame stops the menu's background action and starts SwapToGame, which
 * sets the Game state and lets the menu respond again. Without an instance, the static entry
 * points do nothing.
 */
#include "game/screens/ZMMenuManager.hpp"

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPlayButton.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "services/Notify/Manager.hpp"
#include "services/publisher/Fernhub.hpp"

void ZMMenuManager::Start() {
    // A pause or a changed time scale from before would hold up or stretch the menu's timed waits,
    // so both are reset first.
    BRVTime::IsPaused = false;
    eng::time::setTimeScale(1.0f);
    BRV::Notify::Manager::RemoveNotificationBadge(false);
    if (!lightExplosionEffect.empty())
        lightExplosionPool = TemplatePool<eng::ParticleSystem>::Create(lightExplosionEffect, 1);
    BRVBasicData::SetBool(ZUMI::Stat::NewHighScore, false);
}

void ZMMenuManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, islandCamera.get(), "ZMMenuManager::islandCamera");
    Require(out, introAnimator.get(), "ZMMenuManager::introAnimator");
    Require(out, flyingShapes.get(), "ZMMenuManager::flyingShapes");
    Require(out, volcanoEruptionTrigger.get(), "ZMMenuManager::volcanoEruptionTrigger");
}

void ZMMenuManager::OnPlay(bool skipLifeCheck) {
    (void)skipLifeCheck;
    if (ZMMenuManager* m = Instance()) m->OnPressPlay(false);
}

void ZMMenuManager::OnSettings() {
    if (Instance()) ZMSettingsScreen::Present();
}

void ZMMenuManager::OnPressSettings() { ZMSettingsScreen::Present(); }

ZMMainMenuScreen* ZMMenuManager::MainMenuScreen() {
    // The screen is looked up on first need and kept; if none is found, the next call tries again.
    // Callers must therefore handle null.
    if (!mainMenuScreen_) mainMenuScreen_ = eng::Ref<ZMMainMenuScreen>(BRVUI::GetScreen<ZMMainMenuScreen>());
    return mainMenuScreen_.get();
}

void ZMMenuManager::OnPressPlay(bool skipLifeCheck) {
    (void)skipLifeCheck;
    // With the tutorial enabled, the game starts at once, with no advert before it.
    if (ZMTutorial::Enabled()) {
        ContinueToGame();
        return;
    }
    // ContinueToGame runs from the advert's callback, which may come later; the Ref makes it do
    // nothing if the manager is gone by then.
    eng::Ref<ZMMenuManager> self(this);
    Fernhub::ShowAd("{fernhub:ad.startgame}", [self] {
        if (ZMMenuManager* m = self.get()) m->ContinueToGame();
    });
}

void ZMMenuManager::ContinueToGame() {
    ZMStats::SessionStartAction = BRV::Analytics::GameSession::SessionStartPlay;
    ZMMainMenuScreen* screen = MainMenuScreen();
    if (ZMPlayButton* b = screen ? screen->playButton.get() : nullptr) b->OrphanRestoreParticleSystems();
    // Stops a second press from starting the sequence again while the first is under way.
    // SwapToGame turns the events back on, so the two calls must stay paired.
    if (screen) screen->SetRespondsToEvents(false);
    if (eng::render::Camera* c = glowCamera.get()) c->setEnabled(false);
    BRV::FBook::FBAnalytics::AddEventInstance(ZUMI::Event::GameSessionCountIdentifier(), 1);
    TriggerHeartAnimation();
    // Passing true leaves out the camera zoom, the intro animation and the flying shapes, so the
    // switch to the game waits only until the next frame.
    LoadGame(true);
}

void ZMMenuManager::LoadGame(bool skipIntroAnimation) {
    QXGameManager::SetFirstPlay(true);
    // A missing volcano or missing flying shapes only give a warning; the game still starts.
    if (ZMVolcanoTrigger* v = volcanoEruptionTrigger.get())
        v->StopErupting();
    else
        eng::log::warning("ZMMenuManager: no volcano trigger to stop erupting");
    if (eng::Behaviour* r = camSpinRotator.get()) r->setEnabled(false);
    float delay = 0.0f;
    if (!skipIntroAnimation) {
        if (ZMMenuCamera* c = islandCamera.get()) c->Zoom(0.0f);
        if (BRVAnimationController* a = introAnimator.get()) a->Play(0.0f);
        if (ZMFlyingShapes* f = flyingShapes.get())
            f->FlyUp();
        else
            eng::log::warning("ZMMenuManager: no flying shapes are set; nothing flies up");
        // Gives the intro time to play before the state changes; the camera zoom takes 1 second by
        // default and so fits within these 3.
        delay = 3.0f;
    }
    eng::startRoutine(*this, SwapToGame(delay), "SwapToGame");
}

eng::Routine ZMMenuManager::SwapToGame(float delay) {
    if (delay > 0.0f)
        co_await eng::seconds(delay);
    else
        co_await eng::nextFrame();
    // The main menu screen hides itself on this state change. Its events are turned on only
    // afterwards, ready for the next time it is shown.
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    if (ZMMainMenuScreen* s = MainMenuScreen()) s->SetRespondsToEvents(true);
}

void ZMMenuManager::ScaleUI(float duration, float scale) {
    ZMMainMenuScreen* s = MainMenuScreen();
    if (!s) {
        eng::log::warning("ZMMenuManager: no main menu screen to scale");
        return;
    }
    // The formula below starts from 1, so the menu is set to 1 first to avoid a jump from an
    // earlier scale.
    s->SetScale(1.0f);
    // The timer's callbacks hold a Ref, because the screen may be destroyed before the scaling
    // ends.
    eng::Ref<ZMMainMenuScreen> screen(s);
    BRVTimer::Reuse(
        scaleTimer_, duration,
        [screen, scale](BRVTimer&) {
            // Sets the exact final scale when the timer completes, whatever the last step reached.
            if (ZMMainMenuScreen* m = screen.get()) m->SetScale(scale);
        },
        [screen, scale](BRVTimer& t) {
            // The scale goes from 1 to the target. For a target of 1.2 at half the time, it is 1 +
            // 0.2 x 0.125 = 1.025, so most of the growth comes near the end.
            if (ZMMainMenuScreen* m = screen.get())
                m->SetScale(1.0f + (scale - 1.0f) * BRVEase::CubicIn(t.Progress()));
        },
        std::nullopt, false, this);
}

const eng::MessageTable& ZMMenuManager::messageTable() const {
    static const eng::MessageTable table(Singleton<ZMMenuManager>::messageTable(),
                                         {
                                             {"OnPressPlay", &ZMMenuManager::OnPressPlayByName},
                                             {"OnPressSettings", &ZMMenuManager::OnPressSettings},
                                         });
    return table;
}
