// The share picture's stage: its set-up for the game just ended (the ball's shape, the sky's gradient,
// the camera on), with and without a game, and its captures, each announced with a picture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "eng/log.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "game/world/QXBackground.hpp"
#include "render/RenderOnceCamera.hpp"
#include "scenes/PolaroidContent.hpp"
#include "support/harness.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

using Stage = ZMShareImageSceneManager;
using TexturePtr = std::shared_ptr<eng::render::Texture>;

// The type of the shape the stage's holder shows (none: Fire + 1).
int shownType(const Stage& s) {
    // Gives -1 both when the holder has other than one child and when that child carries no
    // ZMMatchType. An old shape left beside a new one therefore reads as -1 and not as either
    // type.
    const auto& kids = s.shapeWrapper->children();
    if (kids.size() != 1) return -1;
    auto* tag = kids[0]->gameObject().GetComponent<ZMMatchType>();
    return tag ? static_cast<int>(tag->type) : -1;
}

// One colour per vertex in the mesh's own order. The gradient test compares them by index with the
// sky's GradientColors, so the order matters.
std::vector<eng::Color> skyColours(const Stage& s) {
    std::vector<eng::Color> out;
    auto mesh = s.backgroundMeshFilter->sharedMesh();
    for (int i = 0; i < mesh->vertexCount(); ++i)
        out.push_back(eng::render::toColor(mesh->colorAt(static_cast<std::size_t>(i))));
    return out;
}

// Records the pictures the stage announces.
struct Announcements {
    // Holding the shared pointers keeps each announced picture alive, even after the stage has
    // moved on to the next one.
    std::vector<TexturePtr> pictures;
    // The listener captures this, so the object must stay where it was made. It is declared after
    // pictures, so the vector exists before the listener can be called.
    eng::ListenerId id =
        Stage::OnShareImageProcessingComplete.add([this](TexturePtr t) { pictures.push_back(t); });
    // The event is static and outlives the test; without the removal a later capture would call
    // into a destroyed object.
    ~Announcements() { Stage::OnShareImageProcessingComplete.remove(id); }
};

// Covers the fallback: with no game there is no ball and no sky to read, so Setup chooses Red and
// leaves the mesh colours as built.
TEST(ZMShareImageSceneManager, WithoutAGameTheStageShowsTheRedShapeOnItsOwnSkyAndRenders) {
    testing_support::Harness h;
    Stage* stage = polaroid_content::BuildShareImageStage();
    ASSERT_NE(stage, nullptr);
    // Set to something other than Red, so the check after Setup proves that Setup wrote the type.
    stage->winningType = QXMatchType::Blue;
    const std::vector<eng::Color> before = skyColours(*stage);
    EXPECT_FALSE(stage->renderCamera->enabled()) << "the stage stays dark until an end screen";
    Stage::Setup();
    EXPECT_EQ(stage->winningType, QXMatchType::Red);
    EXPECT_EQ(shownType(*stage), static_cast<int>(QXMatchType::Red));
    EXPECT_EQ(skyColours(*stage), before);
    EXPECT_TRUE(stage->renderCamera->enabled());
    EXPECT_EQ(stage->textureOutput->width(), 640);
    EXPECT_EQ(stage->textureOutput->height(), 640);
}

// One case of the parameterised test; the name becomes the readable ending of the test's name.
struct Lost {
    QXMatchType type;
    const char* name;
};

class StageAfterAGame : public ::testing::TestWithParam<Lost> {};

// A game lost with each shape, the fireball included: the stage shows that type on the sky's colours.
TEST_P(StageAfterAGame, ShowsTheShapeTheGameWasLostWithOnTheSkysGradient) {
    // GameWorld supplies the running game, with its ball and background, that the stage reads in
    // Setup.
    GameWorld w;
    Stage* stage = polaroid_content::BuildShareImageStage();
    ASSERT_NE(stage, nullptr);
    // The manager holds its background as another type. The cast gives null if it is not a
    // QXBackground, and the assert then stops the test before the colours are set.
    auto* sky = dynamic_cast<QXBackground*>(w.gm->background.get());
    ASSERT_NE(sky, nullptr);
    sky->SetNewColors(glm::vec4(0.9f, 0.2f, 0.1f, 1.0f), glm::vec4(0.1f, 0.3f, 0.8f, 1.0f), glm::vec4(1.0f),
                      0.0f);
    w.frame();
    w.ball->SetShape(GetParam().type);
    // A precondition: if the ball did not take the shape, the checks on the stage would fail for a
    // reason that has nothing to do with it.
    ASSERT_EQ(w.ball->CurrentShape()->type, GetParam().type);
    Stage::Setup();
    EXPECT_EQ(stage->winningType, GetParam().type);
    EXPECT_EQ(shownType(*stage), static_cast<int>(GetParam().type));
    const std::vector<eng::Color> colours = skyColours(*stage);
    ASSERT_EQ(colours.size(), 4u);
    // Compares red, green and blue and leaves alpha out. The tolerance of 0.01 is a little more
    // than two steps of an 8-bit channel (1/255 is about 0.004).
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(colours[i][c], sky->GradientColors()[i][c], 0.01f) << "vertex " << i;
    // A second set-up replaces the shape: the holder shows one shape only.
    w.ball->SetShape(GetParam().type == QXMatchType::Red ? QXMatchType::Green : QXMatchType::Red);
    Stage::Setup();
    EXPECT_NE(shownType(*stage), static_cast<int>(GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StageAfterAGame,
                         ::testing::Values(Lost{QXMatchType::Yellow, "Triangle"},
                                           Lost{QXMatchType::Red, "Square"},
                                           Lost{QXMatchType::Green, "Circle"},
                                           Lost{QXMatchType::Blue, "Hexagon"},
                                           Lost{QXMatchType::Fire, "Fireball"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing template must not empty the holder. Both ways in are tried, by type through LoadShape
// and by path through LoadShapeWithTemplate, and Red has to survive both.
TEST(ZMShareImageSceneManager, WithoutATemplateOfTheTypeTheHolderKeepsWhatItHad) {
    testing_support::Harness h;
    Stage* stage = polaroid_content::BuildShareImageStage();
    Stage::Setup(); // Red
    ASSERT_EQ(shownType(*stage), static_cast<int>(QXMatchType::Red));
    // Takes out just the Green entry, so the other templates are still there and the miss is due
    // to the type asked for.
    stage->shapes.erase(
        std::remove_if(stage->shapes.begin(), stage->shapes.end(),
                       [](const Stage::ShapeTemplate& s) { return s.type == QXMatchType::Green; }),
        stage->shapes.end());
    // Sets the type and calls LoadShape directly, because Setup without a game would put
    // winningType back to Red.
    stage->winningType = QXMatchType::Green;
    stage->LoadShape();
    EXPECT_EQ(shownType(*stage), static_cast<int>(QXMatchType::Red));
    // A template path that names nothing leaves the holder as it was too.
    stage->LoadShapeWithTemplate("Share/NoSuchShape");
    EXPECT_EQ(shownType(*stage), static_cast<int>(QXMatchType::Red));
}

// Steps through one capture by its log lines: a wait of 0.1 s, a frame to render, the read,
// another 0.1 s, then the announcement.
TEST(ZMShareImageSceneManager, ACaptureIsAnnouncedAfterATenthOneFrameAndATenthAndTheCameraGoesOff) {
    testing_support::Harness h;
    Stage* stage = polaroid_content::BuildShareImageStage();
    Stage::Setup();
    h.frame();
    Announcements heard;
    Stage::Trigger();
    // At 0.08 s the first wait is still running; the next step reaches 0.14 s, past the wait and
    // the frame; the last reaches 0.26 s, past the second wait.
    h.seconds(0.08f);
    EXPECT_FALSE(h.logged("OnRenderTextureUpdated"));
    h.seconds(0.06f);
    EXPECT_TRUE(h.logged("OnRenderTextureUpdated"));
    EXPECT_TRUE(heard.pictures.empty()) << "announced only a tenth after the read";
    h.seconds(0.12f);
    ASSERT_EQ(heard.pictures.size(), 1u);
    const TexturePtr& picture = heard.pictures[0];
    // The listener, the static ShareTexture and the stage's own field must share one texture, so
    // these compare pointers and not contents.
    EXPECT_EQ(picture, Stage::ShareTexture);
    EXPECT_EQ(picture, stage->shareImageTexture);
    EXPECT_EQ(picture->width(), 640);
    EXPECT_EQ(picture->height(), 640);
    EXPECT_EQ(picture->GetPixel32(320, 320).a, 255) << "no alpha: every pixel opaque";
    EXPECT_TRUE(h.logged("TriggerOnShareImageProcessingCompleteFalse"));
    EXPECT_FALSE(stage->renderCamera->enabled()) << "the camera rendered once more, then switched off";
    EXPECT_NE(stage->renderCamera->GetComponent<RenderOnceCamera>(), nullptr);
}

// The second tap comes two frames after the first, well before the first picture is due. It must
// neither cancel that capture nor share its texture.
TEST(ZMShareImageSceneManager, TwoQuickTapsAnnounceTwoPicturesEachItsOwn) {
    testing_support::Harness h;
    polaroid_content::BuildShareImageStage();
    Stage::Setup();
    h.frame();
    Announcements heard;
    Stage::Trigger();
    h.frame();
    h.frame();
    Stage::Trigger();
    h.seconds(0.5f);
    ASSERT_EQ(heard.pictures.size(), 2u);
    // Both textures are still held by heard, so the second cannot have been given the address of a
    // freed first one; different pointers mean different pictures.
    EXPECT_NE(heard.pictures[0], heard.pictures[1]) << "each capture announces its own picture";
    EXPECT_EQ(Stage::ShareTexture, heard.pictures[1]);
    EXPECT_EQ(testing_support::countLogged("OnRenderTextureUpdated"), 2);
}

// No Announcements object is made here. The log line ends in True when nobody listens and in False
// when somebody does, as the capture test above shows.
TEST(ZMShareImageSceneManager, WithoutAListenerThePictureIsStillKeptAndTheLineEndsInTrue) {
    testing_support::Harness h;
    polaroid_content::BuildShareImageStage();
    Stage::Setup();
    Stage::Trigger();
    h.seconds(0.5f);
    EXPECT_TRUE(h.logged("TriggerOnShareImageProcessingCompleteTrue"));
    ASSERT_NE(Stage::ShareTexture, nullptr);
    EXPECT_EQ(Stage::ShareTexture->width(), 640);
}

TEST(ZMShareImageSceneManager, AStageWithoutCameraOrTextureStillAnnouncesAPicture) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("BareStage");
    Stage* stage = go->AddComponent<Stage>();
    // Passes the stage in, where the other tests let Setup find it. This stage has no camera,
    // texture, mesh or shapes wired, so each of those steps has to cope with a missing reference.
    Stage::Setup(stage);
    Announcements heard;
    stage->TriggerCapture();
    h.seconds(0.5f);
    ASSERT_EQ(heard.pictures.size(), 1u);
    // The picture keeps its usual width of 640 although there is no output texture to take a size
    // from.
    EXPECT_EQ(heard.pictures[0]->width(), 640);
}

} // namespace

namespace {

// Both static calls have to cope with there being no stage. Half a second is longer than a whole
// capture takes, so a capture started by mistake would show up.
TEST(ZMShareImageSceneManager, WithoutAStageTheSetUpAndATapDoNothing) {
    testing_support::Harness h;
    Announcements heard;
    ZMShareImageSceneManager::Setup();
    ZMShareImageSceneManager::Trigger();
    h.seconds(0.5f);
    EXPECT_TRUE(heard.pictures.empty());
    // ShareTexture is static, so this also demands that no picture from an earlier test in the
    // same process is left in it.
    EXPECT_EQ(ZMShareImageSceneManager::ShareTexture, nullptr);
    EXPECT_FALSE(h.logged("OnRenderTextureUpdated"));
}

} // namespace
