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
    std::string data, log, script, trace, platform = "desktop";
    int width = 1080, height = 1920;
    float dpi = 420.0f;
    bool screenGiven = false;
    struct Shot {
        long long frame;
        std::string file;
    };
    std::vector<Shot> screenshots;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The usage text printed by --help and after an error.
const char* usage();
