// The development scenes of the pool, picking, screen, share and service harnesses: loaded alone, each
// does its work on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "diagnostics/BRVGizmos.hpp"
#include "diagnostics/BRVScreenTest.hpp"
#include "diagnostics/BRVShareTest.hpp"
#include "diagnostics/BRVUIScreenLoaderTest.hpp"
#include "diagnostics/GCTest.hpp"
#include "diagnostics/NotificationTest.hpp"
#include "diagnostics/TemplatePoolTest.hpp"
#include "diagnostics/VertMapTest.hpp"
#include "diagnostics/ZMQuickPlayHelper.hpp"
#include "diagnostics/ZMShareImageTest.hpp"
#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMEndScreen.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "game/world/ZMCoin.hpp"
#include "render/QXLiquid.hpp"
#include "render/TriGridSpriteRenderer.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/TestPrototypeScenes.hpp"
#include "scenes/ValueGridScenes.hpp"
#include "services/Share/BRVShare.hpp"
#include "services/Social/GameService.hpp"
#include "support/harness.hpp"

namespace pts = prototype_test_scenes;

namespace {

// Loads the harness scenes for pooling, picking, screens, sharing and the game service, acts on
// them as a player or the platform would, and checks component state, log lines and files. Loaded
// sets the development flag, registers the scenes, loads one and runs a frame. Tests that must
// prepare something before the load, such as a data folder or an installed game service, build the
// harness themselves and follow the same order. The pointer and button helpers work on the loaded
// scene, so they come after the load. A service put in by a test is static state, and that test
// resets it at its end.
struct Loaded {
    testing_support::Harness h;
    explicit Loaded(const char* scene, bool development = false) {
        // Set on each load, before the scene exists, so that code running during the load or the
        // first frame already sees the chosen value.
        eng::app::setDevelopment(development);
        zumi::registerScenes();
        EXPECT_TRUE(eng::scene::load(scene));
        h.frame();
    }
};

// Compares the name of the game object, not the caption, and gives null if no button matches, so
// callers assert the result before pressing.
eng::ui::Button* buttonNamed(const char* name) {
    for (auto* b : eng::FindObjectsOfType<eng::ui::Button>())
        if (b->gameObject().name == name) return b;
    return nullptr;
}

// The pointer over a world point, as the main camera sees it.
void pointAt(const glm::vec3& world) {
    // The position depends on the main camera as it stands now, and the scene reacts to the moved
    // pointer in the next frame.
    const glm::vec3 p = eng::render::Camera::main()->WorldToScreenPoint(world);
    eng::input::mouseMove({p.x, p.y});
}

} // namespace

TEST(TestPrototypeServicesScenes, ThePooledCoinStandsAtThreeAndGoesBackAfterSixSeconds) {
    Loaded s(pts::kTemplatePoolTest);
    auto* test = eng::FindObjectOfType<TemplatePoolTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->coinPool);
    // The plain pointer stays usable after the coin goes back, since the pool deactivates the coin
    // and does not destroy it.
    ZMCoin* coin = test->instance.get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().position(), glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(coin->gameObject().activeInHierarchy());
    // Ten copies made at once, one handed out.
    int copies = 0;
    // The argument true includes inactive objects; without it the nine copies resting in the pool
    // would be missed.
    for (auto* c : eng::FindObjectsOfType<ZMCoin>(true))
        copies += c != nullptr;
    EXPECT_EQ(copies, 10);
    // With the frame run by Loaded this is about 5.92 s, just short of the six; the 0.2 s below
    // carry it to about 6.12 s.
    s.h.seconds(5.9f);
    EXPECT_TRUE(coin->gameObject().activeInHierarchy());
    s.h.seconds(0.2f);
    EXPECT_FALSE(coin->gameObject().activeInHierarchy());
    EXPECT_NE(test->coinPool->GetInstance(), nullptr); // it serves again
}

TEST(TestPrototypeServicesScenes, AClickOnTheHeatTilesLogsTheCellUnderThePointer) {
    Loaded s(value_grid_scenes::kValueGrid);
    auto* tiles = eng::FindObjectOfType<TriGridSpriteRenderer>();
    ASSERT_NE(tiles, nullptr);
    pointAt(tiles->transform().position());
    s.h.frame();
    // Hovering must not log. This frame also puts the pointer in place before the button goes
    // down.
    EXPECT_FALSE(s.h.logged("] color{"));
    eng::input::mouseButton(0, true);
    s.h.frame();
    // The lines are counted, because a search for the text alone could not tell one line from a
    // line per frame.
    EXPECT_EQ(testing_support::countLogged("( 11 , 7 )[ 179 = "), 1);
    s.h.frames(3); // held: no further line
    EXPECT_EQ(testing_support::countLogged("( 11 , 7 )[ 179 = "), 1);
    // The release needs a frame of its own; without it the button would seem held throughout and
    // the second press would not count as a new click.
    eng::input::mouseButton(0, false);
    s.h.frame();
    eng::input::mouseButton(0, true);
    s.h.frame();
    EXPECT_EQ(testing_support::countLogged("( 11 , 7 )[ 179 = "), 2);
}

TEST(TestPrototypeServicesScenes, ThePointerPicksATriangleItsGridVerticesAndSplashesTheLiquidWhileHeld) {
    Loaded s(pts::kVertMapTest, true);
    auto* test = eng::FindObjectOfType<VertMapTest>();
    auto* liquid = eng::FindObjectOfType<QXLiquid>();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(liquid, nullptr);
    ASSERT_TRUE(test->vertMap);
    EXPECT_EQ(test->testVertices.size(), test->vertices.size());
    // The surface's own test strikes stop, and it is made still, so that only the picker strikes it.
    eng::stopRoutine(*liquid, "SplashTest");
    std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    std::fill(liquid->buffer2.begin(), liquid->buffer2.end(), 0.0f);
    s.h.frame();
    EXPECT_EQ(test->activeTriangleIndex, -1); // the pointer starts off the surface
    // A point a little off the middle of the surface.
    const glm::vec3 over = liquid->transform().TransformPoint({0.21f, 0.0f, 0.13f});
    pointAt(over);
    // Emptied just before the frame, so the three marks found below belong to this pick alone.
    BRVGizmos::Clear();
    s.h.frame();
    const int t = test->activeTriangleIndex;
    ASSERT_GE(t, 0);
    EXPECT_EQ(test->vertIndices, test->vertMap->GetIndicesWithTriangleIndex(t));
    EXPECT_FALSE(test->vertIndices.empty());
    // Its three corners are marked in blue.
    const auto& marks = BRVGizmos::Drawn();
    ASSERT_EQ(marks.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Triangle t owns the vertices 3t to 3t + 2, so triangle 5 would have 15, 16 and 17. They
        // are in the object's own space and are moved to world space before the comparison with
        // the marks.
        EXPECT_EQ(marks[static_cast<std::size_t>(k)].color, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
        EXPECT_NEAR(glm::length(marks[static_cast<std::size_t>(k)].a -
                                test->transform().TransformPoint(test->testVertices[3 * t + k])),
                    0.0f, 1e-4f);
    }
    // Not held: no splash. Held over a new triangle: the cell under the pointer is struck.
    float sum = 0.0f;
    // Both buffers were cleared and the button is up, so anything other than zero would come from
    // a splash made by hovering.
    for (float v : liquid->PrimaryBuffer())
        sum += v;
    EXPECT_EQ(sum, 0.0f);
    eng::input::mouseButton(0, true);
    pointAt(liquid->transform().TransformPoint({-0.3f, 0.0f, -0.25f}));
    s.h.frame();
    // The splash comes on entering a new triangle with the button held, so the second point must
    // lie in another one for the check below to mean anything.
    ASSERT_NE(test->activeTriangleIndex, t);
    const glm::vec3 local =
        liquid->transform().InverseTransformPoint(liquid->transform().TransformPoint({-0.3f, 0.0f, -0.25f}));
    // The surface runs from -0.5 to 0.5 in its own space, mapped to the cells 0 to res - 1 and
    // rounded to the nearest. Were res 33, x = -0.3 would give 0.2 x 32 = 6.4, cell 6, and z =
    // -0.25 would give cell 8.
    const int cx = static_cast<int>(std::nearbyint((local.x + 0.5f) * (liquid->res - 1)));
    const int cy = static_cast<int>(std::nearbyint((local.z + 0.5f) * (liquid->res - 1)));
    EXPECT_NE(liquid->PrimaryBuffer()[static_cast<std::size_t>(liquid->IndexWithXY(cx, cy))], 0.0f)
        << "struck under the pointer";
    eng::input::mouseButton(0, false);
    // Off the surface: no triangle.
    eng::input::mouseMove({1.0f, 1.0f});
    s.h.frame();
    EXPECT_EQ(test->activeTriangleIndex, -1);
}

TEST(TestPrototypeServicesScenes, HoldingEWritesTheAnchorsIntoTheGridMesh) {
    Loaded s(pts::kVertAnchorMapTest);
    auto* test = eng::FindObjectOfType<VertAnchorMapTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->vertAnchorMap);
    ASSERT_EQ(test->vertAnchorMap->Length(), 25);
    // The 25 anchors have the indices 0 to 24, so 12 has as many before it as after it.
    VertAnchor* anchor = test->vertAnchorMap->GetAnchorWithIndex(12); // the middle point
    ASSERT_NE(anchor, nullptr);
    auto mesh = test->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    const auto before = mesh->vertices();
    anchor->Y(0.5f);
    s.h.frames(2);
    EXPECT_EQ(mesh->vertices(), before); // E not held
    eng::input::keyDown(eng::input::Key::E);
    s.h.frame();
    int raised = 0;
    // An exact comparison works because 0.5 and 0.25 have exact float values and are copied, not
    // computed. One anchor may feed several vertices, so the test asks for at least one and then
    // for the same number after the second change.
    for (const glm::vec3& v : mesh->vertices())
        raised += v.y == 0.5f;
    EXPECT_GT(raised, 0);
    anchor->Y(0.25f);
    s.h.frame(); // still held: the copy follows every frame
    int lowered = 0;
    for (const glm::vec3& v : mesh->vertices())
        lowered += v.y == 0.25f;
    EXPECT_EQ(lowered, raised);
    eng::input::keyUp(eng::input::Key::E);
}

TEST(TestPrototypeServicesScenes, TheQuickPlayHelperOutlivesItsScene) {
    Loaded s(pts::kQuickPlayTest);
    ASSERT_NE(eng::FindObjectOfType<ZMQuickPlayHelper>(), nullptr);
    EXPECT_TRUE(eng::FindObjectOfType<ZMQuickPlayHelper>()->previousSceneAssetPath.empty());
    // This load replaces the scene, and two frames let its objects go, so a helper found
    // afterwards has outlived it.
    ASSERT_TRUE(eng::scene::load(pts::kGCTest));
    s.h.frames(2);
    EXPECT_NE(eng::FindObjectOfType<ZMQuickPlayHelper>(), nullptr);
}

TEST(TestPrototypeServicesScenes, TheShareButtonSharesThePictureAsShare) {
    testing_support::Harness h;
    // Set before the load and before the path is asked for, so the picture lands in a temporary
    // folder and the check that no file exists yet is not upset by an earlier picture.
    eng::app::setDataFolder(testing_support::tempFolder("share-test-scene"));
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pts::kShareTest));
    h.frame();
    auto* test = eng::FindObjectOfType<BRVShareTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->shareImage);
    const std::string path = BRVShare::ImagePath("Share");
    EXPECT_FALSE(std::filesystem::exists(path));
    eng::ui::Button* button = buttonNamed(pts::kShareButton);
    ASSERT_NE(button, nullptr);
    button->Press();
    h.frames(2);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(h.logged("Writing image to disk..." + path));
}

TEST(TestPrototypeServicesScenes, TheShareImageListenerHearsPicturesOnlyWhileItExists) {
    Loaded s(pts::kShareTest);
    ASSERT_NE(eng::FindObjectOfType<ZMShareImageTest>(), nullptr);
    // The event is static and may have other listeners, so the test compares with this count and
    // expects one fewer after the scene change, not zero.
    const std::size_t listening = ZMShareImageSceneManager::OnShareImageProcessingComplete.size();
    EXPECT_GE(listening, 1u);
    // A finished picture reaches it and changes nothing.
    auto picture = std::make_shared<eng::render::Texture>(4, 4);
    ZMShareImageSceneManager::OnShareImageProcessingComplete.raise(picture);
    EXPECT_EQ(ZMShareImageSceneManager::OnShareImageProcessingComplete.size(), listening);
    ASSERT_TRUE(eng::scene::load(pts::kGCTest));
    s.h.frames(2);
    EXPECT_EQ(eng::FindObjectOfType<ZMShareImageTest>(), nullptr);
    EXPECT_EQ(ZMShareImageSceneManager::OnShareImageProcessingComplete.size(), listening - 1)
        << "it stops listening when its scene goes";
}

TEST(TestPrototypeServicesScenes, TheScreenTestLoadsTheExampleScreenHiddenAndRevealsItWithItsSlide) {
    Loaded s(pts::kScreenTest);
    auto* test = eng::FindObjectOfType<BRVScreenTest>();
    ASSERT_NE(test, nullptr);
    // The example screen arrives some frames after its host scene. The wait ends once it is there,
    // and after 30 frames at most, so a failed load reaches the assertion.
    for (int i = 0; i < 30 && !test->exampleScreen; ++i)
        s.h.frame();
    BRVScreen* screen = test->exampleScreen.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject().name, pts::kExampleScreen);
    EXPECT_TRUE(screen->IsLoaded());
    EXPECT_FALSE(screen->IsVisible());
    eng::ui::Button* reveal = buttonNamed(pts::kRevealButton);
    ASSERT_NE(reveal, nullptr);
    reveal->Press();
    s.h.frame();
    EXPECT_TRUE(screen->IsVisible());
    auto* card = screen->container.get();
    ASSERT_NE(card, nullptr);
    // Read one frame after the press, when the slide has begun but still has most of its way to
    // go, so two seconds later the card must stand elsewhere.
    const float start = card->rectTransform().anchoredPosition().y;
    s.h.seconds(2.0f);
    EXPECT_NE(card->rectTransform().anchoredPosition().y, start) << "it slid in";
    EXPECT_TRUE(screen->IsVisible());
}

TEST(TestPrototypeServicesScenes, TheScreenLoaderTestShowsTheEndScreenAndRemovesItsStarFiveSecondsLater) {
    Loaded s(pts::kScreenLoaderTest);
    ZMEndScreen* end = nullptr;
    // The assignment inside the condition keeps the screen found and ends the wait in one step; if
    // none appears in 30 frames, end stays null and the assertion reports it.
    for (int i = 0; i < 30 && !(end = eng::FindObjectOfType<ZMEndScreen>()); ++i)
        s.h.frame();
    ASSERT_NE(end, nullptr);
    s.h.frames(2);
    EXPECT_TRUE(s.h.logged("Screen loaded: "));
    EXPECT_TRUE(end->IsVisible()) << "shown although no game has ended";
    ASSERT_TRUE(end->backgroundStar);
    // Together with the frames already run this stays below five seconds; the further second
    // passes the limit.
    s.h.seconds(4.5f);
    EXPECT_TRUE(end->backgroundStar) << "the star stays for 5 s";
    s.h.seconds(1.0f);
    EXPECT_FALSE(end->backgroundStar) << "and then goes";
}

TEST(TestPrototypeServicesScenes, TheNotificationTestLogsFocusAndPause) {
    Loaded s(pts::kNotificationTest);
    ASSERT_NE(eng::FindObjectOfType<NotificationTest>(), nullptr);
    eng::app::notifyFocus(false);
    eng::app::notifyPause(true);
    eng::app::notifyPause(false);
    eng::app::notifyFocus(true);
    s.h.frame();
    EXPECT_TRUE(s.h.logged("OnApplicationFocus: False"));
    EXPECT_TRUE(s.h.logged("OnApplicationPaused: True"));
    EXPECT_TRUE(s.h.logged("OnApplicationPaused: False"));
    EXPECT_TRUE(s.h.logged("OnApplicationFocus: True"));
    // Checked before the run ends, so that the line found afterwards can come only from the quit.
    EXPECT_FALSE(s.h.logged("OnApplicationQuit"));
    eng::run(1); // a run that ends delivers the quit
    EXPECT_TRUE(s.h.logged("OnApplicationQuit"));
}

namespace {
// A signed-out player with one friend, whose sign-in succeeds, and a leaderboard of two scores.
class FriendlyService : public GameService {
  public:
    GameServicePlayer player;
    // Calls in order of arrival, so a test can check both which requests came and their sequence.
    std::vector<std::string> calls;
    const GameServicePlayer& LocalUser() const override { return player; }
    void Authenticate(ResultCallback callback) override {
        calls.push_back("Authenticate");
        // The state changes before the callback, which runs inside this call, so a caller that
        // reads LocalUser from its callback sees the result already.
        player.authenticated = signInSucceeds;
        callback(signInSucceeds);
    }
    void LoadFriends(ResultCallback callback) override {
        calls.push_back("LoadFriends");
        player.friends = {{"f1", "Ann"}};
        callback(true);
    }
    // Score and progress reports succeed but are not entered in calls, so the comparison of calls
    // would not notice them.
    void ReportScore(std::int64_t, const std::string&, ResultCallback callback) override { callback(true); }
    void ReportProgress(const std::string&, double, ResultCallback callback) override { callback(true); }
    // Gives the same two scores for any leaderboard and without a sign-in; the id asked for is
    // kept in calls.
    void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) override {
        calls.push_back("LoadScores " + leaderboard.id);
        callback(true, {{"f1", 120}, {"me", 80}});
    }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    bool signInSucceeds = true;
};
} // namespace

TEST(TestPrototypeServicesScenes, TheGameServiceTestSignsInAndLogsThePlayerTheFriendsAndTheTestLeaderboard) {
    testing_support::Harness h;
    auto owned = std::make_unique<FriendlyService>();
    // Install takes over the ownership, so this pointer is kept to read the recorded calls later.
    FriendlyService* service = owned.get();
    service->player.profile = {"me", "Zumi"};
    // Installed before the scene loads, since the component starts its sign-in by itself and would
    // otherwise reach another service.
    GameService::Install(std::move(owned));
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pts::kGCTest));
    h.frames(3);
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"Authenticate", "LoadFriends",
                                        std::string("LoadScores ") + GCTest::kTestLeaderboard}));
    // Success, name, id and a number: the 1 matches the single friend that LoadFriends fills in,
    // where the players without friends below log 0.
    EXPECT_TRUE(h.logged("True Zumi (me) 1 "));
    EXPECT_TRUE(h.logged("Ann (f1) "));
    EXPECT_TRUE(h.logged("leaderboard True [f1=120, me=80] 2 "));
    GameService::ResetStatics();
}

TEST(TestPrototypeServicesScenes, TheGameServiceTestLogsAFailedSignInAndStillReadsTheLeaderboard) {
    testing_support::Harness h;
    auto owned = std::make_unique<FriendlyService>();
    // Must be set before the move, which leaves owned empty.
    owned->signInSucceeds = false;
    GameService::Install(std::move(owned));
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pts::kGCTest));
    h.frames(3);
    // No profile was given, so name and id are blank; the two spaces after False enclose the empty
    // name.
    EXPECT_TRUE(h.logged("False  () 0 "));
    EXPECT_TRUE(h.logged("leaderboard True"));
    GameService::ResetStatics();
}

TEST(TestPrototypeServicesScenes, TheGameServiceTestOnTheDesktopSignsInAsTheLocalPlayer) {
    // No service is installed here, so the default one answers, with a local player, no friends
    // and an empty leaderboard.
    Loaded s(pts::kGCTest);
    ASSERT_NE(eng::FindObjectOfType<GCTest>(), nullptr);
    s.h.frames(10);
    EXPECT_TRUE(s.h.logged("True Local Player (local) 0 "));
    EXPECT_TRUE(s.h.logged("leaderboard True [] 0 "));
}

TEST(TestPrototypeServicesScenes, OnFriendsLoadedLogsEachProfile) {
    Loaded s(pts::kGCTest);
    auto* test = eng::FindObjectOfType<GCTest>();
    ASSERT_NE(test, nullptr);
    // Called directly with two profiles, so the handler is tested without a service that has
    // friends. The extra spaces in the expected texts are part of the logged lines.
    test->OnFriendsLoaded({{"a", "Ann"}, {"b", "Bo"}});
    EXPECT_TRUE(s.h.logged("There was  2  profiles loaded "));
    EXPECT_TRUE(s.h.logged("PROFILE NAME =  Ann "));
    EXPECT_TRUE(s.h.logged("PROFILE NAME =  Bo "));
}
