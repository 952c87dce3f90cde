// The test programs' entry point.
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#ifdef ZUMI_GAME_TESTS
#include "scenes/GameStatics.hpp"

// Every game test starts from the statics of a fresh process, whatever ran before it in this one.
class FreshGameStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetGameStatics(); }
};
#endif

// The drawing tests open a window; the system's GL drivers are unloaded when it closes, and whatever
// they keep until exit then shows up in the leak report without a name to suppress it by. Keeping them
// loaded lets tools/lsan.supp name them.
static void keepGlDriversLoaded() {
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY")) keepGlDriversLoaded();
    // The device's language is the environment's; the tests read the game's texts in English.
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef ZUMI_GAME_TESTS
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameStatics);
#endif
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Check for leaks now, while the GL driver's worker threads are idle: at exit the driver tears them
    // down while the leak checker stops the world, and the checker can crash on that race.
    __lsan_do_leak_check();
#endif
    return result;
}
