// The preference store: values in memory, prefs.json on save, written atomically.
#include "eng/prefs.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <variant>

#include <nlohmann/json.hpp>

#include "eng/log.hpp"

namespace eng::prefs {

namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::string folder, path;
};
Store& st() {
    static Store s;
    return s;
}

bool parseMember(const std::string& key, const nlohmann::json& v) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.begin();
    if (it.key() == "int" && it->is_number_integer()) {
        const auto n = it->get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        st().values[key] = static_cast<int>(n);
        return true;
    }
    if (it.key() == "float" && it->is_number()) {
        st().values[key] = it->get<float>();
        return true;
    }
    if (it.key() == "string" && it->is_string()) {
        st().values[key] = it->get<std::string>();
        return true;
    }
    return false;
}

void keepBad(const std::string& path, const std::string& why) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    log::error("The preference file " + path + " is unreadable (" + why + "); kept as prefs.json.bad, starting from defaults");
}
} // namespace

bool load(const std::string& folder) {
    auto& s = st();
    s.values.clear();
    s.folder = folder;
    s.path = folder + "/prefs.json";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ifstream in(s.path, std::ios::binary);
    if (!in) return true;   // no file yet: a first run
    std::stringstream buf;
    buf << in.rdbuf();
    in.close();
    nlohmann::json j = nlohmann::json::parse(buf.str(), nullptr, false);
    if (j.is_discarded()) {
        keepBad(s.path, "not JSON");
        return false;
    }
    if (!j.is_object()) {
        keepBad(s.path, "not a JSON object");
        return false;
    }
    bool clean = true;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!parseMember(it.key(), it.value())) {
            log::warning("Skipping the stored value '" + it.key() + "': not {\"int\"|\"float\"|\"string\": value}");
            clean = false;
        }
    return clean;
}

const std::string& filePath() { return st().path; }

bool hasKey(std::string_view key) { return st().values.find(key) != st().values.end(); }
Kind kindOf(std::string_view key) {
    auto it = st().values.find(key);
    if (it == st().values.end()) return Kind::None;
    return static_cast<Kind>(it->second.index() + 1);
}
int getInt(std::string_view key, int def) {
    auto it = st().values.find(key);
    if (it == st().values.end() || !std::holds_alternative<int>(it->second)) return def;
    return std::get<int>(it->second);
}
float getFloat(std::string_view key, float def) {
    auto it = st().values.find(key);
    if (it == st().values.end() || !std::holds_alternative<float>(it->second)) return def;
    return std::get<float>(it->second);
}
std::string getString(std::string_view key, std::string_view def) {
    auto it = st().values.find(key);
    if (it == st().values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(def);
    return std::get<std::string>(it->second);
}
void setInt(std::string_view key, int v) { st().values.insert_or_assign(std::string(key), v); }
void setFloat(std::string_view key, float v) { st().values.insert_or_assign(std::string(key), v); }
void setString(std::string_view key, std::string_view v) { st().values.insert_or_assign(std::string(key), std::string(v)); }
void deleteKey(std::string_view key) {
    auto it = st().values.find(key);
    if (it != st().values.end()) st().values.erase(it);
}
void deleteAll() { st().values.clear(); }
std::vector<std::string> keys() {
    std::vector<std::string> k;
    for (auto& [key, v] : st().values) k.push_back(key);
    return k;
}

bool save() {
    auto& s = st();
    if (s.path.empty()) {
        log::error("The preference store was saved before it was loaded; nothing written");
        return false;
    }
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : s.values) {
        if (std::holds_alternative<int>(v))
            j[k] = {{"int", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v))
            j[k] = {{"float", std::get<float>(v)}};
        else
            j[k] = {{"string", std::get<std::string>(v)}};
    }
    const std::string text = j.dump(1);
    const std::string tmp = s.path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("Cannot write the preference file " + tmp + ": " + std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            log::error("Cannot write the preference file " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        log::error("Cannot flush the preference file " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), s.path.c_str()) != 0) {
        log::error("Cannot replace the preference file " + s.path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void reset() { st() = Store{}; }

} // namespace eng::prefs
