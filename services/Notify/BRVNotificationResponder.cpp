/*
 * Setup gives the object the name the platform addresses, the message table maps the message to
 * its handler, and the handler passes the text on to the manager unchanged.
 */
#include "services/Notify/BRVNotificationResponder.hpp"

#include "services/Notify/Manager.hpp"

namespace BRV::Notify {

void BRVNotificationResponder::Setup() { gameObject().name = kObjectName; }

void BRVNotificationResponder::OnLocalNotification(std::string userInfo) {
    Manager::OnNotificationWasOpened(userInfo);
}

const eng::MessageTable& BRVNotificationResponder::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {{"OnLocalNotification", &BRVNotificationResponder::OnLocalNotification}});
    return table;
}

} // namespace BRV::Notify
