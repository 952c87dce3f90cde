// The maker's promotions in the game, headless: the pause screen's banner picks one of its two
// promotions each time the pause screen shows (both come up over a few pauses), loads that promotion's
// picture a frame later ("-hd" on a high-definition screen) and opens its link with "PauseAdvert" when
// tapped, even before the picture came; the cross-promotion button of its development scene presses and
// lets go by touch beside a turbo lever on the same layer, opens its link only for a release over
// itself, and ignores every touch while a modal shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVResources.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMBannerAdvert.hpp"
#include "game/screens/ZMCrossPromoButton.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/world/ZMTurboSwitch.hpp"
#include "scenes/ModalScenes.hpp"
#include "scenes/PromotionScenes.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch, played on past its intro and paused.
struct Paused : test_player::Launch {
    ZMBannerAdvert* banner = nullptr;
    // The waits' results are dropped here, so a launch that stalls shows up later, as a null
    // banner or a pause screen that is not shown. The player keeps making matches through both
    // waits, so that the game is still running when the pause button is pressed.
    Paused() : test_player::Launch({.toMenu = true}) {
        ZMTutorial::Enabled(false); // a returning player
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        until(test_player::scored, 30.0f, test_player::match);
        until([] { return test_player::shown(BRVUI::GetScreen<ZMGameUIScreen>()); }, 10.0f,
              test_player::match);
        pause();
        // Looked up once, after the first pause. The tests go on using this pointer through later
        // pauses, so they count on the banner outliving a resume.
        banner = eng::FindObjectOfType<ZMBannerAdvert>();
    }
    void pause() { press("PauseButton", 5); }
    void resume() {
        press("ResumeButton", 5);
        // A condition that is never true makes the wait run its full four seconds, with matches
        // still being played so that the game does not end in the meantime.
        until([] { return false; }, 4.0f, test_player::match); // the countdown, then play on
    }
    static bool pauseShown() { return test_player::shown(BRVUI::GetScreen<ZMPauseScreen>()); }
    // Gives the name of the texture on show, or an empty string while there is no sprite or no
    // texture. A picture that has not come yet thus fails a comparison instead of dereferencing
    // null.
    std::string picture() const {
        const auto& s = banner->Image()->sprite;
        return s && s->texture ? s->texture->name : std::string();
    }
};

} // namespace

TEST(PauseBanner, EachPausePicksAPromotionAndShowsItsPicture) {
    Paused p;
    ASSERT_TRUE(Paused::pauseShown());
    ASSERT_NE(p.banner, nullptr);
    EXPECT_TRUE(p.banner->gameObject().activeInHierarchy());
    std::set<std::string> seen;
    // Turn 0 looks at the pick made by the fixture's own pause, and the pause at the end of a turn
    // makes the pick for the next one. Eight picks are checked; the ninth, made at the end of the
    // last turn, is not.
    for (int i = 0; i < 8; ++i) {
        // Fetched again on each turn, because a new pause may have changed the pick.
        const ZMBannerAdvert::AdvertDetails* d = p.banner->LoadedDetails();
        ASSERT_NE(d, nullptr) << "pause " << i;
        seen.insert(d->identifier);
        EXPECT_EQ(p.picture(), d->assetPath) << "the picture of the promotion picked";
        p.resume();
        ASSERT_FALSE(Paused::pauseShown());
        p.pause();
        ASSERT_TRUE(Paused::pauseShown());
    }
    // Comparing whole sets fails for a promotion that never came up as well as for an identifier
    // that is not one of these two.
    EXPECT_EQ(seen, (std::set<std::string>{"tandle", "store"}));
}

TEST(PauseBanner, ATapOpensThePromotionsLinkAndLogsItsId) {
    Paused p;
    const ZMBannerAdvert::AdvertDetails* d = p.banner->LoadedDetails();
    ASSERT_NE(d, nullptr);
    p.press(promotion_scenes::kBannerName);
    // The count must be exactly one: a tap that opened the link twice would fail here too.
    EXPECT_EQ(p.traced("service openURL " + d->url), 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "PauseAdvert");
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation, (nlohmann::ordered_json{{"id", d->identifier}}));
}

TEST(PauseBanner, ATapBeforeThePictureLoadedStillOpensTheLink) {
    Paused p;
    eng::GameObject& go = p.banner->gameObject();
    go.SetActive(false);
    // Clears the picture of the fixture's pick while the banner is off. Otherwise the old sprite
    // would still be there after enabling, and the null check below could not tell whether the new
    // one had loaded.
    p.banner->Image()->sprite.reset();
    go.SetActive(true); // enabled again: a new pick, its picture on the way
    EXPECT_EQ(p.banner->Image()->sprite, nullptr) << "the picture comes on a later frame";
    const ZMBannerAdvert::AdvertDetails* d = p.banner->LoadedDetails();
    ASSERT_NE(d, nullptr);
    // Pressed directly on the component with no frame run since enabling, so the sprite is still
    // null when the link opens.
    go.GetComponent<eng::ui::Button>()->Press();
    EXPECT_EQ(p.traced("service openURL " + d->url), 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "PauseAdvert");
    // One frame is enough for the picture to arrive, and it must belong to the pick that was made
    // before the tap.
    p.h.frame();
    EXPECT_EQ(p.picture(), d->assetPath);
}

TEST(PauseBanner, BothLinksArePlainHttpsPagesAndEveryPictureHasItsHDTwin) {
    testing_support::Harness h;
    // No scene is loaded in this test, so the pictures have to be registered by hand before they
    // can be loaded.
    promotion_scenes::RegisterPictures();
    ASSERT_EQ(ZMBannerAdvert::adverts().size(), 2u);
    for (const auto& d : ZMBannerAdvert::adverts()) {
        SCOPED_TRACE(d.identifier);
        // With a start position of 0, rfind can match at the very beginning or not at all, so this
        // is a prefix test: a link with the scheme further along gives npos, not 0.
        EXPECT_EQ(d.url.rfind("https://", 0), 0u);
        // The flag chooses between the plain picture and its twin under the same asset path,
        // whatever the screen is.
        auto plain = BRVResources::Load<eng::render::Sprite>(d.assetPath, false);
        auto hd = BRVResources::Load<eng::render::Sprite>(d.assetPath, true);
        ASSERT_TRUE(plain && hd);
        EXPECT_EQ(hd->texture->width(), 2 * plain->texture->width());
    }
}

TEST(PauseBanner, OnAHighDefinitionScreenThePictureIsTheHDTwin) {
    testing_support::Harness h;
    promotion_scenes::RegisterPictures();
    // The screen is made high-definition before the banner exists, so that its first pick already
    // loads the larger picture.
    eng::input::setScreen(2160, 3840, 420.0f);
    ASSERT_TRUE(BRVScreenData::IsHD());
    eng::GameObject* go = eng::GameObject::Create("Banner");
    go->AddComponent<eng::ui::Image>();
    auto* banner = go->AddComponent<ZMBannerAdvert>();
    h.frame();
    ASSERT_NE(banner->LoadedDetails(), nullptr);
    EXPECT_EQ(banner->Image()->sprite->texture->name, banner->LoadedDetails()->assetPath + "-hd");
}

TEST(PauseBanner, WithNoPromotionPickedATapDoesNothing) {
    testing_support::Harness h;
    eng::GameObject* go = eng::GameObject::Create("Banner");
    // Switched off before the component goes on, so the banner is never enabled and never picks.
    // That is the state in which URL() is empty and a tap must neither open nor log anything.
    go->SetActive(false);
    auto* banner = go->AddComponent<ZMBannerAdvert>();
    EXPECT_EQ(banner->URL(), "");
    banner->OnClick();
    EXPECT_EQ(testing_support::traced("openURL"), 0);
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, 0);
}

// ----- the cross-promotion button -------------------------------------------------------------------

namespace {

// The development scene opened by itself, with its button and lever looked up. The harness is the
// first member, so it is running before the constructor body loads the scene and is still there
// when the destructor body clears the trace.
struct Promo {
    testing_support::Harness h;
    ZMCrossPromoButton* button = nullptr;
    ZMTurboSwitch* lever = nullptr;
    Promo() {
        // opened() counts lines of the trace, so it has to be kept in memory before anything is
        // tapped. The destructor turns this off and clears the lines, so one test's links are not
        // counted in the next.
        eng::trace::keepInMemory(true);
        zumi::registerScenes();
        eng::scene::load(promotion_scenes::kCrossPromoTest); // as the development option opens it
        h.frames(2);
        button = eng::FindObjectOfType<ZMCrossPromoButton>();
        lever = eng::FindObjectOfType<ZMTurboSwitch>();
    }
    ~Promo() {
        eng::trace::keepInMemory(false);
        eng::trace::clear();
    }
    // Projects through whichever camera is the main one at the time. This lets the last test use
    // it over the menu, where no Promo is built.
    static glm::vec2 pixelOf(const eng::Transform& t) {
        const glm::vec3 s = eng::render::Camera::main()->WorldToScreenPoint(t.position());
        return {s.x, s.y};
    }
    glm::vec2 buttonPixel() const { return pixelOf(button->transform()); }
    // Takes the position of the object tagged "TurboSwitch", the tag by which the button tells the
    // lever from itself, rather than that of the lever component.
    glm::vec2 leverPixel() const { return pixelOf(eng::FindWithTag("TurboSwitch")->transform()); }
    float iconScale() const { return button->m_IconTransform->localScale.x; }
    static int opened() {
        return testing_support::traced("service openURL " + std::string(ZMCrossPromoButton::kDefaultURL));
    }
};

} // namespace

TEST(CrossPromoButton, StandsBesideATurboLeverOnTheSameLayerAndOnlyItselfIsInBounds) {
    Promo p;
    ASSERT_NE(p.button, nullptr);
    ASSERT_NE(p.lever, nullptr);
    // Sharing a layer is what makes the next checks matter: the layer alone cannot tell the button
    // from the lever.
    EXPECT_EQ(p.button->gameObject().layer, eng::FindWithTag("TurboSwitch")->layer);
    EXPECT_TRUE(p.button->ScreenPositionInBounds(p.buttonPixel()));
    EXPECT_FALSE(p.button->ScreenPositionInBounds(p.leverPixel())) << "the lever is skipped by its tag";
    EXPECT_TRUE(p.lever->ScreenPositionInBounds(p.leverPixel()));
    EXPECT_FALSE(p.button->ScreenPositionInBounds({5.0f, 5.0f})) << "nothing there";
}

TEST(CrossPromoButton, APressShrinksTheIconAndAReleaseOverItOpensTheLinkWithItsEvent) {
    Promo p;
    // Input is fed between frames and takes effect when the next frame runs, so the checks come
    // after a frame.
    eng::input::touchDown(1, p.buttonPixel());
    p.h.frame();
    EXPECT_TRUE(p.button->touchDown);
    EXPECT_FLOAT_EQ(p.iconScale(), 0.9f);
    EXPECT_TRUE(p.h.logged("Send touch down to turbo switch - ModalDisplayed? false -- OOL visible? false"));
    // Holding must neither release the button nor open the link; the link waits for the release.
    p.h.frames(3); // held
    EXPECT_TRUE(p.button->touchDown);
    EXPECT_EQ(Promo::opened(), 0);
    eng::input::touchUp(1, p.buttonPixel());
    p.h.frame();
    EXPECT_FALSE(p.button->touchDown);
    EXPECT_FLOAT_EQ(p.iconScale(), 1.0f);
    EXPECT_EQ(Promo::opened(), 1);
    EXPECT_EQ(BRV::FBook::FBAnalytics::lastEventName, "CrossPromo");
    // The event carries no amount, which is different from an amount of zero.
    EXPECT_FALSE(BRV::FBook::FBAnalytics::lastValueToSum.has_value());
    // The empty default makes a missing "app" parameter fail the comparison instead of throwing.
    EXPECT_EQ(BRV::FBook::FBAnalytics::lastParameters.value("app", ""), "quillon");
    EXPECT_FALSE(p.lever->touchDown) << "the lever beside it took nothing";
}

TEST(CrossPromoButton, ATapFedWithinOneFramePressesOnOneFrameAndLetsGoOnTheNext) {
    Promo p;
    // Both halves of the tap are queued before a frame runs. The first frame must still show the
    // press alone, or a quick tap would be lost or would open the link with no visible press.
    eng::input::touchDown(1, p.buttonPixel());
    eng::input::touchUp(1, p.buttonPixel());
    p.h.frame();
    EXPECT_TRUE(p.button->touchDown) << "the press shows first";
    EXPECT_EQ(Promo::opened(), 0);
    p.h.frame();
    EXPECT_FALSE(p.button->touchDown);
    EXPECT_FLOAT_EQ(p.iconScale(), 1.0f);
    // The engine shows the lift on the frame after the press, over the button: a completed tap.
    EXPECT_EQ(Promo::opened(), 1);
}

TEST(CrossPromoButton, APressThatSlidesOffAndEndsOutsideLetsGoWithoutOpening) {
    Promo p;
    const glm::vec2 off{5.0f, 5.0f};
    eng::input::touchDown(1, p.buttonPixel());
    p.h.frame();
    ASSERT_TRUE(p.button->touchDown);
    // The finger leaves the button while still down. The press survives the move, so it is the
    // place of the release that decides whether the link opens.
    eng::input::touchMove(1, off);
    p.h.frame();
    EXPECT_TRUE(p.button->touchDown) << "a moving touch changes nothing";
    eng::input::touchUp(1, off);
    p.h.frame();
    EXPECT_FALSE(p.button->touchDown);
    EXPECT_FLOAT_EQ(p.iconScale(), 1.0f);
    EXPECT_EQ(Promo::opened(), 0);
    EXPECT_EQ(BRV::FBook::FBAnalytics::eventsLogged, 0);
}

TEST(CrossPromoButton, ACancelledTouchLetsGoOnTheFrameWithoutTouchesAndOpensNothing) {
    Promo p;
    eng::input::touchDown(1, p.buttonPixel());
    p.h.frame();
    ASSERT_TRUE(p.button->touchDown);
    // Cancelling gives the button no release to act on. It lets go because a later frame has no
    // touches at all, which is why two frames are run before the check.
    eng::input::cancelTouches();
    p.h.frame();
    p.h.frame();
    EXPECT_FALSE(p.button->touchDown);
    EXPECT_EQ(Promo::opened(), 0);
}

TEST(CrossPromoButton, WhileAModalShowsTouchesAreIgnoredEvenTheReleaseOfAnEarlierPress) {
    Promo p;
    eng::input::touchDown(1, p.buttonPixel());
    p.h.frame();
    ASSERT_TRUE(p.button->touchDown);
    // The counter is raised by hand in place of a real modal. It is static and would carry over to
    // later tests, so it must be lowered again. No ASSERT stands between the two changes, so a
    // failure there cannot leave the test early with the counter still raised.
    ++BRVModal::modalDisplayCount; // a modal comes up over the held press
    EXPECT_FALSE(p.button->IsSwitchVisible());
    eng::input::touchUp(1, p.buttonPixel());
    // The release happens during these frames and is ignored, so the button stays pressed with no
    // finger on it.
    p.h.frames(3);
    EXPECT_TRUE(p.button->touchDown) << "the press stays while the modal shows";
    EXPECT_FLOAT_EQ(p.iconScale(), 0.9f);
    // A whole new tap by a second finger must be ignored as well.
    eng::input::touchDown(2, p.buttonPixel());
    eng::input::touchUp(2, p.buttonPixel());
    p.h.frames(3);
    EXPECT_EQ(Promo::opened(), 0);
    --BRVModal::modalDisplayCount;
    // Both touches ended long ago, so this is the first frame with neither a modal nor a touch.
    // The button goes back to full size, and the ignored release is not made up for by opening the
    // link.
    p.h.frame(); // no modal, no touch: let go without action
    EXPECT_FALSE(p.button->touchDown);
    EXPECT_FLOAT_EQ(p.iconScale(), 1.0f);
    EXPECT_EQ(Promo::opened(), 0);
}

TEST(CrossPromoButton, TheOutOfLivesDialogKeepsItStill) {
    Promo p;
    ASSERT_TRUE(p.button->IsSwitchVisible());
    // Its development scene, opened over this one, presents it.
    ASSERT_TRUE(eng::scene::load(modal_scenes::kOutOfLivesTest, eng::scene::LoadMode::Additive));
    // The added scene needs some frames to present its dialog. The next check makes sure that it
    // is up, since otherwise the button would not be put to the test.
    p.h.frames(10);
    ASSERT_TRUE(test_player::shown(BRVUI::GetScreen<ZMOutOfLivesModal>()));
    EXPECT_FALSE(p.button->IsSwitchVisible());
    eng::input::touchDown(1, p.buttonPixel());
    p.h.frame();
    EXPECT_FALSE(p.button->touchDown);
}

TEST(CrossPromoButton, OverTheMenuItStandsBesideTheIslandsLeverAndATapOpensTheLink) {
    test_player::Launch l({.toMenu = true});
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ASSERT_TRUE(eng::scene::load(promotion_scenes::kCrossPromoTest, eng::scene::LoadMode::Additive));
    l.h.frames(2);
    auto* button = eng::FindObjectOfType<ZMCrossPromoButton>();
    ASSERT_NE(button, nullptr);
    // Opened alone, the development scene has a lever of its own, but over the menu just one is
    // found. A second would make the lookup by tag below ambiguous.
    EXPECT_EQ(eng::FindObjectsOfType<ZMTurboSwitch>().size(), 1u) << "the island's own lever";
    // The main camera is now the menu's, so the checks that follow make sure that the button lands
    // on the screen and can be hit through that camera.
    const glm::vec2 px = Promo::pixelOf(button->transform());
    EXPECT_GT(px.x, 0.0f);
    EXPECT_GT(px.y, 0.0f);
    EXPECT_LT(px.x, static_cast<float>(eng::input::screenWidth()));
    ASSERT_TRUE(button->ScreenPositionInBounds(px)) << "the menu camera sees it";
    EXPECT_FALSE(
        button->ScreenPositionInBounds(Promo::pixelOf(eng::FindWithTag("TurboSwitch")->transform())));
    eng::input::touchDown(1, px);
    l.h.frame();
    eng::input::touchUp(1, px);
    l.h.frames(2);
    EXPECT_EQ(Promo::opened(), 1);
    EXPECT_FALSE(ZMTurboManager::TurboMode) << "the lever beside it stays as it was";
}
