// The game's script commands: how a script splits between the engine's lines and ours, and what press,
// dump and state do.
#include "AppScript.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics/BRVHierachyState.hpp"
#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "support/harness.hpp"

namespace {

// Reads the whole file, line ends included. A file that does not open gives "", so a comparison
// with expected text fails instead of the read.
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Eight lines give seven steps, as the comment line leaves none. Each wait becomes a step of its
// own instead of staying with the engine line before it.
TEST(AppScript, OurCommandsSplitTheEngineLinesAndTrailingWaitsAreTheRunners) {
    auto p = app_script::parse("set k int 1\nwait 3\nstate a.txt\ntouch down 1 2\nwait 2\ndump b.txt\n"
                               "press Play\n# done\n");
    ASSERT_TRUE(p.ok) << p.error;
    using K = app_script::Kind;
    std::vector<K> kinds;
    for (const auto& s : p.steps)
        kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Engine, K::WaitFrames, K::State, K::Engine, K::WaitFrames, K::Dump,
                                     K::Press}));
    EXPECT_EQ(p.steps[1].frames, 3);
    EXPECT_EQ(p.steps[2].arg, "a.txt");
    EXPECT_EQ(p.steps[2].line, 3);
    EXPECT_EQ(p.steps[6].arg, "Play");
    // Only set and touch come back; the two waits are not among the engine's commands.
    EXPECT_EQ(app_script::engineCommands(p.steps).size(), 2u);
}

TEST(AppScript, ABadLineIsNamedByItsLineInTheWholeScript) {
    auto p = app_script::parse("wait 1\npress Play\ntouch sideways 1 2\n");
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find("line 3: touch takes down, move or up"), std::string::npos) << p.error;
    auto q = app_script::parse("wait 1\npress\n");
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.error, "line 2: press needs a NAME");
    // Blanks after the command do not count as an argument.
    auto r = app_script::parse("dump   \n");
    EXPECT_EQ(r.error, "line 1: dump needs a FILE");
}

TEST(AppScript, PressWithoutAnActiveElementOfThatNameFailsNamingIt) {
    testing_support::Harness h;
    auto* hidden = eng::GameObject::Create("Hidden");
    // An inactive object is treated like one that does not exist, so the same message is expected
    // for it.
    hidden->SetActive(false);
    EXPECT_EQ(app_script::Press("Nothing"),
              "press Nothing: no active UI element or scene object is named 'Nothing'");
    EXPECT_NE(app_script::Press("Hidden").find("no active UI element"), std::string::npos);
}

TEST(AppScript, PressTouchesTheCentreOfTheElementThroughTheInput) {
    testing_support::Harness h;
    auto* canvasGo = eng::GameObject::Create("Canvas");
    eng::ui::RectTransform::of(*canvasGo);
    canvasGo->AddComponent<eng::ui::Canvas>();
    canvasGo->AddComponent<eng::ui::GraphicRaycaster>();
    auto* go = eng::GameObject::Create("Button", &canvasGo->transform());
    auto* rt = eng::ui::RectTransform::of(*go);
    rt->setSizeDelta({200.0f, 100.0f});
    // The offset is from the canvas centre with y upwards. On a screen of 1080x1920 the touch
    // belongs at (540 + 100, 960 - 300) = (640, 660).
    rt->setAnchoredPosition({100.0f, -300.0f});
    go->AddComponent<eng::ui::Image>();
    int clicks = 0;
    go->AddComponent<eng::ui::Button>()->onClick.add([&] { ++clicks; });
    h.frame();
    // An empty string means success. The touch is looked for only after another frame has run.
    ASSERT_EQ(app_script::Press("Button"), "");
    h.frame();
    ASSERT_EQ(eng::input::touchCount(), 1);
    const glm::vec2 at = eng::input::getTouch(0).position;
    EXPECT_NEAR(at.x, eng::input::screenWidth() * 0.5f + 100.0f, 1.0f);
    EXPECT_NEAR(at.y, eng::input::screenHeight() * 0.5f - 300.0f, 1.0f);
    // The press has to end by itself within these frames, because the button counts a click and
    // the test never lifts the finger.
    h.frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST(AppScript, PressOnASceneObjectTouchesWhereTheMainCameraSeesIt) {
    testing_support::Harness h;
    auto* camGo = eng::GameObject::Create("Camera");
    // The tag is what makes this camera the main one, through which Press finds the place of a
    // scene object.
    camGo->tag = "MainCamera";
    camGo->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* cam = camGo->AddComponent<eng::render::Camera>();
    auto* target = eng::GameObject::Create("Target");
    target->transform().localPosition = {1.0f, 2.0f, 0.0f};
    ASSERT_EQ(app_script::Press("Target"), "");
    h.frame();
    ASSERT_EQ(eng::input::touchCount(), 1);
    // The expected point comes from the camera itself, so the test holds for whatever screen size
    // and field of view are set.
    const glm::vec3 expected = cam->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    EXPECT_NEAR(eng::input::getTouch(0).position.x, expected.x, 0.5f);
    EXPECT_NEAR(eng::input::getTouch(0).position.y, expected.y, 0.5f);
    auto* behind = eng::GameObject::Create("Behind");
    // The camera stands at z = -10 and sees the target at z = 0, so z = -20 is behind it. With x
    // and y at zero the object lies on the camera's axis, and only its depth can rule it out.
    behind->transform().localPosition = {0.0f, 0.0f, -20.0f};
    EXPECT_NE(app_script::Press("Behind").find("is not on the screen"), std::string::npos);
}

TEST(AppScript, DumpWritesTheComponentDumpToTheDataFolder) {
    testing_support::Harness h;
    eng::app::setDataFolder(testing_support::tempFolder("dump"));
    eng::GameObject::Create("Root")->AddComponent<eng::ui::Canvas>();
    ASSERT_EQ(app_script::Dump("d.txt"), "");
    // The file is the dump plus one line end. No frame runs between the two dumps, so the scene is
    // the same for both.
    EXPECT_EQ(read(BRVHierachyState::PathOf("d.txt")), BRVHierachyState::GetAllComponents() + "\n");
    // Dump does not create missing folders; it returns a message with the name as the script gave
    // it.
    EXPECT_NE(app_script::Dump("missing/folder/d.txt").find("dump missing/folder/d.txt: cannot create"),
              std::string::npos);
}

TEST(AppScript, StateWritesOneNameValueLineEach) {
    testing_support::Harness h;
    eng::app::setDataFolder(testing_support::tempFolder("state"));
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ASSERT_EQ(app_script::State("s.txt"), "");
    const std::string text = read(BRVHierachyState::PathOf("s.txt"));
    // The file holds exactly the text of StateLines, with nothing added, unlike the dump.
    EXPECT_EQ(text, app_script::StateLines());
    std::istringstream in(text);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find(" = ");
        // This must stop the test: with npos as the length, substr would take the whole line as a
        // name.
        ASSERT_NE(eq, std::string::npos) << line;
        names.push_back(line.substr(0, eq));
    }
    // Names and order are both fixed, and all of them are written even though this test sets up no
    // platform, ball or score.
    EXPECT_EQ(names,
              (std::vector<std::string>{"game_state", "time_scale", "paused", "platform_angle", "front_piece",
                                        "raised_pieces", "spin_power", "ball_type", "ball_height", "score",
                                        "multiplier", "game_speed", "tutorial_stage", "screens"}));
    EXPECT_NE(text.find("game_state = Menu\n"), std::string::npos);
    EXPECT_NE(text.find("paused = false\n"), std::string::npos);
}

} // namespace
