#include "game/world/QXLava.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "eng/physics.hpp"
#include "game/core/QVLiquid.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXPaintPool.hpp"
#include "support/harness.hpp"

namespace {

// A pool as the game lays it out: a 32 x 32 ripple grid and the painted picture on one object, with one
// brush to boil with, and a game manager whose speed the boil reads.
class QXLavaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = eng::GameObject::Create("GameManager")->AddComponent<QXGameManager>();
        auto* pool = eng::GameObject::Create("LavaPool");
        pool->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = 31, .cellsDown = 31, .splitVertices = false}));
        pool->AddComponent<eng::render::MeshRenderer>()->setSharedMaterial(
            std::make_shared<eng::render::Material>("Unlit/Texture"));
        liquid = pool->AddComponent<QVLiquid>();
        liquid->res = 32;
        paint = pool->AddComponent<QXPaintPool>();
        lava = pool->AddComponent<QXLava>();
        auto brush = std::make_shared<eng::render::Texture>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                brush->SetPixel32(x, y, {20, 255, 20, 255});
        brush->Apply();
        lava->boilBrushes.brushTextures = {brush};
        h.frame();
    }
    float highestWave() const { return *std::max_element(liquid->buffer1.begin(), liquid->buffer1.end()); }
    int greenPixels() const {
        int n = 0;
        for (int i = 0; i < QXPaintPool::cellCount; ++i)
            if (paint->imageData->GetPixel(i).g > 0.7f && paint->imageData->GetPixel(i).r < 0.5f) ++n;
        return n;
    }

    testing_support::Harness h;
    QXGameManager* manager = nullptr;
    QVLiquid* liquid = nullptr;
    QXPaintPool* paint = nullptr;
    QXLava* lava = nullptr;
};

TEST_F(QXLavaTest, EachStepStrikesACellAndPaintsItsBrush) {
    ASSERT_NE(lava->liquid.get(), nullptr);
    ASSERT_NE(lava->paintPool.get(), nullptr);
    ASSERT_EQ(lava->boilBrushes.Count(), 1);
    EXPECT_EQ(highestWave(), 0.0f);
    EXPECT_EQ(greenPixels(), 0);
    lava->StartBoil(); // the first step runs at once
    EXPECT_EQ(lava->steps, 1);
    EXPECT_GE(highestWave(), QXLava::kMinPower);
    EXPECT_LE(highestWave(), QXLava::kMaxPower);
    EXPECT_GT(greenPixels(), 0) << "the brush was not painted into the picture";
    EXPECT_TRUE(paint->dirty);
}

TEST_F(QXLavaTest, TheBeatQuickensWithTheGameSpeedDownToAShortestWait) {
    struct Case {
        float speed, wait;
    };
    for (const Case c :
         {Case{1.0f, 0.4f}, Case{2.0f, 0.2f}, Case{4.0f, 0.1f}, Case{8.0f, 0.05f}, Case{20.0f, 0.05f}}) {
        manager->gameSpeed = c.speed;
        EXPECT_FLOAT_EQ(lava->BoilWait(), c.wait) << "speed " << c.speed;
    }
    // On the clock: at speed 2 a step every 0.2 s of game time.
    manager->gameSpeed = 2.0f;
    lava->StartBoil();
    h.seconds(1.01f);
    EXPECT_EQ(lava->steps, 6);
}

TEST_F(QXLavaTest, StartingTwiceRunsOneLoopAndStoppingEndsIt) {
    lava->StartBoil();
    lava->StartBoil();
    EXPECT_EQ(lava->steps, 1);
    h.seconds(0.81f);
    EXPECT_EQ(lava->steps, 3);
    lava->StopBoil();
    h.seconds(2.0f);
    EXPECT_EQ(lava->steps, 3);
    lava->StartBoil(); // a new loop once the old one has ended
    EXPECT_EQ(lava->steps, 4);
}

TEST_F(QXLavaTest, ATimedBoilCountsTheBaseIntervalAndStillStrikesOnItsLastStep) {
    lava->StartBoil();
    lava->BoilForDuration(1.0f);
    EXPECT_TRUE(lava->boilTimerActive);
    h.seconds(1.21f); // three more steps: the timer at 0.6, 0.2, then -0.2
    EXPECT_EQ(lava->steps, 4);
    EXPECT_FALSE(lava->boilTimerActive);
    EXPECT_FALSE(lava->isBoiling);
    h.seconds(2.0f);
    EXPECT_EQ(lava->steps, 4) << "the loop went on after its timed boil";

    // Armed before the loop starts, the next loop counts it down (here at speed 2: the base interval
    // still counts 0.4 a step).
    manager->gameSpeed = 2.0f;
    lava->BoilForDuration(0.8f);
    lava->StartBoil();
    h.seconds(1.0f);
    EXPECT_EQ(lava->steps, 6);
}

} // namespace
