// Text tables written to a fresh asset folder for the localization tests, and a localized label or image
// made under a parent.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "eng/core.hpp"
#include "eng/prefs.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "services/Localization/BRVLocalizedImage.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "support/harness.hpp"

namespace l10ntest {

// Writes each file (name -> text) under <fresh folder>/Localization/ and makes it the asset folder; the
// stored language is set to `stored` ("" leaves none).
inline std::string useTables(const std::string& name, const std::map<std::string, std::string>& files,
                             const std::string& stored = "EN") {
    const std::string dir = testing_support::tempFolder(name);
    std::filesystem::create_directories(dir + "/Localization");
    for (const auto& [file, text] : files)
        std::ofstream(dir + "/Localization/" + file) << text;
    eng::resources::setAssetFolder(dir);
    if (!stored.empty()) eng::prefs::setString(LocalizationLookup::kLanguageKey, stored);
    return dir;
}

// Two languages, English and French, French lacking one key.
inline void useEnglishAndFrench(const std::string& name) {
    useTables(name, {
                        {"languages.json", R"({"languages": ["EN", "FR"]})"},
                        {"EN.json", R"({"PAUSE": {"PAUSED_TITLE": "Paused", "RESUME_TITLE": "Resume"}})"},
                        {"FR.json", R"({"PAUSE": {"PAUSED_TITLE": "Pause"}})"},
                    });
}

// A text label under `parent` showing `key` of `sheet` (before it starts it reads "stale").
inline LocalizeLabel* addLabel(eng::Transform& parent, const std::string& key, const std::string& sheet,
                               bool autoCapitalise = true) {
    auto* go = eng::GameObject::Create(key, &parent);
    go->AddComponent<eng::ui::Text>()->text = "stale";
    auto* l = go->AddComponent<LocalizeLabel>();
    l->key = key;
    l->sheet = sheet;
    l->autoCapitalise = autoCapitalise;
    return l;
}

inline eng::ui::Text* textOf(LocalizeLabel* l) { return l->gameObject().GetComponent<eng::ui::Text>(); }

inline std::shared_ptr<eng::render::Sprite> sprite(const std::string& name, const std::string& path = "") {
    auto s = std::make_shared<eng::render::Sprite>();
    s->name = name;
    if (!path.empty()) eng::resources::registerAsset<eng::render::Sprite>(path, s);
    return s;
}

} // namespace l10ntest
