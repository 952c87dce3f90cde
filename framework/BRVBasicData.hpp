// The game's persistent store: typed values over the platform's preference store. Reading a missing
// key writes the default there and then; every write tells the responders of that key. Callers Save.
// Depends on: eng prefs and core.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"

// Listens to the writes of one key.
class IBRVDataResponder {
  public:
    virtual ~IBRVDataResponder() = default;
    // The key this responder listens to.
    virtual std::string DataKey() const = 0;
    // Called after every write of that key (the new value is already stored).
    virtual void OnDataChanged() = 0;
};

class BRVBasicData {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { dataResponders.clear(); }

    // Appends a responder (the same one may stand in the list twice).
    static void RegisterDataResponder(IBRVDataResponder* responder);
    // Removes the first occurrence of the responder.
    static void UnregisterDataResponder(IBRVDataResponder* responder);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // Stores 1 or 0.
    static void SetBool(const std::string& key, bool value);

    // The stored value; a missing key is first written with the default (responders hear it).
    // A key of another kind reads as that kind's zero and keeps its value.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // True exactly when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue);

    // Writes newValue only when the stored one (missing: written as 0) is smaller.
    static void SetHighInt(const std::string& key, int newValue);
    static void SetValue(const std::string& key, int val) { SetInt(key, val); }
    static void SetValue(const std::string& key, bool val) { SetBool(key, val); }
    static void SetValue(const std::string& key, const std::string& val) { SetString(key, val); }
    static void SetValue(const std::string& key, const char* val) { SetString(key, val); }
    // int: the stored integer or 0, nothing written; bool: GetBool(key, false); string: stored or "".
    static void GetValue(const std::string& key, int& val);
    static void GetValue(const std::string& key, bool& val);
    static void GetValue(const std::string& key, std::string& val);

    // Flushes the preference store to disk.
    static void Save();

  private:
    static void OnDataUpdated(const std::string& key);
    struct Entry {
        IBRVDataResponder* responder = nullptr;
        eng::Ref<eng::Component> component; // set when the responder is a component: absent once destroyed
        bool isComponent = false;
    };
    static inline std::vector<Entry> dataResponders;
};
