// Contact bookkeeping shared by the 2D and 3D worlds: which pairs began, went on or stopped touching
// in a step. The events are handed out after the step, never inside it.
#pragma once

#include <map>
#include <vector>

namespace eng::physics_detail {

enum class ContactKind { Enter, Stay, Exit };

template <class Data> struct ContactEvent {
    ContactKind kind;
    Data data;
};

// Compares the pairs touching after this step with those of the last one (whose ends must both still
// exist to be told of an exit), and keeps this step's pairs for the next.
template <class Key, class Data>
std::vector<ContactEvent<Data>> diffContacts(std::map<Key, Data>& touching, std::map<Key, Data> now) {
    std::vector<ContactEvent<Data>> events;
    for (auto& [k, d] : now)
        events.push_back({touching.count(k) ? ContactKind::Stay : ContactKind::Enter, d});
    for (auto& [k, d] : touching)
        if (!now.count(k) && d.a && d.b) events.push_back({ContactKind::Exit, d});
    touching = std::move(now);
    return events;
}

} // namespace eng::physics_detail
