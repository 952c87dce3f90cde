/*
 * Ties the main menu's visibility to two static events: the completed load shows it for the first
 * time, and later each game state change shows it for Menu or hides it otherwise. OnShow undoes
 * what the last way into a game left hidden or faded. Button presses are bound by name in the
 * message table and passed on to the static functions of ZMMenuManager.
 */
#include "game/screens/ZMMainMenuScreen.hpp"

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMPauseScreen.hpp"

void ZMMainMenuScreen::OnLoad() {
    // The listeners hold a Ref and test it on each call, so an event raised when the screen is
    // gone does nothing.
    eng::Ref<ZMMainMenuScreen> self(this);
    loadCompleteListener_ = eng::subscribe(ZMLoadingComplete::OnLoadComplete, [self] {
        if (ZMMainMenuScreen* s = self.get()) s->OnLoadComplete();
    });
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState st) {
        if (ZMMainMenuScreen* s = self.get()) s->OnGameStateChange(st);
    });
    if (eng::GameObject* g = m_GameCenterButton.get()) g->SetActive(false);
    if (eng::GameObject* g = m_GPGMenu.get()) g->SetActive(false);
}

void ZMMainMenuScreen::OnDestroy() {
    // Both events are static and outlive the screen, so its subscriptions are dropped with it.
    loadCompleteListener_.reset();
    stateListener_.reset();
}

void ZMMainMenuScreen::OnLoadComplete() {
    // The rotators are aimed and enabled before the screen is shown.
    ZMLoadingComplete::SetupMenuScreen(this);
    Show(true);
}

void ZMMainMenuScreen::OnGameStateChange(ZMGameState state) {
    // Every state but Menu hides the screen, Loading as well as Game.
    if (state != ZMGameState::Menu) {
        Hide(true);
        return;
    }
    // ZMMenuManager::ScaleUI can leave the menu at another scale, so it goes back to 1 before it
    // is shown.
    SetScale(1.0f);
    Show(true);
    TriggerTurboSequence();
}

float ZMMainMenuScreen::Scale() {
    eng::GameObject* c = contents.get();
    // SetScale writes the same value to all three axes, so x alone stands for the scale.
    return (c ? c->transform() : transform()).localScale.x;
}

void ZMMainMenuScreen::SetScale(float scale) {
    eng::GameObject* c = contents.get();
    (c ? c->transform() : transform()).localScale = glm::vec3(scale);
}

void ZMMainMenuScreen::OnShow() {
    // Empty references in both lists are skipped, so a removed object does not stop the others
    // from being restored.
    for (auto& o : hideObjectsOnPlay)
        if (eng::GameObject* g = o.get()) g->SetActive(true);
    for (auto& f : fadeUIElementsOnPlay)
        if (UIColorAnimation* a = f.get()) a->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    BRVUI::LazySetVisible<ZMPauseScreen>(false, true);
    TriggerTurboSequence();
}

void ZMMainMenuScreen::OnFocus() {
    if (ZMPlayButton* b = playButton.get()) b->UpdateHeartContainers();
}

void ZMMainMenuScreen::TriggerTurboSequence() {
    if (ZMTurboImageSequenceTrigger* t = turboImageSequence.get()) t->Trigger();
}

void ZMMainMenuScreen::OnPressPlay(bool skipLifeCheck) {
    // Cleared before the menu manager takes over, so a game started from the menu does not count
    // as a restart from the end screen.
    QXGameManager::RestartedFromEndScreen = false;
    ZMMenuManager::OnPlay(skipLifeCheck);
}

void ZMMainMenuScreen::OnPressSettings() { ZMMenuManager::OnSettings(); }

void ZMMainMenuScreen::OnPressLeaderboard() { ZMMenuManager::OnLeaderboard(); }

void ZMMainMenuScreen::OnPressAchievements() { ZMMenuManager::OnAchievements(); }

const eng::MessageTable& ZMMainMenuScreen::messageTable() const {
    static const eng::MessageTable table(BRVScreen::messageTable(),
                                         {
                                             {"OnPressPlay", &ZMMainMenuScreen::OnPressPlay, false},
                                             {"OnPressSettings", &ZMMainMenuScreen::OnPressSettings},
                                             {"OnPressLeaderboard", &ZMMainMenuScreen::OnPressLeaderboard},
                                             {"OnPressAchievements", &ZMMainMenuScreen::OnPressAchievements},
                                             {"FBLogin", &ZMMainMenuScreen::FBLogin},
                                             {"HideScreen", &ZMMainMenuScreen::HideScreen},
                                         });
    return table;
}
