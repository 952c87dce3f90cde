// The coin-rush formations, read once at start-up from the game's data table "Data/coinrushpatterns"
// (a JSON object whose key "p" holds the list of formations as a string: each formation a flat list of
// integers read in pairs as x, y grid cells), the coins of the current rush, and the score at which a
// game enters its next rush. The table is parsed defensively: a short or malformed text, odd counts,
// fractional or out-of-range numbers are logged and skipped. Also the development tool that converts
// pattern pictures into the table. Depends on: BRVFileData, BRVPoint, eng resources/render/app, JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"
#include "game/core/ZMCoinRushTrigger.hpp"

class BRVFileData;

// One formation: its grid points in table order.
class ZMCoinRushFormation {
  public:
    std::optional<std::vector<BRVPoint>> points; // none: a formation without a list

    // Points in pairs (list[i], list[i + 1]).
    static ZMCoinRushFormation CreateWithDataList(const std::vector<std::int32_t>& list);
    const std::vector<BRVPoint>& Points() const;
    // The number of points, -1 without a list.
    int Count() const { return points ? static_cast<int>(points->size()) : -1; }
    // The largest y, -1 without points (computed once).
    int Height() const;
    // "[ZMCoinRushFormation:{0} - {1}]" with Count and PointsToString.
    std::string ToString() const;
    // "[NoPoints]" without a list, else "(x,y)" per point, joined with nothing.
    std::string PointsToString() const;

  private:
    mutable std::optional<int> _height;
};

class ZMCoinRushManager : public ZMCoinRushTrigger {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        RushCoinsCollected = 0;
        fileData.reset();
        CoinRushFormations().clear();
    }

    static inline const std::string k_FileName = "Data/coinrushpatterns";
    static inline const std::string k_OutputPath = "Data/coinrushpatterns.json";
    static inline const std::string k_DataKey = "p";
    // The table's widest pattern: columns 0..14.
    static constexpr int k_MaxColumn = 14;

    // RushCoinsCollected (ZMCoinRushTrigger): the rush spawner sets it to 0 when it starts.
    static inline std::shared_ptr<BRVFileData> fileData;

    // The formations, refilled by every load.
    static std::vector<ZMCoinRushFormation>& CoinRushFormations();

    // Loads the table (at start-up).
    static void Preload() { LoadFormations(); }
    // Reads the list and replaces the formations by one per element, in order.
    static void LoadFormations();
    // The formation list: the development file's "p" in the development environment, else the cut
    // text of the data table; none (logged) when it cannot be read as a list.
    static std::optional<std::vector<std::vector<std::int32_t>>> GetData();
    // The text between the table's 6-character head and its last 2 characters; none (logged) when the
    // text is too short for the cut.
    static std::optional<std::string> CutTableText(const std::string& text);
    // The first JSON value of the text as a list of formations (what follows it is ignored).
    static std::optional<std::vector<std::vector<std::int32_t>>> ParseFormationList(const std::string& text);
    // Development: writes the list as compact JSON text under "p" of the development file.
    static void SaveData(const std::vector<std::vector<std::int32_t>>& list);
    // Loads the table and logs each formation / logs each element of a list.
    static void LogData();
    static void LogDataArray(const std::vector<std::vector<std::int32_t>>& list);

    // GetCoinRushTriggerScore comes from ZMCoinRushTrigger (the game core holds back fireballs with it).

  private:
    static std::optional<std::vector<std::int32_t>> ReadFormation(const nlohmann::json& element,
                                                                  std::size_t index);
};

// Development tool: turns pattern pictures (dark pixels = coins, at most 15 wide) into the table.
class ZMCoinRushTextureConverter : public eng::Behaviour {
  public:
    static constexpr int k_MaxWidth = 15;
    std::vector<std::shared_ptr<eng::render::Texture>> patternTextures;

    // Converts every picture and writes the table.
    void Save();
    std::vector<std::vector<std::int32_t>> GetData() const;
    // Dark pixels (red below 0.5) column by column from the left, each from the bottom up; a picture
    // wider than 15 pixels is clipped with an error line.
    static std::vector<BRVPoint> ConvertTextureToPoints(const eng::render::Texture& texture);
    static std::vector<std::int32_t> ConvertPointsToInlinePointArray(const std::vector<BRVPoint>& points);
};
