#include "services/Notify/Manager.hpp"

#include "eng/log.hpp"

namespace BRV::Notify {

void Manager::Init() {
    if (initialised) return;
    initialised = true;
    if (!NotificationsEnabled) eng::log::info("Notifications are disabled");
}

} // namespace BRV::Notify
