/*
 * Answers text lookups from per-language tables that are read on first use and kept in one shared
 * State, beside the offered codes and the current language. Get settles the current language,
 * searches its table, then the English one, and ends with the key itself. Settling the language
 * for the first time reads the stored preference, checks it against the language list and may ask
 * for the device's language. SwitchLanguage changes the state and the preference before it sends
 * its message, so a receiver that calls Get already reads the new language.
 */
#include "services/Localization/LocalizationLookup.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/resources.hpp"
#include "services/Localization/BRVLanguage.hpp"

namespace {
using Sheets = std::map<std::string, std::map<std::string, std::string>, std::less<>>;
// A language's texts; `valid` once its file was read and parsed.
struct Table {
    Sheets sheets;
    // Stays false after a failed read, which keeps Get from logging a line for each key of a table
    // whose failure was already logged.
    bool valid = false;
};

struct State {
    std::map<std::string, Table> tables; // by language, read on first use
    // An empty optional means "not read yet", here and for the current language below.
    std::optional<std::vector<std::string>> codes;
    std::optional<std::string> current;
    std::set<std::string> fallbackLogged; // "<language>/<sheet>/<key>" already logged
};

State& S() {
    // Built on the first call, so the state does not depend on the order in which globals of other
    // files are initialized.
    static State s;
    return s;
}

// Reads one sheet's texts; members that are not texts are logged and skipped.
void readSheet(const std::string& code, const std::string& sheet, const nlohmann::json& j, Sheets& out) {
    // The sheet is created even when none of its texts is usable; a lookup then misses at the key
    // instead of at the sheet.
    auto& texts = out[sheet];
    for (const auto& [key, text] : j.items()) {
        if (!text.is_string()) {
            eng::log::error(fmt::format(
                "LocalizationLookup: the text of {} in {} of the {} table is not a text; it is skipped", key,
                sheet, code));
            continue;
        }
        texts[key] = text.get<std::string>();
    }
}

// The table of a language: empty (after one log line) when it is missing or malformed.
Table readTable(const std::string& code) {
    Table out;
    const std::string path = LocalizationLookup::kTableFolder + code;
    const std::optional<std::string> text = eng::resources::loadText(path);
    const std::string fallback =
        code == LocalizationLookup::kDefaultLanguage ? "its keys stand for the texts" : "English stands in";
    if (!text) {
        eng::log::error(
            fmt::format("LocalizationLookup: the {} table '{}' is missing; {}", code, path, fallback));
        return out;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which is
    // tested together with a root that is not an object.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::log::error(fmt::format(
            "LocalizationLookup: the {} table '{}' is malformed (not a JSON object of sheets); {}", code,
            path, fallback));
        return out;
    }
    for (const auto& [sheet, texts] : j.items()) {
        if (!texts.is_object()) {
            eng::log::error(fmt::format(
                "LocalizationLookup: the sheet {} of the {} table is not an object of texts; it is skipped",
                sheet, code));
            continue;
        }
        readSheet(code, sheet, texts, out.sheets);
    }
    // A table that lost some sheets or texts on the way still counts as valid, so its gaps are
    // logged key by key when they are asked for.
    out.valid = true;
    return out;
}

// A failed read is kept as an empty table, so a missing file is tried and logged once until
// ResetStatics. The returned reference survives the loading of further languages because std::map
// does not move its elements.
const Table& table(const std::string& code) {
    auto it = S().tables.find(code);
    if (it == S().tables.end()) it = S().tables.emplace(code, readTable(code)).first;
    return it->second;
}

// Null means the sheet or key is missing. An empty text that is present gives a valid pointer, so
// Get returns it without falling back. The pointer refers into the table and must not outlive it.
const std::string* find(const Sheets& t, const std::string& sheet, const std::string& key) {
    const auto s = t.find(sheet);
    if (s == t.end()) return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

// insert reports whether the entry is new: the first miss of a language, sheet and key gives true,
// a repeat gives false.
bool logOnce(const std::string& language, const std::string& sheet, const std::string& key) {
    return S().fallbackLogged.insert(language + "/" + sheet + "/" + key).second;
}

std::vector<std::string> readCodes() {
    const std::string path = LocalizationLookup::kTableFolder + "languages";
    const std::optional<std::string> text = eng::resources::loadText(path);
    if (!text) {
        eng::log::error("LocalizationLookup: the language list '" + path +
                        "' is missing; English alone is offered");
        return {LocalizationLookup::kDefaultLanguage};
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("languages") || !j["languages"].is_array()) {
        eng::log::error("LocalizationLookup: the language list '" + path +
                        "' is malformed (no \"languages\" array); English alone is offered");
        return {LocalizationLookup::kDefaultLanguage};
    }
    std::vector<std::string> codes;
    for (const auto& c : j["languages"]) {
        // An entry that is not a text becomes an empty code, so the test below skips it along with
        // empty texts and duplicates. Since codes are normalized first, "en-gb" after "EN_GB" is a
        // duplicate.
        const std::string v = c.is_string() ? LocalizationLookup::LanguageValue(c.get<std::string>()) : "";
        if (v.empty() || std::find(codes.begin(), codes.end(), v) != codes.end()) {
            eng::log::error("LocalizationLookup: the language list holds " + c.dump() + "; it is skipped");
            continue;
        }
        codes.push_back(v);
    }
    // English goes to the front when the list omits it, so the result is never empty and the last
    // resort of startLanguage is an offered language.
    if (std::find(codes.begin(), codes.end(), LocalizationLookup::kDefaultLanguage) == codes.end())
        codes.insert(codes.begin(), LocalizationLookup::kDefaultLanguage);
    return codes;
}

const std::vector<std::string>& codes() {
    if (!S().codes) S().codes = readCodes();
    return *S().codes;
}

// The comparison is exact, so the code must already have the form LanguageValue gives: "en-gb" is
// not found where EN_GB is listed.
bool offered(const std::string& code) {
    const auto& c = codes();
    return std::find(c.begin(), c.end(), code) != c.end();
}

std::string startLanguage() {
    const std::string stored =
        LocalizationLookup::LanguageValue(eng::prefs::getString(LocalizationLookup::kLanguageKey));
    // An empty value means no choice is stored and goes on to the device's language without a
    // warning. A stored code that is refused stays in the preferences.
    if (!stored.empty()) {
        if (offered(stored)) return stored;
        eng::log::warning("LocalizationLookup: the stored language " + stored +
                          " is not offered; the device's language is taken");
    }
    const std::string device = LanguageCodeName(BRVLanguage::GetLanguageCode());
    return offered(device) ? device : LocalizationLookup::kDefaultLanguage;
}

// Every active object once, in creation order, hears "ChangedLanguage".
void tellEveryObject(const std::string& code) {
    // The search yields components, so an object with three of them turns up three times. The set
    // lets it through once, while the vector keeps the order, which an unordered_set would lose.
    std::vector<eng::GameObject*> objects;
    std::unordered_set<eng::GameObject*> seen;
    for (eng::Component* c : eng::FindObjectsOfType<eng::Component>())
        if (seen.insert(&c->gameObject()).second) objects.push_back(&c->gameObject());
    for (eng::GameObject* go : objects)
        go->SendMessage("ChangedLanguage", code, eng::SendMessageOptions::DontRequireReceiver);
}
} // namespace

std::string LocalizationLookup::LanguageValue(const std::string& code) {
    std::string v;
    v.reserve(code.size());
    // As unsigned char, bytes above 0x7F reach toupper as positive values; negative ones would be
    // undefined behaviour.
    for (unsigned char c : code)
        v.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(c)));
    return v;
}

std::string LocalizationLookup::Get(const std::string& key, const std::string& sheet) {
    const std::string language = CurrentLanguage();
    if (language != kDefaultLanguage) {
        const Table& own = table(language);
        if (const std::string* t = find(own.sheets, sheet, key)) return *t;
        if (own.valid && logOnce(language, sheet, key))
            eng::log::info(
                fmt::format("LocalizationLookup: no {} text for {} in {}; the English text stands in",
                            language, key, sheet));
    }
    if (const std::string* t = find(table(kDefaultLanguage).sheets, sheet, key)) return *t;
    // With English as the current language the lookup begins at the English table, so a miss there
    // is reported by this warning alone.
    if (logOnce(kDefaultLanguage, sheet, key))
        eng::log::warning(
            fmt::format("LocalizationLookup: no text for {} in {}; the key stands in", key, sheet));
    return key;
}

std::vector<std::string> LocalizationLookup::LanguageCodes() { return codes(); }

std::string LocalizationLookup::CurrentLanguage() {
    // Chosen on the first call and then kept, so later calls do not read the preference again.
    if (!S().current) S().current = startLanguage();
    return *S().current;
}

void LocalizationLookup::SwitchLanguage(const std::string& code) {
    const std::string v = LanguageValue(code);
    if (!offered(v)) {
        eng::log::error("LocalizationLookup: the language " + code + " is not offered; the language stays " +
                        CurrentLanguage());
        return;
    }
    // Choosing the language that is already current is not filtered out: it is stored and
    // announced again.
    S().current = v;
    eng::prefs::setString(kLanguageKey, v);
    (void)eng::prefs::save();
    tellEveryObject(v);
}

// The record of logged misses goes too, so they are logged afresh. The stored preference is not
// touched, and the next lookup starts from it.
void LocalizationLookup::ResetStatics() { S() = State{}; }
