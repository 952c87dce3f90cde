// The development scene with the developer panels: it is in the scene table and, loaded, its panels
// log what they are for and the helper dumps its label's operations once.
#include "scenes/DiagnosticsScenes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/InfoDump.hpp"
#include "diagnostics/ScreenInfoDump.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "framework/BRVResources.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

TEST(DiagnosticsScenes, TheSceneTableHasTheDevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    EXPECT_TRUE(eng::scene::isRegistered(diagnostics_scenes::kDiagnostics));
}

TEST(DiagnosticsScenes, LoadedTheHelperDumpsItsLabelOnceAndThePanelsLog) {
    testing_support::Harness h;
    diagnostics_scenes::RegisterDevelopmentScenes();
    ASSERT_TRUE(eng::scene::load(diagnostics_scenes::kDiagnostics));
    h.frames(3);
    auto* helper = eng::FindObjectOfType<InfoDumpHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_FALSE(helper->logData);
    EXPECT_EQ(testing_support::countLogged("BVUICountingText@ SetProgress ((float)arg,  )"), 1);
    EXPECT_TRUE(h.logged("Rect[Awake] = (-540,-960)(1080,1920)"));
    EXPECT_TRUE(h.logged("Rect[Start] = (-540,-960)(1080,1920)"));
    EXPECT_TRUE(h.logged("BRVSreenData:AssetQuality: " + std::to_string(BRVScreenData::AssetQuality())));
    EXPECT_NE(eng::FindObjectOfType<ScreenInfoDump>(), nullptr);
}

} // namespace
