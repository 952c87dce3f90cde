// The test programs' entry point.
#include <dlfcn.h>
#include <gtest/gtest.h>

// The drawing tests open a window; the system's GL drivers are unloaded when it closes, and whatever
// they keep until exit then shows up in the leak report without a name to suppress it by. Keeping them
// loaded lets tools/lsan.supp name them.
static void keepGlDriversLoaded() {
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY")) keepGlDriversLoaded();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
