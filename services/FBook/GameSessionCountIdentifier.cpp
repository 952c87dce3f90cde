// The name of the counted game-start event, declared with the game's event names (framework/ZUMI.hpp)
// and answered here, where the lives are known.
#include "framework/ZUMI.hpp"
#include "services/Lives/ZMLifeManager.hpp"

std::string ZUMI::Event::GameSessionCountIdentifier() {
    return ZMLifeManager::IsUnlimited() ? GameSessionUnlimitedCount : GameSessionCount;
}
