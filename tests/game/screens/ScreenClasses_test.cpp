// The game's screens listed by class name in a screen loader: with only the start-up registration (the
// harness's, as the scene table's), each record loads its own screen.
#include <gtest/gtest.h>

#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
// A scene holding one tagged screen of class S; the class itself is not registered here.
template <class S> void screenScene(const std::string& name) {
    eng::scene::registerScene(name,
                              [name](eng::Scene&) { makeScreen<S>(name + " screen", {.tagged = true}); });
}
} // namespace

TEST(ScreenClasses, EachListedGameScreenLoadsOnceByItsClassName) {
    testing_support::Harness h;
    screenScene<ZMGameUIScreen>("GameUI");       // build index 0
    screenScene<ZMPauseScreen>("PauseMenu");     // 1
    screenScene<ZMCountdownScreen>("Countdown"); // 2
    ProgressLog log;
    auto* loader =
        makeLoader({record(0, "ZMGameUIScreen"), record(1, "ZMPauseScreen"), record(2, "ZMCountdownScreen")});
    BRVScreenLoader::RegisterResponder(&log);
    h.seconds(3.0f);
    EXPECT_EQ(log.completions, 1);
    EXPECT_TRUE(BRVScreenLoader::ScreensLoaded());
    EXPECT_FALSE(h.logged("the start-up cannot finish"));
    auto* ui = BRVUI::GetScreen<ZMGameUIScreen>();
    auto* pause = BRVUI::GetScreen<ZMPauseScreen>();
    auto* countdown = BRVUI::GetScreen<ZMCountdownScreen>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(countdown, nullptr);
    // Three different screens, each set up once, in list order.
    EXPECT_EQ(BRVUI::loadedScreens.size(), 3u);
    EXPECT_EQ(loader->screensSetup, 3);
    EXPECT_EQ(ui->transform().localPosition, glm::vec3(0, 0, 0));
    EXPECT_EQ(pause->transform().localPosition, glm::vec3(200, 0, 0));
    EXPECT_EQ(countdown->transform().localPosition, glm::vec3(400, 0, 0));
    for (const auto& r : loader->screens)
        EXPECT_TRUE(r.IsLoaded()) << r.type;
}
