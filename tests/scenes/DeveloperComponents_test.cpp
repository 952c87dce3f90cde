// The developer tools stay out of play: no scene the game loads (every scene of the table but the
// development ones) carries a developer component. Add a developer component's class to the list below
// when it is built.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/ActivityTracker.hpp"
#include "diagnostics/ActivityTrackerDumpLabel.hpp"
#include "diagnostics/ActivityTrackerGraph.hpp"
#include "diagnostics/ActivityTrackerTooltip.hpp"
#include "diagnostics/BRVDebugHelper.hpp"
#include "diagnostics/BRVDebugVariableViewer.hpp"
#include "diagnostics/BRVScreenTest.hpp"
#include "diagnostics/BRVShareTest.hpp"
#include "diagnostics/BRVUIScreenLoaderTest.hpp"
#include "diagnostics/DebugSceneChanger.hpp"
#include "diagnostics/DebugTimeScale.hpp"
#include "diagnostics/DebugVersionNumber.hpp"
#include "diagnostics/DeviceLogViewer.hpp"
#include "diagnostics/DisplayModalDebug.hpp"
#include "diagnostics/FBook/FBAPIConsole.hpp"
#include "diagnostics/FBook/FBScoreDebug.hpp"
#include "diagnostics/GCTest.hpp"
#include "diagnostics/LanguageSetter.hpp"
#include "diagnostics/LavaHoleTest.hpp"
#include "diagnostics/LavaTest.hpp"
#include "diagnostics/NotificationTest.hpp"
#include "diagnostics/PhysicsTester.hpp"
#include "diagnostics/PlatformInputTest.hpp"
#include "diagnostics/QXPhysicsDebug.hpp"
#include "diagnostics/Screenshot.hpp"
#include "diagnostics/TemplatePoolTest.hpp"
#include "diagnostics/TriGridTester.hpp"
#include "diagnostics/VertMapTest.hpp"
#include "diagnostics/ZMCheats.hpp"
#include "diagnostics/ZMGameStateDebug.hpp"
#include "diagnostics/ZMLifeManagerTest.hpp"
#include "diagnostics/ZMMaskDebug.hpp"
#include "diagnostics/ZMPlatformPieceHelper.hpp"
#include "diagnostics/ZMPlatformTest.hpp"
#include "diagnostics/ZMQuickPlayHelper.hpp"
#include "diagnostics/ZMShareImageTest.hpp"
#include "diagnostics/ZMSwipePlatform.hpp"
#include "diagnostics/ZMTutorialDebug.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "scenes/SceneTable.hpp"
#include "services/Notify/BRVNotificationGUI.hpp"
#include "support/harness.hpp"

namespace {

// One entry pairs a label with a type test, so classes that share only the component base can sit
// in one list and be tried in a loop.
struct DeveloperComponent {
    // Printed in failures and matched as text by the second test, so each entry needs its own; two
    // classes with one label could stand in for each other there.
    std::string name;
    std::function<bool(const eng::Component*)> is;
};

// The class is fixed at compile time by T and the label is passed separately, so nothing ties the
// two together: a mistyped label still compiles.
template <class T> DeveloperComponent developer(std::string name) {
    // dynamic_cast also accepts classes derived from T, and yields null, hence false, for any
    // other component or a null pointer. It needs T's full definition, so a new entry needs its
    // header included above.
    return {std::move(name), [](const eng::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }};
}

// Built on the first call and shared by both tests. An entry added here must also be placed in a
// development scene, or the second test fails.
const std::vector<DeveloperComponent>& developerComponents() {
    static const std::vector<DeveloperComponent> list = {
        developer<BRV::Dbg::DeviceLogViewer>("BRV.Dbg.DeviceLogViewer"),
        developer<BRVDebugVariableViewer>("BRVDebugVariableViewer"),
        developer<BRVDebugHelper>("BRVDebugHelper"),
        developer<ActivityTracker>("ActivityTracker"),
        developer<ActivityTrackerDumpLabel>("ActivityTrackerDumpLabel"),
        developer<ActivityTrackerGraph>("ActivityTrackerGraph"),
        developer<ActivityTrackerTooltip>("ActivityTrackerTooltip"),
        developer<Screenshot>("Screenshot"),
        developer<DebugVersionNumber>("DebugVersionNumber"),
        developer<DebugSceneChanger>("DebugSceneChanger"),
        developer<DebugTimeScale>("DebugTimeScale"),
        developer<DisplayModalDebug>("DisplayModalDebug"),
        developer<BRVScreenTest>("BRVScreenTest"),
        developer<BRVShareTest>("BRVShareTest"),
        developer<BRVUIScreenLoaderTest>("BRVUIScreenLoaderTest"),
        developer<GCTest>("GCTest"),
        developer<LanguageSetter>("LanguageSetter"),
        developer<LavaHoleTest>("LavaHoleTest"),
        developer<LavaTest>("LavaTest"),
        developer<NotificationTest>("NotificationTest"),
        developer<PhysicsTester>("PhysicsTester"),
        developer<PlatformInputTest>("PlatformInputTest"),
        developer<QXPhysicsDebug>("QXPhysicsDebug"),
        developer<TemplatePoolTest>("TemplatePoolTest"),
        developer<TriGridTester>("TriGridTester"),
        developer<VertMapTest>("VertMapTest"),
        developer<VertAnchorMapTest>("VertAnchorMapTest"),
        developer<ZMCheats>("ZMCheats"),
        developer<ZMGameStateDebug>("ZMGameStateDebug"),
        developer<ZMLifeManagerTest>("ZMLifeManagerTest"),
        developer<ZMMaskDebug>("ZMMaskDebug"),
        developer<ZMPlatformPieceHelper>("ZMPlatformPieceHelper"),
        developer<ZMPlatformTest>("ZMPlatformTest"),
        developer<ZMQuickPlayHelper>("ZMQuickPlayHelper"),
        developer<ZMShareImageTest>("ZMShareImageTest"),
        developer<ZMSwipePlatform>("ZMSwipePlatform"),
        developer<ZMTutorialDebug>("ZMTutorialDebug"),
        developer<BRV::FBook::FBAPIConsole>("BRV.FBook.FBAPIConsole"),
        developer<BRV::FBook::FBScoreDebug>("BRV.FBook.FBScoreDebug"),
        developer<BRV::Notify::BRVNotificationGUI>("BRV.Notify.BRVNotificationGUI"),
    };
    return list;
}

// Registers the scenes first, then walks the build indices from 0 and keeps the names that are not
// development scenes. With six registered scenes, two of them development ones, four names come
// back.
std::vector<std::string> gameScenes() {
    zumi::registerScenes();
    std::vector<std::string> names;
    for (int i = 0; i < eng::scene::registeredCount(); ++i)
        if (std::string name = eng::scene::nameOfBuildIndex(i); !zumi::isDevelopmentScene(name))
            names.push_back(name);
    return names;
}

// "object: class" for each developer component alive now.
std::vector<std::string> developerComponentsAlive() {
    std::vector<std::string> out;
    // Tries every component against every entry, so an object with two developer components gives
    // two lines, as does one component whose class derives from two listed ones. Components
    // already being destroyed are skipped.
    for (const eng::Component* c : eng::allComponents())
        for (const DeveloperComponent& d : developerComponents())
            if (!c->isDestroying() && d.is(c)) out.push_back(c->gameObject().name + ": " + d.name);
    return out;
}

TEST(DeveloperComponents, NoGameSceneCarriesOne) {
    testing_support::Harness h;
    const std::vector<std::string> scenes = gameScenes();
    // Without a minimum, an empty list would skip the loop below and the test would pass having
    // checked nothing.
    ASSERT_GE(scenes.size(), 4u);
    for (const std::string& name : scenes) {
        // A scene that fails to load ends the test here, leaving the later scenes unchecked.
        ASSERT_TRUE(eng::scene::load(name)) << name;
        // A loaded scene comes up at the start of the next frame, so the search has to wait for
        // frames to run.
        h.frames(2);
        // ADD_FAILURE does not stop the test, so one run reports every find in every scene.
        for (const std::string& found : developerComponentsAlive())
            ADD_FAILURE() << "the game scene " << name << " carries the developer component " << found;
    }
}

TEST(DeveloperComponents, TheCheckFindsOneThatADevelopmentSceneCarries) {
    // The check itself, on the development scenes that hold every listed component.
    testing_support::Harness h;
    // Called directly because this test does not go through gameScenes(), which does it for the
    // other one.
    zumi::registerScenes();
    // Gathered over all development scenes before anything is judged, since a component need only
    // be in one of them.
    std::vector<std::string> found;
    for (const std::string& name : zumi::developmentScenes()) {
        ASSERT_TRUE(eng::scene::load(name)) << name;
        h.frames(2);
        for (std::string& f : developerComponentsAlive())
            found.push_back(std::move(f));
    }
    for (const DeveloperComponent& d : developerComponents()) {
        bool seen = false;
        // The ": " in the suffix makes the whole label match: "Probe: BRVShareTest" ends with ":
        // BRVShareTest" but not with ": ShareTest".
        for (const std::string& f : found)
            seen = seen || f.ends_with(": " + d.name);
        EXPECT_TRUE(seen) << d.name << " is in no development scene";
    }
}

} // namespace
