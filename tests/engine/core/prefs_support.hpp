// Helpers shared by the preference store's tests: files, the store's file parsed, child processes.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace prefs_test {

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// The store's file parsed (discarded when missing or broken).
inline nlohmann::json parsed(const std::string& dir) {
    return nlohmann::json::parse(readFile(dir + "/prefs.json"), nullptr, false);
}
// Runs `fn` in a child process and gives its exit code (-1 when it did not exit by itself). With
// `unprivileged`, the child first becomes the user nobody, whom file permissions bind (root's do not).
inline int inChild(const std::function<int()>& fn, bool unprivileged = false) {
    const pid_t pid = ::fork();
    if (pid < 0) return -2;
    if (pid == 0) {
        if (unprivileged && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(98);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace prefs_test
