/*
 * Hands out an object's components as raw, non-owning pointers, destroys those in such a list
 * while skipping null entries, and logs an error when an instantiated template lacks the requested
 * component type.
 */
#include "framework/BRVUtil.hpp"

#include "eng/log.hpp"

namespace BRV {

std::vector<eng::Component*> Util::GetAllComponents(eng::GameObject* go) {
    std::vector<eng::Component*> out;
    if (!go) return out;
    for (const auto& c : go->components())
        out.push_back(c.get());
    return out;
}

void Util::RemoveAllComponents(const std::vector<eng::Component*>& components) {
    for (eng::Component* c : components)
        if (c) eng::Destroy(c);
}

void Util::logMissing(const std::string& templatePath, const std::string& typeName) {
    eng::log::error("BRV.Util: the copy of '" + templatePath + "' carries no " + typeName);
}

} // namespace BRV
