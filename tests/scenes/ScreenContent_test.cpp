// The screens as the start-up loads them, headless on the virtual clock: each screen of the loader's
// list is registered with every reference its class needs, the heads-up display shows the game
// manager's score, the end screen's Play and Menu buttons do their work when pressed through the UI,
// and the pause screen's Restart and Quit buttons open their confirmations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppScript.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXScreensByName.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/ScreenScenes.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch, at its menu.
struct Launch : test_player::Launch {
    Launch() : test_player::Launch({.toMenu = true}) {}
    // Play from the menu, on to scored play: a first game's tutorial, its colour brought to the front at
    // every landing, hands over through the game manager's EndTutorial, which shows the heads-up display.
    void play() {
        // The ASSERT lines in this helper return from play() alone, not from the test that called
        // it. A test therefore has to check the state it needs afterwards, as those below do with
        // IsGame, paused or IsVisible.
        press("Play");
        ASSERT_TRUE(test_player::PlayPlatformLesson(*this)) << "the first game's platform lesson";
        // Both conditions are polled together because scored play and the heads-up display need
        // not arrive in the same frame. The wait may take up to 40 seconds of virtual time, and
        // its result is dropped because the next line checks for scored play itself.
        until([] { return test_player::scored() && hudVisible(); }, 40.0f, test_player::match);
        ASSERT_TRUE(test_player::scored()) << "the tutorial never handed over to scored play";
        // The tutorial's screen may outlast the hand-over for a moment, so it gets up to 5 more
        // seconds. The same match callback is passed again, since scored play is already under way
        // while this waits.
        until([] { return !tutorialShown(); }, 5.0f, test_player::match);
        ASSERT_FALSE(tutorialShown()) << "the tutorial's screen stays over scored play";
        h.frames(3);
    }
    static bool tutorialShown() { return test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()); }
    static bool hudVisible() {
        // A display that is not there yet counts as not visible, which lets play() poll this from
        // the first frame on.
        ZMGameUIScreen* hud = BRVUI::GetScreen<ZMGameUIScreen>();
        return hud && hud->IsVisible();
    }
    // The caption of the advert the desktop shows, "" when none shows.
    static std::string advertShown() {
        // The first visible advert that has a caption wins. The caption is tested before its text
        // is read, so an advert without one is passed over instead of dereferenced.
        for (AdvertButtonScreen* a : eng::FindObjectsOfType<AdvertButtonScreen>())
            if (a->IsVisible() && a->caption) return a->caption->text;
        return "";
    }
    void untilState(ZMGameState state, float seconds = 10.0f) {
        // Running out of time is not reported here: the helper returns either way, so callers
        // assert the state themselves afterwards.
        until([state] { return ZMGameStateManager::GameState() == state; }, seconds);
    }
};

// Collects a line instead of failing at once, so a single run names every missing reference of a
// screen and not just the first.
void need(std::vector<std::string>& out, bool set, const std::string& name) {
    if (!set) out.push_back(name + " is unset");
}

// An empty list counts as unset, because the loop alone would pass it without a word. Null
// elements are reported one by one: a list of three with two nulls adds two "(an element)" lines,
// while an empty list adds one line with the bare name.
template <class R>
void needAll(std::vector<std::string>& out, const std::vector<R>& refs, const std::string& name) {
    need(out, !refs.empty(), name);
    for (const R& r : refs)
        need(out, r.get() != nullptr, name + " (an element)");
}

// The references the scene sets on each screen class; the multiplier badge's particles are left to the
// drawing of the world, not the UI.
std::vector<std::string> unsetReferences(BRVScreen& s) {
    std::vector<std::string> out;
    need(out, s.canvas.get() != nullptr, "canvas");
    need(out, s.contents.get() != nullptr, "contents");
    need(out, s.container.get() != nullptr, "container");
    // The blocks from here on are separate ifs, not an else chain, so a screen that matches
    // several types gets the checks of each. Keep it so when adding a class, or a modal with
    // fields of its own would lose either the modalWrapper check or its own.
    if (auto* m = dynamic_cast<ZMMainMenuScreen*>(&s)) {
        needAll(out, m->fadeUIElementsOnPlay, "fadeUIElementsOnPlay");
        needAll(out, m->hideObjectsOnPlay, "hideObjectsOnPlay");
        needAll(out, m->playButtonRotators, "playButtonRotators");
        need(out, m->m_GameCenterButton.get() != nullptr, "m_GameCenterButton");
        need(out, m->m_GPGMenu.get() != nullptr, "m_GPGMenu");
        need(out, m->turboImageSequence.get() != nullptr, "turboImageSequence");
    }
    if (auto* g = dynamic_cast<ZMGameUIScreen*>(&s)) {
        // The pairs hold the addresses of the screen's own fields, so nothing is copied. A braced
        // list like this needs one element type, so a field of another reference type cannot join
        // it and needs its own line, as pauseButton has.
        for (auto [ref, name] :
             {std::pair{&g->scoreLabel, "scoreLabel"}, std::pair{&g->scorePulseLabel, "scorePulseLabel"},
              std::pair{&g->scoreChangeLabel, "scoreChangeLabel"},
              std::pair{&g->perfectLabel, "perfectLabel"}})
            need(out, ref->get() != nullptr, name);
        needAll(out, g->fadeUIElements, "fadeUIElements");
        // The && stops at a missing badge, so it is reported as unset instead of being
        // dereferenced for its label. The scoreUI line below works the same way.
        need(out, g->multiplierBadge && g->multiplierBadge->label, "multiplierBadge");
        need(out, g->pauseButton.get() != nullptr, "pauseButton");
        need(out, g->scoreUI && g->scoreUI->transitionPosition, "scoreUI");
        // The fonts are plain values with no null to test, so a size above 0 stands for having
        // been set.
        need(out, g->scoreLabelFont.fontSize > 0 && g->scoreLabel1000Font.fontSize > 0, "the score fonts");
    }
    if (auto* e = dynamic_cast<ZMEndScreenOverlay*>(&s)) {
        need(out, e->scoreLabel.get() != nullptr, "scoreLabel");
        need(out, e->topScoreObject.get() != nullptr, "topScoreObject");
        need(out, e->polaroidAnimationController.get() != nullptr, "polaroidAnimationController");
        need(out, e->endScreenAnimationController() != nullptr, "endScreenAnimationController");
    }
    if (auto* m = dynamic_cast<BRVModal*>(&s)) need(out, m->modalWrapper.get() != nullptr, "modalWrapper");
    if (auto* r = dynamic_cast<ZMRestartLivesModal*>(&s)) need(out, r->bodyText.get() != nullptr, "bodyText");
    // And what the screen's own components report of themselves.
    std::vector<eng::Component*> parts;
    // A component belongs to the screen when the root of its hierarchy is the screen's own
    // transform. This relies on the screen sitting at the top of its scene: placed under a parent,
    // it would match no component and the census below would be skipped silently. Components
    // already being destroyed are left out.
    for (eng::Component* c : eng::allComponents())
        if (!c->isDestroying() && c->gameObject().transform().root() == &s.transform()) parts.push_back(c);
    // The components are gathered first and questioned afterwards, so no census code runs during
    // the walk over allComponents. Those that do not implement ReferenceCensus give a null cast
    // and are skipped.
    for (eng::Component* c : parts)
        if (const auto* census = dynamic_cast<const ReferenceCensus*>(c)) census->UnsetReferences(out);
    return out;
}

TEST(ScreenContent, EveryScreenOfTheLoaderIsRegisteredWithEveryReferenceSet) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    for (const auto& entry : screen_scenes::All()) {
        EXPECT_TRUE(screen_types::find(entry.type).has_value()) << entry.type << " is not a registered class";
        BRVScreen* s = screens_by_name::Loaded(entry.type);
        // Fatal, unlike the check above it, because the pointer is dereferenced next.
        ASSERT_NE(s, nullptr) << entry.scene << " holds no loaded " << entry.type;
        // ADD_FAILURE does not stop the test, so each unset reference becomes a failure of its own
        // and the remaining screens are still examined.
        for (const std::string& line : unsetReferences(*s))
            ADD_FAILURE() << entry.type << ": " << line;
    }
}

TEST(ScreenContent, TheHeadsUpDisplayShowsTheScoreTheGameManagerSets) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    l.play();
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    ZMGameUIScreen* hud = BRVUI::GetScreen<ZMGameUIScreen>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsVisible());
    // The score goes in through the game manager and is read back from the labels, which tests the
    // link between them. No frame runs in between, so the labels have to change within the call
    // itself.
    QXGameManager::Instance()->UpdateScoreLabel(true, 42);
    EXPECT_EQ(hud->scoreLabel->text, "42");
    EXPECT_EQ(hud->scorePulseLabel->text, "42");
    EXPECT_TRUE(hud->scoreLabel->gameObject().activeInHierarchy());
    EXPECT_TRUE(hud->scoreLabel->enabled()) << "the big score shows in play";
    // A score of four digits takes the other form: 1234 is written with a separator and the label
    // takes the size held in scoreLabel1000Font, while 42 above is written plainly.
    QXGameManager::Instance()->UpdateScoreLabel(true, 1234);
    EXPECT_EQ(hud->scoreLabel->text, "1,234");
    EXPECT_EQ(hud->scoreLabel->fontSize, hud->scoreLabel1000Font.fontSize);
}

TEST(ScreenContent, TheHeadsUpDisplaysPauseButtonPausesThroughTheGameManager) {
    Launch l;
    l.play();
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    // Pressed by object name through the UI rather than by calling the game manager, so the
    // button's own wiring is part of what is tested.
    l.press("PauseButton");
    EXPECT_TRUE(QXGameManager::Instance()->paused);
    ZMPauseScreen* pause = BRVUI::GetScreen<ZMPauseScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsVisible());
    EXPECT_FALSE(BRVUI::GetScreen<ZMGameUIScreen>()->IsVisible()) << "the display hides during the pause";
}

TEST(ScreenContent, AGameOverShowsTheEndScreenWhoseSequenceLandsTheGoldenScore) {
    Launch l;
    l.play();
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    QXGameManager::Instance()->AddScore(37, true);
    // Read back instead of assumed to be 37, because scored play is already running and may have
    // added points of its own. It is taken before the game over, for comparison with the golden
    // score at the end.
    const std::string finalScore = std::to_string(QXGameManager::Instance()->scoreManager->Score());
    QXGameManager::Instance()->OnGameOverBounce();
    l.h.seconds(1.5f); // the end screen comes a second after the game-over bounce
    auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsVisible());
    EXPECT_EQ(end->scoreLabel->text, "NEW BEST SCORE") << "a first game beats the best of 0";
    EXPECT_FALSE(end->topScoreObject->activeSelf());
    for (const char* name : {"PlayAgain", "EndMenu"}) {
        eng::GameObject* b = eng::FindGameObject(name);
        ASSERT_NE(b, nullptr) << name << " is not active on the end screen";
        // The lookup is by name across the scenes, so this makes sure that the button found
        // belongs to the end screen and is not a namesake elsewhere.
        EXPECT_TRUE(b->transform().IsChildOf(&end->transform())) << name;
    }
    // The game-over transition runs the end screen's sequence: the slide, then the golden score lands.
    ZMEndScreenAnimationController* a = end->endScreenAnimationController();
    ASSERT_NE(a, nullptr);
    // The test starts the transition itself, with a straight curve from 0 to 1, and then lets 2
    // seconds of virtual time pass before it reads the labels.
    a->TriggerTransition(0.5f, eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    l.h.seconds(2.0f);
    // The golden score is drawn by two texts, one for the colour and one for the shadow, and both
    // must carry the same number.
    EXPECT_EQ(a->goldScoreText->colorText->text, finalScore);
    EXPECT_EQ(a->goldScoreText->shadowText->text, finalScore);
    EXPECT_TRUE(a->goldScoreText->colorText->enabled());
    EXPECT_TRUE(l.h.logged("Score impact animation complete"));
}

// Shows the end screen directly on top of scored play, without going through a game over. The
// overlay may be null if play() failed, and a constructor is no place for a fatal assertion, so it
// only guards the call; each test has to assert the overlay before using it.
struct EndScreen : Launch {
    ZMEndScreenOverlay* overlay = nullptr;
    EndScreen() {
        play();
        overlay = BRVUI::GetScreen<ZMEndScreenOverlay>();
        if (overlay) overlay->Show(true);
        h.frames(3);
    }
};

TEST(ScreenContent, TheEndScreensPlayButtonRestartsAfterTheAdvert) {
    EndScreen e;
    ASSERT_NE(e.overlay, nullptr);
    ASSERT_TRUE(e.overlay->IsVisible());
    EXPECT_NE(app_script::Press("Play"), "") << "the menu's Play is hidden under the end screen";
    int restarts = 0;
    // Subscribed after the set-up, so restarts raised on the way into play are not counted. The
    // counter is declared before the subscription and is therefore destroyed after it, which keeps
    // the captured reference valid for as long as the subscription exists.
    eng::Subscription s = eng::subscribe(BRVGameEventManager::GameRestart, [&] { ++restarts; });
    e.press("PlayAgain");
    EXPECT_TRUE(e.h.logged("OnPressPlay"));
    EXPECT_NE(e.advertShown().find("{fernhub:ad.endscreenrestart}"), std::string::npos) << e.advertShown();
    // The count is read on both sides of the advert: 0 while it shows, 1 once its button is
    // pressed. A restart fired too early or fired twice would fail.
    EXPECT_EQ(restarts, 0) << "the restart waits for the advert";
    e.press("FernhubAdButton");
    EXPECT_EQ(restarts, 1);
}

TEST(ScreenContent, TheEndScreensMenuButtonGoesBackToTheMenu) {
    EndScreen e;
    ASSERT_NE(e.overlay, nullptr);
    e.press("EndMenu");
    e.untilState(ZMGameState::Menu);
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
    // The state is already Menu at this point; the extra frames give the screens time to change
    // over before their visibility is read.
    e.h.frames(5);
    EXPECT_FALSE(e.overlay->IsVisible());
    EXPECT_TRUE(BRVUI::GetScreen<ZMMainMenuScreen>()->IsVisible());
}

// Starts a test from a paused game. Nothing is checked here, so each test asserts paused first;
// otherwise a failed play() would show up as a puzzling missing button.
struct Paused : Launch {
    Paused() {
        play();
        press("PauseButton");
    }
};

TEST(ScreenContent, ThePauseScreensRestartOpensItsModalWhoseButtonsCancelOrRestart) {
    Paused p;
    ASSERT_TRUE(QXGameManager::Instance()->paused);
    p.press("RestartButton", 30);
    auto* modal = BRVUI::GetScreen<ZMRestartLivesModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->IsVisible());
    ZMPauseScreen* pause = BRVUI::GetScreen<ZMPauseScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->GraphicsRaycaster()->enabled()) << "the pause screen takes no touch under the modal";
    // Cancelling must undo what opening did: the modal goes, the pause screen takes touches again
    // and the game stays paused. The second press of Restart below then shows that the modal can
    // be opened again.
    p.press("RestartCancel", 30);
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_TRUE(pause->GraphicsRaycaster()->enabled());
    EXPECT_TRUE(QXGameManager::Instance()->paused) << "cancelling keeps the pause";
    int restarts = 0;
    // Counting begins only after the cancelled round, so the 1 expected at the end belongs to the
    // confirmation and its advert.
    eng::Subscription s = eng::subscribe(BRVGameEventManager::GameRestart, [&] { ++restarts; });
    p.press("RestartButton", 30);
    ASSERT_TRUE(modal->IsVisible());
    p.press("RestartConfirm", 30);
    // The modal closes on confirmation, before the advert is dealt with; the restart itself is
    // expected once the advert's button is pressed.
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_NE(p.advertShown().find("{fernhub:ad.pausescreenrestart}"), std::string::npos) << p.advertShown();
    p.press("FernhubAdButton");
    EXPECT_EQ(restarts, 1);
}

TEST(ScreenContent, ThePauseScreensQuitOpensItsModalWhoseConfirmationQuitsToTheMenu) {
    Paused p;
    ASSERT_TRUE(QXGameManager::Instance()->paused);
    p.press("QuitButton", 30);
    auto* modal = BRVUI::GetScreen<ZMQuitGameModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->IsVisible());
    p.press("QuitConfirm");
    // Unlike the restart, quitting is tested with no advert step: the confirmation alone has to
    // bring the menu state within the default 10 seconds.
    p.untilState(ZMGameState::Menu);
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
    // The modal is given 30 more frames after the state change before it must be gone.
    p.h.frames(30);
    EXPECT_FALSE(modal->IsVisible());
}

} // namespace
