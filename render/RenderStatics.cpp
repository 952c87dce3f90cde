#include "render/RenderStatics.hpp"

void ResetRenderStatics() {
    // The render layer keeps no mutable statics of its own today: its scene singletons are forgotten
    // with every other one (ForgetAllInstances, from the framework).
}
