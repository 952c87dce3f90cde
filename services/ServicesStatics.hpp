// The reset of the services' statics.
// Depends on: nothing.
#pragma once

// Puts every mutable static of the layer back to its start state: listeners of its static events
// cleared, cached instances unset, counters and flags at their first values, registries emptied.
// Constant tables stay. Call it between runs (the tests call it before each test).
void ResetServicesStatics();
