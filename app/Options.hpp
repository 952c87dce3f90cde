// The command line of zumi.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false, dev = false, help = false;
    long long frames = -1;
    unsigned long long seed = 0;
    bool seedGiven = false;
    std::string data, log, script, trace, platform = "editor";
    std::string scene; // --scene: the development scene opened over the menu ("" for none)
    int width = 1080, height = 1920;
    float dpi = 420.0f;
    bool screenGiven = false;
    struct Shot {
        long long frame;
        std::string file;
    };
    std::vector<Shot> screenshots;
};

// The publisher back-ends --platform selects.
inline constexpr const char* kPlatforms[] = {"editor", "ios", "android"};
bool isPlatform(const std::string& name);

// The screens --screen accepts.
inline constexpr int kMinScreenPixels = 16, kMaxScreenPixels = 16384;
inline constexpr float kMinDpi = 50.0f, kMaxDpi = 2000.0f;

// Parses argv; on a bad argument returns nothing and sets `error` (naming the option and the value).
// Numbers are read without exceptions; a --screenshot frame after the last of --frames is an error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// "" when --scene names one of `developmentScenes` (or is not given), else the error naming it and the
// scenes there are.
std::string checkDevelopmentScene(const Options& o, const std::vector<std::string>& developmentScenes);
// The usage text printed by --help and after an error.
const char* usage();
