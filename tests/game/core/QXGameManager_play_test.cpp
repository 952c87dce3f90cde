// The game manager in the game scene as the ball's responder: the start of a game from the menu with its
// intro, each landing judged and sounded, the multiplier, the perfect chain and god mode with its
// lightning, losses down to the last colour, the mask after a lost colour, coins, and the way back from
// the moon. Headless on the virtual clock.
#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/ZMAutoPlay.hpp"
#include "game/core/ZMCoinRushTrigger.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/core/ZMMovingCollectableHub.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {

// Being both a component and the interface, it can be handed to the manager as a Ref<Component>
// and still receive the interface call, which it merely counts.
struct FakeIntro : Behaviour, IIntroSpinPlatform {
    int runs = 0;
    void RunAnimation() override { ++runs; }
};

// Stands in a scene object so that it can reach the manager's list in two ways: tests either
// append it directly or tag its object and let the start of a game collect it.
struct FakeBolt : Behaviour, ILightningBolt {
    int flashes = 0;
    float lastDuration = 0.0f;
    void Flash(float duration) override {
        ++flashes;
        lastDuration = duration;
    }
};

// Keeps the requests without creating a carrier, so a test can tell how often, and at which
// position, the manager asked for one.
struct FakeAnchor : Behaviour, IMovingTargetMask {
    std::vector<glm::vec3> spawns;
    int returns = 0;
    void SpawnCarrierAt(const glm::vec3& position) override { spawns.push_back(position); }
    void ReturnCarrierToPool() override { ++returns; }
};

// Holds the callback instead of running it. The test thereby decides when the transition ends, and
// can look at the state in between; an empty onComplete means the transition was never triggered.
struct FakeMoon : Behaviour, IMoonGameTransition {
    std::function<void()> onComplete;
    void TriggerTransition(std::function<void()> done) override { onComplete = std::move(done); }
};

// The scene's ball answers to the scene's manager (the recorder of GameWorld goes).
struct PlayWorld : GameWorld {
    // The base class is built first, so ball and gm already exist here. From then on
    // ball->Bounce() ends in the manager's OnBounce and its judging.
    PlayWorld() { ball->SetEventResponder(gm); }

    // Null-device voice lines of sounds whose clip name starts with `prefix`.
    int soundsStartingWith(const std::string& prefix) const {
        // Adds one for a log line that has the clip name directly after "voice ", so
        // "Bounce_Perfect_0" covers the numbered variants of that sound. The count runs since the
        // last trace::clear().
        int n = 0;
        for (const auto& l : trace::lines())
            n += l.find("voice " + prefix) != std::string::npos;
        return n;
    }
    // A landing of the current colour on its own piece, `offset` degrees off the quarter turn.
    void land(float offset) {
        // Without a living colour shape there is no piece of its own to land on, so a missing
        // shape, a fireball or a dead shape is first replaced by a living colour.
        QXShape* s = ball->CurrentShape();
        if (!s || s->IsFireball() || !s->IsAlive()) ball->UpdateShape(firstAliveType());
        const int type = static_cast<int>(ball->CurrentShape()->type);
        // Piece n faces the front at n times 90 degrees, so the enum value gives the angle: Blue
        // is 3, and with an offset of 20 the platform stands at 290.
        platform->SetPlatformAngle(static_cast<float>(type) * 90.0f + offset, false);
        ball->Bounce();
    }
    // A landing of `shape` on the raised piece of `piece`.
    void landOn(QXMatchType shape, QXMatchType piece) {
        // Equal arguments give a match, different ones a loss: Yellow on Red puts the platform at
        // 90 degrees while the ball carries Yellow. The shape has to be set before the bounce,
        // since the bounce is what gets judged.
        ball->UpdateShape(shape);
        platform->SetPlatformAngle(static_cast<float>(static_cast<int>(piece)) * 90.0f, false);
        ball->Bounce();
    }
    // Searches in enum order, so the result is the same from run to run. With no colour alive it
    // falls back to Yellow although Yellow is dead; callers need at least one living colour for a
    // meaningful landing.
    QXMatchType firstAliveType() const {
        for (int i = 0; i < 4; ++i)
            if (ball->GetShapeWithType(static_cast<QXMatchType>(i))->IsAlive())
                return static_cast<QXMatchType>(i);
        return QXMatchType::Yellow;
    }
};

} // namespace

// Runs a separate world per row, so the perfect chain starts at 0 and an earlier row cannot add to
// the next row's counts.
TEST(QXGameManagerPlay, EachLandingIsJudgedAndSounded) {
    struct Row {
        float offset;
        bool perfect;           // judged perfect (strictly under 6 degrees)
        const char* extraSound; // the sound after Bounce
        int bounceSounds;       // "Bounce" clips: the landing's own, and the shape's jump sound for Normal
    };
    // The rows sit on and between the limits. At exactly 6 degrees the perfect sound plays but
    // nothing is counted. Pieces are 90 degrees apart, so a neighbour begins at 45 and 41 is still
    // the ball's own colour, though close enough for the near-miss sound.
    const Row rows[] = {{0.0f, true, "Bounce_Perfect_0", 1},
                        {6.0f, false, "Bounce_Perfect_0", 1}, // the sound's test is inclusive
                        {20.0f, false, nullptr, 2},
                        {41.0f, false, "NearMiss", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.offset);
        PlayWorld w;
        // A static, not a member of the manager, so it is set by hand; the expected 1 must come
        // from this one landing.
        QXGameManager::PerfectBounceCount = 0;
        // Cleared after the world is built, so sounds from setting it up are not counted as sounds
        // of the landing.
        trace::clear();
        w.land(r.offset);
        EXPECT_EQ(w.gm->perfectChainCount, r.perfect ? 1 : 0);
        EXPECT_EQ(QXGameManager::PerfectBounceCount, r.perfect ? 1 : 0);
        // The whole clip name is compared here: at 0 degrees Bounce_Perfect_0 is played as well,
        // yet the expected count stays 1.
        EXPECT_EQ(w.sounds("Bounce"), r.bounceSounds);
        if (r.extraSound) {
            EXPECT_EQ(w.soundsStartingWith(r.extraSound), 1);
        }
    }
}

// Follows two counters that rise together on perfect landings: the static run behind the
// multiplier, and the manager's own chain behind god mode.
TEST(QXGameManagerPlay, PerfectRunsRaiseTheMultiplierAndTheThirdStartsGodModeWithLightning) {
    PlayWorld w;
    QXGameManager::PerfectBounceCount = 0;
    auto* bolt = GameObject::Create("Bolt")->AddComponent<FakeBolt>();
    w.gm->lightningBolts.emplace_back(bolt);
    int on = 0, off = 0, strikes = 0, bounced = 0;
    auto a = subscribe(QXGameManager::OnGodModeEnabled, [&] { ++on; });
    auto b = subscribe(QXGameManager::OnGodModeDisabled, [&] { ++off; });
    auto c = subscribe(QXGameManager::OnLightningStrike, [&] { ++strikes; });
    auto d = subscribe(QXGameManager::OnShapeBounced, [&] { ++bounced; });
    // A run of one gives 2, a run of two gives 4, and the third stays at 4, the highest value. God
    // mode therefore starts on a landing that no longer changes the multiplier.
    const int multipliers[] = {2, 4, 4};
    for (int i = 0; i < 3; ++i) {
        w.land(0.0f);
        EXPECT_EQ(QXGameManager::ScoreMultiplier(), multipliers[i]);
        EXPECT_EQ(w.gm->perfectChainCount, i + 1);
    }
    EXPECT_TRUE(QXGameManager::GodModeEnabled());
    EXPECT_EQ(on, 1);
    // The landing that switches god mode on already strikes, so the strike and the enabling are
    // expected from the same third landing.
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(bolt->flashes, 1);
    EXPECT_FLOAT_EQ(bolt->lastDuration, 1.0f);
    // With a single bolt in the list, index 0 is the one that flashed.
    EXPECT_EQ(w.gm->lightningBoltActiveIndex, 0);
    EXPECT_EQ(w.soundsStartingWith("Bounce_God_0"), 1) << "the third perfect landing sounds god mode";
    EXPECT_EQ(bounced, 3);

    // A landing 20 degrees off breaks the chain: god mode ends with its sound, and that landing, no
    // longer judged in god mode, strikes no lightning.
    w.land(20.0f);
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_EQ(QXGameManager::ScoreMultiplier(), 1);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(w.sounds("LoseGod"), 1);
    EXPECT_EQ(bolt->flashes, 1);
}

TEST(QXGameManagerPlay, EveryLandingInGodModeStrikesLightning) {
    PlayWorld w;
    QXGameManager::PerfectBounceCount = 0;
    auto* bolt = GameObject::Create("Bolt")->AddComponent<FakeBolt>();
    w.gm->lightningBolts.emplace_back(bolt);
    // One degree off is still under the limit of 6, so the chain counts 1, 2, 3, 4, 5 and the
    // strikes begin at 3. The single bolt has to serve again for the later ones.
    for (int i = 0; i < 5; ++i)
        w.land(1.0f);
    EXPECT_TRUE(QXGameManager::GodModeEnabled());
    EXPECT_EQ(bolt->flashes, 3) << "landings three, four and five";
}

// Separates the two counters: three perfect landings take the multiplier to its top value, while
// the chain stays at 0 and so can never reach the 3 that god mode needs.
TEST(QXGameManagerPlay, UnderAutoplayTheMultiplierMovesButNotTheChain) {
    PlayWorld w;
    QXGameManager::PerfectBounceCount = 0;
    auto* autoplay = GameObject::Create("AutoPlay")->AddComponent<ZMAutoPlay>();
    w.gm->autoPlay = Ref<ZMAutoPlay>(autoplay);
    // Guards the meaning of the test: if autoplay did not count here, a chain of 0 would say
    // nothing about it.
    ASSERT_TRUE(QXGameManager::IsAutoPlay());
    for (int i = 0; i < 3; ++i)
        w.land(0.0f);
    EXPECT_EQ(QXGameManager::ScoreMultiplier(), 4);
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
}

TEST(QXGameManagerPlay, TheDeveloperSwitchEnablesAutoplayExactlyWhenOn) {
    PlayWorld w;
    auto* autoplay = GameObject::Create("AutoPlay")->AddComponent<ZMAutoPlay>();
    // Switched off first, so that the enabled state seen after the toggle can come from nothing
    // but the toggle.
    autoplay->setEnabled(false);
    w.gm->autoPlay = Ref<ZMAutoPlay>(autoplay);
    QXGameManager::ToggleAutoPlayOverride();
    EXPECT_TRUE(QXGameManager::IsAutoPlayOverride());
    EXPECT_TRUE(autoplay->enabled());
    EXPECT_FALSE(QXGameManager::IsAutoPlay()) << "the switch itself keeps autoplay from counting";
    // The second toggle is part of the check and also undoes the first, because the switch is
    // static and would otherwise outlive this world.
    QXGameManager::ToggleAutoPlayOverride();
    EXPECT_FALSE(autoplay->enabled());
    EXPECT_TRUE(autoplay->disableOnNextBounce) << "switched off, it hands the platform back";
}

// The colour lost is that of the piece hit, not that of the ball: Yellow lands on Red, and Red
// loses both its platform piece and its shape.
TEST(QXGameManagerPlay, AWrongPieceCostsThatPieceAndItsColourAndSlowsTheGame) {
    PlayWorld w;
    w.gm->gameSpeed = 2.0f;
    int missed = 0, changed = 0;
    auto a = subscribe(QXGameManager::OnShapeBounceMissed, [&] { ++missed; });
    auto b = subscribe(QXGameManager::OnShapeChanged, [&] { ++changed; });
    w.landOn(QXMatchType::Yellow, QXMatchType::Red);
    EXPECT_EQ(missed, 1);
    EXPECT_FALSE(w.piece(1)->IsRaised());
    EXPECT_FALSE(w.ball->GetShapeWithType(QXMatchType::Red)->IsAlive());
    EXPECT_EQ(w.ball->AliveShapeCount(), 3);
    // A loss multiplies the speed by 0.7, so 2.0 becomes 1.4.
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.4f);
    EXPECT_EQ(changed, 1) << "the ball took its next shape";
    // The next shape has to come from the three colours left, or the ball would carry a colour
    // without a raised piece.
    EXPECT_NE(w.ball->CurrentShape()->type, QXMatchType::Red);
    EXPECT_FALSE(QXGameManager::IsGameOverSegueRunning());
}

TEST(QXGameManagerPlay, LossesSlowTheGameAndTheOneThatLeavesOneColourStartsTheGameOverSequence) {
    PlayWorld w;
    w.gm->gameSpeed = 2.0f;
    // A known start value, so the later checks show at which loss the cause is written.
    ZMStats::SessionEndAction = "unknown";
    w.landOn(QXMatchType::Yellow, QXMatchType::Red);
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.4f);
    w.landOn(QXMatchType::Yellow, QXMatchType::Green);
    // 1.4 times 0.7 is 0.98, below the normal speed, so the result is held at 1 and losses cannot
    // make the game slower than it began.
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.0f) << "0.98 raised to 1";
    EXPECT_EQ(ZMStats::SessionEndAction, "unknown");
    EXPECT_FALSE(QXGameManager::IsGameOverSegueRunning());
    w.landOn(QXMatchType::Yellow, QXMatchType::Blue);
    EXPECT_EQ(w.ball->AliveShapeCount(), 1);
    // Red, Green and Blue are gone by now. The sequence begins with one colour still alive, not at
    // zero, and the cause of the session's end is written at the same loss.
    EXPECT_TRUE(QXGameManager::IsGameOverSegueRunning());
    EXPECT_EQ(ZMStats::SessionEndAction, "wrong_platform");
    EXPECT_FALSE(w.ball->canBeKilled);
    EXPECT_EQ(w.ball->CurrentShape()->type, QXMatchType::Yellow) << "only the last colour comes";
}

TEST(QXGameManagerPlay, DuringTheGameOverSequenceALandingIsNotJudgedButStillAnnounced) {
    PlayWorld w;
    QXGameManager::PerfectBounceCount = 0;
    // Sets the flag directly rather than through three losses, so the counters and sounds are
    // untouched when the landing comes.
    w.gm->gameOverSegue = true;
    int bounced = 0;
    auto a = subscribe(QXGameManager::OnShapeBounced, [&] { ++bounced; });
    trace::clear();
    // Calls the manager without going through the ball, because the ball's shape can play a
    // "Bounce" of its own; the expected 0 then concerns the manager alone.
    w.gm->OnBounce();
    EXPECT_EQ(bounced, 1);
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_EQ(w.sounds("Bounce"), 0);
}

TEST(QXGameManagerPlay, AMaskComesAfterALostColour) {
    PlayWorld w;
    auto* anchor = GameObject::Create("MaskAnchor")->AddComponent<FakeAnchor>();
    // A position away from the origin, so the spawn position checked below can be recognised as
    // the anchor's.
    anchor->transform().setPosition({1.0f, 6.0f, -2.0f});
    w.gm->movingTargetMask = Ref<Component>(anchor);
    // Static, so it is set explicitly: the test starts with no mask in the world.
    ZMMovingCollectableHub::MaskExists = false;
    w.land(0.0f);
    EXPECT_FALSE(w.gm->movingTargetCountdownActive) << "all four colours alive: no plan";
    w.landOn(QXMatchType::Yellow, QXMatchType::Red);
    // The next landing plans the carrier: 20 to 35 bounces with two or more colours alive.
    w.land(20.0f);
    EXPECT_TRUE(w.gm->movingTargetCountdownActive);
    EXPECT_GE(w.gm->movingTargetBounceCounter, 20);
    EXPECT_LE(w.gm->movingTargetBounceCounter, 35);
    // The -1 shows that no countdown had been planned before this landing.
    EXPECT_TRUE(w.h.logged("Moving target now coming in fewer bounces. Current:-1 New:"));
    // The mask manager counts the landings down and the manager summons the carrier at the anchor.
    for (int i = 0; i < 20 && anchor->spawns.empty(); ++i)
        w.land(20.0f);
    // Stops the test here if nothing was spawned, since the next line reads element 0.
    ASSERT_EQ(anchor->spawns.size(), 1u);
    EXPECT_EQ(anchor->spawns[0], glm::vec3(1.0f, 6.0f, -2.0f));
    EXPECT_TRUE(w.h.logged("SummonMask"));
}

TEST(QXGameManagerPlay, AUsedUpMaskIsCountedAndItsCarrierGoesBack) {
    PlayWorld w;
    auto* anchor = GameObject::Create("MaskAnchor")->AddComponent<FakeAnchor>();
    w.gm->movingTargetMask = Ref<Component>(anchor);
    int collected = 0, completed = 0;
    auto a = subscribe(QXGameManager::OnMaskCollect, [&] { ++collected; });
    auto b = subscribe(QXGameManager::OnMaskComplete, [&] { ++completed; });
    ZMMovingCollectableHub::MaskExists = true;
    ZMMovingCollectableHub::MaskCount = 0;
    // Mind the names: OnMaskCollected is the call made to the manager, OnMaskCollect the event it
    // raises in turn.
    QXGameManager::OnMaskCollected();
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(ZMMaskManagerHub::IsEquipped) << "the scene's mask manager is told";
    // One call does the whole clean-up: it raises the event, clears MaskExists, raises both
    // counts, resets the countdown and sends the carrier back.
    QXGameManager::OnMaskUseComplete();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ZMMovingCollectableHub::MaskExists);
    EXPECT_EQ(ZMMovingCollectableHub::MaskCount, 1);
    EXPECT_EQ(w.gm->movingTargetBounceCounter, 999);
    EXPECT_EQ(w.gm->movingTargetSummonCount, 1);
    EXPECT_EQ(anchor->returns, 1);
    EXPECT_EQ(QXGameManager::MaskDebugString(), "BounceCounter:999 SummonCount:1 Actv:False");
}

TEST(QXGameManagerPlay, ACollectedCoinIsCountedAndSounded) {
    PlayWorld w;
    trace::clear();
    QXGameManager::CollectCoin();
    QXGameManager::CollectCoin();
    EXPECT_EQ(w.gm->coinsTotal, 2);
    EXPECT_EQ(w.sounds("Coin"), 2);
    // Burning a coin sounds but leaves the total alone: it is 2 before, and the rush coin below
    // brings it to 3.
    QXGameManager::OnCoinBurn();
    EXPECT_EQ(w.sounds("CoinBurn"), 1);
    int rushSounds = 0;
    auto s = subscribe(ZMCoinRushTrigger::OnRushCoinCounted, [&] { ++rushSounds; });
    // A rush coin goes into the same total as an ordinary one, but is announced through the coin
    // rush trigger's event.
    QXGameManager::CollectRushCoin();
    EXPECT_EQ(w.gm->coinsTotal, 3);
    EXPECT_EQ(rushSounds, 1);
}

TEST(QXGameManagerPlay, AGameFromTheMenuOpensWithTheIntroPlatform) {
    PlayWorld w;
    auto* intro = GameObject::Create("IntroPlatform")->AddComponent<FakeIntro>();
    w.gm->introSpinPlatform = Ref<Component>(intro);
    // Counted before the test adds its own, so the check does not depend on how many strikes the
    // scene brings.
    const std::size_t sceneStrikes = FindGameObjectsWithTag("Lightning").size();
    auto* boltObject = GameObject::Create("Bolt");
    // The tag is how the start of a game finds the strikes; this bolt is never put into the
    // manager's list by hand.
    boltObject->tag = "Lightning";
    boltObject->AddComponent<FakeBolt>();
    // Leftovers of an earlier game, set on purpose so that the start has something to clear.
    w.gm->godModeEnabled = true;
    w.gm->perfectChainCount = 2;
    QXGameManager::RestartedFromEndScreen = true;
    int starts = 0;
    auto a = subscribe(BRVGameEventManager::GameStart, [&] { ++starts; });
    trace::clear();
    // Passing through Menu matters, since entering Game from another state, such as MoonReached,
    // takes a different path.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(intro->runs, 1);
    EXPECT_EQ(w.gm->lightningBolts.size(), sceneStrikes + 1) << "the scene's strikes and this one";
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
    EXPECT_EQ(w.sounds("PlatformEnter"), 1);
    EXPECT_EQ(ZMStats::SessionEndAction, "unknown");
    // Read back from the manager because the test does not choose the start colour; the
    // expectations below are computed from it and hold for each of the four.
    const QXMatchType start = w.gm->startType;
    EXPECT_EQ(w.ball->CurrentShape()->type, start);
    // Yellow, 0, gives 2 times 90, so 180 degrees; Blue, 3, gives 5 modulo 4, so 1 and 90 degrees.
    EXPECT_FLOAT_EQ(w.platform->Angle(), static_cast<float>((static_cast<int>(start) + 2) % 4) * 90.0f)
        << "the start colour's piece a half turn from the front";
    // The intro platform has to stand at the same angle as the real one. For Blue, 270 plus 180 is
    // 450, which wraps to 90.
    EXPECT_NEAR(intro->transform().localEulerAngles().y,
                std::fmod(static_cast<float>(start) * 90.0f + 180.0f, 360.0f), 0.01f);
    EXPECT_FLOAT_EQ(w.ball->transform().localPosition.y, -20.0f);
    EXPECT_FALSE(w.ball->shadowProjector->enabled()) << "the ball is hidden";
    EXPECT_EQ(w.ball->EventResponder(), static_cast<IBounceShapeEventResponder*>(w.gm));

    QXGameManager::TriggerOnIntroFinished();
    EXPECT_FALSE(w.h.logged("An instance of ZMTutorialManager is needed")) << "the scene has its manager";
    QXGameManager::TriggerOnIntroFinished(); // once per game start
    EXPECT_EQ(w.gm->gameState, ZMGameState::None) << "scored play begins when the warm-up ends";
}

TEST(QXGameManagerPlay, ANewGameClearsAPendingSnapOfThePlatform) {
    PlayWorld w;
    w.spin->shouldSnapToAngle = true;
    // Called directly, without a change of game state. A snap still pending from the previous game
    // must not carry over and turn the platform of the new one.
    w.gm->SetupGame();
    EXPECT_FALSE(w.spin->shouldSnapToAngle);
}

TEST(QXGameManagerPlay, BackFromTheMoonThePlatformTurnsAndInputReturnsWithTheTransition) {
    PlayWorld w;
    auto* moon = GameObject::Create("MoonTransition")->AddComponent<FakeMoon>();
    w.gm->moonToGameTransitionManager = Ref<Component>(moon);
    w.ball->UpdateShape(QXMatchType::Green);
    // Input off and ball inactive are the state in which the return begins; the end of the
    // transition has to undo both.
    w.platform->inputDisabled = true;
    w.ball->gameObject().SetActive(false);
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // Calling an empty std::function throws, so the test ends here if the manager never started
    // the transition.
    ASSERT_TRUE(moon->onComplete);
    EXPECT_TRUE(w.platform->inputDisabled);
    w.frame();
    // Green is 2, so its piece is at the front at 180 degrees. This holds after one frame, while
    // the transition is still open.
    EXPECT_FLOAT_EQ(w.platform->Angle(), 180.0f) << "the green piece at the front at once";
    moon->onComplete();
    EXPECT_FALSE(w.platform->inputDisabled);
    EXPECT_TRUE(w.ball->gameObject().activeSelf());
}

TEST(QXGameManagerPlay, WithoutAMoonTransitionTheGameGoesOnAtOnce) {
    PlayWorld w;
    w.gm->moonToGameTransitionManager.reset();
    w.platform->inputDisabled = true;
    // Has to do at once what the callback would otherwise do later; without that, the player would
    // be left with input disabled.
    w.gm->RushToGame();
    EXPECT_TRUE(
        w.h.logged("QXGameManager.RushToGame - no moon-to-game transition; the game goes on at once"));
    EXPECT_FALSE(w.platform->inputDisabled);
}

TEST(QXGameManagerPlay, TheCoinRushNeedsItsTransitionOnTheManager) {
    PlayWorld w;
    w.gm->_coinRushTransitionManager.reset();
    QXGameManager::TriggerCoinRush();
    EXPECT_TRUE(w.h.logged("QXGameManager.TriggerCoinRush - no coin-rush transition on the game manager"));
}

TEST(QXGameManagerPlay, AShapeTouchingTheTriggerGoesBackToItsDeathPosition) {
    PlayWorld w;
    QXShape* s = w.ball->GetShapeWithType(QXMatchType::Red);
    // The manager is handed a collider, not a shape, so the collider must sit on the shape's own
    // object for the shape to be found.
    auto* col = s->gameObject().AddComponent<SphereCollider>();
    s->deathSpawnPositon = {0.5f, 9.0f, -1.0f};
    w.gm->OnTriggerCollision(*col);
    EXPECT_EQ(s->transform().position(), glm::vec3(0.5f, 9.0f, -1.0f));
}

// Loads the scene without the helper world. PlayWorld sets the responder itself, so only a test
// like this can show that the scene makes the connection on its own.
TEST(QXGameManagerPlay, InTheGameSceneTheBallReportsToTheManagerFromTheFirstFrame) {
    testing_support::Harness h;
    zumi::registerScenes();
    scene::load(game_scene::kName);
    h.frame();
    auto* gm = FindObjectOfType<QXGameManager>();
    auto* ball = FindObjectOfType<QXBounceShape>();
    ASSERT_TRUE(gm && ball);
    EXPECT_EQ(ball->EventResponder(), static_cast<IBounceShapeEventResponder*>(gm));
    // Ball and manager must share one platform, and that platform must point back to the same
    // ball, or a landing would be judged against the wrong object.
    EXPECT_EQ(ball->platform.get(), gm->platform.get());
    EXPECT_EQ(gm->platform->bounceShape.get(), ball);
}
