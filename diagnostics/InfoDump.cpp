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

void InfoDump::ClassDump(const eng::Component& target, int n) {
    const std::string type = target.typeName();
    const eng::MessageTable* table = &target.messageTable();
    // The table of the target's own class stands for the run-time type (an unnamed first table is taken
    // as its own); the ones after it are its base classes'.
    if (table->owner().empty() || table->owner() == type) table = table->base();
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
