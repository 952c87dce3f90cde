// Screen scenes for registry and loader tests: each registered scene holds one tagged screen.
#pragma once

#include <string>

#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "screen_helpers.hpp"

namespace screentest {

class ScreenA : public BRVScreen {};
class ScreenB : public BRVScreen {};
class ScreenC : public BRVScreen {};
class ScreenASub : public ScreenA {};
class QuitModal : public BRVModal {
  public:
    static void Present() {
        BRVScreen::Present<QuitModal>("QuitModal", [](BRVScreen* s) { s->Show(true); });
    }
};

// Registers a scene named `name` holding one screen of class S tagged "UIOverlay", and S by name, as the
// game's scene table does with its scenes and screen classes before the first scene loads.
template <class S> void registerScreenScene(const std::string& name, ScreenDef d = {}) {
    screen_types::add<S>();
    d.tagged = true;
    eng::scene::registerScene(name, [name, d](eng::Scene&) { makeScreen<S>(name + " screen", d); });
}

// A responder that records what the loader tells it and when (real time).
class ProgressLog : public IBRVScreenLoaderProgressResponder {
  public:
    std::vector<float> progress, times;
    int completions = 0;
    void OnScreenLoaded(float p) override {
        progress.push_back(p);
        times.push_back(eng::time::realtimeSinceStartup());
    }
    void OnScreenLoadComplete() override { ++completions; }
};

// A screen loader made like a loading scene's: configured while inactive, then activated.
inline BRVScreenLoader* makeLoader(std::vector<BRVScreenInformation> records, bool keepAlive = true) {
    auto* go = eng::GameObject::Create("ScreenLoader");
    go->SetActive(false);
    auto* l = go->AddComponent<BRVScreenLoader>();
    l->screens = std::move(records);
    l->keepAliveAcrossScenes = keepAlive;
    go->SetActive(true);
    return l;
}

inline BRVScreenInformation record(int scene, const std::string& type, bool hideOnLoad = true) {
    BRVScreenInformation r;
    r.scene = scene;
    r.type = type;
    r.hideOnLoad = hideOnLoad;
    return r;
}

} // namespace screentest
