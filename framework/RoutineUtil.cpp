/*
 * Polls the real-time clock once a frame, so a wait ends on the first frame at or past its
 * deadline.
 */
#include "framework/RoutineUtil.hpp"

#include "eng/time.hpp"

namespace RoutineUtil {

eng::Routine WaitForRealSeconds(float time) {
    const float start = eng::time::realtimeSinceStartup();
    while (eng::time::realtimeSinceStartup() < start + time)
        co_await eng::nextFrame();
}

} // namespace RoutineUtil
