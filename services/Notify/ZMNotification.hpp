// The game's notifications: lives recovered, a reminder and a next-day reminder, built from localized
// message templates ("$[KEY]" placeholders looked up in the sheet "NOTIFICATIONS", emoji as characters of
// the private-use area) and registered with the notification manager. Nothing calls the registrations in
// this edition. Depends on: Manager, Notification, ZMLifeManager, LocalizationLookup, eng random and log.
#pragma once

#include <array>
#include <map>
#include <string>

class ZMNotification {
  public:
    using Dictionary = std::map<std::string, std::string>;

    static inline const std::string kLocalizationSheetName = "NOTIFICATIONS";
    // A key placeholder: "$[", the shortest run of any characters, "]".
    static inline const std::string fieldRegexPattern = R"(\$\[([\w\W]+?)\])";
    static inline const std::string kNotificationKey = "notification_key";
    static inline const std::string kFireDate = "fire_date";

    // The templates (U+E022, U+E327, U+E11D and U+E10E are the device's emoji).
    static inline const std::array<std::string, 4> kLivesRecoveredMessages = {
        "\uE022 $[LIFE_RECOVERED_1]", "\uE327 $[LIFE_RECOVERED_2]", "$[LIFE_RECOVERED_3]",
        "$[LIFE_RECOVERED_4]"};
    static inline const std::array<std::string, 3> kReminderMessages = {"$[PROMPT_1]", "$[PROMPT_2] \uE11D",
                                                                        "$[PROMPT_3]"};
    // For players signed in to the social network (nothing uses them in this edition).
    static inline const std::array<std::string, 3> kFBEnabledLivesRecoveredMessages = {
        "\uE022$[LIFE_RECOVERED_5]", "\uE327$[LIFE_RECOVERED_6]", "$[LIFE_RECOVERED_7]"};
    static inline const std::array<std::string, 4> kFBEnabledReminderMessages = {
        "$[PROMPT_4]", "$[PROMPT_5] \uE11D ", "$[PROMPT_6]", "\uE10E $[PROMPT_7]"};

    // Each builds one notification and registers it: lives recovered when all lives are back, a reminder
    // 1 h 30 min after that, a next-day reminder 25 h 30 min after that.
    static void RegisterLivesRecovered();
    static void RegisterReminderNotification();
    static void RegisterFutureReminderNotification();
    // Cancels the lives-recovered and reminder notifications.
    static void RemoveLifeRecoveryNotifications();

    // One template of the set, chosen uniformly at random, localized.
    static std::string RandomLivesRecoveredMessage();
    static std::string RandomReminderMessage();
    // Every placeholder whose key has a text in the sheet is replaced by that text; a key without text
    // leaves its placeholder as it is.
    static std::string GetLocalisedString(const std::string& messageTemplate);

    // What the game does with an opened notification's user info: nothing in this edition.
    static void OnNotification(const Dictionary& userInfo);
};
