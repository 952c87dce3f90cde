// The game's debug panels in their development scenes, opened over the menu as `--dev --scene` opens
// them (the console and the score entry also alone, as a device shows them), on the virtual clock: the
// labels read the game's state where the Parts place them, the language picker switches the language,
// a forced game state, the pieces' fall and rise, the hidden collider markers, the lives panel and the
// two social-network consoles.
#include "scenes/DevPanelScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "diagnostics/FBook/FBAPIConsole.hpp"
#include "diagnostics/FBook/FBScoreDebug.hpp"
#include "diagnostics/LanguageSetter.hpp"
#include "diagnostics/QXPhysicsDebug.hpp"
#include "diagnostics/ZMCheats.hpp"
#include "diagnostics/ZMLifeManagerTest.hpp"
#include "diagnostics/ZMMaskDebug.hpp"
#include "diagnostics/ZMPlatformPieceHelper.hpp"
#include "diagnostics/ZMTutorialDebug.hpp"
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZUMI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "tests/scenes/test_player.hpp"

using namespace eng;
namespace gui = eng::ui::devgui;

namespace {

// The game at its menu with one development scene opened over it.
struct PanelWorld {
    // Built before the constructor's body and destroyed after the destructor's, so the game is
    // running whenever the panels are opened or shut down.
    test_player::Launch game;
    explicit PanelWorld(const char* scene, bool development = true)
        : game(test_player::Start{.development = development, .toMenu = true}) {
        // Constructors cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test goes on.
        EXPECT_TRUE(ZMGameStateManager::IsMenu());
        EXPECT_TRUE(eng::scene::load(scene, eng::scene::LoadMode::Additive));
        // The tests read the widgets of the last pass straight after construction, so the new
        // scene needs frames in which to start and draw.
        game.h.frames(2);
    }
    ~PanelWorld() { gui::shutdown(); }
    void frames(int n) { game.h.frames(n); }
};

// The development scene alone, as a device opens it when it is the scene loaded.
struct AloneWorld {
    testing_support::Harness h;
    explicit AloneWorld(const char* scene, bool development, eng::EngineConfig config = {}) : h(config) {
        // Set before the load, so that the scene's components already find the chosen environment
        // when they start. FBAPIConsole shows or hides itself by it.
        eng::app::setDevelopment(development);
        eng::trace::keepInMemory(true);
        devpanel_scenes::RegisterDevelopmentScenes();
        EXPECT_TRUE(eng::scene::load(scene));
        h.frames(2);
    }
    ~AloneWorld() {
        // The panel state and the trace are global. They are cleared here so that the next test
        // does not count this one's lines.
        gui::shutdown();
        eng::trace::keepInMemory(false);
        eng::trace::clear();
    }
};

// The last pass's widgets of a kind, in call order.
std::vector<gui::Widget> drawn(std::string_view kind) {
    // Returns copies, which stay usable after later frames have replaced the pass's widgets.
    std::vector<gui::Widget> out;
    for (const gui::Widget& w : gui::lastPassWidgets())
        if (w.kind == kind) out.push_back(w);
    return out;
}

// Returns the first match, or null when the text was not drawn. The pointer leads into the last
// pass's own list, so read it before running another frame.
const gui::Widget* widgetWithText(std::string_view text) {
    for (const gui::Widget& w : gui::lastPassWidgets())
        if (w.text == text) return &w;
    return nullptr;
}

void mouseAt(glm::vec2 p) {
    // Widget positions count down from the top of the screen and the mouse counts up from the
    // bottom, so y is flipped: on a screen 1920 high, a widget point at y 30 becomes 1890.
    eng::input::mouseMove({p.x, static_cast<float>(eng::input::screenHeight()) - p.y});
}

// Clicks the middle of a widget of the last pass: a frame with the mouse there, a press, a release.
void click(testing_support::Harness& h, const gui::Widget& w) {
    // The rectangle is read before any frame runs, so a reference into the last pass's list can be
    // passed in even though the frames below replace that list.
    mouseAt(w.rect.center());
    h.frame();
    eng::input::mouseButton(0, true);
    h.frame();
    eng::input::mouseButton(0, false);
    h.frame();
}

// The screen size the expected rectangles are worked out from. A test that changes the screen has
// to set it back to this size before it goes on.
const float W = 1080.0f, H = 1920.0f;

TEST(DevPanelScenes, EveryPanelSceneIsADevelopmentSceneOfTheTable) {
    testing_support::Harness h;
    zumi::registerScenes();
    for (const char* name :
         {devpanel_scenes::kMaskDebug, devpanel_scenes::kTutorialDebug, devpanel_scenes::kPlatformPieces,
          devpanel_scenes::kLives, devpanel_scenes::kQueryConsole, devpanel_scenes::kScoreEntry})
        EXPECT_TRUE(zumi::isDevelopmentScene(name)) << name;
}

TEST(ZMMaskDebug, ShowsTheMaskStateAlongTheBottomInEveryPass) {
    PanelWorld w(devpanel_scenes::kMaskDebug);
    const gui::Widget* label = widgetWithText(ZMMaskManager::DebugString());
    ASSERT_NE(label, nullptr);
    // On the 1080 by 1920 screen this is x 60, y 1900, width 1020 and height 20.
    EXPECT_EQ(label->rect, (ui::Rect{60, H - 20, W - 60, 20}));
    // Changing the count after the first pass shows that the label is built anew and not kept from
    // the start.
    ZMMaskManager::SummonCount = 4;
    w.frames(1);
    ASSERT_NE(widgetWithText(ZMMaskManager::DebugString()), nullptr);
    EXPECT_NE(ZMMaskManager::DebugString().find("SummonCount:4"), std::string::npos);
    // Switched off, it draws nothing.
    FindObjectOfType<ZMMaskDebug>()->setEnabled(false);
    w.frames(1);
    EXPECT_EQ(widgetWithText(ZMMaskManager::DebugString()), nullptr);
}

TEST(ZMCheats, KeepsTheTopStripAndTheGamesBouncingShape) {
    PanelWorld w(devpanel_scenes::kMaskDebug);
    auto* cheats = FindObjectOfType<ZMCheats>();
    ASSERT_NE(cheats, nullptr);
    EXPECT_EQ(cheats->CheatAreaRect(), (ui::Rect{100, 0, W - 200, 30}));
    // Worked out again at a width of 800, the strip would be 600 wide; it has to stay at the 880
    // it got from the first screen.
    eng::input::setScreen(800, 600, 420); // computed once and kept
    EXPECT_EQ(cheats->CheatAreaRect(), (ui::Rect{100, 0, W - 200, 30}));
    eng::input::setScreen(1080, 1920, 420);
    ASSERT_NE(FindObjectOfType<QXBounceShape>(), nullptr);
    EXPECT_EQ(cheats->bounceShape(), FindObjectOfType<QXBounceShape>());
    EXPECT_TRUE(gui::lastPassWidgets().size() > 0); // the panels beside it draw; it adds nothing
    EXPECT_EQ(widgetWithText("cheat"), nullptr);
}

TEST(LanguageSetter, OffersEveryLanguageAndAPressSwitchesToIt) {
    PanelWorld w(devpanel_scenes::kMaskDebug);
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    ASSERT_GT(codes.size(), 5u);
    auto views = drawn("scrollView");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rect, (ui::Rect{0, 0, 100, 220}));
    auto buttons = drawn("button");
    // One button for each code, in the same order, which lets the loop and the clicks below use
    // one index for both lists.
    ASSERT_EQ(buttons.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(buttons[i].text, codes[i]);
        EXPECT_FLOAT_EQ(buttons[i].rect.width, 60.0f);
    }
    EXPECT_FLOAT_EQ(buttons[0].rect.y, 20.0f);
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "EN");
    // The buttons are copies, so this one is still valid although click runs three frames.
    click(w.game.h, buttons[2]);
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), codes[2]);
    // A row below the view is reached by scrolling it.
    auto* setter = FindObjectOfType<LanguageSetter>();
    // Scrolling by the row's own position less 20 puts row 8 at y 20 in the view, where the first
    // row sits when nothing is scrolled.
    setter->scrollView.y = LanguageSetter::ButtonRect(8).y - 20.0f;
    w.frames(2);
    // Copied by value, because the list drawn returns is a temporary that ends with this line.
    const gui::Widget row8 = drawn("button")[8];
    // The whole row has to lie inside the 220-high view, or the click on its middle could miss the
    // visible part.
    EXPECT_GE(row8.rect.y, 0.0f);
    EXPECT_LE(row8.rect.y + row8.rect.height, 220.0f);
    click(w.game.h, row8);
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), codes[8]);
}

TEST(ZMTutorialDebug, TheSceneStartsInPlayAndTheLabelReadsBothSwitches) {
    PanelWorld w(devpanel_scenes::kTutorialDebug);
    // PanelWorld has already checked that the game was at its menu, so it is the opened scene that
    // moved it into play.
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
    // The two switches are given opposite values and then both flipped, so a label that mixed them
    // up, or that read just one, would fail.
    ZMTutorialManager::DisableFireballSpawning(true);
    ZMTutorialManager::ForceFireballSpawn(false);
    w.frames(1);
    const gui::Widget* label = widgetWithText("Disabled: True -- Forced: False");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, (ui::Rect{100, H - 20, W - 100, 20}));
    ZMTutorialManager::DisableFireballSpawning(false);
    ZMTutorialManager::ForceFireballSpawn(true);
    w.frames(1);
    EXPECT_NE(widgetWithText("Disabled: False -- Forced: True"), nullptr);
    w.frames(120); // the forced state holds
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
}

// Finds the helper below the platform's root and the piece on the helper's own object. Either
// pointer stays null when its object is missing, so the tests assert the piece before using it.
struct PieceWorld : PanelWorld {
    ZMPlatformPieceHelper* helper = nullptr;
    QXPlatformPiece* piece = nullptr;
    PieceWorld() : PanelWorld(devpanel_scenes::kPlatformPieces) {
        GameObject* root = FindGameObject(devpanel_scenes::kPiecePlatform);
        EXPECT_NE(root, nullptr);
        // The expectation above does not stop the constructor, so the null root has to be caught
        // here before it is used.
        if (!root) return;
        helper = root->GetComponentInChildren<ZMPlatformPieceHelper>();
        if (helper) piece = helper->GetComponent<QXPlatformPiece>();
    }
};

TEST(ZMPlatformPieceHelper, TheButtonFallsThePieceAndItRisesThreeSecondsLater) {
    PieceWorld w;
    ASSERT_NE(w.piece, nullptr);
    w.game.press("FallAndRiseButton");
    const std::string name = w.piece->gameObject().name;
    EXPECT_TRUE(w.game.h.logged("Fall: " + name));
    EXPECT_FALSE(w.piece->IsRaised());
    // The two waits close in on the three seconds: at 2.8 the piece must still be down with no
    // rise logged, and by 3.2 it must be up.
    w.game.h.seconds(2.8f);
    EXPECT_FALSE(w.piece->IsRaised());
    EXPECT_FALSE(w.game.h.logged("Rise: " + name));
    w.game.h.seconds(0.4f);
    EXPECT_TRUE(w.game.h.logged("Rise: " + name));
    EXPECT_TRUE(w.piece->IsRaised());
}

TEST(ZMPlatformPieceHelper, RiseOnARaisedPieceLeavesItRaisedAndFallTwiceFallsOnce) {
    PieceWorld w;
    ASSERT_NE(w.piece, nullptr);
    ASSERT_TRUE(w.piece->IsRaised());
    w.game.press("RiseButton");
    EXPECT_TRUE(w.piece->IsRaised());
    EXPECT_TRUE(w.game.h.logged("Already raised"));
    int lost = 0;
    // Subscribed after the rise and before both falls, so the count covers exactly the two presses
    // that follow.
    auto sub = eng::subscribe(QXGameManager::OnPlatformPieceLost, [&] { ++lost; });
    w.game.press("FallButton");
    w.game.press("FallButton");
    EXPECT_FALSE(w.piece->IsRaised());
    EXPECT_EQ(lost, 1);
    // Both presses reach the helper and are logged, yet the loss was reported once: the second
    // press finds the piece already down.
    EXPECT_EQ(testing_support::countLogged("Fall: " + w.piece->gameObject().name), 2);
    // The animation event's name reaches it too.
    w.helper->SendMessage("Rise");
    EXPECT_TRUE(w.piece->IsRaised());
}

TEST(QXPhysicsDebug, HidesTheTaggedMarkersButNothingElse) {
    PieceWorld w;
    int markers = 0;
    for (GameObject* go : FindGameObjectsWithTag("Physics")) {
        ++markers;
        // The renderer is off while the collider is still there, so hiding a marker takes away its
        // picture and not its part in the physics.
        EXPECT_FALSE(go->GetComponent<render::Renderer>()->enabled()) << go->name;
        EXPECT_NE(go->GetComponent<Collider>(), nullptr);
    }
    // Without this count the loop would also pass if no object carried the tag.
    EXPECT_EQ(markers, 2);
    ASSERT_NE(w.piece, nullptr);
    EXPECT_TRUE(w.piece->GetComponent<render::Renderer>()->enabled());
}

TEST(QXPhysicsDebug, WithShowCollidersEveryRendererStays) {
    testing_support::Harness h;
    auto* marker = GameObject::Create("Marker");
    marker->tag = "Physics";
    auto* r = marker->AddComponent<render::MeshRenderer>();
    auto* plain = GameObject::Create("Plain")->AddComponent<render::MeshRenderer>();
    auto* debug = GameObject::Create("PhysicsDebug")->AddComponent<QXPhysicsDebug>();
    // Set before the first frame runs, so that the component already finds the flag when it
    // starts.
    debug->showColliders = true;
    h.frames(2);
    EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(plain->enabled());
    // A second component with the default setting hides the tagged marker. This shows that the
    // flag above is what kept it visible, and that the untagged renderer is left alone in both
    // cases.
    auto* hider = GameObject::Create("Hider")->AddComponent<QXPhysicsDebug>();
    (void)hider;
    h.frames(1);
    EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(plain->enabled());
}

struct LivesWorld : PanelWorld {
    ZMLifeManagerTest* panel = nullptr;
    LivesWorld() : PanelWorld(devpanel_scenes::kLives) { panel = FindObjectOfType<ZMLifeManagerTest>(); }
};

TEST(ZMLifeManagerTest, ThePanelFollowsTheLifeStoreEveryFrame) {
    LivesWorld w;
    ASSERT_NE(w.panel, nullptr);
    // The expected texts come from the life store and go through the panel's own formatter, so
    // these lines check the wiring. The format itself is held to fixed texts in the span test
    // below.
    EXPECT_EQ(w.panel->lifeCountField->text, std::to_string(ZMLifeManager::Count()));
    EXPECT_EQ(w.panel->newLifeTimeRemainingField->text,
              ZMLifeManagerTest::SpanText(ZMLifeManager::TimeUntilNextLife()));
    EXPECT_EQ(w.panel->lastUseField->text, ZMLifeManager::FormatDate(ZMLifeManager::RechargeStartTime()));
    EXPECT_EQ(w.panel->allRestoredLabel->text,
              ZMLifeManagerTest::SpanText(ZMLifeManager::TimeUntilAllLivesRestored()));
    // Wrong values are planted in the fields; one frame later the panel must have written over
    // them.
    w.panel->lifeCountField->text = "stale";
    w.panel->progressMeter->fillAmount = 0.25f;
    w.frames(1);
    EXPECT_EQ(w.panel->lifeCountField->text, "3");
    // The meter runs opposite to the progress: a progress of 0.25 fills it to 0.75.
    EXPECT_FLOAT_EQ(w.panel->progressMeter->fillAmount, 1.0f - ZMLifeManager::ProgressToNextLife());
    // Its object switched off: the routine ends with it, and back on it stays ended (it starts once).
    w.panel->gameObject().SetActive(false);
    // This frame passes with the object off before the stale text is planted, so an update still
    // under way cannot be what leaves the text alone.
    w.frames(1);
    w.panel->lifeCountField->text = "stale";
    w.frames(1);
    EXPECT_EQ(w.panel->lifeCountField->text, "stale");
    w.panel->gameObject().SetActive(true);
    w.frames(2);
    EXPECT_EQ(w.panel->lifeCountField->text, "stale");
}

TEST(ZMLifeManagerTest, TheButtonsUseALifeAndRestoreThemAll) {
    LivesWorld w;
    ASSERT_NE(w.panel, nullptr);
    int changed = 0;
    // Subscribed before either press, so the single change expected at the end is the total for
    // using a life and restoring them all.
    auto sub = eng::subscribe(ZMLifeManager::OnLifeCountChanged, [&] { ++changed; });
    w.game.press("UseLifeButton");
    EXPECT_EQ(w.panel->debugField->text, "Life consumed!");
    EXPECT_EQ(ZMLifeManager::Count(), 3); // the player's lives are always full
    w.panel->DbgLog("note");
    // A new message replaces the one before it, so the earlier text is gone and not added to.
    EXPECT_EQ(w.panel->debugField->text, "note");
    w.game.press("RestoreLivesButton");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ZMLifeManager::Count(), 3);
}

TEST(ZMLifeManagerTest, SpansReadAsHoursMinutesSecondsWithDays) {
    // Fractions of a second are dropped, not rounded: 299.7 reads as 4 minutes 59. 90061 is 86400
    // + 3600 + 60 + 1, so one day goes in front with a dot. A negative span keeps its parts and
    // gets one leading minus.
    const std::pair<double, const char*> cases[] = {{0.0, "00:00:00"},
                                                    {299.7, "00:04:59"},
                                                    {10800.0, "03:00:00"},
                                                    {90061.0, "1.01:01:01"},
                                                    {-61.0, "-00:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ZMLifeManagerTest::SpanText(ZMLifeManager::Span(seconds)), text) << seconds;
}

TEST(FBAPIConsole, OnADeviceItShowsTheQueryRowsAndPicksAMethod) {
    AloneWorld w(devpanel_scenes::kQueryConsole, false);
    auto* console = FindObjectOfType<BRV::FBook::FBAPIConsole>();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->showGUI);
    const auto& all = gui::lastPassWidgets();
    // Asserted, because the checks and clicks below pick widgets by their index in this pass.
    ASSERT_EQ(all.size(), 6u);
    const char* kinds[] = {"button", "textField", "button", "button", "button", "button"};
    // The double brackets mark the method in use, so GET is the choice at the start.
    const char* texts[] = {"Exit", "", "[[GET]]", "POST", "DELETE", "SEND"};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].kind, kinds[i]) << i;
        EXPECT_EQ(all[i].text, texts[i]) << i;
        // The first widget has none before it to compare with.
        if (i > 0) {
            EXPECT_GE(all[i].rect.y, all[i - 1].rect.y) << "top to bottom";
        }
    }
    EXPECT_FLOAT_EQ(all[1].rect.width, W);
    EXPECT_FLOAT_EQ(all[5].rect.width, W);
    click(w.h, all[4]);
    EXPECT_EQ(console->httpMethod, BRV::Network::HTTPMethod::DELETE);
    // The choice changes during a pass in which the GET button has already been drawn, so the
    // brackets are read from the pass after it.
    w.h.frame();
    EXPECT_EQ(gui::lastPassWidgets()[4].text, "[[DELETE]]");
    EXPECT_EQ(gui::lastPassWidgets()[2].text, "GET");
    // The click gives the text field the focus, without which the typed text would have nowhere to
    // go.
    click(w.h, gui::lastPassWidgets()[1]);
    gui::typeText("me/friends");
    w.h.frame();
    EXPECT_EQ(console->queryString, "me/friends");
    // The number of trace lines is taken just before SEND and must be the same after it, which is
    // how the test sees that no request was made.
    const std::size_t traces = eng::trace::lines().size();
    click(w.h, gui::lastPassWidgets()[5]); // SEND: nothing goes anywhere
    EXPECT_EQ(eng::trace::lines().size(), traces);
    EXPECT_EQ(console->queryString, "me/friends");
    click(w.h, gui::lastPassWidgets()[0]); // Exit: the entry scene
    w.h.frames(2);
    EXPECT_EQ(FindObjectOfType<BRV::FBook::FBAPIConsole>(), nullptr);
}

TEST(FBAPIConsole, NeverShowsInTheDevelopmentEnvironment) {
    PanelWorld w(devpanel_scenes::kQueryConsole, true);
    auto* console = FindObjectOfType<BRV::FBook::FBAPIConsole>();
    ASSERT_NE(console, nullptr);
    // Further frames are run so that a console which turned itself on late would be noticed too.
    w.frames(3);
    EXPECT_FALSE(console->showGUI);
    EXPECT_EQ(widgetWithText("SEND"), nullptr);
    EXPECT_EQ(widgetWithText("Exit"), nullptr);
}

// Opens the score entry alone in the development environment, with a data folder of its own so
// that the stored score stays apart from other tests' data.
struct ScoreWorld : AloneWorld {
    BRV::FBook::FBScoreDebug* entry = nullptr;
    ScoreWorld()
        : AloneWorld(devpanel_scenes::kScoreEntry, true,
                     eng::EngineConfig{.dataFolder = testing_support::tempFolder("score-entry")}) {
        entry = FindObjectOfType<BRV::FBook::FBScoreDebug>();
    }
    // The field is the second of three widgets, between Exit and SEND. It is looked up at each
    // call, so it always belongs to the latest pass.
    const gui::Widget& field() const { return gui::lastPassWidgets()[1]; }
};

TEST(FBScoreDebug, LettersTypedInReadZeroAtOnceWithOneLineEachPass) {
    ScoreWorld w;
    ASSERT_NE(w.entry, nullptr);
    ASSERT_EQ(gui::lastPassWidgets().size(), 3u);
    EXPECT_EQ(gui::lastPassWidgets()[0].text, "Exit");
    EXPECT_EQ(w.field().kind, "textField");
    EXPECT_FLOAT_EQ(w.field().rect.width, W);
    EXPECT_EQ(gui::lastPassWidgets()[2].text, "SEND");
    click(w.h, w.field());
    gui::typeText("42");
    w.h.frame();
    EXPECT_EQ(w.entry->score, 42);
    // The field starts at \"0\" and the typing is added after it. The text is kept as typed, while
    // the score beside it is the parsed 42.
    EXPECT_EQ(w.entry->scoreString, "042");
    gui::typeText("x");
    w.h.frame();
    // The text had become \"042x\", which does not parse, so both text and score fall back to zero
    // in that same pass.
    EXPECT_EQ(w.entry->scoreString, "0");
    EXPECT_EQ(w.entry->score, 0);
    EXPECT_EQ(testing_support::countLogged("Not valid number"), 1);
    // A pass without typing draws the reset text and logs nothing more, since \"0\" parses.
    w.h.frame();
    EXPECT_EQ(w.field().text, "0");
    // The letters go in one frame apart, so each makes an invalid text of its own and adds a line:
    // one from before plus two makes three. Typed in a single frame they would be one text.
    gui::typeText("a");
    w.h.frame();
    gui::typeText("b");
    w.h.frame();
    EXPECT_EQ(testing_support::countLogged("Not valid number"), 3);
    EXPECT_EQ(w.entry->scoreString, "0");
    gui::typeText("7");
    w.h.frames(2);
    EXPECT_EQ(w.entry->scoreString, "07");
    EXPECT_EQ(w.entry->score, 7);
}

TEST(FBScoreDebug, SendWritesTheStoredHighScoreWithoutFlushingAndSendsNothing) {
    ScoreWorld w;
    ASSERT_NE(w.entry, nullptr);
    EXPECT_EQ(w.entry->zumiHighScoreKey, ZUMI::Stat::HighScore);
    // The text is set directly, past the field, so a pass is needed to turn it into a score before
    // SEND is clicked.
    w.entry->scoreString = "1234";
    w.h.frame();
    const std::size_t traces = eng::trace::lines().size();
    click(w.h, gui::lastPassWidgets()[2]);
    EXPECT_TRUE(w.h.logged("POST SCORE: 1234"));
    // The value can be read back at once from the running game's data, while the file on disk,
    // read below, must not have it yet.
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScore), 1234);
    EXPECT_EQ(eng::trace::lines().size(), traces);
    // A file that does not exist yet reads as empty text, which also counts as not flushed.
    std::ifstream in(eng::prefs::filePath());
    std::stringstream disk;
    disk << in.rdbuf();
    EXPECT_EQ(disk.str().find("1234"), std::string::npos) << "written, not flushed";
}

TEST(FBScoreDebug, ScoreTextsAreDecimalIntegersOf32Bits) {
    // The cases sit on both edges of the 32-bit range: 2147483647 parses and one more gives no
    // value, while -2147483648 is still accepted. Spaces around the number and one sign are
    // allowed; empty text, decimals, hex and trailing letters are not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"1234", 1234},
        {"-5", -5},
        {" 12 ", 12},
        {"+8", 8},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(BRV::FBook::FBScoreDebug::ParseScore(text), value) << text;
}

} // namespace
