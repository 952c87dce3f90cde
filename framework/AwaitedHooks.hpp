// Calls that reach an operation whose owner is not in the game yet. Each such call registers itself
// here once, with the owner that will replace it; at start-up the game logs one line for every one
// still unset, and the census test lists them, so none can be forgotten or fail silently.
// Depends on: the standard library.
#pragma once

#include <string_view>
#include <vector>

struct AwaitedHook {
    std::string_view name;  // the hook as the code names it, "Class::member"
    std::string_view owner; // the operation that will replace it once it is built
    bool (*isSet)();        // whether the game has installed the hook
};

namespace AwaitedHooks {
// Adds a hook to the table (a second registration of the same name is ignored).
void Register(AwaitedHook hook);
// Every registered hook, in registration order.
const std::vector<AwaitedHook>& All();
// The registered hooks that are still unset.
std::vector<AwaitedHook> Unset();
// Logs one line per unset hook, naming it and its owner; once per process (later calls do nothing
// until Reset).
void LogUnsetOnce();
// Forgets the logged flag (the table itself is static content and stays).
void Reset();
} // namespace AwaitedHooks

// Registers a hook at static initialisation of the file that declares it:
//   static const bool kAwaited = AwaitedHooks::Registered({"ZMMoonSceneManager::BestUnlockedHatHook",
//       "ZMHatUnlockManager", [] { return bool(ZMMoonSceneManager::BestUnlockedHatHook); }});
namespace AwaitedHooks {
inline bool Registered(AwaitedHook hook) {
    Register(hook);
    return true;
}
} // namespace AwaitedHooks
