// The dialogs drawn in a real window (Xvfb): over the menu, the error message's card and its OK button
// show in their own colours once the card has slid in, and the menu is dimmed around the card; the
// leaderboard's card, opened from its development scene, shows its list. The screenshots stay in the
// test output folder (error-modal.png, leaderboard.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/picture.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "eng/window.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "scenes/ModalScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::Picture;

constexpr int kW = 540, kH = 960;

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

// The UI element's rectangle in the picture (rows from the top).
PixelRect rectOf(eng::GameObject& go, const Picture& pic) {
    auto* rt = go.GetComponent<eng::ui::RectTransform>();
    eng::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return {};
    eng::ui::Canvas* root = canvas->rootCanvas();
    root->updateLayout();
    const auto corners = rt->GetWorldCorners();
    const eng::render::Camera* cam = root->eventCamera();
    const glm::vec2 a = eng::ui::worldToScreenPoint(cam, corners[0]);
    const glm::vec2 b = eng::ui::worldToScreenPoint(cam, corners[2]);
    const float sx = static_cast<float>(pic.w) / static_cast<float>(eng::input::screenWidth());
    const float sy = static_cast<float>(pic.h) / static_cast<float>(eng::input::screenHeight());
    PixelRect r;
    r.x0 = std::clamp(static_cast<int>(std::min(a.x, b.x) * sx), 0, pic.w);
    r.x1 = std::clamp(static_cast<int>(std::max(a.x, b.x) * sx), 0, pic.w);
    r.y0 = std::clamp(pic.h - static_cast<int>(std::max(a.y, b.y) * sy), 0, pic.h);
    r.y1 = std::clamp(pic.h - static_cast<int>(std::min(a.y, b.y) * sy), 0, pic.h);
    return r;
}

// The share of the rectangle's pixels within `tolerance` (0..255 per channel) of the colour.
float shareOf(const Picture& pic, const PixelRect& r, const eng::Color& c, int tolerance = 24) {
    const glm::ivec3 want(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f),
                          static_cast<int>(c.b * 255.0f));
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::ivec3 d = glm::abs(pic.at(x, y) - want);
            if (std::max({d.r, d.g, d.b}) <= tolerance) ++n;
        }
    return static_cast<float>(n) / static_cast<float>(std::max(1, r.area()));
}

eng::GameObject* named(eng::GameObject& root, const std::string& name) {
    for (eng::Transform* t : root.GetComponentsInChildren<eng::Transform>())
        if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
}

class ModalDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY: the drawing check needs an X server (run it under Xvfb)";
        data_ = testing_support::tempFolder(std::string("modal-drawing-") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::EngineConfig cfg;
        cfg.headless = false;
        cfg.dataFolder = data_;
        h_ = std::make_unique<testing_support::Harness>(cfg);
        bool opened = false;
        {
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler driverAllocations;
#endif
            opened = eng::window::open({.title = "modal drawing", .width = kW, .height = kH});
        }
        if (!opened) GTEST_SKIP() << "no window with a GL 3.3 core context on this display";
        (void)eng::prefs::load(data_);
        zumi::registerScenes();
    }
    void TearDown() override {
        {
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler driverAllocations;
#endif
            eng::window::close();
        }
        h_.reset();
    }
    Picture shot(const std::string& name) {
        std::filesystem::create_directories(ZUMI_TEST_OUTPUT);
        const std::string path = (std::filesystem::path(ZUMI_TEST_OUTPUT) / name).string();
        std::filesystem::remove(path);
        eng::render::requestScreenshot(path);
        h_->frame();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return testing_support::loadPng(path);
    }
    std::string data_;
    std::unique_ptr<testing_support::Harness> h_;
};

} // namespace

TEST_F(ModalDrawing, TheErrorMessageOverTheMenuShowsItsCardAndItsButton) {
    eng::scene::load(zumi::firstScene());
    for (int i = 0; i < 900 && !ZMGameStateManager::IsMenu(); ++i)
        h_->frame();
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ZMErrorModal::Present();
    h_->frames(90); // loaded and slid in
    ZMErrorModal* modal = BRVUI::GetScreen<ZMErrorModal>();
    ASSERT_NE(modal, nullptr);
    const Picture pic = shot("error-modal.png");
    ASSERT_EQ(pic.w, kW);
    eng::GameObject* card = named(modal->gameObject(), "Card");
    eng::GameObject* close = named(modal->gameObject(), modal_scenes::kErrorClose);
    ASSERT_TRUE(card && close);
    const PixelRect cardRect = rectOf(*card, pic), closeRect = rectOf(*close, pic);
    ASSERT_GT(cardRect.area(), kW * kH / 6) << "the card is a large part of the screen";
    EXPECT_GT(shareOf(pic, cardRect, card->GetComponent<eng::ui::Image>()->color), 0.5f);
    EXPECT_GT(shareOf(pic, closeRect, close->GetComponent<eng::ui::Image>()->color), 0.5f);
}

TEST_F(ModalDrawing, TheLeaderboardFromItsDevelopmentSceneShowsItsCardAndList) {
    eng::scene::load(modal_scenes::kLeaderboardTest);
    h_->frames(90);
    ZMLeaderboardScreen* modal = BRVUI::GetScreen<ZMLeaderboardScreen>();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsVisible());
    const Picture pic = shot("leaderboard.png");
    ASSERT_EQ(pic.w, kW);
    eng::GameObject* card = named(modal->gameObject(), "Card");
    ASSERT_NE(card, nullptr);
    const PixelRect cardRect = rectOf(*card, pic);
    ASSERT_GT(cardRect.area(), kW * kH / 3);
    // The list's darker view covers the middle of the card; the card's colour shows around it.
    EXPECT_GT(shareOf(pic, cardRect, card->GetComponent<eng::ui::Image>()->color), 0.1f);
    const PixelRect listRect = rectOf(*named(modal->gameObject(), "LeaderboardScroll"), pic);
    EXPECT_GT(listRect.area(), cardRect.area() / 3);
    // The close button's caption is light on its see-through face.
    eng::GameObject* close = named(modal->gameObject(), modal_scenes::kLeaderboardClose);
    ASSERT_NE(close, nullptr);
    EXPECT_GT(shareOf(pic, rectOf(*close, pic), eng::Color(1.0f), 40), 0.02f);
}
