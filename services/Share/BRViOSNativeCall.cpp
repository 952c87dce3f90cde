/*
 * Converts a popover position in screen pixels into fractions of the screen. The three share-sheet
 * calls all go through SetXY, so each gives the same warning when the position is missing.
 */
#include "services/Share/BRViOSNativeCall.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"

void BRViOSNativeCall::SetXY(std::optional<glm::vec2> position, float& x, float& y,
                             std::optional<glm::vec2> screenSize) {
    if (!position) {
        eng::log::warning("WARNING: You need to pass a position in for iPads or it'll crash, defaulting to "
                          "0,0 for position");
        x = y = 0.0f;
        return;
    }
    // An explicit size replaces the screen's own, so the result can be worked out for a screen
    // other than the current one.
    const glm::vec2 size =
        screenSize ? *screenSize
                   : glm::vec2(float(eng::input::screenWidth()), float(eng::input::screenHeight()));
    // A position of (512, 192) on a 1024 by 768 screen gives (0.5, 0.25). An axis of zero size
    // gives 0 instead of a division by zero. Nothing is clamped, so a position off the screen
    // gives a fraction below 0 or above 1.
    x = size.x > 0.0f ? position->x / size.x : 0.0f;
    y = size.y > 0.0f ? position->y / size.y : 0.0f;
}

void BRViOSNativeCall::DisplayShareSheet(const std::string&, UIPopoverArrowDirection,
                                         std::optional<glm::vec2> position) {
    float x = 0, y = 0;
    SetXY(position, x, y);
}

void BRViOSNativeCall::DisplayShareSheetWithImage(const std::string&, const std::string&,
                                                  UIPopoverArrowDirection,
                                                  std::optional<glm::vec2> position) {
    float x = 0, y = 0;
    SetXY(position, x, y);
}

void BRViOSNativeCall::DisplayShareSheetWithImageAndCaption(const std::string&, const std::string&,
                                                            UIPopoverArrowDirection,
                                                            std::optional<glm::vec2> position) {
    float x = 0, y = 0;
    SetXY(position, x, y);
}
