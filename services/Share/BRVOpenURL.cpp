/*
 * Both profile calls go through one helper, which checks the name, appends it to the network's
 * base address and opens the result.
 */
#include "services/Share/BRVOpenURL.hpp"

#include <algorithm>
#include <cctype>

#include "eng/app.hpp"
#include "eng/log.hpp"

namespace {
// The empty name is tested first because IsPageName rejects it as well: a missing setting is only
// a warning, a malformed one an error.
void openProfile(const std::string& base, const std::string& name, const char* what) {
    if (name.empty()) {
        eng::log::warning(std::string("BRVOpenURL: no ") + what + " is configured; the link opens nothing");
        return;
    }
    if (!BRVOpenURL::IsPageName(name)) {
        eng::log::error(std::string("BRVOpenURL: the configured ") + what + " '" + name +
                        "' is not a plain page name; the link opens nothing");
        return;
    }
    (void)eng::app::openURL(base + name);
}
} // namespace

// The unsigned char parameter matters, since isalnum is undefined for negative values. "." and
// ".." pass the character test but mean directory steps in a path, so they are refused separately.
bool BRVOpenURL::IsPageName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; }) &&
           name != "." && name != "..";
}

void BRVOpenURL::OpenFacebookProfile(const std::string& profileId) {
    openProfile(facebookProfileBase, profileId, "Facebook page id");
}

void BRVOpenURL::OpenTwitterProfile(const std::string& username) {
    openProfile(twitterProfileBase, username, "Twitter user name");
}
