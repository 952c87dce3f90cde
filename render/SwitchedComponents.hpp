// Rendering components that the state-bound controllers of the game core switch on and off through
// their enabled flag: the animated colour mesh, the floating motion, the value grid, its brush and its
// sprite renderer (the real ones, included here). What the game core uses of them is the enabled flag
// alone. Depends on: eng core, ColorMesh, FloatyMovement, TriGrid, TriGridAffector, TriGridSpriteRenderer.
#pragma once

#include "eng/core.hpp"
#include "render/ColorMesh.hpp"
#include "render/FloatyMovement.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"
#include "render/TriGridSpriteRenderer.hpp"
