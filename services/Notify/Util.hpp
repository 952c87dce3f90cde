// Reading the user-info text that the platform hands back when a notification opens the app: pairs of
// key "=" value joined by "&" ("name=reminder&action=play"). Parsed defensively: a part that is not
// exactly one key and one value is logged and skipped, and a repeated key is logged and keeps its first
// value. Depends on: eng log.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace BRV::Notify::Util {

using Dictionary = std::map<std::string, std::string>;

// False for an empty text; otherwise adds every well-formed pair to `into` and answers true.
bool TryParseUserInfoString(const std::string& text, Dictionary& into);
// A new dictionary of the text's pairs, or none for an empty text.
std::optional<Dictionary> ParseUserInfoString(const std::string& text);

} // namespace BRV::Notify::Util
