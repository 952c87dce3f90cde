// Drawing in a window: a screen with a picture, a shadowed title and a button, read back from the GL
// screen and written as a PNG for a person to look at. Needs a display (Xvfb serves without one).
#include <gtest/gtest.h>

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/engine.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "eng/window.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"
#include "ui_helpers.hpp"

using namespace eng;
using namespace eng::ui;
using uitest::RectDef;

namespace {
std::shared_ptr<render::Sprite> checkerSprite() {
    auto tex = std::make_shared<render::Texture>(64, 64);
    tex->name = "checker";
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tex->SetPixel32(x, y,
                            ((x / 8 + y / 8) % 2) ? Color32{250, 220, 60, 255} : Color32{200, 40, 60, 255});
    tex->Apply();
    return render::Sprite::Create(tex);
}

Text* label(Transform& parent, const std::string& s, int size, const RectDef& d) {
    auto* t = uitest::makeGraphic<Text>(parent, s, d);
    t->text = s;
    t->fontSize = size;
    t->bold = true;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}
} // namespace

TEST(UIDraw, AScreenWithAPictureAShadowedTitleAndAButtonIsDrawn) {
    if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver and the window system keep allocations for the life of the process.
    __lsan::ScopedDisabler driverAllocations;
#endif
    EngineConfig cfg;
    cfg.headless = false;
    testing_support::Harness h(cfg);
    if (!testing_support::openWindow(
            {.title = "ui draw test", .width = 540, .height = 960, .visible = false}))
        GTEST_SKIP() << testing_support::kNoWindow;
    const testing_support::WindowCloser closer;

    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->clearFlags = render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.08f, 0.10f, 0.22f, 1.0f};

    Canvas* c = uitest::makeCanvas("Screen");
    c->scaleMode = ScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {1080, 1920};
    auto* panel = uitest::makeGraphic<Image>(
        c->transform(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {900, 900}});
    panel->color = {0.95f, 0.55f, 0.15f, 1.0f};
    auto* picture = uitest::makeGraphic<Image>(
        panel->transform(), "Picture", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 60}, {400, 400}});
    picture->sprite = checkerSprite();
    Text* title = label(panel->transform(), "ZUMI", 220, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 300}});
    auto* s1 = title->gameObject().AddComponent<Shadow>();
    s1->effectColor = {0, 0, 0, 0.8f};
    s1->effectDistance = {10, -10};
    auto* s2 = title->gameObject().AddComponent<Shadow>();
    s2->effectColor = {0.6f, 0.0f, 0.3f, 1.0f};
    s2->effectDistance = {20, -20};
    auto* buttonImage = uitest::makeGraphic<Image>(
        c->transform(), "PlayButton", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {600, 180}});
    buttonImage->color = {0.2f, 0.75f, 0.3f, 1.0f};
    buttonImage->gameObject().AddComponent<Button>();
    Text* play = label(buttonImage->transform(), "PLAY", 100, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    render::Texture shot(window::width(), window::height());
    ASSERT_TRUE(uitest::readScreenAfter(2, shot));
    EXPECT_EQ(lastDrawnGraphicCount(), 5);

    const std::filesystem::path out = std::filesystem::path(ZUMI_TEST_OUTPUT) / "ui_screen.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(render::writePng(shot, out.string()));
    std::printf("UI drawing written to %s\n", out.string().c_str());

    // Canvas units are half a pixel here (1080 x 1920 laid out on 540 x 960).
    auto px = [&](float cx, float cy) {
        return shot.GetPixel32(static_cast<int>(cx * 0.5f), static_cast<int>(cy * 0.5f));
    };
    const Color32 background = px(40, 40), panelPx = px(540 - 420, 960 + 250),
                  buttonPx = px(540 - 280, 960 - 500);
    EXPECT_NEAR(background.r, 20, 3);
    EXPECT_NEAR(background.b, 56, 3);
    EXPECT_NEAR(panelPx.r, 242, 3);
    EXPECT_NEAR(panelPx.g, 140, 3);
    EXPECT_NEAR(buttonPx.g, 191, 3);
    EXPECT_NEAR(buttonPx.r, 51, 3);
    // The picture's checker shows both of its colours.
    const Color32 a = px(540 - 200 + 20, 960 + 250 - 450 + 60 + 20),
                  b = px(540 - 200 + 20 + 45, 960 + 250 - 450 + 60 + 20);
    EXPECT_NE(a, b);
    // The title's glyphs (white) and its shadows (dark) are both there.
    int white = 0, dark = 0;
    for (int y = static_cast<int>((960 + 250 + 450 - 340) * 0.5f);
         y < static_cast<int>((960 + 250 + 450 - 40) * 0.5f); ++y)
        for (int x = 60; x < 480; ++x) {
            const Color32 p = shot.GetPixel32(x, y);
            if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
            if (p.r < 160 && p.g < 60) ++dark;
        }
    EXPECT_GT(white, 500);
    EXPECT_GT(dark, 300);

    // What a widget draws is kept between frames: a change of colour or text shows on the next frame.
    auto buttonRow = [&] { // the caption's row across the button, in pixels
        std::vector<Color32> row;
        for (int x = static_cast<int>((540 - 280) * 0.5f); x < static_cast<int>((540 + 280) * 0.5f); ++x)
            row.push_back(shot.GetPixel32(x, static_cast<int>((960 - 500) * 0.5f)));
        return row;
    };
    auto nextFrame = [&] { return uitest::readScreenAfter(1, shot); };
    const std::vector<Color32> playRow = buttonRow();
    ASSERT_TRUE(nextFrame());
    EXPECT_EQ(buttonRow(), playRow); // nothing changed, nothing moved
    buttonImage->color = {0.9f, 0.1f, 0.1f, 1.0f};
    ASSERT_TRUE(nextFrame());
    EXPECT_NEAR(px(540 - 280, 960 - 500).r, 230, 3);
    EXPECT_NEAR(px(540 - 280, 960 - 500).g, 26, 3);
    const std::vector<Color32> redRow = buttonRow();
    play->text = "GO";
    ASSERT_TRUE(nextFrame());
    EXPECT_NE(buttonRow(), redRow);
    EXPECT_NEAR(px(540 - 280, 960 - 500).r, 230, 3); // the button itself stays red

    // The developer GUI draws in the same window, over everything.
    int passes = 0;
    const auto gui = devgui::guiPass().add([&] {
        ++passes;
        devgui::label({10, 10, 300, 30}, "developer label");
    });
    stepFrames(2);
    devgui::guiPass().remove(gui);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(h.logged("DevGUI:"));
    devgui::shutdown();
}
