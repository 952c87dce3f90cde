// Resources: text assets from the asset folder, object templates and typed assets by path.
#include "eng/resources.hpp"

#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

#include "eng/log.hpp"

namespace eng::resources {

namespace {
// Holds one process-wide registry of templates, assets and factories, and reads text files from a
// settable folder. Templates are found by path alone, assets and factories by path and type
// together, so one path can serve several types. findAsset() fills the asset map from the
// factories on demand, and unloadUnused() empties it again of what a factory can rebuild. Nothing
// here locks, so calls must not overlap between threads.
struct Res {
    std::string folder = "data";
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> assets;
    std::map<std::pair<std::string, std::type_index>, Factory> factories;
};
Res& R() {
    static Res r;
    return r;
}
// An empty file gives an empty string; nullopt means only that the file could not be opened.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Refuses ".." anywhere, so a name such as "a..b" is turned down too.
bool safePath(std::string_view p) {
    return !p.empty() && p.front() != '/' && p.find("..") == std::string_view::npos;
}
} // namespace

void setAssetFolder(std::string dir) { R().folder = std::move(dir); }
const std::string& assetFolder() { return R().folder; }

std::optional<std::string> loadText(std::string_view path) {
    if (!safePath(path)) return std::nullopt;
    const std::string base = R().folder + "/" + std::string(path);
    // The first file that opens wins: "intro" tries data/intro.json, then .txt, .bytes and the
    // bare name. A path that already has its extension is therefore found last.
    for (const char* ext : {".json", ".txt", ".bytes", ""})
        if (auto t = readFile(base + ext)) return t;
    return std::nullopt;
}

void registerTemplate(std::string path, TemplateBuilder build) {
    R().templates[std::move(path)] = std::move(build);
}
bool hasTemplate(std::string_view path) { return R().templates.find(path) != R().templates.end(); }

GameObject* instantiate(std::string_view path, Transform* parent) {
    auto it = R().templates.find(path);
    if (it == R().templates.end()) {
        log::error("No object template at '" + std::string(path) + "'");
        return nullptr;
    }
    GameObject* go = it->second(parent);
    // A builder may attach the object itself; only when it has not is the parent set here.
    if (go && parent && go->transform().parent() != parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject* instantiate(std::string_view path, glm::vec3 position, glm::quat rotation, Transform* parent) {
    GameObject* go = instantiate(path, parent);
    // The pose is applied after parenting, so it replaces whatever the builder set.
    if (go) {
        go->transform().setPosition(position);
        go->transform().setRotation(rotation);
    }
    return go;
}

void registerAsset(std::string path, std::shared_ptr<void> asset, const std::type_info& type) {
    R().assets[{std::move(path), std::type_index(type)}] = std::move(asset);
}
void registerFactory(std::string path, Factory make, const std::type_info& type) {
    R().factories[{std::move(path), std::type_index(type)}] = std::move(make);
}
std::shared_ptr<void> findAsset(std::string_view path, const std::type_info& type) {
    const std::pair<std::string, std::type_index> key{std::string(path), std::type_index(type)};
    auto it = R().assets.find(key);
    // A stored asset wins over a factory with the same key.
    if (it != R().assets.end()) return it->second;
    auto f = R().factories.find(key);
    if (f == R().factories.end()) return nullptr;
    auto made = f->second();
    // A null result is not stored, so the factory is asked again at the next lookup.
    if (made) R().assets[key] = made;
    return made;
}

int unloadUnused() {
    int n = 0;
    for (auto it = R().assets.begin(); it != R().assets.end();) {
        // A use count of 1 means that only this map holds the asset. Without a factory for the
        // same key it could not be made again, so it stays.
        if (it->second.use_count() == 1 && R().factories.count(it->first)) {
            // erase() returns the next valid iterator; advancing the erased one would be
            // undefined.
            it = R().assets.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

// The asset folder keeps its setting; only the registrations go.
void reset() {
    R().templates.clear();
    R().assets.clear();
    R().factories.clear();
}

} // namespace eng::resources
