// The score reveal's flip-book on its own: frames that load at once in completion order, a missing frame
// that still takes its turn, a play asked for before the frames are in, and the single-image twin.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimation.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"
#include "support/harness.hpp"

namespace {

// Frames "Test/Reveal_01".."16" (all but `skip`), each its own sprite.
std::vector<std::shared_ptr<eng::render::Sprite>> registerFrames(const std::string& prefix, int skip = 0) {
    // Entry n - 1 belongs to frame n, and a skipped frame is a null entry, so the list lines up
    // with the manager's allSprites and the two can be compared directly.
    std::vector<std::shared_ptr<eng::render::Sprite>> frames;
    for (int n = 1; n <= 16; ++n) {
        // Every frame gets a sprite of its own, because the tests recognise a frame by its
        // pointer.
        auto s = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
        frames.push_back(n == skip ? nullptr : s);
        if (n != skip) eng::resources::registerAsset(fmt::format("{}{:02d}", prefix, n), s);
    }
    return frames;
}

// A manager with two images that has started but not loaded anything: each test registers its
// frames and then starts a loader itself. The object stays inactive until the images and the path
// pattern are set. The text passed in is the common beginning of the frame paths, to which "{0}"
// is added for the number.
struct Reveal {
    testing_support::Harness h;
    ZMScoreRevealSpriteAnimationManager* m = nullptr;
    eng::ui::Image *left = nullptr, *right = nullptr;
    explicit Reveal(const std::string& frames) {
        auto* go = eng::GameObject::Create("Reveal");
        go->SetActive(false);
        left = eng::GameObject::Create("Left", &go->transform())->AddComponent<eng::ui::Image>();
        right = eng::GameObject::Create("Right", &go->transform())->AddComponent<eng::ui::Image>();
        m = go->AddComponent<ZMScoreRevealSpriteAnimationManager>();
        m->leftImage = eng::Ref<eng::ui::Image>(left);
        m->rightImage = eng::Ref<eng::ui::Image>(right);
        m->ScoreRevealAnimation = frames + "{0}";
        go->SetActive(true);
        h.frame();
    }
};

TEST(ZMScoreRevealSpriteAnimationManager, FramePathsCarryTheirTwoDigitNumber) {
    // A bare component without a game object will do, as FramePath only fills the number into the
    // pattern: 1 becomes "01" and 16 stays "16".
    ZMScoreRevealSpriteAnimationManager m;
    EXPECT_EQ(m.ScoreRevealAnimation, "GameOverAnimation/Score Reveal Half_{0}");
    EXPECT_EQ(m.FramePath(1), "GameOverAnimation/Score Reveal Half_01");
    EXPECT_EQ(m.FramePath(16), "GameOverAnimation/Score Reveal Half_16");
    ZMScoreRevealSpriteAnimation twin;
    EXPECT_EQ(twin.FramePath(7), "GameOverAnimation/Score Reveal Animation_07");
}

TEST(ZMScoreRevealSpriteAnimationManager, AMissingFrameCountsAsLoadedAndShowsTheImagesOwnPicturesAtItsTurn) {
    Reveal r("Test/Gap_");
    const auto frames = registerFrames("Test/Gap_", 5);
    r.m->StartLoading();
    r.h.frames(2);
    ASSERT_EQ(r.m->allSprites.size(), 16u);
    // Frame 5 sits at index 4. Its empty slot keeps the later frames at their own places.
    EXPECT_EQ(r.m->allSprites[4], nullptr);
    EXPECT_TRUE(r.h.logged("Test/Gap_05 is missing"));
    r.m->Play();
    // Play shows the first frame at once, before any engine frame has run.
    EXPECT_EQ(r.left->overrideSprite, frames[0]);
    std::vector<int> shown;
    // Notes each change of picture once, since a picture stays up for several engine frames. An
    // index stands for a frame, -1 for no override and -2 for a sprite outside the list.
    for (int i = 0; i < 40; ++i) {
        r.h.frame();
        int at = -2;
        for (int k = 0; k < 16; ++k)
            if (r.left->overrideSprite == r.m->allSprites[static_cast<std::size_t>(k)]) at = k;
        // Has to follow the loop: a null override equals the null entry of the missing frame, so
        // the loop alone would report 4 here.
        if (!r.left->overrideSprite) at = -1;
        if (shown.empty() || shown.back() != at) shown.push_back(at);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ((std::vector<int>{shown.begin(), shown.begin() + 6}), (std::vector<int>{0, 1, 2, 3, -1, 5}))
        << "the missing fifth frame leaves the images on their own pictures";
    EXPECT_EQ(r.right->overrideSprite, r.left->overrideSprite) << "both images show the same frame";
}

TEST(ZMScoreRevealSpriteAnimationManager, APlayBeforeTheFramesAreInStartsWithTheLastLoad) {
    Reveal r("Test/Late_");
    const auto frames = registerFrames("Test/Late_");
    // With nothing loaded yet, Play only leaves a note in playOnLoad; the end of the last load
    // then starts the animation.
    r.m->Play();
    EXPECT_TRUE(r.m->playOnLoad);
    EXPECT_FALSE(r.m->shouldAnimate);
    r.m->StartLoading();
    r.h.frames(2);
    EXPECT_TRUE(r.m->shouldAnimate);
    EXPECT_NE(r.left->overrideSprite, nullptr);
    // Reset stops the animation and clears both overrides, which gives the images their own
    // pictures back.
    r.m->Reset();
    EXPECT_FALSE(r.m->shouldAnimate);
    EXPECT_EQ(r.left->overrideSprite, nullptr);
    EXPECT_EQ(r.right->overrideSprite, nullptr);
    EXPECT_EQ(r.m->allSprites.size(), 16u) << "the frames stay";
}

TEST(ZMScoreRevealSpriteAnimationManager, TheOneByOneLoaderPlaysAfterItsLastFrameWhetherAskedOrNot) {
    Reveal r("Test/Seq_");
    const auto frames = registerFrames("Test/Seq_");
    // Play is never called in this test, yet the animation is running at the end: unlike
    // StartLoading, this loader starts it by itself.
    r.m->LoadAllFrames();
    // The frames load one after another here, so sixteen of them need far more engine frames than
    // the two that suffice for StartLoading.
    r.h.frames(40);
    ASSERT_EQ(r.m->allSprites.size(), 16u);
    EXPECT_EQ(r.m->allSprites, frames) << "in frame order";
    // The index counts from 1 and ends one past the last frame: 16 + 1.
    EXPECT_EQ(r.m->currentFrameIndex, 17);
    EXPECT_TRUE(r.m->shouldAnimate);
}

TEST(ZMScoreRevealSpriteAnimation, TheTwinShowsItsFramesOnItsOwnImage) {
    testing_support::Harness h;
    const auto frames = registerFrames("Test/Twin_");
    auto* go = eng::GameObject::Create("Twin");
    auto* image = go->AddComponent<eng::ui::Image>();
    // No image is handed over, unlike with the manager: the twin uses the Image on its own object.
    auto* twin = go->AddComponent<ZMScoreRevealSpriteAnimation>();
    twin->ScoreRevealAnimation = "Test/Twin_{0}";
    h.frame();
    twin->StartLoading();
    h.frames(2);
    twin->Play();
    EXPECT_EQ(image->overrideSprite, frames[0]);
    h.frames(4); // a frame stays 0.05 s
    EXPECT_EQ(image->overrideSprite, frames[1]);
    twin->Reset();
    EXPECT_EQ(image->overrideSprite, nullptr);
}

} // namespace
