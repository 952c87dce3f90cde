/*
 * Keeps a reference to the screen that the load callback delivers, so that Reveal can show it
 * later.
 */
#include "diagnostics/BRVScreenTest.hpp"

#include "eng/log.hpp"
#include "framework/ui/BRVUI.hpp"

void BRVScreenTest::Start() {
    eng::Ref<BRVScreenTest> self(this);
    BRVUI::LoadScreen(kExampleScreen, [self](BRVScreen* screen) {
        // The load may finish after this component is gone, hence the reference instead of a
        // captured `this`.
        BRVScreenTest* test = self.get();
        if (!test || !screen) return;
        test->exampleScreen = eng::Ref<BRVScreen>(screen);
        screen->Hide(true);
    });
}

void BRVScreenTest::Reveal() {
    if (BRVScreen* screen = exampleScreen.get())
        screen->Show();
    else
        eng::log::warning("BRVScreenTest - the example screen is not loaded yet");
}
