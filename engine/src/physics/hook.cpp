// Plugs both physics worlds into the engine's fixed step.
#include "eng/engine.hpp"
#include "eng/physics.hpp"
#include "eng/time.hpp"

namespace eng::phys3 {

// Registers the physics step once; the hook outlives engine restarts, the worlds reset with their objects.
void ensureHook() {
    static int id = 0;
    if (id != 0) return;
    id = addHook(Hook::Physics, [] {
        const float dt = time::fixedDeltaTime();
        physics::Simulate(dt);
        physics2d::Simulate(dt);
    });
}

} // namespace eng::phys3
