/*
 * Polls the engine's controllers once per Update, noting which one was used last and raising an
 * event for new ones.
 */
#include "services/publisher/JoypadDeviceLibrary.hpp"

#include <algorithm>

std::vector<int> JoypadDeviceLibrary::Devices() const {
    std::vector<int> ids;
    for (const auto& c : eng::input::controllers())
        ids.push_back(c.id);
    return ids;
}

const eng::input::Controller* JoypadDeviceLibrary::Find(int device) const {
    for (const auto& c : eng::input::controllers())
        if (c.id == device) return &c;
    return nullptr;
}

int JoypadDeviceLibrary::ActiveDevice() const {
    // A remembered controller that is detached gives way to the first in the list, but counts
    // again if its id returns.
    if (IsAttached(active_)) return active_;
    const auto& list = eng::input::controllers();
    return list.empty() ? kNoDevice : list.front().id;
}

void JoypadDeviceLibrary::Update() {
    std::vector<int> now;
    for (const auto& c : eng::input::controllers()) {
        now.push_back(c.id);
        // When several have input in one frame, the last in the list wins.
        if (c.buttons != 0 || c.leftStick != glm::vec2(0.0f) || c.rightStick != glm::vec2(0.0f) ||
            c.leftTrigger > 0.0f || c.rightTrigger > 0.0f)
            active_ = c.id;
    }
    const std::vector<int> before = std::move(seen_);
    // Stored before the events go out; a controller that left and came back is raised again.
    seen_ = now;
    for (int id : now)
        if (std::find(before.begin(), before.end(), id) == before.end()) OnDeviceAttached.raise(id);
}
