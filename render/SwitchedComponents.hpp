// Rendering components that the state-bound controllers of the game core switch on and off through
// their enabled flag: the animated colour mesh, the floating motion, the value grid, its brush and its
// sprite renderer. What the game core uses of them is the enabled flag alone. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class Color32Mesh : public eng::Behaviour {};
class FloatyMovement : public eng::Behaviour {};
class TriGrid32 : public eng::Behaviour {};
class TriGridBrush : public eng::Behaviour {};
class TriGridSpriteRenderer : public eng::Behaviour {};
