// The value-grid painters: brush strokes, radial rings, the particle emitter, the setter and the
// automatic attachments.
#include "render/TriGridAffector.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridSpriteRenderer.hpp"
#include "support/harness.hpp"

namespace {

// A canvas that records what painters ask of it.
struct RecordingCanvas : ITriGridAffectorCanvas {
    std::vector<glm::vec2> offsets;
    std::vector<glm::vec2> positions;
    // Holds the last disc asked for, packed as the sum of x and y, the radius and the value.
    glm::vec3 disc{0.0f};
    float MaxCellValue() const override { return 1000.0f; }
    // Goes through the other overload with a zero offset, so a stamp in place is recorded too and
    // the number of offsets equals the number of stamps.
    void AddValue(TriGridPoint& p) override { AddValue(p, glm::vec2(0.0f)); }
    void AddValue(TriGridPoint& p, glm::vec2 offset) override {
        offsets.push_back(offset);
        positions.push_back(p.Position() + offset);
    }
    // The remaining calls do nothing; they are here because the interface requires them.
    void AddValue(const glm::vec3&, float) override {}
    void AddValue(glm::vec2, float) override {}
    void AddValue(float, float, float) override {}
    void AddValue(int, int, float) override {}
    void SetValuesInRadius(glm::vec2 position, float radius, float value) override {
        disc = {position.x + position.y, radius, value};
    }
    void AddAffector(TriGridAffector*) override {}
    void LogDataAtPosition(const glm::vec3&) override {}
};

class BrushTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = eng::GameObject::Create("Brush");
        brush = go->AddComponent<TriGridBrush>();
        // Setup has to come before the point is added, since a brush without it has no point list.
        // The brush stores only the point's address, so the fixture keeps the point itself.
        brush->Setup(1);
        brush->activePoints->push_back(&point);
    }
    // Moves the brush by dx along x and strokes once.
    std::vector<glm::vec2> strokeAfterMove(float dx) {
        canvas.offsets.clear();
        go->transform().setPosition(go->transform().position() + glm::vec3(dx, 0.0f, 0.0f));
        // Render is called without a frame, so only the stroke logic runs and the recorded offsets
        // belong to this one move.
        brush->Render(canvas);
        return canvas.offsets;
    }
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    TriGridBrush* brush = nullptr;
    TriGridBrushPoint point{0, 0.0f, 0.0f, 1.0f};
    RecordingCanvas canvas;
};

TEST_F(BrushTest, StrokeStampsByTheDistanceMoved) {
    struct Row {
        float move, maxStroke;
        std::vector<float> offsetsX;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The number of stamps is the distance in whole units, cut to maxStroke. They start at the
    // full move and step down by move / count without reaching 0: a move of 4 gives 4, 3, 2, 1.
    // Under two units there is a single stamp at offset 0. Each row begins where the one before it
    // ended.
    const Row rows[] = {
        {0.5f, inf, {0.0f}},
        {1.5f, inf, {0.0f}},
        {2.0f, inf, {2.0f, 1.0f}},
        {10.0f, 3.0f, {10.0f, 10.0f - 10.0f / 3.0f, 10.0f - 20.0f / 3.0f}},
        {4.0f, inf, {4.0f, 3.0f, 2.0f, 1.0f}},
    };
    for (const Row& r : rows) {
        // The limit cuts the number of stamps, not the length covered: a move of 10 with limit 3
        // gives three stamps 3.33 apart.
        brush->maxStrokeLength = r.maxStroke;
        const std::vector<glm::vec2> got = strokeAfterMove(r.move);
        ASSERT_EQ(got.size(), r.offsetsX.size()) << r.move;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i].x, r.offsetsX[i], 1e-4f) << r.move;
    }
}

TEST_F(BrushTest, ANewAppearanceStampsOnceWithNoStrokeFromTheOldPlace) {
    // One stroke first, so the brush has an earlier position that could wrongly be joined to the
    // new place.
    strokeAfterMove(0.0f);
    brush->OnTrackObjectInactive();
    EXPECT_FALSE(brush->brushDown);
    EXPECT_TRUE(strokeAfterMove(5.0f).empty()); // up: nothing
    go->transform().setPosition({20.0f, 0.0f, 0.0f});
    brush->OnTrackObjectActive();
    // Becoming active forgets the earlier position. Otherwise the next stroke would paint a line
    // across the whole jump.
    EXPECT_FALSE(brush->PreviousPosition().has_value());
    const auto first = strokeAfterMove(0.0f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], glm::vec2(0.0f));
    // The spawn message lifts the brush again, so a reused object does not paint until it is
    // tracked.
    go->SendMessage("OnSpawn", {}, eng::SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(brush->brushDown);
}

TEST_F(BrushTest, PointsFollowTheBrushEveryFrameAtTheirOffsets) {
    TriGridBrushPoint off(1, 0.5f, -1.0f, 1.0f);
    brush->activePoints->push_back(&off);
    go->transform().setPosition({3.0f, 4.0f, 0.0f});
    // The frame adds each point's own offset to the brush position: (3 + 0.5, 4 - 1) = (3.5, 3).
    h.frame();
    EXPECT_EQ(off.Position(), glm::vec2(3.5f, 3.0f));
    EXPECT_EQ(point.Position(), glm::vec2(3.0f, 4.0f));
}

TEST(TriGridAffector, APlainBrushHasNoPointsAndPaintsNothing) {
    testing_support::Harness h;
    auto* b = eng::GameObject::Create("Plain")->AddComponent<TriGridBrush>();
    h.frame();
    RecordingCanvas c;
    b->Render(c);
    // Without Setup there is no point list at all, and rendering has to cope with that.
    EXPECT_TRUE(c.offsets.empty());
    EXPECT_EQ(b->PointCount(), 0);
    EXPECT_FALSE(b->Points().has_value());
}

TEST(TriGridAffector, RadialBrushMakesThreeRings) {
    testing_support::Harness h;
    auto* b = eng::GameObject::Create("Radial")->AddComponent<TriGridRadialBrush>();
    h.frame();
    // 4 + 10 + 16 points. The checks below index into the list, so a wrong count must stop the
    // test here.
    ASSERT_EQ(b->PointCount(), 30);
    const auto& pts = *b->Points();
    struct Ring {
        int first, count;
        float radius, value;
    };
    // Radius grows by 0.5 and value falls by 0.4 per ring, and ids run on from ring to ring. The
    // first ring has radius 0, so its four points all lie on the centre.
    for (const Ring& r : {Ring{0, 4, 0.0f, 1.0f}, Ring{4, 10, 0.5f, 0.6f}, Ring{14, 16, 1.0f, 0.2f}})
        for (int i = r.first; i < r.first + r.count; ++i) {
            auto* p = static_cast<TriGridBrushPoint*>(pts[static_cast<std::size_t>(i)]);
            EXPECT_EQ(p->pointId, i);
            EXPECT_NEAR(std::hypot(p->offsetX, p->offsetY), r.radius, 1e-5f);
            EXPECT_NEAR(p->Value(), r.value, 1e-5f);
        }
    auto* second = static_cast<TriGridBrushPoint*>(pts[5]); // ring 1, point 1: 36 degrees
    EXPECT_NEAR(second->offsetX, 0.5f * std::cos(36.0f * 3.14159265f / 180.0f), 1e-5f);
}

TEST(TriGridAffector, EmitterEmitsOnePerFrameUpToItsLimitAndRecycles) {
    testing_support::Harness h;
    eng::random::seed(7);
    auto* e = eng::GameObject::Create("Emitter")->AddComponent<TriGridEmitter>();
    e->emitRate = 0.0f; // one per frame
    h.frame();
    // A particle is either waiting in the pool or active, so the two counts must add up to 97 at
    // every moment.
    EXPECT_EQ(static_cast<int>(e->pointPool.size()) + e->activePointCount, 97);
    // More frames than there are particles, so the emitter comes up against its limit.
    h.frames(120);
    EXPECT_EQ(e->activePointCount, 97);
    EXPECT_EQ(e->PointCount(), 97);
    EXPECT_TRUE(e->pointPool.empty());
    // At the limit the emitter stops asking the pool, so the warning for an empty pool does not
    // appear.
    EXPECT_FALSE(h.logged("TriGridEmitter - Not enough pool particles"));
    // Particles live 5 s: past it the first ones die and are replaced.
    h.seconds(4.0f);
    EXPECT_EQ(e->activePointCount + static_cast<int>(e->pointPool.size()), 97);
    EXPECT_LE(e->activePointCount, 97);
}

TEST(TriGridAffector, ParticlesFadeFromTwelveAndAHalfAndFreezeAtTimeScaleZero) {
    testing_support::Harness h;
    eng::random::seed(3);
    auto* e = eng::GameObject::Create("Emitter")->AddComponent<TriGridEmitter>();
    e->emitRate = 1000.0f; // one emission only
    h.frame();             // start: lastEmitTime = now
    // emitRate is the time between emissions. Putting the last one 1000.5 s back makes one due
    // now, and the next would be another 1000 s away.
    e->lastEmitTime = -1000.5f;
    h.frame();
    ASSERT_EQ(e->activePointCount, 1);
    auto* p = static_cast<TriGridParticle*>((*e->Points())[0]);
    // The value is the remaining life times 2.5: 12.5 for the full 5 s, less one frame's share.
    EXPECT_NEAR(p->value, (5.0f - eng::time::deltaTime()) * 2.5f, 1e-3f);
    EXPECT_GT(p->x, 0.0f); // angle about 0: to the right
    eng::time::setTimeScale(0.0f);
    // One frame passes at scale zero before the reference values are read, so they belong to the
    // frozen state.
    h.frame();
    const glm::vec2 at{p->x, p->y};
    const float life = p->lifetime, ys = p->ySpeed;
    h.frames(3);
    EXPECT_EQ(glm::vec2(p->x, p->y), at);
    EXPECT_EQ(p->lifetime, life);
    // The random change of the vertical speed is not multiplied by the frame time, so it continues
    // while position and life stand still.
    EXPECT_NE(p->ySpeed, ys); // the random pull goes on
    eng::time::setTimeScale(1.0f);
    // Longer than the 5 s life, so the particle dies and goes back to the pool, which is full
    // again.
    h.seconds(5.5f);
    EXPECT_EQ(e->activePointCount, 0);
    EXPECT_EQ(e->pointPool.size(), 97u);
}

TEST(TriGridAffector, AnEmptyPoolSaysSo) {
    testing_support::Harness h;
    auto* e = eng::GameObject::Create("Emitter")->AddComponent<TriGridEmitter>();
    // Set before the first frame, when the pool is filled, so it stays empty and a request returns
    // null with a warning.
    e->maxParticles = 0;
    h.frame();
    EXPECT_EQ(e->PopPoolParticle(), nullptr);
    EXPECT_TRUE(h.logged("TriGridEmitter - Not enough pool particles"));
}

TEST(TriGridAffector, SetterFillsADiscAtTheMaximumTimesItsValue) {
    testing_support::Harness h;
    auto* s = eng::GameObject::Create("Setter")->AddComponent<TriGridSetter>();
    s->value = 0.5f;
    s->currentPosition = {1.0f, 2.0f};
    RecordingCanvas c;
    s->Render(c);
    // An ordinary Render adds nothing for a setter. Its disc is painted by RenderInCircle.
    EXPECT_TRUE(c.offsets.empty()); // no points of its own
    EXPECT_TRUE(s->IsSetter());
    s->RenderInCircle(c);
    // The position 1 + 2 gives 3, and the value is the canvas maximum 1000 x 0.5 = 500.
    EXPECT_EQ(c.disc, glm::vec3(3.0f, 2.0f, 500.0f));
}

TEST(TriGridAffector, AutoAttachmentsFindTheirGrids) {
    testing_support::Harness h;
    eng::GameObject* g = eng::GameObject::Create("Grid32");
    g->tag = "TriGrid";
    g->AddComponent<eng::render::MeshFilter>();
    auto* grid = g->AddComponent<TriGrid32>();
    auto* tiles = eng::GameObject::Create("Tiles")->AddComponent<TriGridSpriteRenderer>();
    tiles->identifier = "Heat";
    // The grids get a frame to start before any painter looks for them.
    h.frame();
    eng::GameObject* a = eng::GameObject::Create("Painter");
    auto* brush = a->AddComponent<TriGridRadialBrush>();
    a->AddComponent<TriGrid32AutoAffector>();
    // This attachment finds its grid by identifier, while the one for TriGrid32 is given none.
    a->AddComponent<TriGridAutoAffector>()->identifier = "Heat";
    eng::GameObject* lost = eng::GameObject::Create("Lost");
    lost->AddComponent<TriGridRadialBrush>();
    // No grid has this identifier, so this painter must not appear in either list, which is why
    // each is expected to hold exactly one entry.
    lost->AddComponent<TriGridAutoAffector>()->identifier = "Nobody";
    h.frames(2);
    ASSERT_EQ(grid->affectors.size(), 1u);
    EXPECT_EQ(grid->affectors[0].get(), brush);
    ASSERT_EQ(tiles->affectors.size(), 1u);
    EXPECT_EQ(tiles->affectors[0].get(), brush);
    // The attachment for TriGrid32 is gone once its work is done, while the other kind stays on
    // the object.
    EXPECT_EQ(a->GetComponent<TriGrid32AutoAffector>(), nullptr); // removed itself
    EXPECT_NE(a->GetComponent<TriGridAutoAffector>(), nullptr);
}

} // namespace
