/*
 * Loads one JSON object from disk at construction and writes it back on request through a
 * temporary file and a rename. The constructor prepares the folder and runs Load; canSave_ starts
 * false and turns true when the file was absent, when it was parsed, or when KeepAside has moved
 * it away. Callers edit document_ in between, and nothing reaches the disk until Save, which tests
 * canSave_ first.
 */
#include "services/Social/GameServiceRecord.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "eng/log.hpp"

namespace fs = std::filesystem;

namespace {
std::string errnoText(int e) { return std::strerror(e); }

// Renames without ever replacing an existing file; false with errno set when `to` is taken.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL or ENOSYS means that the file system or kernel lacks the no-replace rename. link()
    // keeps the same promise, since it fails with EEXIST when `to` is taken, the errno KeepAside
    // needs to try another name.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // write() may take only part of the text: if 60 of 100 bytes go out, the next call sends the
    // other 40.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

GameServiceRecord::GameServiceRecord(const std::string& folder, const std::string& fileName)
    : folder_(folder), path_((fs::path(folder) / fileName).string()) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        eng::log::error("Game service: the folder " + folder_ + " cannot be used (" + ec.message() +
                        "); its records are not saved");
        return;
    }
    Load();
}

void GameServiceRecord::Load() {
    struct stat sb {};
    if (::stat(path_.c_str(), &sb) != 0) {
        if (errno == ENOENT) {
            canSave_ = true; // a first run: nothing to read
            return;
        }
        eng::log::error("Game service: " + path_ + " cannot be read (" + errnoText(errno) +
                        "); it is left as it is and not written");
        return;
    }
    if (!S_ISREG(sb.st_mode)) {
        eng::log::error("Game service: " + path_ +
                        " is not a regular file; it is left as it is and not written");
        return;
    }
    // A file of exactly 1048576 bytes is still read; one byte more is set aside without loading
    // it.
    if (static_cast<std::size_t>(sb.st_size) > kMaxBytes) {
        KeepAside("it is larger than " + std::to_string(kMaxBytes >> 20) + " MiB");
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        eng::log::error("Game service: " + path_ + " cannot be read (" + errnoText(errno) +
                        "); it is left as it is and not written");
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, a parse error comes back as a discarded value; an empty file ends there
    // too.
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        KeepAside("it is not JSON");
        return;
    }
    if (!j.is_object()) {
        KeepAside("it holds no JSON object");
        return;
    }
    document_ = std::move(j);
    canSave_ = true;
}

void GameServiceRecord::KeepAside(const std::string& why) {
    // Tries .bad, then .bad.1 up to .bad.999; any error but a taken name ends the search.
    for (int i = 0; i < 1000; ++i) {
        const std::string to = path_ + ".bad" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (renameNoReplace(path_, to)) {
            eng::log::error("Game service: " + path_ + " is damaged (" + why + "); kept as " + to +
                            ", starting empty");
            canSave_ = true;
            return;
        }
        if (errno != EEXIST) break;
    }
    eng::log::error("Game service: " + path_ + " is damaged (" + why +
                    ") and cannot be kept aside; it is left as it is and not written");
}

bool GameServiceRecord::Save() {
    if (!canSave_) {
        eng::log::warning("Game service: " + path_ + " is not written (see the earlier line about it)");
        return false;
    }
    // The temporary file lies beside the target, because rename() is atomic only within one file
    // system. mkostemp replaces the six X in place.
    std::string tmp = path_ + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        eng::log::error("Game service: cannot write " + path_ + " (" + errnoText(errno) +
                        "); the old file stays");
        return false;
    }
    ::fchmod(fd, 0644);
    const std::string text = document_.dump(1) + "\n";
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    const int err = errno;
    // close() stands first so that the descriptor is released on every path, and the rename runs
    // only after write, flush and close succeeded. As close() may change errno, a write or flush
    // error was saved in err.
    if (::close(fd) != 0 || !ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int e = ok ? errno : err;
        ::unlink(tmp.c_str());
        eng::log::error("Game service: cannot write " + path_ + " (" + errnoText(e) +
                        "); the old file stays");
        return false;
    }
    const int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is already done here, so a failed flush returns false with the new content in
    // place.
    const bool durable = dfd >= 0 && ::fsync(dfd) == 0;
    if (dfd >= 0) ::close(dfd);
    if (!durable) {
        eng::log::error("Game service: " + path_ + " was written but its folder could not be flushed");
        return false;
    }
    return true;
}
