// The per-class tables of named operations that messages and delayed calls look up.
#include "eng/core.hpp"

namespace eng {

MessageTable::MessageTable(const MessageTable& base, std::initializer_list<Entry> entries)
    : base_(&base), entries_(entries) {}

const MessageTable::Entry* MessageTable::find(std::string_view op) const {
    for (const MessageTable* t = this; t; t = t->base_)
        for (const Entry& e : t->entries_)
            if (e.name == op) return &e;
    return nullptr;
}

bool MessageTable::call(Component& c, std::string_view op, const std::any& arg) const {
    const Entry* e = find(op);
    return e && e->call(c, arg);
}

bool MessageTable::has(std::string_view op) const { return find(op) != nullptr; }

const MessageTable& Component::messageTable() const {
    static const MessageTable none;
    return none;
}

} // namespace eng
