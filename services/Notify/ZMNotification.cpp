/*
 * Builds the game's notifications and passes them to the notification manager. Each registration
 * follows one path: a random template is picked, its placeholders are replaced by localized text,
 * and the result is given a fire time counted from when all lives are back. That time is worked
 * out once, at registration, so a notification already built does not move when the lives change.
 * The name given to each one is also the key it is cancelled by.
 */
#include "services/Notify/ZMNotification.hpp"

#include <chrono>
#include <regex>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/ZUMI.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Notify/Manager.hpp"

namespace {
using namespace std::chrono_literals;
using BRV::Notify::Notification;

// The pattern is compiled once, on first use, and shared by later calls.
const std::regex& fieldRegex() {
    static const std::regex re(ZMNotification::fieldRegexPattern);
    return re;
}

// Relies on the random range leaving out its upper bound: for four templates the index must be 0
// to 3. The set must not be empty.
template <class Set> std::string randomOf(const Set& set) {
    return ZMNotification::GetLocalisedString(set[std::size_t(eng::random::range(0, int(set.size())))]);
}

// The search resumes after the inserted text, so replacing "a" with "aa" ends instead of matching
// its own output. An empty search text would match everywhere and never finish, hence the early
// return.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The game's notification, firing `after` from now: action "play", the notification sound, reported when
// opened; it holds emoji when the message carries the text "\ue".
Notification gameNotification(const std::string& name, const std::string& message,
                              ZMLifeManager::Span after) {
    const auto fire = ZMLifeManager::Now() + std::chrono::duration_cast<std::chrono::milliseconds>(after);
    const bool emoji = message.find("\\ue") != std::string::npos;
    // The flags are positional: resolved with open, Facebook enabled, contains user's name,
    // contains friend's name, contains emoji, analytics disabled. The badge count is left empty.
    return Notification(name, message, std::chrono::time_point_cast<Notification::DateTime::duration>(fire),
                        "play", "notification.wav", true, false, false, false, emoji, false);
}
} // namespace

std::string ZMNotification::GetLocalisedString(const std::string& messageTemplate) {
    // Edits go to a copy because the regex iterators point into the template, and changing that
    // text would invalidate them.
    std::string message = messageTemplate;
    for (auto it = std::sregex_iterator(messageTemplate.begin(), messageTemplate.end(), fieldRegex());
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the bare key and group 0 the whole placeholder: "$[PROMPT_1]" looks up
        // PROMPT_1 and replaces all eleven characters. If a placeholder occurs twice, the first
        // pass replaces both.
        const std::string key = (*it)[1].str();
        const std::string text = LocalizationLookup::Get(key, kLocalizationSheetName);
        // The lookup answers the key itself when the sheet has no text for it.
        if (!text.empty() && text != key) replaceAll(message, (*it)[0].str(), text);
    }
    return message;
}

std::string ZMNotification::RandomLivesRecoveredMessage() { return randomOf(kLivesRecoveredMessages); }
std::string ZMNotification::RandomReminderMessage() { return randomOf(kReminderMessages); }

void ZMNotification::RegisterLivesRecovered() {
    eng::log::info("RegisterLivesRecovered");
    // Picked once and kept, so the logged message is the one registered; a second call could pick
    // another.
    const std::string message = RandomLivesRecoveredMessage();
    eng::log::info("REGISTER: " + message);
    BRV::Notify::Manager::Register(gameNotification(ZUMI::Notification::LivesRecovered, message,
                                                    ZMLifeManager::TimeUntilAllLivesRecovered()));
}

// If all lives are back in 2 hours, this fires in 3 hours 30 minutes.
void ZMNotification::RegisterReminderNotification() {
    eng::log::info("RegisterReminderNotification");
    eng::log::info("ZMNotification: Register Reminder");
    BRV::Notify::Manager::Register(gameNotification(ZUMI::Notification::Reminder, RandomReminderMessage(),
                                                    ZMLifeManager::TimeUntilAllLivesRecovered() + 90min));
}

// Fires exactly 24 hours after the first reminder would, if both are registered at the same
// moment.
void ZMNotification::RegisterFutureReminderNotification() {
    eng::log::info("RegisterFutureReminderNotification");
    eng::log::info("ZMNotification: Register Future Reminder");
    BRV::Notify::Manager::Register(
        gameNotification(ZUMI::Notification::ReminderNextDay, RandomReminderMessage(),
                         ZMLifeManager::TimeUntilAllLivesRecovered() + 25h + 30min));
}

// Cancels by name, so no Notification object has to be kept. The next-day reminder is not touched.
void ZMNotification::RemoveLifeRecoveryNotifications() {
    BRV::Notify::Manager::Cancel(ZUMI::Notification::LivesRecovered);
    BRV::Notify::Manager::Cancel(ZUMI::Notification::Reminder);
}

void ZMNotification::OnNotification(const Dictionary&) {}
