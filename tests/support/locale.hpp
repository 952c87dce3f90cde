// Sets the device's locale (LC_ALL) for one test and puts the old one back at the end.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

struct Locale {
    explicit Locale(const char* l) {
        if (const char* was = std::getenv("LC_ALL")) previous = was;
        ::setenv("LC_ALL", l, 1);
    }
    ~Locale() {
        if (previous.empty())
            ::unsetenv("LC_ALL");
        else
            ::setenv("LC_ALL", previous.c_str(), 1);
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;
    std::string previous;
};

} // namespace testing_support
