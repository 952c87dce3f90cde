/*
 * Waits for Space, then applies power as an impulse, or logs a warning when the object has no
 * rigid body.
 */
#include "diagnostics/PhysicsTester.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"

void PhysicsTester::Update() {
    if (!eng::input::getKeyDown(eng::input::Key::Space)) return;
    shoot = false;
    if (auto* body = GetComponent<eng::Rigidbody>())
        body->AddForce(power, eng::ForceMode::Impulse);
    else
        eng::log::warning("PhysicsTester - no rigid body on " + gameObject().name);
}
