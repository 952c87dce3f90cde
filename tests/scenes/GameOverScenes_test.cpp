// The alternative game-over screens in their development scenes, opened over the menu of the game from
// launch: the game-over overlay in place of the end screen (a game played to its end there, the count-up,
// the reveal behind it, the panels and the burst, Share, Play through the start advert and a second game
// over), and the simple end screen of "EndScreenUI" coloured after a shape type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMEndScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMGameOverTransitionCamera.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "scenes/GameOverScenes.hpp"
#include "scenes/GameTemplates.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using namespace game_over_scenes;

// The game from launch to its menu, with a development scene opened over it.
struct OverGame : test_player::Launch {
    OverGame() : test_player::Launch({.data = "game-over-scenes", .perTest = true, .toMenu = true}) {}
    // Loads the scene on top of what is running, then waits up to three seconds until BRVUI knows
    // a screen of type S. The checks here are EXPECTs, since a function that returns a value
    // cannot use ASSERT, so a failed load still returns, possibly with null: each caller tests the
    // pointer before using it.
    template <class S> S* open(const char* scene) {
        EXPECT_TRUE(zumi::isDevelopmentScene(scene)) << scene << " is in the scene table";
        EXPECT_TRUE(eng::scene::load(scene, eng::scene::LoadMode::Additive));
        EXPECT_TRUE(until([] { return BRVUI::GetScreen<S>() != nullptr; }, 3.0f))
            << "the screen never loaded";
        h.frames(2);
        return BRVUI::GetScreen<S>();
    }
    ZMGameOverOverlay* overlay() { return open<ZMGameOverOverlay>(kGameOverOverlayTest); }
    // A game over as the game manager announces it, with the stored score and high-score flag.
    static void gameOver(int score, bool beatHighscore) {
        // Score and flag are stored before the event is raised, because the overlay picks its
        // panel during the raise: the tests look at the panels straight after this call, with no
        // frame between.
        ZMStats::CurrentScore(score);
        ZMStats::BeatHighscore(beatHighscore);
        QXGameManager::OnGameComplete.raise();
    }
    // Scored play of a first game, its tutorial played through.
    bool toScoredPlay() {
        press("Play");
        // The lesson must succeed before the wait for scored play starts; if it fails, the &&
        // returns false at once instead of spending the 60 seconds.
        return test_player::PlayPlatformLesson(*this) &&
               until(test_player::scored, 60.0f, test_player::match);
    }
};

// A missing label reads as "?", so a text comparison fails with a readable mismatch instead of
// dereferencing null.
std::string shownScore(ZMGameOverOverlay* o) { return o->scoreLabel ? o->scoreLabel->text : "?"; }
int shownNumber(ZMGameOverOverlay* o) {
    // Turns the formatted text back into a number: "1,234" loses its comma and gives 1234. It
    // needs a real label, because std::stoi throws on the "?" that stands for a missing one.
    std::string digits = shownScore(o);
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return std::stoi(digits);
}
// Looks at the object's own active flag. An empty reference counts as inactive, so a false result
// alone does not prove that the panel exists; the tests pair it with a check that the other panel
// is active.
bool active(const eng::ObjectRef& r) { return r && r->activeSelf(); }
// Every element has to be visible for the container to count as shown. An empty list gives false,
// so an overlay with no elements wired cannot pass as shown.
bool containerShown(ZMGameOverOverlay* o) {
    for (auto& e : o->scoreContainerElements)
        if (!e || !e->IsVisible()) return false;
    return !o->scoreContainerElements.empty();
}
// The list entry the reveal's left image shows: -1 for the image's own picture.
int shownEntry(ZMScoreRevealSpriteAnimationManager* m) {
    // The sprite is looked up by identity in the loaded list, and the first match wins, so the
    // index is meaningful only while the list holds no sprite twice. A sprite that is not in the
    // list gives -2, which keeps it apart from the -1 of no override.
    const auto& s = m->leftImage->overrideSprite;
    if (!s) return -1;
    const auto it = std::find(m->allSprites.begin(), m->allSprites.end(), s);
    return it == m->allSprites.end() ? -2 : static_cast<int>(it - m->allSprites.begin());
}

TEST(GameOverOverlayTest, AGamePlayedToItsEndShowsTheOverlayThatCountsSharesAndPlaysAgain) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ZMEndScreenOverlay>()) << "the overlay stands in for the end screen";
    EXPECT_FALSE(o->IsVisible());
    ASSERT_TRUE(g.toScoredPlay()) << "scored play never came";
    // The player matches until at least three points are in, then switches to missing so that the
    // game ends by itself. The final score is read only after the overlay is up, and is compared
    // with >= because more than three points may have been made by then.
    ASSERT_TRUE(g.until([] { return test_player::score() >= 3; }, 20.0f, test_player::match));
    ASSERT_TRUE(g.until([o] { return o->IsVisible(); }, 60.0f, test_player::miss)) << "the game never ended";
    const int final = ZMStats::CurrentScore();
    EXPECT_GE(final, 3);
    EXPECT_EQ(shownScore(o), "0");
    EXPECT_TRUE(active(o->newHighScorePanel)) << "a first game beats the high score of 0";
    EXPECT_FALSE(active(o->bestScorePanel));

    // The count-up runs for about 3.5 seconds, so 3.6 seconds lands just after its end: the label
    // has the full score and the reveal and burst have begun.
    g.h.seconds(3.6f);
    EXPECT_EQ(shownScore(o), BRVNumber::FormattedNumberString(final));
    ZMScoreRevealSpriteAnimationManager* reveal = o->scoreRevealAnimationManager.get();
    ASSERT_NE(reveal, nullptr);
    ASSERT_EQ(reveal->allSprites.size(), 16u);
    for (const auto& s : reveal->allSprites)
        EXPECT_NE(s, nullptr) << "every made frame is there";
    EXPECT_TRUE(reveal->shouldAnimate);
    EXPECT_TRUE(o->newHighscoreParticleAnimator->isPlaying) << "the burst of a new high score";
    g.h.seconds(1.0f);
    EXPECT_TRUE(containerShown(o)) << "the reveal's cue fades the score container in";
    EXPECT_FALSE(g.h.logged("no share picture is staged")) << "the overlay stages the real share picture";

    g.press(kOverlayShare);
    EXPECT_TRUE(g.h.logged("Share Text: 'I just scored " + std::to_string(final) + " on ZUMI!' - 'ZUMI'"));
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "score_shared");

    int restarts = 0;
    // The counter is declared before the subscription, so it outlives the handle whose callback
    // refers to it.
    eng::Subscription restart = eng::subscribe(BRVGameEventManager::GameRestart, [&] { ++restarts; });
    // Play does not restart directly. It asks for the start advert first, and only the press on
    // the advert's button raises GameRestart, which hides the overlay and stops the reveal. The
    // counter is therefore checked on both sides of that second press.
    g.press(kOverlayPlay);
    EXPECT_EQ(OverGame::traced("fernhub ShowAd {fernhub:ad.startgame}"), 1);
    EXPECT_EQ(restarts, 0) << "the restart waits for the advert";
    EXPECT_TRUE(o->IsVisible());
    g.press("FernhubAdButton");
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(o->IsVisible()) << "the overlay goes as the new game begins";
    EXPECT_FALSE(reveal->shouldAnimate) << "its reveal with it";
    ASSERT_TRUE(
        g.until([] { return test_player::scored() && test_player::score() == 0; }, 30.0f, test_player::match))
        << "the restarted game never reached scored play";

    // The second game over: the frames are in, so the reveal starts as soon as the count-up ends.
    ASSERT_TRUE(g.until([o] { return o->IsVisible(); }, 60.0f, test_player::miss)) << "the game never ended";
    // The log line and the unchanged size of 16 belong together: a second showing reuses the
    // loaded frames, where appending them again would give 32.
    EXPECT_TRUE(
        g.h.logged("ZMScoreRevealSpriteAnimation - Start loading, has already loaded some/all frames"));
    EXPECT_EQ(reveal->allSprites.size(), 16u) << "loaded once";
    EXPECT_TRUE(g.until([reveal] { return reveal->shouldAnimate; }, 3.6f));
    // The first entry is on screen for only a few frames, so the wait is kept to a tenth of a
    // second right after the start; a later look would find the sequence already further on.
    EXPECT_TRUE(g.until([reveal] { return shownEntry(reveal) == 0; }, 0.1f)) << "from its first frame";
}

// One row of the count-up test. The times in seen must ascend and stay within 3.6 seconds, because
// the test advances by the difference between neighbours; both ends of each range are allowed
// values.
struct CountUp {
    int score;
    std::vector<std::pair<float, std::pair<int, int>>> seen; // seconds after the show: the range shown
    std::string last;
};

class GameOverOverlayCountUp : public ::testing::TestWithParam<CountUp> {};

TEST_P(GameOverOverlayCountUp, TheScoreCountsUpQuicklyThenSlowlyAndEndsOnTheFormattedScore) {
    const CountUp& c = GetParam();
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    OverGame::gameOver(c.score, false);
    EXPECT_EQ(shownScore(o), "0");
    float at = 0.0f;
    for (const auto& [when, range] : c.seen) {
        // Times are measured from the show, so only the remainder is played. For 0.5, 1.5 and 3.0
        // the steps are 0.5, 1.0 and 1.5 seconds, and the last 0.6 seconds follow after the loop.
        g.h.seconds(when - at);
        at = when;
        EXPECT_GE(shownNumber(o), range.first) << c.score << " at " << when << " s";
        EXPECT_LE(shownNumber(o), range.second) << c.score << " at " << when << " s";
    }
    g.h.seconds(3.6f - at);
    EXPECT_EQ(shownScore(o), c.last);
    EXPECT_FALSE(o->newHighscoreParticleAnimator->isPlaying) << "no burst without a new high score";
    EXPECT_TRUE(active(o->bestScorePanel));
    EXPECT_FALSE(active(o->newHighScorePanel));
}

// The ranges fit a count of 3.5 seconds. At 0.5 s, t is 0.143 and the label is near 0.417 * 1234 =
// 514; at 1.5 s it is near 1060; at 3.0 s it is about 1232, still short of the end. The row with
// score 0 checks that the label stays at 0 throughout, and 1234 is large enough to need the
// thousands comma in the final text.
INSTANTIATE_TEST_SUITE_P(
    GameOverOverlayTest, GameOverOverlayCountUp,
    ::testing::Values(CountUp{0, {{0.5f, {0, 0}}, {2.0f, {0, 0}}, {3.4f, {0, 0}}}, "0"},
                      // 1 - (1 - t)^3.5: 0.5 s is 42 % of the way, 3 s is past 99 %.
                      CountUp{
                          1234, {{0.5f, {480, 540}}, {1.5f, {1030, 1120}}, {3.0f, {1225, 1233}}}, "1,234"}));

TEST(GameOverOverlayTest, TheRevealShowsEveryFrameOnceThenLoopsTheLastSixAndCuesTheContainerOnce) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    ZMScoreRevealSpriteAnimationManager* reveal = o->scoreRevealAnimationManager.get();
    OverGame::gameOver(40, false);
    EXPECT_FALSE(containerShown(o));
    std::vector<int> entries;
    bool shownBefore10 = false, shownAt10 = false;
    // 330 frames: about 3.5 seconds of count-up, then two seconds of reveal, in which at least 28
    // entries have to appear.
    for (int i = 0; i < static_cast<int>(5.5f * 60.0f); ++i) {
        g.h.frame();
        const int e = shownEntry(reveal);
        // An entry stays up for several frames, so only changes are recorded. Frames with a
        // negative result, such as those of the count-up before the reveal, are left out.
        if (e < 0 || (!entries.empty() && entries.back() == e)) continue;
        entries.push_back(e);
        if (e == 9) shownBefore10 = containerShown(o);
        // Entry 10 comes back with every loop, as the 17th and 23rd record, so the size of 11
        // limits this sample to its first appearance. Entry 9 needs no such guard, as it lies
        // before the loop and is shown once.
        if (e == 10 && entries.size() == 11) shownAt10 = containerShown(o);
    }
    // 16 entries of the full run plus two loops of 6 make 28. This has to be an ASSERT, since the
    // comparison below takes begin() + 28 and would run past the end of a shorter list.
    ASSERT_GE(entries.size(), 28u);
    std::vector<int> expected;
    for (int k = 0; k < 16; ++k)
        expected.push_back(k);
    for (int k = 10; k < 16; ++k)
        expected.push_back(k);
    for (int k = 10; k < 16; ++k)
        expected.push_back(k);
    EXPECT_EQ(std::vector<int>(entries.begin(), entries.begin() + 28), expected);
    EXPECT_FALSE(shownBefore10);
    EXPECT_TRUE(shownAt10) << "the container's cue comes right after entry 10";
    // Entry 10 has been shown three times by now, yet the cue is logged once: later loops do not
    // repeat it.
    EXPECT_EQ(testing_support::countLogged("OnScoreContainerComplete [][]"), 1);
    EXPECT_EQ(testing_support::countLogged("OnScoreAnimationContainerComplete"), 1);
    for (auto& e : o->scoreContainerElements)
        EXPECT_GT(e->Alpha(), 0.0f);

    // Deactivated, the loop stops; active again, it stays where it was until a new play.
    reveal->gameObject().SetActive(false);
    g.h.frames(10);
    reveal->gameObject().SetActive(true);
    const int held = shownEntry(reveal);
    // Half a second is time for several entries at the pace seen above, so an unchanged entry
    // means that the loop is really standing still.
    g.h.seconds(0.5f);
    EXPECT_EQ(shownEntry(reveal), held);
    reveal->Play();
    EXPECT_EQ(shownEntry(reveal), 0) << "a new play starts from the first entry";
    // 0.7 seconds carries the new run past entry 10, where the cue would be given. Play alone does
    // not arm it again; only the Reset further down does, which takes the count from 1 to 2.
    g.h.seconds(0.7f);
    EXPECT_EQ(testing_support::countLogged("OnScoreContainerComplete [][]"), 1) << "the same play";
    reveal->Reset();
    reveal->Play();
    g.h.seconds(0.7f);
    EXPECT_EQ(testing_support::countLogged("OnScoreContainerComplete [][]"), 2)
        << "once per play after a reset";
}

TEST(GameOverOverlayTest, ANewHighScoreShowsItsPanelAndBurstAndTheHideClearsTheShowing) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    // A stand-in for the share-picture stage.
    eng::resources::registerTemplate(
        kShareImageStage, [](eng::Transform* p) { return eng::GameObject::Create("ShareStage", p); });
    // The template has to be registered before the game over, because the overlay makes its stage
    // from it during the showing.
    OverGame::gameOver(75, true);
    EXPECT_TRUE(active(o->newHighScorePanel));
    EXPECT_FALSE(active(o->bestScorePanel));
    g.h.seconds(3.6f);
    ParticleRealtimeAnimator* burst = o->newHighscoreParticleAnimator.get();
    EXPECT_TRUE(burst->isPlaying);
    ASSERT_TRUE(o->shareImageInstance);
    // The single value fills x, y and z, so the stage stands at 10000 on each axis, far from where
    // the game is played.
    EXPECT_EQ(o->shareImageInstance->transform().position(), glm::vec3(10000.0f));
    // The burst has only just started at this point; the extra time lets it emit particles before
    // they are counted.
    g.h.seconds(0.3f);
    EXPECT_GT(burst->particleSystem()->particleCount(), 0);
    eng::GameObject* stage = o->shareImageInstance.get();
    // The reference is taken while the stage is alive. After the hide it turns false, which shows
    // that the object itself is gone and not merely that the overlay dropped it; the raw pointer
    // must not be used from then on.
    const eng::ObjectRef stageRef = stage->ref();
    o->Hide(true);
    g.h.frame();
    EXPECT_FALSE(burst->isPlaying);
    EXPECT_EQ(burst->particleSystem()->particleCount(), 0);
    EXPECT_FALSE(o->scoreRevealAnimationManager->shouldAnimate);
    EXPECT_EQ(o->scoreRevealAnimationManager->leftImage->overrideSprite, nullptr);
    EXPECT_FALSE(o->shareImageInstance);
    EXPECT_FALSE(stageRef) << "the stage of that showing is destroyed";
}

TEST(GameOverOverlayTest, TheGameOverCameraRisesASecondAfterItsSceneOpens) {
    // No game is launched here, only a bare harness, so the test registers the scenes itself
    // before it can look one up or load it.
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(zumi::isDevelopmentScene(kGameOverCameraTest));
    ASSERT_TRUE(eng::scene::load(kGameOverCameraTest));
    h.frame();
    auto* cam = eng::FindObjectOfType<ZMGameOverTransitionCamera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->transform().localPosition.y, 9.8f);
    // 0.9 seconds is still inside the wait, so the height must be exactly the start value. With
    // another 0.7 the clock stands at 1.6 seconds, which leaves the rise 0.6 seconds to reach
    // endY.
    h.seconds(0.9f);
    EXPECT_FLOAT_EQ(cam->transform().localPosition.y, 9.8f) << "it waits for its second";
    h.seconds(0.7f);
    EXPECT_NEAR(cam->transform().localPosition.y, cam->endY, 1e-3f);
}

TEST(GameOverOverlayTest, ItsStageTemplateMakesTheRealStageWhichGivesWayToTheOneTheGameHolds) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    // The holder is remembered before the game over, so that the check afterwards can tell the
    // original stage from the copy that the overlay makes.
    ZMShareImageSceneManager* held = ZMShareImageSceneManager::Instance();
    ASSERT_NE(held, nullptr) << "the end screen's scene built the stage at launch";
    OverGame::gameOver(12, false);
    g.h.seconds(3.7f);
    EXPECT_FALSE(g.h.logged("no share picture is staged"));
    g.h.frame();
    EXPECT_EQ(ZMShareImageSceneManager::Instance(), held) << "the copy removed itself";
    int stages = 0;
    // A copy that is on its way out may still be found in the scene, so stages already being
    // destroyed are not counted.
    for (auto* s : eng::FindObjectsOfType<ZMShareImageSceneManager>())
        stages += s->isDestroying() ? 0 : 1;
    EXPECT_EQ(stages, 1);
}

TEST(GameOverOverlayTest, AShareAfterASevenLogsTheTextAndTheLowestScoreRange) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    OverGame::gameOver(7, false);
    // Share is pressed in the middle of the count-up: after one second the label is at about 69 %
    // of 7, below 5. The text still says 7, so it comes from the stored score and not from the
    // label.
    g.h.seconds(1.0f);
    g.press(kOverlayShare);
    EXPECT_TRUE(g.h.logged("Share Text: 'I just scored 7 on ZUMI!' - 'ZUMI'"));
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "score_shared");
    const auto& seg = BRV::Analytics::Manager::lastSegmentation;
    // The event carries a range and not the exact score, and 7 falls into 0-49. The empty default
    // makes a missing key fail the comparison.
    EXPECT_EQ(seg.value("score", ""), "0-49");
    EXPECT_EQ(seg.value("share_type", ""), "editor");
    EXPECT_TRUE(o->IsVisible()) << "the share leaves the overlay as it is";
}

TEST(GameOverOverlayTest, TheNotificationPromptComesFiveSecondsAfterTheShowWhenAskedFor) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    // The flag has to be set before the game over, because the overlay reads and logs it when it
    // is shown.
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = true;
    OverGame::gameOver(12, false);
    EXPECT_TRUE(g.h.logged("DisplayNotificationSettingsModalOnGameComplete = True"));
    // 4.8 seconds is just short of the delay. The wait that follows allows one more second, so the
    // prompt has to appear between 4.8 and about 5.8 seconds after the show.
    g.h.seconds(4.8f);
    EXPECT_FALSE(BRVUI::IsScreenVisible<ZMNotificationSettingsModal>());
    ASSERT_TRUE(g.until([] { return BRVUI::IsScreenVisible<ZMNotificationSettingsModal>(); }, 1.0f));
    EXPECT_TRUE(g.h.logged("ShowNotificationSettingsPopup.."));
    auto* prompt = BRVUI::GetScreen<ZMNotificationSettingsModal>();
    ASSERT_TRUE(prompt->enabledCallback) << "the prompt keeps the overlay's callback";
    // Calling the callback directly takes the place of a press in the prompt. It has to close the
    // prompt and clear the flag, so that the next game over does not ask again.
    prompt->enabledCallback();
    g.h.frames(2);
    EXPECT_FALSE(prompt->IsVisible());
    EXPECT_FALSE(ZMSettings::DisplayNotificationSettingsModalOnGameComplete);
}

TEST(GameOverOverlayTest, WithoutTheFlagNoPromptComes) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    OverGame::gameOver(12, false);
    EXPECT_TRUE(g.h.logged("DisplayNotificationSettingsModalOnGameComplete = False"));
    // Six seconds goes beyond the latest moment at which the test with the flag set would accept
    // the prompt.
    g.h.seconds(6.0f);
    EXPECT_FALSE(BRVUI::IsScreenVisible<ZMNotificationSettingsModal>());
}

TEST(GameOverOverlayTest, MenuGoesBackToTheMenuWhereTheOverlayHidesAndStaysForTheNextGame) {
    OverGame g;
    ZMGameOverOverlay* o = g.overlay();
    ASSERT_NE(o, nullptr);
    OverGame::gameOver(30, false);
    g.h.seconds(1.0f);
    ASSERT_TRUE(o->IsVisible());
    // The message may already be in the log from an earlier load, so the test waits for the count
    // to grow instead of looking for the text.
    const int loads = testing_support::countLogged("LOADING COMPLETE");
    g.press(kOverlayMenu);
    EXPECT_TRUE(g.h.logged("OnPressMenu"));
    ASSERT_TRUE(g.until([&] { return testing_support::countLogged("LOADING COMPLETE") > loads; }, 10.0f))
        << "the game scene never loaded again";
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
    g.h.frames(2);
    EXPECT_FALSE(o->IsVisible()) << "hidden once the game scene has loaded";
    // The same pointer means that the overlay object itself survived the load, and was not
    // destroyed and made anew.
    EXPECT_EQ(BRVUI::GetScreen<ZMGameOverOverlay>(), o) << "kept across the load";
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ZMEndScreenOverlay>());
    OverGame::gameOver(31, false);
    g.h.frame();
    EXPECT_TRUE(o->IsVisible()) << "the next game over shows it again";
}

TEST(EndScreenUITest, TheEndScreenHidesOnLoadShowsAtTheGameOverAndTakesTheColourOfAShapeType) {
    OverGame g;
    ZMEndScreen* s = g.open<ZMEndScreen>(kEndScreenTest);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ZMEndScreenOverlay>());
    EXPECT_FALSE(s->IsVisible());
    // SetShapeType puts new objects in place of the shape and the platform piece, so parent,
    // positions and scale are taken from the first ones beforehand. The old pointers are not used
    // after the change.
    eng::GameObject* shapeHolder = s->shape.get();
    ASSERT_NE(shapeHolder, nullptr);
    eng::Transform* shapeParent = shapeHolder->transform().parent();
    const glm::vec3 shapeAt = shapeHolder->transform().position();
    const glm::vec3 pieceAt = s->platformPiece->transform().position();
    const glm::vec3 pieceScale = s->platformPiece->transform().localScale;

    s->SetShapeType(QXMatchType::Red);
    g.h.frame();
    const glm::vec4 red = game_templates::ColorOf(QXMatchType::Red);
    EXPECT_EQ(s->backgroundStar->color, eng::Color(red.r, red.g, red.b, red.a));
    EXPECT_EQ(s->scoreLabel->color, eng::Color(red.r, red.g, red.b, red.a));
    ASSERT_TRUE(s->shape);
    EXPECT_EQ(s->shape->name, "EndScreenShape_Red");
    EXPECT_EQ(s->shape->transform().parent(), shapeParent);
    EXPECT_EQ(s->shape->transform().position(), shapeAt);
    auto* r = s->shape->GetComponentInChildren<eng::render::Renderer>(true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->material()->mainTextureOffset(), glm::vec2(0.5f, -1.0f));
    ASSERT_TRUE(s->platformPiece);
    EXPECT_EQ(s->platformPiece->name, "EndScreenPiece_Red");
    // The two replacements hang in different places: the shape goes under the parent of the one it
    // replaces, the piece directly under the screen. Both keep their place, and the piece its
    // scale.
    EXPECT_EQ(s->platformPiece->transform().parent(), &s->transform());
    EXPECT_EQ(s->platformPiece->transform().localScale, pieceScale);
    EXPECT_LT(glm::length(s->platformPiece->transform().position() - pieceAt), 0.01f);
    EXPECT_EQ(eng::FindObjectsOfType<ZMEndScreen>().size(), 1u);

    // A second type replaces the first; a type without a row changes nothing.
    s->SetShapeType(QXMatchType::Green);
    g.h.frame();
    EXPECT_EQ(s->shape->name, "EndScreenShape_Green");
    EXPECT_EQ(s->platformPiece->name, "EndScreenPiece_Green");
    // An unknown type is logged and otherwise ignored, so the green shape of the call before must
    // still be there.
    s->SetShapeType(QXMatchType::Fire);
    EXPECT_TRUE(g.h.logged("ZMEndScreen.SetShapeType: no shape info for type"));
    EXPECT_EQ(s->shape->name, "EndScreenShape_Green");

    OverGame::gameOver(21, false);
    g.h.frame();
    EXPECT_TRUE(s->IsVisible()) << "a game over shows it";
    EXPECT_EQ(s->scoreLabel->text, "21") << "its stored-data label refreshed";
}

} // namespace
