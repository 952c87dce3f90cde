// Builders for the menu's tests: the main menu screen with its objects, the menu manager, a pause
// screen, and an advert service that holds the completion until the test lets it go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/trace.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ImageSequence.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/world/ZMTurboImageSequenceTrigger.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/FernhubPlatformEditor.hpp"

namespace menutest {

// Reads the publisher's advert requests from the trace; the editor back-end's advert button waits
// until complete() clicks it.
struct AdvertProbe {
    AdvertProbe() { eng::trace::keepInMemory(true); }
    ~AdvertProbe() {
        eng::trace::keepInMemory(false);
        eng::trace::clear();
    }
    // The tags of the adverts asked for, in order.
    std::vector<std::string> tags() const {
        std::vector<std::string> t;
        const std::string mark = " fernhub ShowAd ";
        for (const auto& l : eng::trace::lines())
            if (auto at = l.find(mark); at != std::string::npos) t.push_back(l.substr(at + mark.size()));
        return t;
    }
    // Whether the advert button is on show.
    bool showing() const {
        auto* editor = dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance());
        return editor && editor->IsShowingAd();
    }
    // Clicks the advert button when it is on show, as the player does.
    void complete() {
        auto* editor = dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance());
        if (!editor || !editor->IsShowingAd()) return;
        if (AdvertButtonScreen* s = editor->adScreen())
            if (eng::ui::Button* b = s->button.get()) b->Press();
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
    m.turbo->AddComponent<eng::ui::Image>();
    m.turbo->AddComponent<ImageSequence>()->sprites = {
        eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2))};
    m.screen->turboImageSequence =
        eng::Ref<ZMTurboImageSequenceTrigger>(m.turbo->AddComponent<ZMTurboImageSequenceTrigger>());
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
