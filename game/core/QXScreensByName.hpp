// The game screens as the game manager reaches them from below: by their class name in the screen
// registry (the screens register their classes at start-up). A screen class not loaded or not known
// reads as no screen. Depends on: BRVUI.
#pragma once

#include <string>
#include <utility>

#include "eng/log.hpp"
#include "framework/ui/BRVUI.hpp"

namespace screens_by_name {

// The first registered screen of the class of that name (exactly), or nullptr.
inline BRVScreen* Loaded(const std::string& className) {
    const auto type = screen_types::find(className);
    if (!type) return nullptr;
    for (auto& r : BRVUI::loadedScreens)
        if (BRVScreen* s = r.get(); s && BRVScreenClass(typeid(*s)) == *type) return s;
    return nullptr;
}

inline bool IsVisible(const std::string& className) {
    BRVScreen* s = Loaded(className);
    return s && s->IsVisible();
}

// Hides the screen when it is loaded; nothing otherwise.
inline void Hide(const std::string& className, bool skipTransition) {
    if (BRVScreen* s = Loaded(className)) s->SetVisible(false, skipTransition);
}

// Calls back at once with the loaded screen, else once the screen loader sets one up; a class that is
// not known is never served.
inline void Fetch(const std::string& className, BRVUIScreenCallback callback) {
    if (BRVScreen* s = Loaded(className)) {
        if (callback) callback(s);
        return;
    }
    if (const auto type = screen_types::find(className))
        BRVUI::screenFuncs.emplace_back(*type, std::move(callback));
}

// Shows the screen (with its slide) when it is loaded, else loads its scene first; a class that is not
// known is one log line.
inline void Present(const std::string& className, const std::string& sceneName) {
    const auto type = screen_types::find(className);
    if (!type) {
        eng::log::warning("The screen class " + className + " is not known; nothing to present");
        return;
    }
    auto show = [](BRVScreen* s) {
        if (s) s->Show(false);
    };
    if (BRVScreen* s = Loaded(className))
        show(s);
    else
        BRVUI::LoadScreen(sceneName, show, *type);
}

} // namespace screens_by_name
