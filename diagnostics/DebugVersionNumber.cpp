/*
 * Decides on waking whether this copy stays, and fills in the text and rectangles if it does.
 */
#include "diagnostics/DebugVersionNumber.hpp"

#include "eng/input.hpp"
#include "game/screens/CurrentBundleVersion.hpp"

void DebugVersionNumber::Awake() {
    int copies = 0;
    // The search finds this object as well, so a count of 1 means it is alone. Copies already
    // being destroyed do not count.
    for (DebugVersionNumber* d : eng::FindObjectsOfType<DebugVersionNumber>(true))
        if (!d->isDestroying()) ++copies;
    if (copies > 1) {
        eng::Destroy(&gameObject());
        return;
    }
    versionString = CurrentBundleVersion::version;
    valid = true;
    const float h = static_cast<float>(eng::input::screenHeight());
    labelRect = {0.0f, h - 20.0f, 100.0f, 20.0f};
    // The shadow is the label moved by one unit both ways: at height 1080 they start at (1, 1061)
    // and (0, 1060).
    labelDropShadowRect = {1.0f, h - 19.0f, 100.0f, 20.0f};
    eng::DontDestroyOnLoad(&gameObject());
}
