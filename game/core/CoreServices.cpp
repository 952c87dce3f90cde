/*
 * Forwards a named effect burst to the installed hook; without one it logs an error and returns.
 */
#include "game/core/CoreServices.hpp"

#include <string>

#include "eng/log.hpp"

void CoreServices::EmitWithData(std::string_view id, glm::vec3 position, std::optional<glm::quat> rotation) {
    if (emitWithData) {
        emitWithData(id, position, rotation);
        return;
    }
    eng::log::error("OmniEmitter[" + std::string(id) + "] cannot be found");
}
