// The application: run mode, data folder, platform name and the application's events.
#include "eng/app.hpp"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

#include "core/internals.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/trace.hpp"

// One App record holds the run's settings, events and handlers, and the functions below read or
// change it. Pause, focus and quit notices go first to the active components and then to the
// subscribers of the matching event. quit() only raises a flag for the frame loop to read, and the
// handlers run later, in deliverQuit(). Requests to the desktop, such as opening a link, are
// written to the trace first.
extern char** environ;

namespace eng::app {

namespace {
struct App {
    bool dev = false, headless = true, quit = false;
    int fps = 60;
    std::string data, platform = "Linux";
    Event<bool> pause, focus;
    Event<> quitEv, memory;
    std::function<void()> toBackground;
    std::function<std::chrono::system_clock::time_point()> clock;
};
// Built on first use, so code that runs during static initialisation can call in here as well.
App& a() {
    static App x;
    return x;
}

template <class F> void eachComponent(F&& f) {
    auto& v = Internals::components();
    // The count is fixed up front, so components added by a handler are not visited in this round.
    // Indexing keeps working if the list is reallocated meanwhile.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        // Empty slots, components being destroyed and those on inactive objects are skipped.
        if (c && !c->isDestroying() && c->gameObject().activeInHierarchy()) f(c);
    }
}
} // namespace

bool isDevelopment() { return a().dev; }
void setDevelopment(bool dev) { a().dev = dev; }
bool isHeadless() { return a().headless; }
void setHeadless(bool h) { a().headless = h; }
int targetFrameRate() { return a().fps; }
void setTargetFrameRate(int fps) { a().fps = fps; }
static bool& pacedByDisplay() { // the window's, so it outlives an app reset while the window stays
    static bool p = false;
    return p;
}
bool framesPacedByDisplay() { return pacedByDisplay(); }
void setFramesPacedByDisplay(bool paced) { pacedByDisplay() = paced; }

std::chrono::system_clock::time_point deviceNow() {
    // A clock that has been set replaces the system time; setting an empty function brings the
    // system time back.
    return a().clock ? a().clock() : std::chrono::system_clock::now();
}
void setDeviceClock(std::function<std::chrono::system_clock::time_point()> clock) {
    a().clock = std::move(clock);
}

// A variable that is set but empty counts as unset. With neither variable, the result is relative
// to the working directory.
std::string defaultDataFolder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/zumi";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/zumi";
    return "zumi-data";
}
const std::string& dataFolder() {
    if (a().data.empty()) a().data = defaultDataFolder();
    std::error_code ec;
    // The folder is created on each call, so it also appears after setDataFolder(). Errors are
    // dropped, so the returned path may not exist and callers must still check their own file
    // operations.
    std::filesystem::create_directories(a().data, ec);
    return a().data;
}
void setDataFolder(std::string dir) { a().data = std::move(dir); }

std::string executableFolder() {
    std::error_code ec;
    // On Linux this link points to the running binary. If it can't be read the result is empty,
    // and the asset search gives up.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string findAssetFolder() {
    const std::string exe = executableFolder();
    return exe.empty() ? std::string() : findAssetFolder(exe);
}

std::string findAssetFolder(const std::string& exeFolder) {
    const std::filesystem::path base(exeFolder);
    // The folder beside the program wins over the installed layout. For a program in /usr/bin the
    // second candidate lies under /usr/share once the ".." is resolved.
    for (const auto& candidate : {base / "data", base / ".." / "share" / "zumi" / "data"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec))
            return std::filesystem::weakly_canonical(candidate, ec).string();
    }
    return {};
}

const std::string& platformName() { return a().platform; }
void setPlatformName(std::string name) { a().platform = std::move(name); }

Event<bool>& pauseEvent() { return a().pause; }
Event<bool>& focusEvent() { return a().focus; }
Event<>& quitEvent() { return a().quitEv; }
Event<>& memoryWarningEvent() { return a().memory; }

void notifyPause(bool paused) {
    trace::record("app", paused ? "pause" : "resume");
    eachComponent([&](Component* c) { c->OnApplicationPause(paused); });
    a().pause.raise(paused);
}
void notifyFocus(bool focused) {
    eachComponent([&](Component* c) { c->OnApplicationFocus(focused); });
    a().focus.raise(focused);
}
void notifyMemoryWarning() { a().memory.raise(); }

void quit() { a().quit = true; }
bool quitRequested() { return a().quit; }

bool openURL(std::string_view url) {
    const std::string u(url);
    if (u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0) {
        log::error("Not opening a link that is not http(s): " + u);
        return false;
    }
    trace::record("service", "openURL " + u);
    // A headless run reports success without starting a process, so callers behave as they would
    // with a desktop.
    if (isHeadless()) return true;
    pid_t pid = 0;
    // The argument list takes non-const char pointers, hence the local array and the string copy.
    // No shell is involved, so characters such as & in the link reach the program unchanged.
    char prog[] = "xdg-open";
    std::string arg = u;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log::error("Could not start xdg-open for " + u);
        return false;
    }
    // True means that the helper was started, not that the page opened.
    return true;
}

void sendToBackground() {
    trace::record("app", "sendToBackground");
    if (a().toBackground) a().toBackground();
}
void setBackgroundHandler(std::function<void()> fn) { a().toBackground = std::move(fn); }

void reset() {
    // Only the data folder survives. Subscribers, the background handler and the device clock are
    // dropped, and the run is headless again until told otherwise.
    const std::string data = a().data;
    a() = App{};
    a().data = data;
}

// Called once from the frame loop when the run ends, however it ends (the frame limit, quit(), the
// window's close): the quit handlers run, then the preference store reaches the disk with whatever
// they and the game wrote without saving.
void deliverQuit() {
    eachComponent([](Component* c) { c->OnApplicationQuit(); });
    a().quitEv.raise();
    // Saving comes last so that it includes what the quit handlers wrote; with no file path there
    // is nowhere to save.
    if (!prefs::filePath().empty()) prefs::save();
}

} // namespace eng::app
