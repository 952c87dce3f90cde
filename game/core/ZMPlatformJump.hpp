// The accuracy of a landing, which picks its sound. Depends on: nothing.
#pragma once

enum class ZMPlatformJump : int { Normal = 0, Perfect = 1, NearMiss = 2 };
