// The push button: held, its contents sink by downHeight and its pressed sprite shows; released, both
// come back; on a high-resolution screen the high-resolution pressed sprite loads in the background and
// takes over while it is still held; without contents or pressed sprite a press only logs.
#include "game/screens/ZMPushButton.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/resources.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
// Presses a push button on a test canvas, once by a real touch and otherwise by calling its
// pointer handlers, then reads back the caption's position and the image's sprites. makePush wires
// the parts and returns them in a Push, and makeHdPush adds the settings for a high-resolution
// variant. The pressed look goes through overrideSprite while sprite keeps the normal picture, so
// clearing the override is enough to restore it. Each test creates its Harness before the button,
// and those about resolution also set the screen first.
struct Push {
    ZMPushButton* button = nullptr;
    eng::ui::RectTransform* contents = nullptr;
    eng::ui::Image* image = nullptr;
    std::shared_ptr<eng::render::Sprite> normal = widgetstest::sprite("normal");
    std::shared_ptr<eng::render::Sprite> down = widgetstest::sprite("down");
};

Push makePush(bool withContents, bool withDownSprite, const std::function<void(ZMPushButton&)>& more = {}) {
    Push p;
    auto* c = widgetstest::canvas();
    widgetstest::element(c->transform(), "Push", {300, 120}, {0, 0}, [&](eng::GameObject& go) {
        p.image = go.AddComponent<eng::ui::Image>();
        p.image->sprite = p.normal;
        go.AddComponent<eng::ui::Button>();
        if (withContents) {
            auto* caption = eng::GameObject::Create("Caption", &go.transform());
            p.contents = eng::ui::RectTransform::of(*caption);
            p.contents->setSizeDelta({300, 120});
            // A resting height other than 0 shows that the press sinks the caption relative to
            // where it was, not to a fixed position.
            p.contents->setAnchoredPosition({0, 12});
        }
        p.button = go.AddComponent<ZMPushButton>();
        if (withContents) p.button->contents = eng::Ref<eng::ui::RectTransform>(p.contents);
        if (withDownSprite) p.button->downSprite = p.down;
        // Runs last, so it can change anything set above. An empty function tests false and is
        // skipped.
        if (more) more(*p.button);
    });
    return p;
}

// A push button whose pressed sprite has a high-resolution variant, "UI/PlayDown-hd".
Push makeHdPush() {
    return makePush(false, true, [](ZMPushButton& b) {
        b.hdExists = true;
        b.hdAssetPath = "UI/PlayDown-hd";
    });
}
} // namespace

TEST(ZMPushButton, HeldItsContentsSinkAndItsPressedSpriteShowsReleasedTheyComeBack) {
    testing_support::Harness h;
    Push p = makePush(true, true);
    EXPECT_FLOAT_EQ(p.button->startPosition.y, 12.0f);
    // With the default downHeight of 5 the caption goes from 12 to 7.
    EXPECT_FLOAT_EQ(p.button->downPosition.y, 12.0f - 5.0f);
    h.frame();
    const glm::vec2 at = widgetstest::centre(p.button->gameObject());
    // The touch only enters the input here. The next frame delivers it to whatever lies at that
    // point, so this path also proves that the button can be hit.
    eng::input::touchDown(0, at);
    h.frame();
    EXPECT_TRUE(p.button->pointerDown);
    EXPECT_TRUE(h.logged("OnPointerDown"));
    EXPECT_FLOAT_EQ(p.contents->transform().localPosition.y, 7.0f);
    EXPECT_FLOAT_EQ(p.contents->anchoredPosition().y, 7.0f);
    // Only the override changes; the normal sprite must stay untouched, because the release falls
    // back to it.
    EXPECT_EQ(p.image->overrideSprite, p.down);
    EXPECT_EQ(p.image->sprite, p.normal);
    eng::input::touchUp(0, at);
    h.frame();
    EXPECT_FALSE(p.button->pointerDown);
    EXPECT_FLOAT_EQ(p.contents->transform().localPosition.y, 12.0f);
    EXPECT_EQ(p.image->overrideSprite, nullptr);
    EXPECT_EQ(p.image->activeSprite(), p.normal);
}

TEST(ZMPushButton, WithoutContentsOrPressedSpriteAPressOnlyLogs) {
    testing_support::Harness h;
    Push p = makePush(false, false);
    // A default event is enough, since the handlers are called directly and no touch has to find
    // the button.
    eng::ui::PointerEventData e;
    p.button->OnPointerDown(e);
    EXPECT_EQ(testing_support::countLogged("OnPointerDown"), 1);
    EXPECT_EQ(p.image->overrideSprite, nullptr);
    EXPECT_EQ(p.image->sprite, p.normal);
    // The release has nothing to undo here, and it must cope with the missing contents just as the
    // press does.
    p.button->OnPointerUp(e);
    EXPECT_EQ(p.image->activeSprite(), p.normal);
    EXPECT_FALSE(h.logged("LoadHDAsset"));
}

TEST(ZMPushButton, OnAHighResolutionScreenTheHighResolutionPressedSpriteLoadsAndShowsWhileHeld) {
    testing_support::Harness h;
    eng::input::setScreen(1536, 2048, 264);
    auto hd = widgetstest::sprite("down-hd");
    // The press starts the load, so the asset has to be registered before it.
    eng::resources::registerAsset<eng::render::Sprite>("UI/PlayDown-hd", hd);
    Push p = makeHdPush();
    eng::ui::PointerEventData e;
    p.button->OnPointerDown(e);
    // The load ends in the background, so the sprite is looked at only after two frames; until
    // then the ordinary pressed sprite stands in.
    h.frames(2);
    EXPECT_TRUE(h.logged("LoadHDAsset... UI/PlayDown-hd"));
    EXPECT_TRUE(h.logged("LoadHDAsset[Complete]... UI/PlayDown-hd, down-hd"));
    EXPECT_EQ(p.button->hdSprite, hd);
    EXPECT_EQ(p.image->overrideSprite, hd);
    p.button->OnPointerUp(e);
    p.button->OnPointerDown(e);
    EXPECT_EQ(p.image->overrideSprite, hd); // loaded once, shown at once
    // The dots right after the name matter: they match the start of a load but not the
    // "[Complete]" line, so 1 means that the second press loaded nothing.
    EXPECT_EQ(testing_support::countLogged("LoadHDAsset... "), 1);
}

TEST(ZMPushButton, OnAnOrdinaryScreenNoHighResolutionLoadStarts) {
    testing_support::Harness h;
    // Density alone doesn't make a screen high-resolution: this one has 420 dpi against 264 in the
    // test above, but is only about 2.6 by 4.6 inches instead of 5.8 by 7.8.
    eng::input::setScreen(1080, 1920, 420);
    Push p = makeHdPush();
    eng::ui::PointerEventData e;
    p.button->OnPointerDown(e);
    h.frames(2);
    EXPECT_FALSE(h.logged("LoadHDAsset"));
    EXPECT_EQ(p.image->overrideSprite, p.down);
}

TEST(ZMPushButton, TheEditorHookFindsNoHighResolutionVariant) {
    testing_support::Harness h;
    Push p = makePush(false, true, [](ZMPushButton& b) {
        // Filled with outdated values, so the test sees SetupEditor clear them and not merely
        // leave the defaults.
        b.hdExists = true;
        b.hdAssetPath = "stale";
    });
    p.button->SetupEditor();
    EXPECT_FALSE(p.button->hdExists);
    EXPECT_TRUE(p.button->hdAssetPath.empty());
}
