// The current call stack as text: one frame a line, innermost first, with demangled function names and
// the module and offset that a symbolizer turns into a file and line.
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "eng/core.hpp"

namespace eng {

namespace {
// The position of this capture's own frame: a sanitizer's wrapper of backtrace may stand before it.
int ownFrame(void* const* frames, int n) {
    for (int i = 0; i < std::min(n, 4); ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_saddr == reinterpret_cast<void*>(&currentStackTrace))
            return i;
    }
    return 0;
}
} // namespace

std::string currentStackTrace(int skipFrames) {
    void* frames[64];
    const int n = backtrace(frames, 64);
    std::string out;
    for (int i = ownFrame(frames, n) + 1 + std::max(0, skipFrames); i < n; ++i) {
        Dl_info info{};
        std::string fn = "?", module = "?";
        std::uintptr_t offset = 0;
        if (dladdr(frames[i], &info)) {
            if (info.dli_fname) module = info.dli_fname;
            if (info.dli_sname) {
                int status = 0;
                std::unique_ptr<char, void (*)(void*)> d(
                    abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
                fn = (status == 0 && d) ? d.get() : info.dli_sname;
            }
            offset = reinterpret_cast<std::uintptr_t>(frames[i]) -
                     reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "+0x%zx", static_cast<std::size_t>(offset));
        out += fn + " (" + module + buf + ")\n";
    }
    return out;
}

} // namespace eng
