// Rendering components that the state-bound controllers of the game core switch on and off through
// their enabled flag: the animated colour mesh and the floating motion (the colour mesh, the value grid,
// its brush and its sprite renderer are the real ones, included here). What the game core uses of them is the
// enabled flag alone. Depends on: eng core, TriGrid, TriGridAffector, TriGridSpriteRenderer, ColorMesh.
#pragma once

#include "eng/core.hpp"
#include "render/ColorMesh.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"
#include "render/TriGridSpriteRenderer.hpp"

class FloatyMovement : public eng::Behaviour {};
