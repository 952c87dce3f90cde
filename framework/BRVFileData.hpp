// A JSON object kept in a text file under <data folder>/Resources, read once when made and written
// back (compact, one line) on Save. Depends on: nlohmann-json, eng app/resources/log.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class BRVFileData {
  public:
    using Value = nlohmann::ordered_json;

    // Reads the file, creating it with "{}" when it does not exist.
    explicit BRVFileData(std::string filePath);

    // Makes the document from JSON text: an object becomes the document, anything else none.
    void Parse(const std::string& serializedJSONString);

    // The stored value, else defaultValue (nothing is written).
    Value Get(const std::string& key, const Value& defaultValue) const;
    // Replaces or adds the value, in memory only.
    void Set(const std::string& key, const Value& val);
    // The value (null when the document or the key is missing); writes are ignored without a document.
    Value operator[](const std::string& key) const;
    void SetIndexed(const std::string& key, const Value& val);

    // A missing key is first set to the default (in memory); then the value converted to the type.
    int GetInt(const std::string& key, int defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetBool(const std::string& key, bool value) { Set(key, value); }

    // Writes the document in compact form plus a line end, replacing the file. False (logged) on failure.
    bool Save() const;

    // The folder the files live in: the asset folder in the development environment, else the data folder.
    static std::string DataFolder();

    std::string filePath;
    std::string fullFilePath;
    std::optional<Value> dataDictionary;
};
