// The per-class tables of named operations that messages and delayed calls look up.
#include "eng/core.hpp"

namespace eng {

namespace {
// The class every entry's operation is a member of, or "" when they name none or several.
std::string commonMemberOf(const std::vector<MessageTable::Entry>& entries) {
    if (entries.empty()) return {};
    for (const MessageTable::Entry& e : entries)
        if (e.memberOf != entries.front().memberOf) return {};
    return entries.front().memberOf;
}
} // namespace

MessageTable::MessageTable(const MessageTable& base, std::initializer_list<Entry> entries,
                           std::string_view owner)
    : base_(&base), entries_(entries), owner_(owner) {
    if (owner_.empty()) owner_ = commonMemberOf(entries_);
}

std::vector<const MessageTable::Entry*> MessageTable::allEntries() const {
    std::vector<const Entry*> out;
    for (const MessageTable* t = this; t; t = t->base_)
        for (const Entry& e : t->entries_)
            if (find(e.name) == &e) out.push_back(&e); // a nearer table's entry of that name shadows it
    return out;
}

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
    static const MessageTable none("eng.Component");
    return none;
}

} // namespace eng
