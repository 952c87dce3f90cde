/*
 * Implements stateless helpers for scene objects, cameras, string dictionaries, time spans, text
 * and regex matches, plus a small registry of declared interfaces. The helpers work on what they
 * are passed and can be called in any order. The registry is the one piece of shared state:
 * DeclareInterfaces must fill it before InheritsInterface can find anything, and ResetStatics
 * empties it. Dictionary readers fall back to the caller's default rather than throw on bad text.
 */
#include "framework/BRVExtensions.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "framework/BRVDebug.hpp"
#include "framework/DateTimeRange.hpp"

namespace BRV::Extensions::SceneObject_ {

// Appends without clearing the list, so results from several objects can be gathered in one
// vector. The pointers are borrowed from the object's components.
void BRVSceneObjectExtensions::GetAddedComponents(const eng::GameObject& go,
                                                  std::vector<eng::Component*>& list) {
    for (const auto& c : go.components())
        if (typeid(*c) != typeid(eng::Transform)) list.push_back(c.get());
}

std::vector<eng::Component*> BRVSceneObjectExtensions::GetAddedComponents(const eng::GameObject& go) {
    std::vector<eng::Component*> out;
    GetAddedComponents(go, out);
    return out;
}

void BRVSceneObjectExtensions::RemoveAllChildren(eng::GameObject& go, float delay) {
    // Iterates over its own copy of the list, so the loop does not depend on the live child list
    // while children are being destroyed.
    const std::vector<eng::Transform*> children = go.transform().children();
    for (eng::Transform* c : children)
        eng::Destroy(&c->gameObject(), delay);
}

void BRVSceneObjectExtensions::SetLayer(eng::GameObject& go, int layer) {
    go.layer = layer;
    for (eng::Transform* c : go.transform().children())
        SetLayer(c->gameObject(), layer);
}

// An inactive child ends the search of its whole subtree. The object itself matches whether active
// or not, and a null other is never contained.
bool BRVSceneObjectExtensions::ContainsChild(const eng::GameObject& go, const eng::GameObject* other) {
    if (!other) return false;
    if (&go == other) return true;
    for (eng::Transform* c : go.transform().children())
        if (c->gameObject().activeInHierarchy() && ContainsChild(c->gameObject(), other)) return true;
    return false;
}

} // namespace BRV::Extensions::SceneObject_

namespace BRV::Extensions::Camera_ {

glm::vec3 BRVExtensionsCamera::TouchToWorldPoint(const eng::render::Camera& camera,
                                                 const eng::input::Touch& touch) {
    // The main camera is read for the log line only and may be null; the projection uses the
    // camera passed in.
    const eng::render::Camera* main = eng::render::Camera::main();
    BRVDebug::Log("TouchToWorldPoint", touch.fingerId, camera.gameObject().name, touch.position,
                  main ? main->gameObject().name : std::string("(none)"));
    return camera.ScreenToWorldPoint(glm::vec3(touch.position, 0.0f));
}

// The z of p is ignored, as the camera's own world z takes its place.
glm::vec3 BRVExtensionsCamera::ScreenToWorldPoint(const eng::render::Camera& camera, const glm::vec3& p) {
    return camera.ScreenToWorldPoint(glm::vec3(p.x, p.y, camera.transform().position().z));
}

} // namespace BRV::Extensions::Camera_

namespace BRV::Extensions::Dictionary_ {

// The default covers a missing key only; a key stored with an empty value returns that empty text.
std::string BRVExtensionsDictionary::GetString(const Dict& d, const std::string& key,
                                               const std::string& def) {
    auto it = d.find(key);
    return it == d.end() ? def : it->second;
}

int BRVExtensionsDictionary::GetInt(const Dict& d, const std::string& key, int def) {
    auto it = d.find(key);
    if (it == d.end()) return def;
    const std::string& s = it->second;
    // Needed because strtol reads an empty string as 0 and leaves end on the terminator, which
    // would pass the checks below.
    if (s.empty()) return def;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, "12a" gives the default. The range test
    // matters where long is wider than 32 bits.
    if (errno != 0 || !end || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return def;
    return static_cast<int>(v);
}

bool BRVExtensionsDictionary::GetBool(const Dict& d, const std::string& key, bool def) {
    auto it = d.find(key);
    if (it == d.end()) return def;
    std::string v = it->second;
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The default is for a missing key only; a present value such as "yes" gives false even when
    // def is true.
    return v == "1" || v == "true";
}

// A missing key and a value that does not parse are treated alike. Without a default, the current
// time is read at each call.
std::chrono::system_clock::time_point
BRVExtensionsDictionary::GetDateTime(const Dict& d, const std::string& key,
                                     std::optional<std::chrono::system_clock::time_point> def) {
    auto it = d.find(key);
    if (it != d.end())
        if (auto t = DateTimeRange::Parse(it->second)) return *t;
    return def ? *def : std::chrono::system_clock::now();
}

// The map keeps its keys sorted, so equal dictionaries give equal strings whatever the order of
// insertion.
std::string BRVExtensionsDictionary::ToDataString(const Dict& d) {
    std::string out;
    for (const auto& [k, v] : d) {
        if (!out.empty()) out += "&";
        out += k + "=" + v;
    }
    return out;
}

} // namespace BRV::Extensions::Dictionary_

namespace BRV::Extensions::TimeSpan_ {

namespace {
// totalHours runs past 24, while hours is the remainder within a day.
struct Parts {
    long long totalHours, hours, minutes, seconds;
};
// Fractions of a second are dropped first. For example, 93784 s gives totalHours 26, hours 2,
// minutes 3 and seconds 4, which prints as "26:03:04" or "2h 3m 4s".
Parts split(BRVExtensionsTimespan::Span s) {
    const long long total = static_cast<long long>(std::floor(s.count()));
    return {total / 3600, (total / 3600) % 24, (total / 60) % 60, total % 60};
}
} // namespace

// Seconds are cut off, not rounded: 3599 s gives "00:59".
std::string BRVExtensionsTimespan::ToHHMMString(Span s) {
    const Parts p = split(s);
    return fmt::format("{:02}:{:02}", p.totalHours, p.minutes);
}

std::string BRVExtensionsTimespan::ToHHMMSSString(Span s) {
    const Parts p = split(s);
    return fmt::format("{:02}:{:02}:{:02}", p.totalHours, p.minutes, p.seconds);
}

// Zero hours or minutes are left out, even in the middle: 3605 s gives "1h 5s". Seconds are always
// written, so a zero span gives "0s".
std::string BRVExtensionsTimespan::ToNotatedHHMMSSString(Span s) {
    const Parts p = split(s);
    std::string out;
    if (p.hours > 0) out += std::to_string(p.hours) + "h ";
    if (p.minutes > 0) out += std::to_string(p.minutes) + "m ";
    return out + std::to_string(p.seconds) + "s";
}

} // namespace BRV::Extensions::TimeSpan_

namespace BRV::Extensions::String_ {

std::string BRVExtensionsString::ReplaceString(const std::string& text, const std::string& old,
                                               const std::string& with, Comparison c) {
    // An empty needle would be found at every position without moving pos forward, and the loop
    // would never end.
    if (old.empty()) return text;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return s;
    };
    // Searching uses the lowered copies but output is cut from text, so the remaining characters
    // keep their case. Lowering works byte by byte and keeps the length, so positions in hay are
    // also valid in text.
    const std::string hay = c == Comparison::OrdinalIgnoreCase ? lower(text) : text;
    const std::string needle = c == Comparison::OrdinalIgnoreCase ? lower(old) : old;
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = hay.find(needle, pos);
        if (at == std::string::npos) break;
        out += text.substr(pos, at - pos) + with;
        // Continues behind the match and never rescans inserted text, so replacing "a" with "aa"
        // ends. In "aaa", replacing "aa" with "b" gives "ba".
        pos = at + old.size();
    }
    return out + text.substr(pos);
}

} // namespace BRV::Extensions::String_

namespace BRV::Extensions::Regex::Match_ {

std::string BRVExtensionsRegexMatch::ToReadableString(const std::string& text, const std::regex& pattern) {
    std::string out;
    int number = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        out += "-----------------\nMatch" + std::to_string(++number) + "\n";
        for (std::size_t g = 1; g <= 2; ++g) {
            // A group the pattern lacks and a group that took no part in the match both print as
            // '' without a capture line. A group that matched empty text still gets its line.
            const bool has = g < m.size() && m[g].matched;
            const std::string gt = has ? m[g].str() : "";
            out += " Group" + std::to_string(g) + "='" + gt + "'\n";
            if (has)
                out += " Capture0='" + gt + "', Position=" + std::to_string(m.position(static_cast<int>(g))) +
                       "\n";
        }
    }
    return out;
}

} // namespace BRV::Extensions::Regex::Match_

namespace Vector2Extension {

// Pixels outside the screen give results outside 0..1; with a width of 1920, x = 960 gives 0.5.
glm::vec2 BRVVector2Extensions::ConvertToScreenSpace(const glm::vec2& pixel) {
    return {pixel.x / static_cast<float>(eng::input::screenWidth()),
            pixel.y / static_cast<float>(eng::input::screenHeight())};
}

} // namespace Vector2Extension

namespace BRV::Extensions::Type_ {
namespace {
// The table is created on first use, so classes can register during static initialisation whatever
// the order of source files.
std::map<std::type_index, std::vector<const std::type_info*>>& interfaceTable() {
    static std::map<std::type_index, std::vector<const std::type_info*>> table;
    return table;
}
} // namespace

void BRVExtensionsType::DeclareInterfaces(const std::type_info& type,
                                          std::vector<const std::type_info*> interfaces) {
    // InheritsInterface dereferences the first entry of a list, so nulls must not get into the
    // table.
    std::erase(interfaces, nullptr);
    interfaceTable()[std::type_index(type)] = std::move(interfaces);
}

const std::vector<const std::type_info*>& BRVExtensionsType::DeclaredInterfaces(const std::type_info& type) {
    // Lets the function return a reference for unregistered types too. A reference to a registered
    // list stays valid only until ResetStatics clears the table.
    static const std::vector<const std::type_info*> none;
    auto it = interfaceTable().find(std::type_index(type));
    return it == interfaceTable().end() ? none : it->second;
}

// If A declares {B, C} and B declares {D}, then from A the walk finds B, finds D only with
// recurse, and never finds C. The starting type itself is not compared at the outset.
bool BRVExtensionsType::InheritsInterface(const std::type_info& type, const std::type_info& interface,
                                          bool recurse) {
    std::set<std::type_index> seen{std::type_index(type)};
    const std::type_info* current = &type;
    while (true) {
        const std::vector<const std::type_info*>& declared = DeclaredInterfaces(*current);
        if (declared.empty()) return false;
        current = declared.front();
        if (*current == interface) return true;
        if (!recurse) return false;
        // The set starts with the type itself, so a chain leading back to the start is caught as
        // well. Each pass adds a new type or ends the walk, which bounds the loop.
        if (!seen.insert(std::type_index(*current)).second) {
            eng::log::error("BRVExtensionsType.InheritsInterface - the interfaces of " + eng::typeName(type) +
                            " lead round in a loop; not found");
            return false;
        }
    }
}

void BRVExtensionsType::ResetStatics() { interfaceTable().clear(); }
} // namespace BRV::Extensions::Type_
