// What the game does with a notification of a key when it arrives or is resolved: only the rank-drop
// notification is recognised, and nothing is done with it in this edition. Depends on: ZUMI keys.
#pragma once

#include <map>
#include <string>

class ZMNotificationHandler {
  public:
    using Dictionary = std::map<std::string, std::string>;

    // Whether the key is the rank-drop notification's (nothing else follows).
    static bool Process(const std::string& key, const Dictionary& userInfo);
    static bool Resolve(const std::string& key, const Dictionary& userInfo);
};
