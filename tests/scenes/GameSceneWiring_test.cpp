// What the game scene wires: the lava surface the platform and ball splash, the named effect emitters
// of the landings, the smoke ring and stone burst of a landing, the lava holes of the pieces, and the
// mask manager that hears a lost colour, the game manager's world, and the mask carriers of the pool.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/BRVColor.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/screens/ZMGameOverTransitionManager.hpp"
#include "game/world/ZMHat.hpp"
#include "game/world/ZMLavaHole.hpp"
#include "game/world/ZMLightning.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/ParticleEmissionController.hpp"
#include "scenes/GameTemplates.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

// Takes the largest height without its sign, so a trough counts as much as a crest. A flat or
// empty surface gives 0.
float strongestWave(QXLiquid& lava) {
    float m = 0.0f;
    for (float v : lava.PrimaryBuffer())
        m = std::max(m, std::abs(v));
    return m;
}

TEST(GameSceneWiring, ALandingPunchSplashesTheLavaSurface) {
    GameWorld w;
    ASSERT_NE(w.lava, nullptr);
    // The platform holds its liquid as a plain component, so the lava is cast to the same base
    // before the two pointers are compared.
    EXPECT_EQ(w.platform->liquid.get(), static_cast<eng::Component*>(w.lava));
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->SetPlatformAngle(94.0f, false);
    // Turning the platform makes waves of its own, so the surface is flattened again after the
    // turn. What is measured below then comes from the punch alone.
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->PunchPlatform(false);
    EXPECT_GT(strongestWave(*w.lava), 0.5f);
}

TEST(GameSceneWiring, TurningThePlatformRipplesTheLavaSurface) {
    GameWorld w;
    // The first turn only sets the starting angle and its waves are wiped. The ripple that counts
    // comes from the single degree between 30 and 31.
    w.platform->SetPlatformAngle(30.0f, false);
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->SetPlatformAngle(31.0f, false);
    EXPECT_GT(strongestWave(*w.lava), 0.0f);
}

TEST(GameSceneWiring, PerfectAndFireballLandingsFireTheirNamedEmitters) {
    GameWorld w;
    for (const std::string& id :
         {game_templates::kPerfectBounceEffect, game_templates::kFireballImpactEffect}) {
        OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier(id);
        ASSERT_NE(e, nullptr) << id;
        ASSERT_NE(e->particleSystem(), nullptr) << id;
        // Particles already in the systems are removed, so a count above zero afterwards can only
        // come from the two effects fired below.
        e->particleSystem()->Clear();
    }
    w.ball->CollideEffect(true, QXMatchType::Yellow);
    w.ball->CollideEffectFire();
    // The log is checked as well as the particles, because a lookup by an unknown name is reported
    // there.
    EXPECT_FALSE(w.h.logged("cannot be found"));
    for (const std::string& id :
         {game_templates::kPerfectBounceEffect, game_templates::kFireballImpactEffect})
        EXPECT_GT(OmniEmitterManager::GetEmitterWithIdentifier(id)->particleSystem()->particleCount(), 0)
            << id;
}

// Steps the held ball through one cycle of its own until it lands.
bool landOnce(GameWorld& w, int maxFrames = 400) {
    // The ball timer rises through a cycle and drops back when the ball lands. A fall of more than
    // 0.5 within one frame is taken as the landing: from 0.98 to 0.02 counts, a small step back
    // does not. The timer is therefore read before each frame. If no landing comes within
    // maxFrames the result is false, which the caller has to check.
    w.ctl->Enable();
    for (int i = 0; i < maxFrames; ++i) {
        const float t = w.ctl->ballTimer;
        w.frame();
        if (w.ctl->ballTimer < t - 0.5f) return true;
    }
    return false;
}

float horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    // Height is left out, because the effects lie below the ball: points at (0, 5, 0) and (0.6, 0,
    // 0.8) are 1.0 apart here.
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST(GameSceneWiring, ALandingFiresTheScenesRingAndStonesUnderTheBallInTheShapesColour) {
    GameWorld w;
    // The ball holds its emitters through a more general type. The cast gives null both when
    // nothing is wired and when the wrong kind is, so the ASSERTs below cover the two cases
    // together.
    auto* ring = dynamic_cast<RingParticleEmitter*>(w.ball->smokeRingEmitter.get());
    auto* stones = dynamic_cast<StoneParticleEmissionController*>(w.ball->stoneParticleEmitter.get());
    ASSERT_NE(ring, nullptr) << "the scene gives the ball no smoke ring";
    ASSERT_NE(stones, nullptr) << "the scene gives the ball no stone burst";
    ASSERT_NE(ring->particleSystem(), nullptr);
    ASSERT_NE(stones->particleSystem(), nullptr);
    // Both counts must be above zero, or the comparisons after the landing would pass with 0 == 0
    // although nothing was emitted.
    ASSERT_GT(ring->particleCount, 0);
    ASSERT_GT(stones->particleCount, 0);
    // Ball and front piece are given the same colour so that the landing is a bounce and not a
    // miss; the responder's count confirms this further down.
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false); // the red piece at the front
    ring->particleSystem()->Clear();
    stones->particleSystem()->Clear();
    ASSERT_TRUE(landOnce(w));
    EXPECT_EQ(w.responder->count("bounce"), 1);
    // Equality holds because the systems were emptied beforehand and only one landing was played:
    // one full burst from each emitter, with none of its particles gone yet.
    EXPECT_EQ(ring->particleSystem()->particleCount(), ring->particleCount);
    EXPECT_EQ(stones->particleSystem()->particleCount(), stones->particleCount);
    const glm::vec4 red = QXGameManager::GetColor(QXMatchType::Red);
    EXPECT_EQ(stones->particleColor, red);
    // The emitter's colour alone would not show what was really emitted, so each stone is checked
    // too, after the same conversion to 32-bit colour.
    for (const eng::Particle& p : stones->particleSystem()->particles())
        EXPECT_EQ(p.startColor, BRVColor::ToColor32(red));
    const glm::vec3 ballAt = w.ball->transform().position();
    EXPECT_LT(horizontalDistance(ring->transform().position(), ballAt), 1.0f);
    EXPECT_LT(horizontalDistance(stones->transform().position(), ballAt), 1.0f);
    EXPECT_LT(ring->transform().position().y, ballAt.y);
}

// The faces of a piece's lava hole: shown or not, left then right.
std::pair<bool, bool> facesShown(QXPlatformPiece* piece) {
    auto* hole = dynamic_cast<ZMLavaHole*>(piece->lavaHole.get());
    // A piece without a complete hole reads as showing no face. The test below therefore asserts
    // first that hole and renderers exist, so that a pair of false values really means hidden
    // faces.
    if (!hole || !hole->leftRenderer || !hole->rightRenderer) return {false, false};
    return {hole->leftRenderer->enabled(), hole->rightRenderer->enabled()};
}

TEST(GameSceneWiring, ASunkenPieceShowsTheFacesOfItsLavaHoleBesideRaisedNeighbours) {
    GameWorld w;
    for (int i = 0; i < 4; ++i) {
        auto* hole = dynamic_cast<ZMLavaHole*>(w.piece(i)->lavaHole.get());
        ASSERT_NE(hole, nullptr) << "piece " << i << " has no lava hole in the scene";
        ASSERT_NE(hole->leftRenderer.get(), nullptr);
        ASSERT_NE(hole->rightRenderer.get(), nullptr);
        ASSERT_NE(hole->leftRenderer->gameObject().GetComponent<eng::render::MeshFilter>(), nullptr);
        EXPECT_EQ(facesShown(w.piece(i)), std::make_pair(false, false)) << "piece " << i;
    }
    // A face shows where a sunken piece borders on a raised one. With only piece 1 down, both its
    // sides do. Once piece 2 sinks, the border between them has no step: piece 1 keeps its left
    // face, piece 2 shows only its right one beside the raised piece 3, and the raised pieces show
    // none.
    w.piece(1)->SetRaised(false);
    EXPECT_EQ(facesShown(w.piece(1)), std::make_pair(true, true));
    w.piece(2)->SetRaised(false);
    EXPECT_EQ(facesShown(w.piece(1)), std::make_pair(true, false)) << "its right neighbour sank too";
    EXPECT_EQ(facesShown(w.piece(2)), std::make_pair(false, true)) << "its left neighbour sank first";
    EXPECT_EQ(facesShown(w.piece(0)), std::make_pair(false, false));
    EXPECT_EQ(facesShown(w.piece(3)), std::make_pair(false, false));
}

TEST(GameSceneWiring, EachColourShapeHoldsAHatHolderOfItsColourThatWearsNothingWhileLocked) {
    GameWorld w;
    for (const auto& ref : w.ball->shapes) {
        QXShape* shape = ref.get();
        ASSERT_NE(shape, nullptr);
        // The list holds the fireball as well as the colour shapes. It must have no hat holder, so
        // the checks on type and renderers do not apply to it.
        if (shape->IsFireball()) {
            EXPECT_EQ(shape->hatObject.get(), nullptr) << "no hat belongs to the fireball";
            continue;
        }
        auto* hat = dynamic_cast<ZMHat*>(shape->hatObject.get());
        ASSERT_NE(hat, nullptr) << shape->gameObject().name;
        EXPECT_EQ(hat->type, shape->type);
        // The shape is made visible first, so that an empty holder cannot be put down to the shape
        // being hidden. The search below includes inactive children, so a hat that is present but
        // switched off would be found too.
        shape->SetVisible(true);
        EXPECT_TRUE(hat->renderers.empty()) << shape->gameObject().name << " wears a hat not unlocked";
        EXPECT_TRUE(hat->gameObject().GetComponentsInChildren<eng::render::Renderer>(true).empty())
            << shape->gameObject().name;
    }
}

TEST(GameSceneWiring, ALostColourStartsTheMaskCountdown) {
    GameWorld w;
    ASSERT_NE(eng::FindObjectOfType<ZMMaskManager>(), nullptr);
    // The countdown state is static and outlasts a single test, so it is cleared first; otherwise
    // a countdown left running would satisfy the check.
    ZMMaskManager::Reset();
    // The shape is marked as lost before the change is announced, so that listeners already find
    // the new state when they are called.
    w.ball->shapes[0]->alive = false;
    QXGameManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
}

} // namespace

namespace {

TEST(GameSceneWiring, TheGameManagerHoldsTheWorldItDrivesAndTheTutorialPlaysOnTheSameBallAndPlatform) {
    GameWorld w;
    QXGameManager* gm = w.gm;
    ASSERT_NE(gm, nullptr);
    // The manager holds these parts through general references. Each cast checks that the wired
    // object really fills the role the manager needs, and a missing object fails in the same way.
    EXPECT_NE(dynamic_cast<IIntroSpinPlatform*>(gm->introSpinPlatform.get()), nullptr);
    EXPECT_NE(dynamic_cast<ICoinRushTransition*>(gm->_coinRushTransitionManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<IMovingTargetMask*>(gm->movingTargetMask.get()), nullptr);
    auto* transition = dynamic_cast<ZMGameOverTransitionManager*>(gm->_gameOverTransitionManager.get());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(&transition->gameObject(), &gm->gameObject()) << "the transition is on the manager's object";
    EXPECT_TRUE(transition->volcano && transition->eruption && transition->eruptionEffect);
    // The volcano stands in the platform's frame: a restart parks the platform under it and back.
    ASSERT_TRUE(gm->volcanoTransform);
    EXPECT_EQ(gm->volcanoTransform->parent(), w.platform->transform().parent());
    // Manager and transition each hold their own reference to the volcano. Both must lead to the
    // same object, or one would move a volcano that the other does not erupt.
    EXPECT_EQ(gm->volcanoTransform.get(), &transition->volcano->transform());
    ASSERT_EQ(gm->hideOnFinish.size(), 1u);
    EXPECT_EQ(gm->hideOnFinish[0].get(), &w.ball->shadowProjector->gameObject());
    // The lightning bolts are found by their tag when a game starts.
    gm->TriggerGameStart();
    // This has to come after the start of the game, since the list is filled only then. The size
    // is asserted before the loop, which would pass without a check on an empty list.
    ASSERT_EQ(gm->lightningBolts.size(), 3u);
    for (const auto& bolt : gm->lightningBolts)
        EXPECT_NE(dynamic_cast<ZMLightning*>(bolt.get()), nullptr);
    ZMTutorialManager* tutorial = ZMTutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    // The tutorial has its own references to ball and platform. They must point at the ones in
    // play, or the lesson would drive objects that the game does not use.
    EXPECT_EQ(tutorial->ball.get(), w.ball);
    EXPECT_EQ(tutorial->platform.get(), w.platform);
}

TEST(GameSceneWiring, TheMaskPoolHandsOutCarriersHoldingTheNextMaskDesign) {
    GameWorld w;
    const auto& pool = TemplateManager::maskPool();
    ASSERT_TRUE(pool);
    // The index is static and counts from zero, so 2 selects the third design, whose name starts
    // with "Mask3". It is set here so that masks spawned earlier have no influence on the result.
    ZMMovingCollectable::MaterialIndex = 2;
    auto* anchor = dynamic_cast<IMovingTargetMask*>(w.gm->movingTargetMask.get());
    ASSERT_NE(anchor, nullptr);
    anchor->SpawnCarrierAt({1.5f, 4.0f, -1.5f});
    // Spawning returns nothing that the test uses; the new carrier is found through the static
    // maskInstance.
    ZMMovingCollectable* carrier = ZMMovingCollectable::maskInstance.get();
    ASSERT_NE(carrier, nullptr);
    EXPECT_NE(carrier, w.gm->movingTargetMask.get()) << "the anchor stays in place; a pooled carrier comes";
    ASSERT_TRUE(carrier->currentMask);
    // rfind with start position 0 tests only the beginning of the name, so whatever follows
    // "Mask3" does not matter.
    EXPECT_EQ(carrier->currentMask->gameObject().name.rfind("Mask3", 0), 0u) << "the third design";
    EXPECT_EQ(carrier->currentMask->transform().parent(), carrier->maskParent.get());
    EXPECT_NE(carrier->GetComponent<eng::CircleCollider2D>(), nullptr);
    // Of the spawn point, the depth shows at once: z is -1.5. The carrier itself still waits at
    // its offscreen position and not at x 1.5, y 4.0.
    EXPECT_FLOAT_EQ(carrier->zDepth, -1.5f);
    EXPECT_EQ(carrier->currentPosition, carrier->offscreenPosition);
}

} // namespace
