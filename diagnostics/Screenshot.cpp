/*
 * Names each picture by the stored counter, requests it from the renderer, then raises the
 * counter.
 */
#include "diagnostics/Screenshot.hpp"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "framework/BRVBasicData.hpp"

int Screenshot::ScreenshotCount() { return BRVBasicData::GetInt(ScreenshotDataKey, 0); }

void Screenshot::ScreenshotCount(int count) {
    BRVBasicData::SetInt(ScreenshotDataKey, count);
    BRVBasicData::Save();
}

std::string Screenshot::ScreenshotName() {
    // fmt::runtime is needed because the template is a std::string, not a compile-time constant.
    return fmt::format(fmt::runtime(ScreenshotNameTemplate), ScreenshotCount());
}

void Screenshot::TakeScreenshot() {
    if (Screenshot* s = Instance()) s->Capture();
}

void Screenshot::Capture() {
    const std::string fileName = ScreenshotFolder + ScreenshotName();
    const std::filesystem::path path = std::filesystem::path(eng::app::dataFolder()) / fileName;
    // With an error_code a failure is logged instead of thrown, and the request still follows.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        eng::log::error("Screenshot: cannot make the folder " + path.parent_path().string() + ": " +
                        ec.message());
    eng::render::requestScreenshot(path.string(), {}, size);
    // Raised only after the name is built, so the first picture is number 0.
    ScreenshotCount(ScreenshotCount() + 1);
}
