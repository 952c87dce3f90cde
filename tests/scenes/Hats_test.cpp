// Hats in the game from launch, headless on the virtual clock: a first game that ends at 30 points or
// more unlocks the viking on the end screen, stored on the disk and reported to the game service; the end
// screen goes on to reveal the fez; in the next game the green shape wears the viking when it comes in.
// And the coin rush's shape wears its colour's hat in view.
#include <gtest/gtest.h>

#include <string>

#include "eng/resources.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHat.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"
#include "tests/game/core/GameWorld.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

ZMHatUnlockAnimationController* hatPanel() {
    auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    if (!end) return nullptr;
    auto* a = end->GetComponent<ZMEndScreenAnimationController>();
    return a ? a->hatUnlockAnimationController.get() : nullptr;
}

// The hat the holder wears ("" for none: the last one put on) and whether it is on show.
std::string worn(ZMHat* hat) {
    const auto& c = hat->transform().children();
    return c.empty() || hat->renderers.empty() ? "" : c.back()->gameObject().name;
}
bool hatShown(ZMHat* hat) {
    if (hat->renderers.empty()) return false;
    for (const auto& r : hat->renderers)
        if (!r || !r->isActiveAndEnabled()) return false;
    return true;
}

ZMHat* hatOf(QXShape* s) { return s ? dynamic_cast<ZMHat*>(s->hatObject.get()) : nullptr; }

TEST(Hats, AGameOfThirtyUnlocksTheVikingOnTheEndScreenAndTheGreenShapeWearsItInTheNextGame) {
    test_player::Launch e({.data = "hats-first-unlock", .perTest = true});
    ASSERT_TRUE(e.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    e.press("Play");
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    for (const auto& ref : QXGameManager::Ball()->shapes) {
        if (ZMHat* hat = hatOf(ref.get())) {
            EXPECT_EQ(worn(hat), "") << "no hat is unlocked yet";
        }
    }

    ASSERT_TRUE(e.until([] { return test_player::score() >= 30; }, 90.0f, test_player::match));
    ASSERT_TRUE(e.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                        test_player::miss))
        << "the game never ended";
    const int final = ZMStats::CurrentScore();
    ASSERT_GE(final, 30);
    ASSERT_LT(final, 100) << "the test expects the fez to stay locked";

    // The score lands, the panel reveals the viking, which the score reaches: it unlocks, is stored on
    // the disk, reported, and the panel goes on to the fez with its score.
    ZMHatUnlockAnimationController* panel = hatPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(e.until([] { return ZMHatUnlockManager::hatUnlockData()[0].IsUnlocked(); }, 6.0f))
        << "the viking never unlocked";
    EXPECT_TRUE(panel->captureInput) << "the unlocking panel keeps the buttons from the touch";
    ASSERT_TRUE(
        e.until([&] { return panel->nextUnlockHatData && panel->nextUnlockHatData->name == "fez"; }, 4.0f))
        << "the panel never went on to the next hat";
    EXPECT_EQ(panel->unlockNumberLabel->text, "100");
    EXPECT_FALSE(panel->captureInput);
    EXPECT_NE(e.storedPrefs().find("__zumi_hatunlocked_viking"), std::string::npos) << e.storedPrefs();
    EXPECT_EQ(e.storedPrefs().find("__zumi_hatunlocked_fez\": {\"int\": 1"), std::string::npos);
    EXPECT_GE(test_player::Launch::traced("ReportProgress zumi.achievement.hat_viking 100"), 1);
    EXPECT_TRUE(e.h.logged("Google play report progress for id zumi.achievement.hat_viking, success: True"));

    // The next game: every green holder wears the viking; the green shape shows it when it comes in.
    e.h.seconds(2.0f);
    e.press("PlayAgain");
    e.press("FernhubAdButton");
    ASSERT_TRUE(
        e.until([] { return test_player::scored() && test_player::score() == 0; }, 30.0f, test_player::match))
        << "the restarted game never reached scored play";
    for (const auto& ref : QXGameManager::Ball()->shapes) {
        QXShape* s = ref.get();
        ZMHat* hat = hatOf(s);
        if (!hat) continue;
        EXPECT_EQ(worn(hat), s->type == QXMatchType::Green ? "viking" : "") << s->gameObject().name;
    }
    ASSERT_TRUE(
        e.until([] { return test_player::shape() && test_player::shape()->type == QXMatchType::Green; },
                60.0f, test_player::match))
        << "no green shape came";
    e.h.frames(2);
    EXPECT_TRUE(hatShown(hatOf(test_player::shape()))) << "the green shape in play shows its viking";
}

TEST(Hats, TheCoinRushShapeWearsItsColoursHatInView) {
    testing_support::Harness h;
    game_templates::RegisterGameTemplates();
    ZMHatUnlockManager::hatUnlockData()[3].IsUnlocked(true); // the crown, blue
    eng::GameObject* blue = eng::resources::instantiate(hat_scenery::kRushHexagon);
    eng::GameObject* red = eng::resources::instantiate(hat_scenery::kRushSquare);
    h.frame();
    ZMHat* blueHat = blue->GetComponentInChildren<ZMHat>(true);
    ZMHat* redHat = red->GetComponentInChildren<ZMHat>(true);
    ASSERT_NE(blueHat, nullptr);
    ASSERT_NE(redHat, nullptr);
    EXPECT_EQ(worn(blueHat), "crown");
    EXPECT_TRUE(hatShown(blueHat));
    EXPECT_EQ(worn(redHat), "");
}

// The copy of a shape made for an effect (the dead shape launched at the game's end) listens to nothing:
// it keeps the hat it was made with while the shapes in play put on a newly unlocked one.
TEST(Hats, AShapesFacadeKeepsItsHatWhenAnotherUnlocks) {
    GameWorld w;
    ZMHatUnlockManager::hatUnlockData()[0].IsUnlocked(true); // viking
    ZMEventManager::TriggerOnHatUnlocked();
    QXShape* green = nullptr;
    for (const auto& ref : w.ball->shapes)
        if (ref.get() && ref->type == QXMatchType::Green) green = ref.get();
    ASSERT_NE(green, nullptr);
    w.h.frame();
    ASSERT_EQ(worn(hatOf(green)), "viking");
    QXShape* copy = nullptr;
    ASSERT_NE(green->CreateFacade(copy), nullptr);
    ASSERT_NE(copy, nullptr);
    copy->SetVisible(true);
    w.h.frame();
    ASSERT_EQ(worn(hatOf(copy)), "viking");

    ZMHatUnlockManager::hatUnlockData()[4].IsUnlocked(true); // tofflin
    ZMEventManager::TriggerOnHatUnlocked();
    w.h.frame();
    EXPECT_EQ(worn(hatOf(green)), "tofflin");
    EXPECT_EQ(worn(hatOf(copy)), "viking");
    EXPECT_TRUE(hatShown(hatOf(copy))) << "the facade's hat stays on show";
}

} // namespace
