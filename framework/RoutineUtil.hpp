// Routine steps shared by the framework. Depends on: eng routine and time.
#pragma once

#include "eng/routine.hpp"

namespace RoutineUtil {
// Waits `time` seconds of real time, unaffected by the time scale and the pause flag; 0 or less ends
// at once. Use as `co_await RoutineUtil::WaitForRealSeconds(1.0f);`.
eng::Routine WaitForRealSeconds(float time);
} // namespace RoutineUtil
