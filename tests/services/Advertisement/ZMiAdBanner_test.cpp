// The banner placeholder: its colours for the screen's show and hide and for a loaded banner, the banner
// analytics, the sibling panel moved by the banner height, and no set-up in this edition.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/ZUMI.hpp"
#include "services/Advertisement/ZMiAdBanner.hpp"
#include "support/harness.hpp"

namespace {
struct Banner {
    ZMiAdBanner* banner = nullptr;
    eng::ui::Image* image = nullptr;
    eng::ui::RectTransform* panel = nullptr;
};

// Builds a canvas with the banner and, beside it, the panel that has to make room. The references
// are set by hand here, before a test sends the first message.
Banner makeBanner() {
    Banner b;
    auto* canvas = eng::GameObject::Create("Canvas");
    eng::ui::RectTransform::of(*canvas);
    canvas->AddComponent<eng::ui::Canvas>();
    auto* go = eng::GameObject::Create("Banner", &canvas->transform());
    b.image = go->AddComponent<eng::ui::Image>();
    b.banner = go->AddComponent<ZMiAdBanner>();
    // An empty sprite is enough, because the test compares the pointer and not the picture.
    b.banner->editorBannerSprite = std::make_shared<eng::render::Sprite>();
    auto* panelGo = eng::GameObject::Create("Panel", &canvas->transform());
    b.panel = eng::ui::RectTransform::of(*panelGo);
    b.banner->siblingPanel = eng::Ref<eng::ui::RectTransform>(b.panel);
    return b;
}
} // namespace

TEST(ZMiAdBanner, ShowsItsStateInColourAndIsNotSetUpInThisEdition) {
    testing_support::Harness h;
    Banner b = makeBanner();
    // Sent by name, which also proves that the component answers to the message; further down the
    // method is called directly.
    b.banner->gameObject().SendMessage("OnScreenShow");
    EXPECT_EQ(b.image->color, glm::vec4(0, 0, 1, 0.3f));
    EXPECT_TRUE(h.logged("OnScreenShow"));
    EXPECT_FALSE(h.logged("iAdBanner - Setup"));
    b.banner->gameObject().SendMessage("OnScreenHide");
    EXPECT_EQ(b.image->color, glm::vec4(1, 0, 0, 0.3f));
    // Raised only after the check that no set-up was logged; the same call with the flag on then
    // logs it.
    ZUMI::Build::AlwaysDisplayIAds = true;
    b.banner->OnScreenShow();
    EXPECT_TRUE(h.logged("iAdBanner - Setup"));
}

TEST(ZMiAdBanner, ALoadedBannerShowsItsSpriteLogsAndMakesRoomInTheSiblingPanel) {
    testing_support::Harness h;
    Banner b = makeBanner();
    b.banner->OnLoad();
    EXPECT_TRUE(h.logged("BANNER LOAD CALLBACK - "));
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "iad_loaded");
    EXPECT_EQ(b.image->color, glm::vec4(1, 1, 0, 0.3f));
    EXPECT_EQ(b.image->sprite, b.banner->editorBannerSprite);
    // The height shrinks by 100 and the position drops by half of that. With a pivot in the middle
    // and y pointing up, the bottom edge stays (50 up, 50 down) and the top edge comes down by
    // 100.
    EXPECT_EQ(b.panel->anchoredPosition(), glm::vec2(0, -50));
    EXPECT_EQ(b.panel->sizeDelta(), glm::vec2(0, -100));
    b.banner->OnClick();
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "iad_clicked");
    b.banner->SetBannerVisibility(false);
    // Hiding the banner takes the sprite away again, not only the colour.
    EXPECT_EQ(b.image->sprite, nullptr);
}
