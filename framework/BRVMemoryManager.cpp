#include "framework/BRVMemoryManager.hpp"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"

std::int64_t BRVMemoryManager::TotalMemoryKB() {
    struct mallinfo2 mi = mallinfo2();
    std::int64_t bytes = static_cast<std::int64_t>(mi.uordblks + mi.hblkhd);
    if (bytes == 0) {
        // Under a replacement allocator the heap counters read 0: take the resident size instead.
        long pages = 0, resident = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(f);
        }
        bytes = static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
    }
    return bytes / 1024;
}

void BRVMemoryManager::DidReceiveMemoryWarning() {
    const std::int64_t before = TotalMemoryKB();
    eng::resources::unloadUnused();
    const std::int64_t after = TotalMemoryKB();
    eng::log::info(fmt::format("DidReceiveMemoryWarning: {0} => {1}", before, after));
}

const eng::MessageTable& BRVMemoryManager::messageTable() const {
    static const eng::MessageTable table(
        PersistentInstance<BRVMemoryManager>::messageTable(),
        {
            {"DidReceiveMemoryWarning", &BRVMemoryManager::DidReceiveMemoryWarning},
        });
    return table;
}

void BRVMemoryManager::OnEnable() {
    if (!warningListener_)
        warningListener_ = eng::subscribe(eng::app::memoryWarningEvent(), [this] {
            if (instance.get() == this) DidReceiveMemoryWarning();
        });
}

void BRVMemoryManager::OnDisable() { warningListener_.reset(); }
