/*
 * Drives one screen through load, show and a delayed removal, all inside the load callback. The
 * callback captures nothing, so it does not depend on this component still being there.
 */
#include "diagnostics/BRVUIScreenLoaderTest.hpp"

#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMEndScreen.hpp"

void BRVUIScreenLoaderTest::Start() {
    BRVUI::LoadScreen<ZMEndScreen>(ZMEndScreen::kSceneName, [](BRVScreen* screen) {
        if (!screen) {
            eng::log::warning("BRVUIScreenLoaderTest - the end screen did not load");
            return;
        }
        eng::log::info("Screen loaded: " + screen->gameObject().name + " (ZMEndScreen)");
        screen->Show();
        auto* end = dynamic_cast<ZMEndScreen*>(screen);
        // A screen of another type and an unset star both end as null here and share the warning
        // below.
        eng::ui::Image* star = end ? end->backgroundStar.get() : nullptr;
        if (star)
            eng::Destroy(&star->gameObject(), 5.0f);
        else
            eng::log::warning("BRVUIScreenLoaderTest - the end screen has no background star");
    });
}
