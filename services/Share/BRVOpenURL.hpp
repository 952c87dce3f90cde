// Opens the maker's pages on the two social networks in the browser: the network's configured page
// address followed by a page id or user name. Depends on: eng app.
#pragma once

#include <string>

class BRVOpenURL {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        facebookProfileBase = kFacebookProfileBase;
        twitterProfileBase = kTwitterProfileBase;
    }

    static constexpr const char* kFacebookProfileBase = "https://www.facebook.com/";
    static constexpr const char* kTwitterProfileBase = "https://twitter.com/";
    // The page addresses the id or name is appended to.
    static inline std::string facebookProfileBase = kFacebookProfileBase;
    static inline std::string twitterProfileBase = kTwitterProfileBase;

    // An id or name that is empty, or not one plain path segment, is one log line and opens nothing.
    static void OpenFacebookProfile(const std::string& profileId);
    static void OpenTwitterProfile(const std::string& username);

    // One path segment of letters, digits, ".", "_" and "-": nothing that could lead the address elsewhere.
    static bool IsPageName(const std::string& name);
};
