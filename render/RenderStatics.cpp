#include "render/RenderStatics.hpp"

#include "render/TriGridSpriteRenderer.hpp"

void ResetRenderStatics() {
    // The scene singletons of the layer are forgotten with every other one (ForgetAllInstances, from the
    // framework); the value grids' sprite renderer registry is the layer's own.
    TriGridSpriteRenderer::ResetStatics();
}
