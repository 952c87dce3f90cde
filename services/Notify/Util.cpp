/*
 * Cuts the text at "&" into parts and each part at "=" into a key and a value, then fills the
 * caller's map. Nothing is unescaped, so keys and values arrive exactly as written.
 */
#include "services/Notify/Util.hpp"

#include <vector>

#include <fmt/format.h>

#include "eng/log.hpp"

namespace BRV::Notify::Util {

namespace {
// Every piece between the separators, empty pieces included ("a&&b" has three).
std::vector<std::string> split(const std::string& text, char separator) {
    // The piece after the last separator is added too, so the result has at least one piece, even
    // for an empty text.
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return pieces;
        from = at + 1;
    }
}
} // namespace

bool TryParseUserInfoString(const std::string& text, Dictionary& into) {
    if (text.empty()) return false;
    for (const std::string& part : split(text, '&')) {
        // "name=" gives two pieces and is kept with an empty value; "name" gives one and "a=b=c"
        // gives three, so both are skipped.
        const std::vector<std::string> pair = split(part, '=');
        if (pair.size() != 2) {
            eng::log::error(
                fmt::format("Error parsing string, incorrect key value count {0}, with string \"{1}\"",
                            pair.size(), part));
            continue;
        }
        // Keys already in the caller's map count as repeats too and keep their value.
        if (!into.emplace(pair[0], pair[1]).second)
            eng::log::error(
                fmt::format("Error parsing string, repeated key {0}, with string \"{1}\"; the first "
                            "value is kept",
                            pair[0], part));
    }
    // True even when each part was skipped.
    return true;
}

std::optional<Dictionary> ParseUserInfoString(const std::string& text) {
    Dictionary d;
    if (!TryParseUserInfoString(text, d)) return std::nullopt;
    return d;
}

} // namespace BRV::Notify::Util
