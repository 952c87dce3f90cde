/*
 * Keeps log lines and two-form entries on one lazily made heap instance, while the last line lives
 * in a static string outside it.
 */
#include "framework/GlobalData.hpp"

GlobalData*& GlobalData::instancePtr() {
    static GlobalData* instance = nullptr;
    return instance;
}

GlobalData& GlobalData::Instance() {
    GlobalData*& p = instancePtr();
    if (!p) p = new GlobalData(); // lives for the whole run
    return *p;
}

void GlobalData::AppendLog(const std::string& log) {
    // Only this copy gets the line break; the list below stores the bare line.
    lastLog = log + "\n";
    Instance().logList.push_back(log);
}

void GlobalData::AddAdvLog(const std::string& shortLog, std::optional<std::string> longLog) {
    GetLogObjects().emplace_back(shortLog, longLog ? *longLog : shortLog);
}

const std::vector<std::string>* GlobalData::GetLogs() {
    GlobalData* p = instancePtr();
    return p ? &p->logList : nullptr;
}

std::vector<BRVLogObject>& GlobalData::GetLogObjects() { return Instance().logObjects; }

void GlobalData::ResetStatics() {
    // References handed out by GetLogObjects or GetLogs dangle after this; the next Instance call
    // makes an empty store.
    delete instancePtr();
    instancePtr() = nullptr;
    lastLog.clear();
}
