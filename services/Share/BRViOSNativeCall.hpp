// The calls of the phone's native side: the notification permission and the share sheet. This edition
// hands nothing to a device: notifications count as not allowed, the permission calls do nothing, and
// the share-sheet calls only turn the popover position into a fraction of the screen. Depends on: glm.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

class BRViOSNativeCall {
  public:
    enum class UIPopoverArrowDirection {
        UIPopoverArrowDirectionUp = 1,
        UIPopoverArrowDirectionDown = 2,
        UIPopoverArrowDirectionLeft = 4,
        UIPopoverArrowDirectionRight = 8,
        UIPopoverArrowDirectionAny = 15,
    };

    // ----- notifications -----
    static bool AreLocalNotificationsEnabled() { return false; }
    static void LocalNotificationsEnabled() {}
    static void PresentSettings() {}
    static void RegisterNotifications() {}

    // ----- the share sheet -----
    static void DisplayShareSheet(const std::string& text, UIPopoverArrowDirection arrows,
                                  std::optional<glm::vec2> position = std::nullopt);
    static void DisplayShareSheetWithImage(const std::string& imagePath, const std::string& text,
                                           UIPopoverArrowDirection arrows,
                                           std::optional<glm::vec2> position = std::nullopt);
    static void DisplayShareSheetWithImageAndCaption(const std::string& imagePath,
                                                     const std::string& captionText,
                                                     UIPopoverArrowDirection arrows,
                                                     std::optional<glm::vec2> position = std::nullopt);

    // The position as a fraction of the screen of `screenSize` pixels; without a position a warning and
    // (0, 0). The screen's own size when `screenSize` is not given.
    static void SetXY(std::optional<glm::vec2> position, float& x, float& y,
                      std::optional<glm::vec2> screenSize = std::nullopt);
};
