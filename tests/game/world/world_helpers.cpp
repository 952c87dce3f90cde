/*
 * Registers factories for the coin, the rush coin and the rush marker, each building a new object
 * under the given parent; a test must call the function before it spawns by these names.
 */
#include "world_helpers.hpp"

#include "game/world/ZMCoinRushSpawner.hpp"

namespace worldtest {

void registerCoinTemplates() {
    eng::resources::registerTemplate("Test/Coin", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Coin", parent);
        go->transform().setRotation(eng::eulerToQuat({90.0f, 0.0f, 0.0f}));
        // A trigger reports contacts without pushing the other body away.
        go->AddComponent<eng::CircleCollider2D>(eng::CircleCollider2DDef{.radius = 0.5f, .isTrigger = true});
        go->AddComponent<ZMCoin>();
        return go;
    });
    eng::resources::registerTemplate("Test/RushCoin", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("RushCoin", parent);
        go->AddComponent<ZMRushCoin>();
        return go;
    });
    eng::resources::registerTemplate("Test/RushMarker", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("RushMarker", parent);
        go->AddComponent<ZMCoinRushMarker>();
        return go;
    });
}

} // namespace worldtest
