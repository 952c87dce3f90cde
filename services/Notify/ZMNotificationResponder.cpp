/*
 * Takes the user-info text by message name, parses it into a local dictionary and passes the pairs
 * on within the same call.
 */
#include "services/Notify/ZMNotificationResponder.hpp"

#include "eng/log.hpp"
#include "services/Notify/Util.hpp"
#include "services/Notify/ZMNotification.hpp"

void ZMNotificationResponder::OnLocalNotification(std::string userInfo) {
    eng::log::info("ParseUserInfo: " + userInfo);
    BRV::Notify::Util::Dictionary d;
    // Parsing fails only for an empty text. Malformed parts are dropped, so the dictionary passed
    // on may be empty.
    if (!BRV::Notify::Util::TryParseUserInfoString(userInfo, d)) {
        eng::log::error("Error parsing user info dictionary string: \"" + userInfo + "\"");
        return;
    }
    ZMNotification::OnNotification(d);
}

const eng::MessageTable& ZMNotificationResponder::messageTable() const {
    // Built once, from the base class's table plus this entry. The string is the name the message
    // is looked up by, so renaming the method alone does not change it.
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {{"OnLocalNotification", &ZMNotificationResponder::OnLocalNotification}});
    return table;
}
