// A component whose references to other parts of its scene are wired by the scene says which of them
// resolve to nothing: unset, or set to a component that is not what the reference needs. The census
// test walks every component of every scene and fails naming each one, so a scene cannot quietly miss a
// piece the code relies on. Depends on: eng core.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "eng/core.hpp"

class ReferenceCensus {
  public:
    virtual ~ReferenceCensus() = default;
    // Appends one line per scene-wired reference that resolves to nothing, each starting with the
    // reference's name as "Class::field".
    virtual void UnsetReferences(std::vector<std::string>& out) const = 0;

  protected:
    // A reference that must be set.
    static void Require(std::vector<std::string>& out, bool set, std::string_view name) {
        if (!set) out.push_back(std::string(name) + " is unset");
    }
    // A reference to a component that must implement Interface.
    template <class Interface>
    static void RequireInterface(std::vector<std::string>& out, const eng::Component* target,
                                 std::string_view name, std::string_view interfaceName) {
        if (!target)
            out.push_back(std::string(name) + " is unset");
        else if (!dynamic_cast<const Interface*>(target))
            out.push_back(std::string(name) + " is set to a component of " + target->gameObject().name +
                          " that is no " + std::string(interfaceName));
    }
};
