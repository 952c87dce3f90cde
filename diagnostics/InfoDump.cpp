#include "diagnostics/InfoDump.hpp"

#include <string>

#include "eng/log.hpp"
#include "framework/BRVExtensions.hpp"

void InfoDump::DumpSceneObject(const eng::GameObject& object) {
    using BRV::Extensions::SceneObject_::BRVSceneObjectExtensions;
    for (eng::Component* c : BRVSceneObjectExtensions::GetAddedComponents(object))
        Dump(*c);
}

void InfoDump::Dump(const eng::Component& target) {
    const std::string type = target.typeName();
    for (const eng::MessageTable::Entry* e : target.messageTable().allEntries()) {
        std::string line = type + "@ " + e->name + " (";
        if (!e->argType.empty()) line += "(" + e->argType + ")arg, ";
        eng::log::info(line + " )");
    }
    // Our components have no table of properties to read at run time (their fields are plain members),
    // so no property lines follow.
}

namespace {
// Whether `table` is the own table of the class named `type`: it is named so, or, unnamed, one of its
// operations is a member of that class.
bool ownTableOf(const eng::MessageTable& table, const std::string& type) {
    if (!table.owner().empty()) return table.owner() == type;
    for (const eng::MessageTable::Entry& e : table.entries())
        if (e.memberOf == type) return true;
    return false;
}
} // namespace

void InfoDump::ClassDump(const eng::Component& target, int n) {
    const std::string type = target.typeName();
    const eng::MessageTable* table = &target.messageTable();
    // The table of the target's own class stands for the run-time type; the ones after it (or all of
    // them, for a class that has none of its own) are its base classes'.
    if (ownTableOf(*table, type)) table = table->base();
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            eng::log::info(type);
            continue;
        }
        if (!table) {
            eng::log::info("null");
            return;
        }
        eng::log::info(table->owner().empty() ? std::string("(unnamed)") : table->owner());
        table = table->base();
    }
}

void InfoDumpHelper::Update() {
    if (!logData) return;
    InfoDump::DumpSceneObject(gameObject());
    logData = false;
}
