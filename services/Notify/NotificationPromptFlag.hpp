// The stored flag of the notification prompt: true once the prompt has been shown. The prompt writes it
// (game screens); the lives read it to decide whether to offer the prompt. Depends on: nothing.
#pragma once

namespace BRV::Notify {

inline constexpr const char* kNotificationModalDisplayed = "notification_modal_displayed";

} // namespace BRV::Notify
