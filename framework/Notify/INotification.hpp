// What the layers below the notifications read of a notification: its text form and its analytics
// segmentation (the notification record implements it). Depends on: Analytics ISegmentable.
#pragma once

#include <string>

#include "framework/Analytics/ISegmentable.hpp"

namespace BRV::Notify {

class INotification : public BRV::Analytics::ISegmentable, public BRV::Analytics::ISegmentableFilter {
  public:
    // The notification as one line of text (its body, action and time).
    virtual std::string ToString() const = 0;
};

} // namespace BRV::Notify
