// The scene dump: breadth-first from the roots, one line per component with its enabled flag when it
// has one, framed by [Begin] and [End]; written to the data folder.
#include "diagnostics/BRVHierachyState.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "diagnostics/CanvasDebug.hpp"
#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/BRVResources.hpp"
#include "support/harness.hpp"

// Two kinds of component for the two kinds of dump line: a Behaviour carries an enabled flag, a
// bare Component does not, so A<Switchable> gets ".enabled = False" and B<Plain> ends at the
// bracket. Both stand at global scope, and as the dump prints a type with its namespace, they show
// up under their bare names.
class Plain : public eng::Component {};
class Switchable : public eng::Behaviour {};

namespace {

TEST(BRVHierachyState, RootsWithoutChildrenGiveOneLinePerComponent) {
    testing_support::Harness h;
    eng::scene::registerScene("S", [](eng::Scene&) {
        eng::GameObject::Create("A")->AddComponent<Switchable>()->setEnabled(false);
        eng::GameObject::Create("B")->AddComponent<Plain>();
    });
    eng::scene::load("S");
    // Roots come in the order they were created. A blank line follows [Begin] and another stands
    // before [End], and no line end follows [End]; the one in the written file is added by the
    // writing step.
    EXPECT_EQ(BRVHierachyState::GetAllComponents(),
              "[Begin]\n\nA<Switchable>.enabled = False\nB<Plain>\n\n[End]");
}

TEST(BRVHierachyState, TheWalkIsBreadthFirstInChildOrder) {
    testing_support::Harness h;
    eng::scene::registerScene("S", [](eng::Scene&) {
        auto* a = eng::GameObject::Create("A");
        auto* a1 = eng::GameObject::Create("A1", &a->transform());
        eng::GameObject::Create("A1x", &a1->transform());
        eng::GameObject::Create("A2", &a->transform());
        eng::GameObject::Create("B");
    });
    eng::scene::load("S");
    std::vector<std::string> names;
    for (eng::Transform* t : BRVHierachyState::AllSceneObjects())
        names.push_back(t->gameObject().name);
    // Each level is finished before the next one starts: the roots A and B, then A's children A1
    // and A2, then the grandchild A1x. A depth-first walk would give A, A1, A1x, A2, B instead.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A1", "A2", "A1x"}));
}

TEST(BRVHierachyState, ObjectsKeptAcrossLoadsComeAfterTheLoadedScenes) {
    testing_support::Harness h;
    eng::scene::registerScene("S", [](eng::Scene&) { eng::GameObject::Create("InScene"); });
    eng::scene::load("S");
    auto* kept = eng::GameObject::Create("Kept");
    // The object is created while S is loaded and is then marked to be kept. The size check below
    // shows that it is listed once, not under the scene and again among the kept objects.
    eng::DontDestroyOnLoad(kept);
    auto roots = BRVHierachyState::SceneRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->gameObject().name, "InScene");
    EXPECT_EQ(roots[1]->gameObject().name, "Kept");
}

TEST(BRVHierachyState, AUIRectangleIsListedAndRenderersCarryTheirFlag) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Panel");
    // Called for its effect, not its result: it gives the object the rectangle that the dump is to
    // list.
    eng::ui::RectTransform::of(*go);
    go->AddComponent<eng::ui::Image>()->setEnabled(false);
    const std::string dump = BRVHierachyState::GetAllComponents();
    // The line end right after the bracket is part of the search, so a flag printed for the
    // rectangle would fail the check.
    EXPECT_NE(dump.find("Panel<eng.ui.RectTransform>\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Panel<eng.ui.Image>.enabled = False\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("<eng.Transform>"), std::string::npos) << "the plain transform is left out";
}

TEST(BRVHierachyState, WritingPutsTheDumpAndALineEndInTheDataFolderAndLogsIt) {
    testing_support::Harness h;
    // The data folder has to be set before the write, because the file name is resolved against
    // it.
    eng::app::setDataFolder(testing_support::tempFolder("hierarchy"));
    eng::GameObject::Create("A")->AddComponent<Plain>();
    BRVHierachyState::WriteAllComponentsToFile("dump.txt");
    const std::string path = BRVHierachyState::PathOf("dump.txt");
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "[Begin]\n\nA<Plain>\n\n[End]\n");
    EXPECT_TRUE(h.logged("Write complete to " + path));
    // A folder that does not exist makes the write throw, and the success line must then stay out
    // of the log, so it may be logged only once the write has worked.
    EXPECT_THROW(BRVHierachyState::WriteAllComponentsToFile("no/such/folder/dump.txt"), std::runtime_error);
    EXPECT_FALSE(h.logged("Write complete to " + BRVHierachyState::PathOf("no/such/folder/dump.txt")));
}

TEST(CanvasDebug, LogsItsRectangleWhenCreatedAndWhenItStarts) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Rect");
    // The size is set before the component is added, since the [Awake] line is logged inside
    // AddComponent. A rectangle of 40 by 20 centred on the origin has its corner at (-20,-10). The
    // [Start] line needs the frame run further down.
    eng::ui::RectTransform::of(*go)->setSizeDelta({40.0f, 20.0f});
    go->AddComponent<CanvasDebug>();
    EXPECT_TRUE(h.logged("Rect[Awake] = (-20,-10)(40,20)"));
    h.frame();
    EXPECT_TRUE(h.logged("Rect[Start] = (-20,-10)(40,20)"));
}

TEST(ScreenDebug, LogsTheAssetQualityWhenCreated) {
    testing_support::Harness h;
    eng::GameObject::Create("Screen")->AddComponent<ScreenDebug>();
    // No frame is run, so the line must come from the creation itself. The expected number is read
    // from BRVScreenData, which keeps the test independent of the quality in force.
    EXPECT_TRUE(h.logged("BRVSreenData:AssetQuality: " + std::to_string(BRVScreenData::AssetQuality())));
}

} // namespace
