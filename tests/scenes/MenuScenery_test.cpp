// The menu's scenery in the real game from launch, headless on the virtual clock: the Play button shows
// a heart per life, an islander's bubble speaks a second after the menu starts, takes a touch on its body
// and is gone ten seconds later, and Play sends the heart flying (its wrapper, the heart-gem sound, the
// menu scaled away) as the game begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/animation.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMJumpingShape.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuMessageManager.hpp"
#include "game/screens/ZMMenuUI.hpp"
#include "game/screens/ZMMonsterUIOrbit.hpp"
#include "game/screens/ZMPlayButton.hpp"
#include "game/screens/ZMScreenTracker.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch, with a data folder of that name.
struct Launch : test_player::Launch {
    explicit Launch(const std::string& name) : test_player::Launch({.data = name}) {}
    static ZMMenuMessage* bubble() {
        auto* m = eng::FindObjectOfType<ZMMenuMessageManager>();
        return m ? m->activeMessage.get() : nullptr;
    }
};

} // namespace

TEST(MenuScenery, TheHeartsShowAndABubbleSpeaksASecondAfterTheMenuForTenSeconds) {
    Launch l("menu-scenery-bubble");
    ASSERT_GE(l.framesUntil([] { return eng::FindObjectOfType<ZMMenuMessageManager>() != nullptr; }, 10.0f),
              0);
    // The bubble chain starts with the scene; the first speaks a second later.
    EXPECT_EQ(Launch::bubble(), nullptr);
    const int wait = l.framesUntil([] { return Launch::bubble() != nullptr; }, 3.0f);
    ASSERT_GE(wait, 0) << "no bubble came";
    EXPECT_NEAR(static_cast<float>(wait) / 60.0f, 1.0f, 0.2f);
    ZMMenuMessage* m = Launch::bubble();
    const std::string text = m->speechLabel->text;
    EXPECT_TRUE(text == "HELP!" || text == "HELP US!" || text == "SAVE US!") << text;
    EXPECT_TRUE(m->gameObject().activeInHierarchy());
    ASSERT_TRUE(ZMGameStateManager::IsMenu());

    ZMMainMenuScreen* menu = BRVUI::GetScreen<ZMMainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    ZMPlayButton* play = menu->playButton.get();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->heartContainers.size(), 3u);
    for (auto& heart : play->heartContainers)
        EXPECT_TRUE(heart->activeInHierarchy());

    l.h.seconds(9.8f);
    EXPECT_EQ(Launch::bubble(), m);
    l.h.seconds(0.4f);
    EXPECT_EQ(Launch::bubble(), nullptr);
    EXPECT_TRUE(eng::FindObjectsOfType<ZMMenuMessage>().empty());
}

TEST(MenuScenery, PlaySendsTheHeartFlyingWhileTheGameBegins) {
    Launch l("menu-scenery-play");
    ASSERT_GE(l.framesUntil([] { return ZMGameStateManager::IsMenu(); }, 10.0f), 0) << "the menu never came";
    l.press("Play");
    EXPECT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_EQ(Launch::traced("fernhub ShowAd"), 0) << "no start advert while the tutorial is on";
    eng::GameObject* wrap = eng::FindGameObject("HeartWrap");
    ASSERT_NE(wrap, nullptr);
    ASSERT_EQ(wrap->transform().childCount(), 1);
    EXPECT_EQ(wrap->transform().GetChild(0)->gameObject().layer, eng::layerFromName("Overlay"));
    EXPECT_EQ(Launch::traced("sound HeartGem 6"), 0);
    l.h.seconds(1.0f);
    EXPECT_EQ(Launch::traced("sound HeartGem 6"), 1);
    l.h.seconds(0.4f);
    EXPECT_EQ(eng::FindGameObject("HeartWrap"), nullptr);
    ZMMainMenuScreen* menu = BRVUI::GetScreen<ZMMainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->Scale(), 3.0f);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_TRUE(ZMGameStateManager::IsGame());
}

TEST(MenuScenery, ThePanelSlidesTheShapesJumpTheCreatureSwapsLayersAndTheOverlayHasItsCamera) {
    Launch l("menu-scenery-life");
    ASSERT_GE(
        l.framesUntil(
            [] { return ZMGameStateManager::IsMenu() && BRVUI::GetScreen<ZMMainMenuScreen>()->IsVisible(); },
            10.0f),
        0);
    auto* panel = eng::FindObjectOfType<ZMMenuUI>();
    ASSERT_NE(panel, nullptr);
    auto shapes = eng::FindObjectsOfType<ZMJumpingShape>();
    ASSERT_EQ(shapes.size(), 4u);
    const int front = eng::layerFromName("MonsterUI"), back = eng::layerFromName("Monster");
    ASSERT_GE(front, 0);
    ASSERT_GE(back, 0);
    auto* orbit = eng::FindObjectOfType<ZMMonsterUIOrbit>();
    ASSERT_NE(orbit, nullptr);
    bool sawFront = false, sawBack = false;
    for (int i = 0; i < 13 * 60; ++i) {
        l.h.frame();
        sawFront = sawFront || orbit->monsterObject->layer == front;
        sawBack = sawBack || orbit->monsterObject->layer == back;
    }
    EXPECT_TRUE(sawFront && sawBack) << "the creature's orbit did not swap its layers";
    EXPECT_FLOAT_EQ(panel->AnchoredY(), panel->noFbDistance);
    for (ZMJumpingShape* s : shapes) {
        EXPECT_FLOAT_EQ(s->animator()->speed, 1.0f) << s->shapeId;
        EXPECT_TRUE(s->animator()->GetCurrentAnimatorStateInfo(0).IsName("ShapeJump"));
    }
    EXPECT_NE(eng::FindObjectOfType<ZMScreenTracker>(), nullptr);
    const std::uint32_t overlayBit = 1u << eng::layerFromName("Overlay");
    eng::render::Camera* game = eng::render::Camera::main();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->cullingMask & overlayBit, 0u);
    const auto cams = eng::render::Camera::allCameras();
    EXPECT_TRUE(std::any_of(cams.begin(), cams.end(), [&](eng::render::Camera* c) {
        return (c->cullingMask & overlayBit) != 0 && c->depth > game->depth;
    }));
}

TEST(MenuScenery, ATouchOnTheBubbleIsToldToItAndATouchBesideItOrOnTheIslandIsNot) {
    Launch l("menu-scenery-bubble-touch");
    ASSERT_GE(l.framesUntil([] { return Launch::bubble() != nullptr; }, 12.0f), 0) << "no bubble came";
    ZMMenuMessage* m = Launch::bubble();
    eng::render::Camera* cam = eng::render::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto screenOf = [cam](const glm::vec3& world) { return glm::vec2(cam->WorldToScreenPoint(world)); };
    auto tap = [&l](glm::vec2 p) {
        eng::input::touchDown(0, p);
        eng::input::touchUp(0, p);
        l.h.frames(3);
    };
    // Nothing of the menu's UI lies over the bubble: the game camera's physics raycaster finds its body.
    const glm::vec2 centre = screenOf(m->transform().position());
    const auto hits = eng::ui::EventSystem::current()->RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name, "SpeechBubble");
    // Beside the body (the ellipse is 2 wide), and on a piece of the island's platform: no bubble touch.
    tap(screenOf(m->transform().TransformPoint({1.4f, 0.0f, 0.0f})));
    eng::GameObject* piece = eng::FindGameObject("Piece0");
    ASSERT_NE(piece, nullptr);
    tap(screenOf(piece->GetComponent<eng::render::Renderer>()->bounds().center));
    EXPECT_EQ(testing_support::countLogged("Message touch"), 0);
    // On the bubble, by its name as a script presses it: the bubble is told once.
    l.press("SpeechBubble");
    EXPECT_EQ(testing_support::countLogged("Message touch"), 1);
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
    // A bubble gone back to its pool takes no touch.
    ASSERT_GE(l.framesUntil([] { return Launch::bubble() == nullptr; }, 11.0f), 0);
    tap(centre);
    EXPECT_EQ(testing_support::countLogged("Message touch"), 1);
}
