// The drawing keeps each widget's geometry between frames: every field the geometry comes from, changed
// between two frames, shows on the screen on the very next frame. Needs a display (Xvfb serves).
#include <gtest/gtest.h>

#include <functional>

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

namespace {
// A sprite in `c`, its right half in `right`.
std::shared_ptr<render::Sprite> plainSprite(Color32 c, Color32 right) {
    auto tex = std::make_shared<render::Texture>(8, 8);
    // Columns 0 to 3 take the first colour and 4 to 7 the second.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tex->SetPixel32(x, y, x < 4 ? c : right);
    tex->Apply();
    return render::Sprite::Create(tex);
}
std::shared_ptr<render::Sprite> plainSprite(Color32 c) { return plainSprite(c, c); }

// Handles to the widgets under test, set once the canvas exists. The changes below reach the
// widgets through them, so the struct has to outlive the list of changes.
struct Screen {
    Image* panel = nullptr;
    Image* picture = nullptr;
    Text* caption = nullptr;
    RawImage* raw = nullptr;
};
} // namespace

// Runs a list of changes on one screen. Around each it takes an idle frame, which must equal the
// last picture, then applies the change and takes one more, which must differ. The first catches
// drawing that is unstable, the second geometry kept too long.
TEST(UIDraw, EveryChangeOfWhatAWidgetDrawsShowsOnTheNextFrame) {
    if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations; // the GL driver keeps allocations for the process's life
#endif
    EngineConfig cfg;
    cfg.headless = false;
    testing_support::Harness h(cfg);
    if (!testing_support::openWindow(
            {.title = "ui redraw test", .width = 320, .height = 320, .visible = false}))
        GTEST_SKIP() << testing_support::kNoWindow;
    // Declared after the harness, so it is destroyed before it, also when an assertion ends the
    // test early.
    const testing_support::WindowCloser closer;

    Canvas* c = uitest::makeCanvas("Screen");
    Screen s;
    s.panel = uitest::makeGraphic<Image>(c->transform(), "Panel",
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 60}, {100, 100}});
    s.panel->color = {0.2f, 0.4f, 0.9f, 1.0f};
    s.picture = uitest::makeGraphic<Image>(c->transform(), "Picture",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {80, 80}});
    s.picture->sprite = plainSprite({200, 40, 60, 255});
    s.caption = uitest::makeGraphic<Text>(c->transform(), "Caption",
                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {300, 80}});
    s.caption->text = "ZUMI";
    s.caption->fontSize = 40;
    s.caption->alignment = TextAnchor::MiddleCenter;
    s.raw = uitest::makeGraphic<RawImage>(c->transform(), "Raw",
                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, -130}, {40, 40}});
    // The widgets are laid out apart from one another, so no change is hidden behind a neighbour:
    // this one spans y 10 to 50 in the window, below the caption's 60 to 140.
    s.raw->texture = plainSprite({20, 220, 90, 255})->texture;

    // Its size sets the area that readScreenAfter reads, so it matches the window.
    render::Texture shot(window::width(), window::height());
    // Steps exactly one frame and returns a copy of the pixels, because the next call overwrites
    // the shared picture. The check is an EXPECT since an ASSERT cannot be used in a function that
    // returns a value.
    auto frame = [&] {
        EXPECT_TRUE(uitest::readScreenAfter(1, shot));
        return shot.pixels();
    };

    // The name labels failures; the function is run later, between two frames.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Changes pile up and are not undone, so order matters: each must still be visible on top of
    // the ones before it. The raw image is hidden last because its other changes would not show
    // afterwards.
    const std::vector<Change> changes = {
        {"position",
         [&] {
             s.panel->rectTransform().setAnchoredPosition({-50, 70});
         }},
        {"size",
         [&] {
             s.panel->rectTransform().setSizeDelta({120, 90});
         }},
        {"scale", [&] { s.panel->transform().localScale = glm::vec3(0.8f); }},
        {"colour",
         [&] {
             s.panel->color = {0.9f, 0.8f, 0.1f, 1.0f};
         }},
        {"tint",
         [&] {
             s.panel->tint = {0.5f, 0.5f, 0.5f, 1.0f};
         }},
        {"group alpha", [&] { s.panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"sprite",
         [&] {
             s.picture->sprite = plainSprite({30, 200, 220, 255});
         }},
        {"fill",
         [&] {
             s.picture->type = ImageType::Filled;
             s.picture->fillAmount = 0.5f;
         }},
        {"text", [&] { s.caption->text = "ZUMO"; }},
        {"text colour",
         [&] {
             s.caption->color = {1.0f, 0.3f, 0.3f, 1.0f};
         }},
        {"font size", [&] { s.caption->fontSize = 30; }},
        {"alignment", [&] { s.caption->alignment = TextAnchor::MiddleLeft; }},
        {"shadow",
         [&] {
             auto* shadow = s.caption->gameObject().AddComponent<Shadow>();
             shadow->effectColor = {1.0f, 0.8f, 0.0f, 1.0f};
             shadow->effectDistance = {4, -4};
         }},
        {"texture",
         [&] {
             // Two colours on purpose: the next change selects part of this texture, which would
             // look the same if it were plain.
             s.raw->texture = plainSprite({240, 240, 240, 255}, {90, 30, 200, 255})->texture;
         }},
        {"uv rectangle",
         [&] {
             // Half the width is columns 0 to 3, the near-white side, so the purple half
             // disappears from the screen.
             s.raw->uvRect = {0.0f, 0.0f, 0.5f, 0.5f};
         }},
        {"hidden", [&] { s.raw->setEnabled(false); }},
    };
    // The first frame is drawn and its picture dropped; the second is the starting point for the
    // comparisons.
    frame();
    std::vector<Color32> before = frame();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Compared inside EXPECT_TRUE so that a failure prints the message and not two whole
        // screens of pixels.
        EXPECT_TRUE(frame() == before) << "nothing changed, yet the screen did";
        change.apply();
        const std::vector<Color32> after = frame();
        EXPECT_TRUE(after != before) << "the change did not show on the next frame";
        // The changed screen becomes the reference for the next round's idle check.
        before = after;
    }
    // The loop checks for stillness before each change, so the last change needs this extra frame.
    EXPECT_TRUE(frame() == before) << "nothing changed, yet the screen did";
}
