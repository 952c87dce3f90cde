// The preference store's data folder and file: checks, the folder's lock, a bounded read of regular
// files only, damaged files kept aside under names never reused.
#include "core/prefs_internal.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::prefs::detail {

namespace {
// Prepares the store's folder and brings its file into memory, reporting trouble as text or a
// status instead of throwing. checkFolder() creates what lockFolder() then opens, so it has to
// come first, and the descriptor from lockFolder() is the lock itself. readStore() sorts the
// outcome into Missing, Read, Unreadable or Damaged, and keepAside() can move a file out of the
// way without overwriting an earlier one. The messages are built from errno, so each is made
// before another system call can change it.
std::string errnoText() { return std::strerror(errno); }

const char* fileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}
std::string notRegular(mode_t mode) {
    return std::string("it is ") + fileKind(mode) + ", not a regular file";
}
std::string tooBig() { return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"; }

// Renames without ever replacing an existing file: -1 with errno EEXIST when `to` is taken.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean that the flag is not supported; any other, EEXIST included, goes
    // back to the caller with errno intact.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without RENAME_NOREPLACE: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    // Between link() and unlink() the file has both names, so its contents stay reachable
    // throughout.
    return ::unlink(from.c_str());
}
} // namespace

std::string checkFolder(const std::string& folder) {
    struct stat sb {};
    if (::stat(folder.c_str(), &sb) != 0) {
        if (errno == ELOOP) return "is a symlink loop (" + errnoText() + ")";
        // ENOENT and ENOTDIR go on to create_directories(), which either makes the missing levels
        // or says why it cannot.
        if (errno != ENOENT && errno != ENOTDIR) return "cannot be used (" + errnoText() + ")";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return "cannot be created (" + ec.message() + ")";
        // The first stat() failed, so sb has to be filled again before its mode is tested below.
        if (::stat(folder.c_str(), &sb) != 0) return "cannot be created (" + errnoText() + ")";
    }
    if (!S_ISDIR(sb.st_mode))
        return std::string("is ") + (S_ISREG(sb.st_mode) ? "a file" : fileKind(sb.st_mode)) +
               ", not a folder";
    // Creating, renaming and removing entries in a folder needs both write and search permission
    // on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "is not writable (" + errnoText() + ")";
    return "";
}

int lockFolder(const std::string& folder, std::string& why) {
    // O_CLOEXEC keeps a program started with exec from inheriting the descriptor, which would hold
    // the lock after this process has closed its own.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot be locked (" + errnoText() + ")";
        return -1;
    }
    // LOCK_NB makes a second holder fail at once with EWOULDBLOCK instead of waiting for the first
    // to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? "is in use by another ZUMI" : "cannot be locked (" + errnoText() + ")";
        ::close(fd);
        return -1;
    }
    return fd;
}

void unlockFolder(int fd) {
    if (fd >= 0) ::close(fd); // closing the only descriptor releases the lock
}

FileRead readStore(const std::string& path) {
    struct stat sb {};
    if (::stat(path.c_str(), &sb) != 0) {
        // stat() follows links, lstat() does not: if lstat() finds something after ENOENT, a link
        // exists whose target is gone, and that must not pass for a first run.
        if (errno == ENOENT && ::lstat(path.c_str(), &sb) != 0) return {}; // no file yet: a first run
        return {FileRead::Unreadable, "", errno == ENOENT ? "a link to a missing file" : errnoText()};
    }
    // Never open what is not a regular file: a named pipe would block, a device never ends.
    if (!S_ISREG(sb.st_mode)) return {FileRead::Damaged, "", notRegular(sb.st_mode)};
    if (static_cast<std::size_t>(sb.st_size) > kMaxFileBytes) return {FileRead::Damaged, "", tooBig()};
    // The path may have changed since stat(): O_NONBLOCK keeps the open from hanging on a pipe,
    // and fstat() below tests what was really opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The file vanished between stat() and open(), which counts as Missing too.
        if (errno == ENOENT) return {};
        return {FileRead::Unreadable, "", errnoText()};
    }
    FileRead r{FileRead::Read, "", ""};
    if (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) r = {FileRead::Damaged, "", notRegular(sb.st_mode)};
    char buf[65536];
    while (r.status == FileRead::Read) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Assigning a whole new FileRead also drops the text read so far, so a failed read never
        // hands out partial contents.
        if (n < 0) r = {FileRead::Unreadable, "", errnoText()};
        if (n <= 0) break;
        r.text.append(buf, static_cast<std::size_t>(n));
        // Checked again while reading because the file can grow after stat(). Exactly 4 MiB is
        // still accepted; one byte more ends the loop through the changed status.
        if (r.text.size() > kMaxFileBytes) r = {FileRead::Damaged, "", tooBig()};
    }
    ::close(fd);
    return r;
}

std::string keepAside(const std::string& path, std::string& why) {
    // With .bad and .bad.1 taken, i = 2 yields .bad.2; the last name tried is .bad.99. Only EEXIST
    // moves on to the next name, since another error would not be cured by a different number.
    for (int i = 0; i < kMaxKeptFiles; ++i) {
        const std::string to = path + ".bad" + (i == 0 ? "" : "." + std::to_string(i));
        if (renameNoReplace(path, to) == 0) return to;
        if (errno == EEXIST) continue;
        why = errnoText();
        return "";
    }
    why = "the names .bad to .bad." + std::to_string(kMaxKeptFiles - 1) + " are all taken";
    return "";
}

void removeStaleTemps(const std::string& path) {
    const std::filesystem::path p(path);
    // For prefs.json the prefix is prefs.json.tmp, which matches the names writeDurably() makes
    // and leaves the .bad files alone.
    const std::string prefix = p.filename().string() + ".tmp";
    std::error_code ec;
    // Cleaning up is best effort: an error from opening or advancing the iterator ends the loop
    // without a report.
    for (std::filesystem::directory_iterator it(p.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) ::unlink(it->path().c_str());
    }
}

} // namespace eng::prefs::detail
