#include "framework/BRVFileData.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"

namespace fs = std::filesystem;

std::string BRVFileData::DataFolder() {
    return eng::app::isDevelopment() ? eng::resources::assetFolder() : eng::app::dataFolder();
}

BRVFileData::BRVFileData(std::string path) : filePath(std::move(path)) {
    fullFilePath = (fs::path(DataFolder()) / "Resources" / filePath).string();
    std::error_code ec;
    if (!fs::exists(fullFilePath, ec)) {
        eng::log::info(fmt::format("BRVFileData - No File exists at '{0}', creating it...", fullFilePath));
        std::ofstream out(fullFilePath, std::ios::binary | std::ios::trunc);
        if (!out) {
            eng::log::error(fmt::format("BRVFileData - could not create '{0}'", fullFilePath));
            return;
        }
        out << "{}";
    }
    std::ifstream in(fullFilePath, std::ios::binary);
    if (!in) {
        eng::log::error(fmt::format("BRVFileData - could not read '{0}'", fullFilePath));
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Parse(ss.str());
}

void BRVFileData::Parse(const std::string& serializedJSONString) {
    Value v = Value::parse(serializedJSONString, nullptr, false);
    if (v.is_object())
        dataDictionary = std::move(v);
    else
        dataDictionary.reset();
}

BRVFileData::Value BRVFileData::Get(const std::string& key, const Value& defaultValue) const {
    if (!dataDictionary) return defaultValue;
    auto it = dataDictionary->find(key);
    return it == dataDictionary->end() ? defaultValue : *it;
}

void BRVFileData::Set(const std::string& key, const Value& val) {
    if (!dataDictionary) {
        eng::log::warning(
            fmt::format("BRVFileData - '{0}' holds no JSON object; '{1}' not set", fullFilePath, key));
        return;
    }
    (*dataDictionary)[key] = val;
}

BRVFileData::Value BRVFileData::operator[](const std::string& key) const {
    if (!dataDictionary) return nullptr;
    return Get(key, nullptr);
}

void BRVFileData::SetIndexed(const std::string& key, const Value& val) {
    if (dataDictionary) Set(key, val);
}

namespace {
// A JSON number as a double; std::nullopt for anything else.
std::optional<double> numberOf(const BRVFileData::Value& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    return std::nullopt;
}
} // namespace

int BRVFileData::GetInt(const std::string& key, int defaultValue) {
    if (dataDictionary && !dataDictionary->contains(key)) Set(key, defaultValue);
    auto n = numberOf(Get(key, defaultValue));
    if (!n || !std::isfinite(*n) || std::fabs(*n) > 2147483647.0) {
        eng::log::warning(fmt::format("BRVFileData - '{0}' is not a whole number", key));
        return defaultValue;
    }
    return static_cast<int>(std::nearbyint(*n));
}

float BRVFileData::GetFloat(const std::string& key, float defaultValue) {
    if (dataDictionary && !dataDictionary->contains(key)) Set(key, defaultValue);
    auto n = numberOf(Get(key, defaultValue));
    if (!n) {
        eng::log::warning(fmt::format("BRVFileData - '{0}' is not a number", key));
        return defaultValue;
    }
    return static_cast<float>(*n);
}

bool BRVFileData::GetBool(const std::string& key, bool defaultValue) {
    if (dataDictionary && !dataDictionary->contains(key)) Set(key, defaultValue);
    auto n = numberOf(Get(key, defaultValue));
    if (!n) {
        eng::log::warning(fmt::format("BRVFileData - '{0}' is not a bool", key));
        return defaultValue;
    }
    return *n != 0.0;
}

bool BRVFileData::Save() const {
    if (!dataDictionary) {
        eng::log::warning(fmt::format("BRVFileData - '{0}' holds no JSON object; not saved", fullFilePath));
        return false;
    }
    std::ofstream out(fullFilePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        eng::log::error(fmt::format("BRVFileData - could not write '{0}'", fullFilePath));
        return false;
    }
    out << dataDictionary->dump() << '\n';
    return static_cast<bool>(out);
}
