// The preference store's background writer: snapshots of the store written in order, off the frame, each
// to a unique temporary file flushed to disk and renamed over prefs.json, then the folder flushed.
#include "core/prefs_internal.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"

namespace eng::prefs::detail {

namespace {
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

std::string serialize(const Values& values, const Kept& kept) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        if (std::holds_alternative<int>(v))
            j[k] = {{"int", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v))
            j[k] = {{"float", std::get<float>(v)}};
        else if (const auto& s = std::get<std::string>(v); validUtf8(s))
            j[k] = {{"string", s}};
        else
            j[k] = {{"bytes", toHex(s)}};
    }
    for (const auto& [k, raw] : kept)
        j[k] = raw;
    return j.dump(1);
}

bool writeDurably(const std::string& folder, const std::string& path, const std::string& text,
                  std::string& why) {
    std::string tmp = path + kTempSuffix + "XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        why = "cannot create a temporary file in " + printable(folder) + ": " + std::strerror(e) +
              "; the old file is untouched";
        return false;
    }
    const auto fail = [&](const std::string& what, int err) {
        why = what + ": " + std::strerror(err) + "; the old file is untouched";
        ::unlink(tmp.c_str());
        return false;
    };
    ::fchmod(fd, 0644);
    const bool written = writeAll(fd, text);
    int err = errno;
    if (!written) {
        ::close(fd);
        return fail("cannot write " + printable(tmp), err);
    }
    if (::fsync(fd) != 0) {
        err = errno;
        ::close(fd);
        return fail("cannot flush " + printable(tmp), err);
    }
    if (::close(fd) != 0) return fail("cannot close " + printable(tmp), errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        return fail("cannot rename " + printable(tmp) + " to " + printable(path), errno);
    // The rename is durable once the folder is flushed.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0) {
        const int e = errno;
        why = "cannot flush the folder " + printable(folder) + ": " + std::strerror(e) +
              "; the new file may not survive a crash";
        if (dfd >= 0) ::close(dfd);
        return false;
    }
    ::close(dfd);
    return true;
}

Writer::~Writer() { stop(); }

void Writer::submit(Snapshot s) {
    std::lock_guard lock(m_);
    pending_ = std::move(s); // a save still waiting is replaced: only the newest state matters
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool Writer::flush() {
    std::unique_lock lock(m_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
    return std::exchange(allOk_, true);
}

void Writer::stop() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

std::vector<std::string> Writer::takeMessages() {
    std::lock_guard lock(m_);
    return std::exchange(messages_, {});
}

void Writer::run() {
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return; // stopping, and the last write is done
        Snapshot s = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        std::string why;
        bool ok = false;
        try {
            ok = writeDurably(s.folder, s.path, serialize(s.values, s.kept), why);
        } catch (const std::exception& e) {
            why = e.what();
        }
        // Durable from here on: outside checks wait for this line before killing the process.
        if (ok)
            trace::recordAt(s.frame, "prefs",
                            "saved " + printable(s.path) + " (save " + std::to_string(s.number) + ")");
        lock.lock();
        busy_ = false;
        allOk_ = allOk_ && ok;
        if (!ok) messages_.push_back("Cannot save the preference store: " + why);
        idle_.notify_all();
    }
}

Writer& writer() {
    // Built before the writer, so they outlive its thread at exit.
    static const bool early = [] {
        (void)log::captured();
        (void)trace::lines();
        (void)time::frameCount();
        return true;
    }();
    (void)early;
    static Writer* w = nullptr;
    static pid_t owner = 0;
    static std::vector<Writer*> abandoned;
    if (w == nullptr || owner != ::getpid()) {
        // After fork() the parent's thread is not here and its mutex may be held: leave that writer be.
        if (w != nullptr) abandoned.push_back(w);
        w = new Writer;
        owner = ::getpid();
        static struct Reaper {
            ~Reaper() {
                if (w != nullptr && owner == ::getpid()) delete w;
            }
        } reaper;
    }
    return *w;
}

} // namespace eng::prefs::detail
