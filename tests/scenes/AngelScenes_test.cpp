// The development scene of the angels and dead players: listed in the scene table and, loaded, its three
// friends fly upwards as angels under the scene's camera, and a tap on one knocks it down in feathers.
#include "scenes/AngelScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "game/world/ZMDeadPlayer.hpp"
#include "render/OmniEmitterManager.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace as = angel_scenes;

TEST(AngelScenes, TheSceneTableListsItAsADevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(as::kAngelTest)), dev.end());
}

TEST(AngelScenes, ItsFriendsRiseAsAngelsAndATapKnocksOneDownInFeathers) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(as::kAngelTest));
    h.frame();
    std::vector<ZMDeadPlayer*> flying;
    // The scene may hold other dead players, so the search keeps those that are flying as angels
    // and expects three.
    for (auto* p : eng::FindObjectsOfType<ZMDeadPlayer>())
        if (p->isAngel) flying.push_back(p);
    ASSERT_EQ(flying.size(), 3u);
    ZMDeadPlayer* jonas = nullptr;
    // The label pointer is tested before its text is read, so a player without a label is passed
    // over.
    for (auto* p : flying)
        if (p->nameLabel && p->nameLabel->text == "Jonas") jonas = p;
    ASSERT_NE(jonas, nullptr);
    EXPECT_EQ(jonas->scoreLabel->text, "17");
    // The height is kept as a number, since the player moves during the second that follows.
    const float startY = jonas->transform().position().y;
    h.seconds(1.0f);
    EXPECT_GT(jonas->transform().position().y, startY) << "it rises on its wings";

    auto* camera = eng::FindGameObject("AngelCamera")->GetComponent<eng::render::Camera>();
    // The screen point is taken after the climb and used before another frame runs, so the tap
    // lands where the angel is now.
    const glm::vec3 s = camera->WorldToScreenPoint(jonas->transform().position());
    eng::input::touchDown(0, {s.x, s.y});
    h.frame();
    // One frame is enough for the tap to end the angel state and to set off the feathers counted
    // below.
    EXPECT_FALSE(jonas->isAngel);
    OmniEmitter* feathers = OmniEmitterManager::GetEmitterWithIdentifier(as::kFeatherEffect);
    ASSERT_NE(feathers, nullptr);
    ASSERT_NE(feathers->particleSystem(), nullptr);
    EXPECT_GE(feathers->particleSystem()->particleCount(), 20);
    eng::input::touchUp(0, {s.x, s.y});
    h.seconds(4.0f);
    // The object is switched off and not destroyed, so the pointer can still be used after four
    // seconds.
    EXPECT_FALSE(jonas->gameObject().activeSelf()) << "fallen out of the view's heights, back in the pool";
}
