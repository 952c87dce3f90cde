// Resources by path: text assets read from the data folder of the game (data/), object templates
// registered by path, and typed assets (sprites, textures, clips) that modules register. Depends on:
// core.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "eng/core.hpp"

namespace eng::resources {

// The folder that holds the game's text assets (the repository's data/ by default).
void setAssetFolder(std::string dir);
const std::string& assetFolder();

// Reads a text asset: "Data/coinrushpatterns" is <asset folder>/Data/coinrushpatterns(.json|.txt|).
// std::nullopt (and no log line; the caller logs) when there is none.
std::optional<std::string> loadText(std::string_view path);

// Object templates: a builder that makes a fresh object hierarchy.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;
void registerTemplate(std::string path, TemplateBuilder build);
bool hasTemplate(std::string_view path);
// Makes a copy of the template, named "<template name>(Clone)" unless the builder names it. nullptr
// and a log line for an unknown path.
GameObject* instantiate(std::string_view path, Transform* parent = nullptr);
GameObject* instantiate(std::string_view path, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);

// Typed assets shared by path.
void registerAsset(std::string path, std::shared_ptr<void> asset, const std::type_info& type);
std::shared_ptr<void> findAsset(std::string_view path, const std::type_info& type);
template <class T> void registerAsset(std::string path, std::shared_ptr<T> a) {
    registerAsset(std::move(path), std::static_pointer_cast<void>(a), typeid(T));
}
template <class T> std::shared_ptr<T> load(std::string_view path) {
    return std::static_pointer_cast<T>(findAsset(path, typeid(T)));
}
// Assets made on demand: the factory runs on the first load and again after unloadUnused dropped it.
using Factory = std::function<std::shared_ptr<void>()>;
void registerFactory(std::string path, Factory make, const std::type_info& type);
template <class T> void registerFactory(std::string path, std::function<std::shared_ptr<T>()> make) {
    registerFactory(
        std::move(path), [m = std::move(make)]() -> std::shared_ptr<void> { return m(); }, typeid(T));
}
// Drops every asset made by a factory that nothing else holds now (the memory warning's answer).
// Returns how many were dropped.
int unloadUnused();

void reset();

} // namespace eng::resources
