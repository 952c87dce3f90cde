// Builders for the menu's tests: the main menu screen with its objects, the menu manager, a pause
// screen, and an advert service that holds the completion until the test lets it go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/BRVUI.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMPauseScreen.hpp"

namespace menutest {

// Records every advert request; the completions wait in `pending` until complete() runs them.
struct AdvertProbe {
    std::vector<std::string> tags;
    std::vector<ScreenServices::Callback> pending;
    AdvertProbe() {
        ScreenServices::showAd = [this](const std::string& tag, ScreenServices::Callback done) {
            tags.push_back(tag);
            pending.push_back(std::move(done));
        };
    }
    ~AdvertProbe() { ScreenServices::showAd = nullptr; }
    // Ends every advert on show, once.
    void complete() {
        auto done = std::move(pending);
        pending.clear();
        for (auto& d : done)
            if (d) d();
    }
};

struct Menu {
    ZMMainMenuScreen* screen = nullptr;
    screentest::Parts parts;
    eng::GameObject *gameCenter = nullptr, *gpgMenu = nullptr, *hidden = nullptr, *turbo = nullptr;
    UIColorAnimation* fade = nullptr;
};

// The main menu screen, registered and loaded (OnLoad run), with one object of each kind.
inline Menu makeMenuScreen() {
    Menu m;
    m.screen = screentest::makeScreen<ZMMainMenuScreen>("MainMenu", {}, &m.parts);
    eng::Transform& panel = m.parts.container->transform();
    m.gameCenter = eng::GameObject::Create("GameCenter", &panel);
    m.gpgMenu = eng::GameObject::Create("GPGMenu", &panel);
    m.hidden = eng::GameObject::Create("HiddenOnPlay", &panel);
    m.turbo = eng::GameObject::Create("TurboSequence", &panel);
    auto* fadeGo = eng::GameObject::Create("FadeOnPlay", &panel);
    fadeGo->AddComponent<eng::ui::Image>();
    m.fade = fadeGo->AddComponent<UIColorAnimation>();
    m.screen->m_GameCenterButton = m.gameCenter->ref();
    m.screen->m_GPGMenu = m.gpgMenu->ref();
    m.screen->hideObjectsOnPlay = {m.hidden->ref()};
    m.screen->fadeUIElementsOnPlay = {eng::Ref<UIColorAnimation>(m.fade)};
    m.screen->turboImageSequence = m.turbo->ref();
    m.screen->OnLoad();
    BRVUI::AddScreen(m.screen);
    return m;
}

// A menu manager made like the island scene's (it starts on the next frame).
inline ZMMenuManager* makeMenuManager() {
    return eng::GameObject::Create("MenuManager")->AddComponent<ZMMenuManager>();
}

// A registered pause screen, shown.
inline ZMPauseScreen* makeShownPauseScreen() {
    auto* p = screentest::makeScreen<ZMPauseScreen>("Pause");
    BRVUI::AddScreen(p);
    p->Show(true);
    return p;
}

} // namespace menutest
