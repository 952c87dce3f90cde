/*
 * Both calls compare only the key with the rank-drop key; they ignore the user info and change no
 * state.
 */
#include "services/Notify/ZMNotificationHandler.hpp"

#include "framework/ZUMI.hpp"

bool ZMNotificationHandler::Process(const std::string& key, const Dictionary&) {
    return key == ZUMI::Notification::NotificationRankDrop;
}

bool ZMNotificationHandler::Resolve(const std::string& key, const Dictionary&) {
    return key == ZUMI::Notification::NotificationRankDrop;
}
