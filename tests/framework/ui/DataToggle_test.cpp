// Stored-setting toggles, the stored toggle-button controller, and placing objects by the main camera.
#include <gtest/gtest.h>

#include <filesystem>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ui/DataToggle.hpp"
#include "framework/ui/DataToggleButtonController.hpp"
#include "framework/ui/ScreenTransform.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "support/harness.hpp"
#include "widget_helpers.hpp"

using widgettest::element;

namespace {
// Checks controls whose state lives in the settings store, and components that place or scale
// objects from the main camera's view. A DataToggle reads its key when it starts and writes it
// when the UI toggle changes; a stored controller reads and flips its key for a ToggleButton,
// which then picks its sprite. Neither follows later writes made by others until it is asked to
// refresh or starts anew. Tests that store values pass a named data folder to the harness, and the
// camera tests share one orthographic set-up.
eng::EngineConfig withData(const std::string& name) {
    eng::EngineConfig c;
    c.dataFolder = testing_support::tempFolder(name);
    return c;
}

// Ties a UI toggle to a stored key. The listener is wired by hand, since it is what carries a
// change of the toggle to the store. Key and default are set before the first frame, when the
// DataToggle starts and reads them.
DataToggle* boundToggle(eng::Transform& parent, const std::string& key, bool def) {
    DataToggle* d = nullptr;
    element(parent, "toggle", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        auto* t = go.AddComponent<eng::ui::Toggle>();
        d = go.AddComponent<DataToggle>();
        d->dataField = key;
        d->defaultValue = def;
        t->onValueChanged.add([d](bool) { d->OnToggleValueChanged(); });
    });
    return d;
}
} // namespace

TEST(DataToggle, AFreshStoreStartsFromTheDefaultAndSavesTheWriteBack) {
    testing_support::Harness h(withData("datatoggle"));
    eng::prefs::load(eng::app::dataFolder());
    auto* c = widgettest::canvas();
    DataToggle* d = boundToggle(c->transform(), "__zumi_sound", true);
    // Starts from the opposite of the default, so the true seen after the frame must have come
    // from DataToggle. Setting it silently keeps the listener from storing 0 first, which would
    // then win over the default.
    d->UIToggle()->SetIsOnWithoutNotify(false);
    h.frame();
    EXPECT_TRUE(d->UIToggle()->isOn());
    EXPECT_EQ(eng::prefs::getInt("__zumi_sound"), 1);
    eng::prefs::flush(); // saves are written in the background
    EXPECT_TRUE(std::filesystem::exists(eng::prefs::filePath()));
    d->UIToggle()->setIsOn(false);
    EXPECT_EQ(eng::prefs::getInt("__zumi_sound"), 0);
}

TEST(DataToggle, TwoTogglesOnOneKeyReadItOnlyWhenTheyStart) {
    testing_support::Harness h(withData("datatoggle-two"));
    auto* c = widgettest::canvas();
    DataToggle* a = boundToggle(c->transform(), "k", true);
    DataToggle* b = boundToggle(c->transform(), "k", true);
    h.frame();
    a->UIToggle()->setIsOn(false);
    // The fallback is true, so a false here proves that the value was stored. The second toggle
    // stays on because it read the key once, at its start.
    EXPECT_FALSE(BRVBasicData::GetBool("k", true));
    EXPECT_TRUE(b->UIToggle()->isOn());
}

TEST(DataToggle, WithoutAToggleItSaysSo) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("bare");
    auto* d = go->AddComponent<DataToggle>();
    d->dataField = "x";
    // The missing toggle is reported in the first frame, not when the component is added.
    h.frame();
    EXPECT_TRUE(h.logged("DataToggle: the UI toggle is missing on bare"));
}

namespace {
// Refuses a change in either direction, while reading its key as the base class does.
class Refusing : public DataToggleButtonController {
  public:
    bool CanValueChange(bool) override { return false; }
};

// Takes the controller type as a parameter so a test can swap in one that refuses. Key and sprites
// are set inside the callback because the button has already chosen its sprite when element
// returns, with no frame run.
template <class Controller>
ToggleButton* toggleButton(eng::Transform& parent, const std::string& key,
                           std::shared_ptr<eng::render::Sprite> on,
                           std::shared_ptr<eng::render::Sprite> off) {
    ToggleButton* tb = nullptr;
    element(parent, "button", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        auto* ctl = go.AddComponent<Controller>();
        ctl->dataKey = key;
        tb = go.AddComponent<ToggleButton>();
        tb->onState = on;
        tb->offState = off;
    });
    return tb;
}
} // namespace

TEST(DataToggleButtonController, AClickFlipsTheStoredValueAndTheSprite) {
    testing_support::Harness h(withData("togglebutton"));
    auto* c = widgettest::canvas();
    auto on = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
    auto off = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
    ToggleButton* tb = toggleButton<DataToggleButtonController>(c->transform(), "__zumi_music", on, off);
    EXPECT_EQ(tb->Image()->sprite, on); // the stored default is on
    // The click goes through the controller, which stores the flipped value, and the button then
    // redraws from it.
    tb->OnClick();
    EXPECT_FALSE(BRVBasicData::GetBool("__zumi_music", true));
    EXPECT_EQ(tb->Image()->sprite, off);
    BRVBasicData::SetBool("__zumi_music", true);
    EXPECT_EQ(tb->Image()->sprite, off); // until the screen shows again
    tb->gameObject().BroadcastMessage("OnScreenShow", {}, eng::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(tb->Image()->sprite, on);
}

TEST(DataToggleButtonController, ARefusedChangeKeepsStateAndSprite) {
    testing_support::Harness h(withData("togglebutton-refuse"));
    auto* c = widgettest::canvas();
    auto on = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
    auto off = eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
    ToggleButton* tb = toggleButton<Refusing>(c->transform(), "__zumi_sfx", on, off);
    // The controller returns whether the change was made; the button's own click below leaves the
    // sprite alone on a false.
    EXPECT_FALSE(tb->controller()->OnClick());
    tb->OnClick();
    // Here the fallback is false, so the true is really in the store and is not just a default.
    EXPECT_TRUE(BRVBasicData::GetBool("__zumi_sfx", false));
    EXPECT_EQ(tb->Image()->sprite, on);
}

// Without a stored key the flag lives in the controller itself: it starts off, and an accepted
// click flips it.
TEST(ToggleButtonController, TheBaseKeepsItsOwnFlag) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("plain");
    auto* ctl = go->AddComponent<ToggleButtonController>();
    EXPECT_FALSE(ctl->IsOn());
    EXPECT_TRUE(ctl->OnClick());
    EXPECT_TRUE(ctl->IsOn());
}

namespace {
// An orthographic size is half the view height, so this camera sees 10 units upwards and, at 1080
// by 1920, 5.625 across. Centred on (1, 2), the view runs from y = -3 to 7. The tag is what makes
// it the main camera.
eng::render::Camera* orthoMain() {
    auto* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<eng::render::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    go->transform().setPosition({1, 2, -10});
    return cam;
}
} // namespace

TEST(ScreenAnchor, PutsItsObjectAtAViewportPointWhenItStarts) {
    testing_support::Harness h;
    orthoMain();
    auto* go = eng::GameObject::Create("anchored");
    auto* a = go->AddComponent<ScreenAnchor>();
    // Viewport (1, 1) is the top right corner: x = 1 + 2.8125 = 3.8125 and y = 2 + 5 = 7.
    a->screenSpace = {1, 1};
    h.frame();
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    EXPECT_NEAR(go->transform().position().x, 1.0f + halfWidth, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 7.0f, 1e-4f);
}

TEST(ScreenSizer, ScalesToTheViewOrToOne) {
    testing_support::Harness h;
    orthoMain();
    auto* go = eng::GameObject::Create("sized");
    auto* s = go->AddComponent<ScreenSizer>();
    s->stretchHorizontal = true;
    s->stretchVertical = true;
    // Depth is never stretched: z comes from the scale field in both cases.
    s->scale.z = 3.0f;
    auto* off = eng::GameObject::Create("unsized");
    auto* s2 = off->AddComponent<ScreenSizer>();
    // With both stretch flags off, x and y become 1 and the fours are ignored; only the 7 is used.
    s2->scale = {4, 4, 7};
    h.frame();
    EXPECT_NEAR(go->transform().localScale.x, 10.0f * 1080.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(go->transform().localScale.y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(go->transform().localScale.z, 3.0f);
    EXPECT_EQ(off->transform().localScale, glm::vec3(1, 1, 7));
}

TEST(ScreenAnchor, WithoutAMainCameraItLogsAndStays) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("anchored");
    go->transform().setPosition({3, 3, 3});
    // With no tagged camera there is no view to place by, so the position must stay as it was set.
    go->AddComponent<ScreenAnchor>();
    h.frame();
    EXPECT_EQ(go->transform().position(), glm::vec3(3, 3, 3));
    EXPECT_TRUE(h.logged("there is no main camera"));
}
