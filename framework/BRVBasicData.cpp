/*
 * Passes typed reads and writes to the preference store and, after each write, walks the shared
 * responder list to call those whose key matches. Bools travel as ints, and a read with a default
 * can itself become a write, so getters may run responder code too.
 */
#include "framework/BRVBasicData.hpp"

#include "eng/prefs.hpp"

void BRVBasicData::RegisterDataResponder(IBRVDataResponder* responder) {
    if (!responder) return;
    Entry e;
    e.responder = responder;
    // The raw pointer cannot show that its object is gone, but a component's Ref can. A responder
    // that is not a component has to unregister before it is destroyed.
    if (auto* c = dynamic_cast<eng::Component*>(responder)) {
        e.component = eng::Ref<eng::Component>(c);
        e.isComponent = true;
    }
    dataResponders.push_back(e);
}

void BRVBasicData::UnregisterDataResponder(IBRVDataResponder* responder) {
    for (auto it = dataResponders.begin(); it != dataResponders.end(); ++it)
        if (it->responder == responder) {
            dataResponders.erase(it);
            return;
        }
}

void BRVBasicData::OnDataUpdated(const std::string& key) {
    // Walked by index: a responder that changes the list cannot upset the walk.
    for (std::size_t i = 0; i < dataResponders.size(); ++i) {
        // A copy, because OnDataChanged may register another responder and make the vector move
        // its entries.
        const Entry e = dataResponders[i];
        // Has to come before DataKey(), which would otherwise be called on a destroyed component.
        // isComponent tells a dead component from a responder that never was one, as both have an
        // empty Ref.
        if (!e.responder || (e.isComponent && !e.component)) continue;
        if (e.responder->DataKey() == key) e.responder->OnDataChanged();
    }
}

void BRVBasicData::SetInt(const std::string& key, int value) {
    // Stored first, so a responder that reads the key back gets the new value.
    eng::prefs::setInt(key, value);
    OnDataUpdated(key);
}

void BRVBasicData::SetFloat(const std::string& key, float value) {
    eng::prefs::setFloat(key, value);
    OnDataUpdated(key);
}

void BRVBasicData::SetString(const std::string& key, const std::string& value) {
    eng::prefs::setString(key, value);
    OnDataUpdated(key);
}

void BRVBasicData::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

int BRVBasicData::GetInt(const std::string& key, int defaultValue) {
    if (eng::prefs::hasKey(key)) return eng::prefs::getInt(key, 0);
    SetInt(key, defaultValue);
    return defaultValue;
}

float BRVBasicData::GetFloat(const std::string& key, float defaultValue) {
    if (eng::prefs::hasKey(key)) return eng::prefs::getFloat(key, 0.0f);
    SetFloat(key, defaultValue);
    return defaultValue;
}

std::string BRVBasicData::GetString(const std::string& key, const std::string& defaultValue) {
    if (eng::prefs::hasKey(key)) return eng::prefs::getString(key, "");
    SetString(key, defaultValue);
    return defaultValue;
}

bool BRVBasicData::GetBool(const std::string& key, bool defaultValue) {
    if (eng::prefs::hasKey(key)) return eng::prefs::getInt(key, 0) == 1;
    SetBool(key, defaultValue);
    return defaultValue;
}

void BRVBasicData::SetHighInt(const std::string& key, int newValue) {
    // On a missing key GetInt writes 0 first, so a newValue of 5 makes two writes and two
    // notifications, while -3 leaves 0 stored.
    if (GetInt(key, 0) < newValue) SetInt(key, newValue);
}

void BRVBasicData::GetValue(const std::string& key, int& val) { val = eng::prefs::getInt(key, 0); }

void BRVBasicData::GetValue(const std::string& key, bool& val) { val = GetBool(key, false); }

void BRVBasicData::GetValue(const std::string& key, std::string& val) {
    val = eng::prefs::getString(key, "");
}

// The result of the save is dropped, so callers do not learn of a failure.
void BRVBasicData::Save() { (void)eng::prefs::save(); }
