// A marker for the pause button's object; it does nothing itself. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class TimePauseButton : public eng::Behaviour {};
