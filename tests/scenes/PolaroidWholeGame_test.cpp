// The polaroid in the game from launch: a game's end reveals it with the shape the game was lost with on
// the game's sky, and a tap on it writes the share picture, a 640 x 640 PNG, into the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "game/world/QXBackground.hpp"
#include "services/Share/BRVShare.hpp"
#include "support/picture.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using test_player::match;
using test_player::miss;
using test_player::shown;

ZMPolaroidAnimationController* polaroid() {
    auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    eng::GameObject* go = end ? end->polaroidAnimationController.get() : nullptr;
    return go ? go->GetComponent<ZMPolaroidAnimationController>() : nullptr;
}

// Plays from the menu through the tutorial and a few scored landings to the end screen.
void playToTheEndScreen(test_player::Launch& e) {
    e.press("Play");
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, match)) << "the tutorial never handed over";
    ASSERT_TRUE(e.until([] { return !shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f, match));
    ASSERT_TRUE(e.until([] { return test_player::score() >= 3; }, 20.0f, match));
    ASSERT_TRUE(e.until([] { return shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f, miss))
        << "the game never ended";
}

TEST(PolaroidWholeGame, AGamesEndShowsTheLastShapeOnTheSkyAndATapWritesTheSharePicture) {
    test_player::Launch e({.data = "polaroid-game", .perTest = true, .toMenu = true});
    ASSERT_TRUE(ZMShareImageSceneManager::Exists()) << "the stage is in the game from its start";
    ZMShareImageSceneManager* stage = ZMShareImageSceneManager::Instance();
    EXPECT_FALSE(stage->renderCamera->enabled());
    playToTheEndScreen(e);
    ASSERT_TRUE(e.until([] { return polaroid() && polaroid()->gameObject().activeInHierarchy(); }, 4.0f))
        << "the polaroid never came";
    EXPECT_TRUE(stage->renderCamera->enabled());
    const QXMatchType last = QXGameManager::Ball()->CurrentShape()->type;
    EXPECT_EQ(stage->winningType, last);
    ASSERT_EQ(stage->shapeWrapper->children().size(), 1u);
    EXPECT_EQ(stage->shapeWrapper->children()[0]->gameObject().GetComponent<ZMMatchType>()->type, last);
    auto* sky = dynamic_cast<QXBackground*>(QXGameManager::Instance()->background.get());
    ASSERT_NE(sky, nullptr);
    auto mesh = stage->backgroundMeshFilter->sharedMesh();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh->colorAt(static_cast<std::size_t>(i)),
                  eng::render::toColor32(sky->GradientColors()[i]))
            << "vertex " << i;

    // Developed, the polaroid takes a tap: a moment later the picture is in the data folder.
    e.h.seconds(2.0f);
    EXPECT_FLOAT_EQ(polaroid()->polaroidUIMaterial->GetFloat("_Fade"), 1.6f);
    const std::string png = BRVShare::ImagePath("Share");
    ASSERT_FALSE(std::filesystem::exists(png));
    e.press("Polaroid");
    ASSERT_TRUE(e.until([&] { return std::filesystem::exists(png); }, 1.0f))
        << "no share picture was written";
    EXPECT_EQ(std::filesystem::path(png).parent_path(), std::filesystem::path(e.data));
    const testing_support::Picture picture = testing_support::loadPng(png);
    EXPECT_EQ(picture.w, 640);
    EXPECT_EQ(picture.h, 640);
    EXPECT_TRUE(e.h.logged("Image shared? True / editor"));
    EXPECT_FALSE(stage->renderCamera->enabled()) << "the stage rests until the next end screen";
}

} // namespace
