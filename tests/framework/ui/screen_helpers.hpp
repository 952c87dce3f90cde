// Builders for screen tests: a screen object with its canvas, raycaster, contents and sliding panel,
// configured while inactive and then activated (as a scene builder does), and a screen that records
// its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVScreenTransition.hpp"

namespace screentest {

// What the probes recorded in the current test (emptied when a new test first asks).
inline std::vector<std::string>& calls() {
    // One list is shared by the message probes and the recording screens, so a test can compare
    // the order of calls across different objects.
    static std::vector<std::string> c;
    static const ::testing::TestInfo* owner = nullptr;
    const ::testing::TestInfo* now = ::testing::UnitTest::GetInstance()->current_test_info();
    // Clearing happens on the first call made within a new test, whether a probe or the test body
    // makes it. The vector itself stays the same object, so references to it remain valid.
    if (now != owner) {
        owner = now;
        c.clear();
    }
    return c;
}

// Records the screen messages that reach its object.
class MessageProbe : public eng::Behaviour {
  public:
    // Put in front of each recorded name to tell probes apart, as in "msg:OnScreenShow" and
    // "inner:OnScreenShow".
    std::string tag;
    void OnScreenPreShow() { calls().push_back(tag + "OnScreenPreShow"); }
    void OnScreenShow() { calls().push_back(tag + "OnScreenShow"); }
    void OnScreenHide() { calls().push_back(tag + "OnScreenHide"); }
    // The table maps message names to methods and extends the base class's table. A new handler
    // needs a row here as well as a method, and the string has to match the name that is sent.
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {
                                                 {"OnScreenPreShow", &MessageProbe::OnScreenPreShow},
                                                 {"OnScreenShow", &MessageProbe::OnScreenShow},
                                                 {"OnScreenHide", &MessageProbe::OnScreenHide},
                                             });
        return table;
    }
};

// The access is a parameter because some of the operations are public in the screen classes and
// others protected. `override` makes the build fail if Base has no virtual function of that name.
#define RECORD_HOOK(access, name)                                                                            \
    access:                                                                                                  \
    void name() override { calls().push_back(#name); }

// A screen that records every overridable operation.
template <class Base> class Recording : public Base {
    // These bodies replace those of Base and do not call them, so a recording screen shows which
    // hooks ran but does none of their default work. Names are recorded bare, without a tag, which
    // keeps them apart from the probes' entries.
    RECORD_HOOK(public, OnLoad)
    RECORD_HOOK(protected, OnShow)
    RECORD_HOOK(protected, OnPreShow)
    RECORD_HOOK(protected, OnHide)
    RECORD_HOOK(protected, OnUnload)
    RECORD_HOOK(protected, OnFocus)
    RECORD_HOOK(protected, OnUnfocus)
    RECORD_HOOK(public, OnTransitionStart)
    RECORD_HOOK(public, OnTransitionComplete)
    RECORD_HOOK(public, OnShowTransitionStart)
    RECORD_HOOK(public, OnShowTransitionComplete)
    RECORD_HOOK(public, OnHideTransitionStart)
    RECORD_HOOK(public, OnHideTransitionComplete)
    RECORD_HOOK(protected, OnAwake)
};
#undef RECORD_HOOK

class RecordingScreen : public Recording<BRVScreen> {};

// Settings that makeScreen reads; a default one gives a transparent, untagged screen that has
// hideOnAwake set, a button and no transition.
struct ScreenDef {
    bool transition = false;
    BRV::Opacity opacity = BRV::Opacity::Transparent;
    bool hideOnAwake = true;
    int sortingOrder = 0;
    bool button = true; // a full-size button on the panel
    glm::vec2 panelSize{1080, 1920};
    bool tagged = false; // tagged "UIOverlay"
};

// Plain pointers into the built screen, owning nothing. `button` is null when the definition asks
// for none.
struct Parts {
    eng::GameObject* go = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    eng::ui::GraphicRaycaster* raycaster = nullptr;
    eng::GameObject* contents = nullptr;
    eng::ui::Image* container = nullptr;
    eng::ui::Button* button = nullptr;
    // Points at a counter even when there is no button; it then stays at 0.
    int* clicks = nullptr;
};

// Builds the screen of class S under `parent` (a scene builder's objects); returns it.
template <class S>
S* makeScreen(const std::string& name, const ScreenDef& d = {}, Parts* parts = nullptr,
              eng::Transform* parent = nullptr) {
    // Each counter has its own allocation, so its address holds when the vector grows. The vector
    // lasts until the program ends, so the click handler and Parts::clicks stay valid after the
    // screen is destroyed.
    static std::vector<std::unique_ptr<int>> counters;
    auto* go = eng::GameObject::Create(name, parent);
    // Made inactive before any component is added: the screen must not wake until canvas,
    // contents, container and hideOnAwake have been set below.
    go->SetActive(false);
    if (d.tagged) go->tag = "UIOverlay";
    eng::ui::RectTransform::of(*go);
    auto* canvas = go->AddComponent<eng::ui::Canvas>();
    canvas->sortingOrder = d.sortingOrder;
    auto* raycaster = go->AddComponent<eng::ui::GraphicRaycaster>();
    auto* contents = eng::GameObject::Create("contents", &go->transform());
    auto* crt = eng::ui::RectTransform::of(*contents);
    // Anchors on opposite corners with a size delta of zero stretch the contents over the whole
    // root rectangle.
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* panelGo = eng::GameObject::Create("panel", &contents->transform());
    auto* panelRt = eng::ui::RectTransform::of(*panelGo);
    panelRt->setSizeDelta(d.panelSize);
    auto* container = panelGo->AddComponent<eng::ui::Image>();
    eng::ui::Button* button = nullptr;
    counters.push_back(std::make_unique<int>(0));
    int* clicks = counters.back().get();
    if (d.button) {
        button = panelGo->AddComponent<eng::ui::Button>();
        button->onClick.add([clicks] { ++*clicks; });
    }
    // The transition gets the same panel image that the screen receives as its container further
    // down.
    if (d.transition)
        go->AddComponent<BRVScreenTransition>()->container = eng::Ref<eng::ui::Graphic>(container);
    // One probe sits on the root and one on the contents, so a test can tell whether a message
    // reached only the screen's own object or its child as well.
    auto* probe = go->AddComponent<MessageProbe>();
    probe->tag = "msg:";
    auto* innerProbe = contents->AddComponent<MessageProbe>();
    innerProbe->tag = "inner:";
    S* s = go->AddComponent<S>();
    s->canvas = eng::Ref<eng::ui::Canvas>(canvas);
    s->contents = contents->ref();
    s->container = eng::Ref<eng::ui::Graphic>(container);
    s->opacity = d.opacity;
    s->hideOnAwake = d.hideOnAwake;
    go->SetActive(true); // under an inactive parent it wakes with the parent
    // The initialiser is positional and must follow the order of the fields in Parts.
    if (parts) *parts = Parts{go, canvas, raycaster, contents, container, button, clicks};
    return s;
}

// The main camera of a test scene.
inline eng::render::Camera* makeMainCamera() {
    auto* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    return go->AddComponent<eng::render::Camera>();
}

inline void tap(glm::vec2 p) {
    // Press and release each get a frame of their own, so they are seen as two events. The second
    // step has handled the release by the time tap returns.
    eng::input::touchDown(0, p);
    eng::stepFrame();
    eng::input::touchUp(0, p);
    eng::stepFrame();
}

} // namespace screentest
