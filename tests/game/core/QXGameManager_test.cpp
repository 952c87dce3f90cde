// The game manager's static operations: neutral answers without a manager, the multiplier and perfect
// run, the perfect chain and god mode, the game speed and its losses, fireball chances, kills and the
// colours.
#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "support/harness.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

// Runs on a bare harness with no game manager. Getters must give a neutral value and the other
// calls must simply return; for those, getting through the list is the test.
TEST(QXGameManagerStatics, EverythingIsSafeWithoutAManager) {
    testing_support::Harness h;
    EXPECT_EQ(QXGameManager::Ball(), nullptr);
    EXPECT_EQ(QXGameManager::Platform(), nullptr);
    EXPECT_FALSE(QXGameManager::IsPaused());
    EXPECT_FALSE(QXGameManager::IsGameOverSegueRunning());
    EXPECT_FALSE(QXGameManager::IsAutoPlay());
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
    EXPECT_FALSE(QXGameManager::EffectSpeedOrb());
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(QXGameManager::InverseGameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), 0.0f);
    // Differs from a manager without points, whose level is -2.
    EXPECT_EQ(QXGameManager::DifficultyLevel(), -1);
    EXPECT_FALSE(QXGameManager::DoShapeAndPlatformMatch());
    // Magenta is the fallback colour, the same one GetColor gives for an unknown type.
    EXPECT_EQ(QXGameManager::GetPlatformColor(), glm::vec4(1, 0, 1, 1));
    QXGameManager::IncrementGameSpeed();
    QXGameManager::AddSpin();
    QXGameManager::SlowGameSpeed();
    QXGameManager::KillType(QXMatchType::Red, ZMDeathType::HitLava, 4, false);
    QXGameManager::RemovePieces(9);
    QXGameManager::OnShapeKilled(nullptr);
    QXGameManager::OnPlatformPieceRevived(nullptr);
    QXGameManager::SetGameInputDisabled(true);
    QXGameManager::TriggerGameOverSegue();
    QXGameManager::ResetGodMode();
    EXPECT_EQ(QXGameManager::LavaHoleParent(), nullptr);
    EXPECT_EQ(QXGameManager::CompletedCoinRushCount(), 0);
    EXPECT_EQ(QXGameManager::MaskDebugString(), "");
    QXGameManager::CollectCoin();
    QXGameManager::CollectRushCoin();
    QXGameManager::OnCoinDespawn();
    QXGameManager::OnMaskSpawn();
    QXGameManager::SummonMask();
    QXGameManager::ResetMask(true);
    QXGameManager::TriggerCoinRush();
    QXGameManager::OnMaskUseComplete();
    // This call and GameState also say in the log that a manager is needed; GameState still
    // answers None.
    EXPECT_TRUE(h.logged("QXGameManager.OnMaskUseComplete needs a game manager in the scene"));
    EXPECT_EQ(QXGameManager::GameState(), ZMGameState::None);
    EXPECT_TRUE(h.logged("QXGameManager.GameState needs a game manager in the scene"));
}

TEST(QXGameManagerStatics, MultiplierFollowsThePerfectRunAndAnnouncesChanges) {
    testing_support::Harness h;
    int changes = 0;
    auto sub = subscribe(QXGameManager::OnMultiplierChange, [&] { ++changes; });
    QXGameManager::PerfectBounceCount = 0;
    // A run of 1 gives 2 and a run of 2 gives 4; after that it stays at 4.
    const int expected[] = {2, 4, 4, 4};
    for (int m : expected) {
        QXGameManager::AddBounce(true);
        EXPECT_EQ(QXGameManager::ScoreMultiplier(), m);
    }
    // Four bounces but two events, from 1 to 2 and from 2 to 4: the event tells of a changed
    // value, not of a bounce.
    EXPECT_EQ(changes, 2);
    ZMTurboManager::TurboMode = true;
    // Turbo doubles the 4 to 8 in this reading only; the plain multiplier is not touched.
    EXPECT_EQ(QXGameManager::ScoreMultiplierTurboAffected(), 8);
    // Static, so it is switched back before the rest of the test and for the tests after it.
    ZMTurboManager::TurboMode = false;
    QXGameManager::ResetPerfectBounceCount();
    EXPECT_EQ(QXGameManager::PerfectBounceCount, 0);
    EXPECT_EQ(QXGameManager::ScoreMultiplier(), 1);
    EXPECT_EQ(changes, 3);
    // An imperfect bounce at multiplier 1 leaves it at 1, so the count of changes stays at 3.
    QXGameManager::AddBounce(false);
    EXPECT_EQ(changes, 3);
}

TEST(QXGameManagerStatics, DisplayColoursCrossGreenAndBlue) {
    EXPECT_EQ(QXGameManager::GetColor(QXMatchType::Yellow), ZMColor::Yellow());
    EXPECT_EQ(QXGameManager::GetColor(QXMatchType::Red), ZMColor::Red());
    // The crossing is intended: the Green type is shown in blue and the Blue type in green. Code
    // that needs a display colour has to go through GetColor rather than match the names.
    EXPECT_EQ(QXGameManager::GetColor(QXMatchType::Green), ZMColor::Blue());
    EXPECT_EQ(QXGameManager::GetColor(QXMatchType::Blue), ZMColor::Green());
    EXPECT_EQ(QXGameManager::GetColor(QXMatchType::Fire), ZMColor::Orange());
    // 9 lies outside the enum's colours and must end in the visible fallback, not in a read past a
    // table.
    EXPECT_EQ(QXGameManager::GetColor(static_cast<QXMatchType>(9)), glm::vec4(1, 0, 1, 1));
}

TEST(QXGameManager, ThirdPerfectInARowStartsGodModeWithLightning) {
    GameWorld w;
    int on = 0, off = 0, strikes = 0;
    auto a = subscribe(QXGameManager::OnGodModeEnabled, [&] { ++on; });
    auto b = subscribe(QXGameManager::OnGodModeDisabled, [&] { ++off; });
    auto c = subscribe(QXGameManager::OnLightningStrike, [&] { ++strikes; });
    // Calls the manager directly, without landings, so the chain alone is tested and no angle or
    // sound plays a part.
    w.gm->AddPerfectBounce();
    w.gm->AddPerfectBounce();
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
    // The effects start one step ahead of god mode: at a chain of 2 the orb and the eye trails are
    // on while god mode is still off.
    EXPECT_TRUE(QXGameManager::EffectSpeedOrb());
    EXPECT_TRUE(QXGameManager::EffectEyeTrails());
    w.gm->AddPerfectBounce();
    EXPECT_TRUE(QXGameManager::GodModeEnabled());
    EXPECT_EQ(on, 1);
    EXPECT_EQ(strikes, 1);
    // The fourth perfect bounce strikes again but does not announce god mode again, so the
    // enabling event marks the change and not the state.
    w.gm->AddPerfectBounce();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(strikes, 2);
    QXGameManager::ResetGodMode();
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_EQ(off, 1);
}

TEST(QXGameManager, GameSpeedDoublesInTurboAndIsFourWithSpaceInDevelopment) {
    GameWorld w;
    w.gm->gameSpeed = 1.5f;
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), 1.5f);
    ZMTurboManager::TurboMode = true;
    // Turbo multiplies the speed set on the manager: 1.5 becomes 3.
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), 3.0f);
    ZMTurboManager::TurboMode = false;
    app::setDevelopment(true);
    input::keyDown(input::Key::Space);
    // The key press takes effect with the next frame, so a frame has to pass before the speed is
    // read, and again after the release.
    w.frame();
    // A fixed 4, not a multiple of the 1.5 on the manager.
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), 4.0f);
    input::keyUp(input::Key::Space);
    w.frame();
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), 1.5f);
}

TEST(QXGameManager, TutorialForcesOrDisablesFireballs) {
    GameWorld w;
    // Both settings are on at once, which shows their order: forcing is looked at before
    // disabling. Once forcing is taken away, the other one applies.
    ZMTutorialManager::ForceFireballSpawn(true);
    ZMTutorialManager::DisableFireballSpawning(true);
    EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), 1.0f) << "forced wins";
    EXPECT_TRUE(w.h.logged("<b><color=#ff0000ff>Fireballs are FORCED</color></b>"));
    ZMTutorialManager::ForceFireballSpawn(false);
    EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), 0.0f);
    EXPECT_TRUE(w.h.logged("<b><color=#ffff00ff>Fireballs are disabled</color></b>"));
    // These settings are static and would reach later tests, so the second one is cleared here;
    // the first was cleared above.
    ZMTutorialManager::DisableFireballSpawning(false);
}

TEST(QXGameManager, MatchTestNeedsARaisedPieceOfTheShapesColour) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Blue);
    // Blue is 3, so its piece is at the front at 270 degrees; at 180 it is Green's.
    w.platform->SetPlatformAngle(270.0f, false);
    EXPECT_TRUE(QXGameManager::DoShapeAndPlatformMatch());
    w.platform->SetPlatformAngle(180.0f, false);
    EXPECT_FALSE(QXGameManager::DoShapeAndPlatformMatch());
    // Turns back to the matching angle, so the dead shape is the one reason left for the test to
    // fail. The alive flag is restored in the same way before the piece is lowered.
    w.platform->SetPlatformAngle(270.0f, false);
    w.ball->CurrentShape()->alive = false;
    EXPECT_FALSE(QXGameManager::DoShapeAndPlatformMatch());
    w.ball->CurrentShape()->alive = true;
    w.piece(3)->SetRaised(false);
    EXPECT_FALSE(QXGameManager::DoShapeAndPlatformMatch());
    w.ball->SetShape(QXMatchType::Fire);
    EXPECT_FALSE(QXGameManager::DoShapeAndPlatformMatch());
}

TEST(QXGameManager, LossOfTheSecondLastColourRecordsItsCause) {
    struct Row {
        ZMDeathType death;
        bool fire;
        const char* action;
    };
    // The fire flag decides between the two platform causes; a loss to lava has a cause of its
    // own.
    const Row rows[] = {{ZMDeathType::HitPlatform, true, "fireball"},
                        {ZMDeathType::HitPlatform, false, "wrong_platform"},
                        {ZMDeathType::HitLava, false, "lava"}};
    for (const Row& r : rows) {
        GameWorld w;
        ZMStats::SessionEndAction = "unknown";
        // The third argument is the number of colours alive before this loss. With 3, two remain
        // and nothing is recorded; with 2, one remains and the cause is written.
        QXGameManager::KillType(QXMatchType::Yellow, r.death, 3, r.fire);
        EXPECT_EQ(ZMStats::SessionEndAction, "unknown");
        QXGameManager::KillType(QXMatchType::Red, r.death, 2, r.fire);
        EXPECT_EQ(ZMStats::SessionEndAction, r.action);
    }
}

TEST(QXGameManager, InputSwitchReachesThePlatformOnAChange) {
    GameWorld w;
    QXGameManager::SetGameInputDisabled(true);
    EXPECT_TRUE(w.platform->inputDisabled);
    // Changes the platform behind the manager's back. The manager still holds true, so the
    // repeated call is seen as no change and is not passed on, and the platform keeps false.
    w.platform->inputDisabled = false;
    QXGameManager::SetGameInputDisabled(true);
    EXPECT_FALSE(w.platform->inputDisabled) << "an equal value changes nothing";
}

TEST(ZMTutorialManagerStatics, SafeWithoutAManagerAndWarnOnce) {
    testing_support::Harness h;
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid);
    EXPECT_FALSE(ZMTutorialManager::IsTutorialRunning());
    // A frame passes between the calls, so the single warning expected below is not merely one per
    // frame.
    h.frame();
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
    ZMTutorialManager::StartTutorial(1.0f);
    ZMTutorialManager::Setup(false);
    ZMTutorialManager::Reset();
    ZMTutorialManager::OnGameQuit();
    ZMTutorialManager::OnPlatformInputUp();
    ZMTutorialManager::OnPlatformSpinStart();
    ZMTutorialManager::FireballHitFallenPlatform();
    ZMTutorialManager::TriggerTiltToCollect();
    int warnings = 0;
    // Goes through the whole captured log and adds one for each line with the text, so a second
    // warning from one of the calls above would make it 2.
    for (const auto& l : log::captured())
        warnings += l.find("An instance of ZMTutorialManager is needed") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(ZMTutorialManager::IsTutorialComplete());
    // Without a manager coins are held back, although no tutorial is running.
    EXPECT_TRUE(ZMTutorialManager::SuppressCoinSpawning());
}

TEST(ZMTutorialManagerStatics, ReadTheManagerOfTheScene) {
    testing_support::Harness h;
    auto* m = GameObject::Create("Tutorial")->AddComponent<ZMTutorialManager>();
    // Written straight into the component without starting a tutorial: the static calls have to
    // find the manager in the scene and report its fields.
    m->tutorialStage = ZMTutorialStage::FireAvoid;
    m->tutorialRunning = true;
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid);
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
}
