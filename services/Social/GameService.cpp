/*
 * Holds the one installed game service and creates the desktop's on demand.
 */
#include "services/Social/GameService.hpp"

#include "services/Social/DesktopGameService.hpp"

namespace {
std::unique_ptr<GameService>& installed() {
    static std::unique_ptr<GameService> service;
    return service;
}
} // namespace

GameService& GameService::Current() {
    auto& s = installed();
    if (!s) s = std::make_unique<DesktopGameService>();
    return *s;
}

// The previous service is destroyed here, so references obtained earlier from Current become
// invalid.
void GameService::Install(std::unique_ptr<GameService> service) { installed() = std::move(service); }

void GameService::ResetStatics() { installed().reset(); }
