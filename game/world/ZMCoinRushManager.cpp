/*
 * Turns the coin-rush table into lists of grid points, and pattern pictures back into that table.
 * Loading runs from GetData, which fetches the text, through ParseFormationList and ReadFormation,
 * which reduce it to flat lists of whole numbers, to LoadFormations, which wraps each list as a
 * formation in one shared static list. That list has to be loaded before a rush is laid out from
 * it. The converter goes the other way: dark pixels become points, points become flat lists, and
 * SaveData stores them as a string under the same key that GetData reads in development.
 */
#include "game/world/ZMCoinRushManager.hpp"

#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVFileData.hpp"

// ----- ZMCoinRushFormation ---------------------------------------------------------------------

ZMCoinRushFormation ZMCoinRushFormation::CreateWithDataList(const std::vector<std::int32_t>& list) {
    ZMCoinRushFormation f;
    // An engaged but empty list makes Count 0 for a formation without points, while -1 stays
    // reserved for one without a list.
    f.points.emplace();
    // Testing i + 1 keeps the unsigned arithmetic right for an empty list and drops an unpaired
    // last number: {3, 0, 4} gives just the point (3,0).
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        f.points->emplace_back(list[i], list[i + 1]);
    return f;
}

const std::vector<BRVPoint>& ZMCoinRushFormation::Points() const {
    // The shared empty vector lets callers loop over the reference without first asking whether
    // there is a list.
    static const std::vector<BRVPoint> none;
    return points ? *points : none;
}

int ZMCoinRushFormation::Height() const {
    // The first call fixes the result, so the points must be complete by then. Points (0,0) and
    // (2,7) give 7, a row index rather than a number of rows.
    if (!_height) {
        int h = -1;
        for (const BRVPoint& p : Points())
            h = std::max(h, static_cast<int>(p.y));
        _height = h;
    }
    return *_height;
}

std::string ZMCoinRushFormation::PointsToString() const {
    if (!points) return "[NoPoints]";
    std::string s;
    for (const BRVPoint& p : *points)
        s += p.ToString();
    return s;
}

std::string ZMCoinRushFormation::ToString() const {
    return fmt::format("[ZMCoinRushFormation:{0} - {1}]", Count(), PointsToString());
}

// ----- ZMCoinRushManager -----------------------------------------------------------------------

std::vector<ZMCoinRushFormation>& ZMCoinRushManager::CoinRushFormations() {
    // Built on first use, so it is ready even for a call made during static initialisation. A
    // reference to an element does not survive the next load.
    static std::vector<ZMCoinRushFormation> formations;
    return formations;
}

void ZMCoinRushManager::LoadFormations() {
    std::optional<std::vector<std::vector<std::int32_t>>> data = GetData();
    std::vector<ZMCoinRushFormation>& list = CoinRushFormations();
    // Cleared before the data is checked, so a failed load leaves an empty list and not the
    // previous formations.
    list.clear();
    if (!data) return;
    for (const auto& element : *data)
        list.push_back(ZMCoinRushFormation::CreateWithDataList(element));
}

std::optional<std::string> ZMCoinRushManager::CutTableText(const std::string& text) {
    // The cut counts characters and does not parse the outer object, so the table must be written
    // without spaces. With the key "p", {"p":"[[1,2]]"} has 15 characters: the cut starts at 6,
    // takes 15 - 8 = 7 and yields [[1,2]]. A text of exactly 8 characters passes with an empty
    // result, which ParseFormationList then rejects.
    const std::size_t start = k_DataKey.size() + 5;
    const std::size_t tail = k_DataKey.size() + 7;
    if (text.size() < tail) {
        eng::log::error(
            fmt::format("ZMCoinRushManager - the table '{0}' is too short to read ({1} characters)",
                        k_FileName, text.size()));
        return std::nullopt;
    }
    return text.substr(start, text.size() - tail);
}

std::optional<std::vector<std::vector<std::int32_t>>> ZMCoinRushManager::GetData() {
    std::string listText;
    if (eng::app::isDevelopment()) {
        fileData = std::make_shared<BRVFileData>(k_OutputPath);
        // The fallback value is text like the real entry and parses to one formation without
        // points.
        BRVFileData::Value v = fileData->Get(k_DataKey, BRVFileData::Value("[[]]"));
        fileData.reset();
        // The formations are stored as JSON inside a string; a plain nested array under the key is
        // refused here.
        if (!v.is_string()) {
            eng::log::error("ZMCoinRushManager - the formations under \"p\" are not a text");
            return std::nullopt;
        }
        listText = v.get<std::string>();
    } else {
        std::optional<std::string> text = eng::resources::loadText(k_FileName);
        if (!text) {
            eng::log::error(fmt::format("ZMCoinRushManager - the table '{0}' cannot be found", k_FileName));
            return std::nullopt;
        }
        std::optional<std::string> cut = CutTableText(*text);
        if (!cut) return std::nullopt;
        eng::log::info(*cut);
        listText = *cut;
    }
    return ParseFormationList(listText);
}

namespace {
// A whole number that fits a 32-bit integer (an integral float counts), else none.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(),
                           hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are tested first because the JSON library also reports them as integers, and
    // a huge one read as signed 64-bit would turn negative.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(hi) ? std::nullopt
                                                  : std::optional<std::int64_t>(static_cast<std::int64_t>(u));
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i < lo || i > hi ? std::nullopt : std::optional<std::int64_t>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is checked before the cast, since converting a double that does not fit is
        // undefined. 3.0 passes as 3, while 3.5 gives none.
        if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(lo) ||
            d > static_cast<double>(hi))
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}
} // namespace

std::optional<std::vector<std::int32_t>> ZMCoinRushManager::ReadFormation(const nlohmann::json& element,
                                                                          std::size_t index) {
    // An element that is not a list disappears, so later formations move down one index. A list
    // whose points are all rejected still returns an empty vector and keeps its place, which
    // matters because rushes are chosen by index.
    if (!element.is_array()) {
        eng::log::error(fmt::format("ZMCoinRushManager - formation {0} is not a list; skipped", index));
        return std::nullopt;
    }
    std::vector<std::int32_t> out;
    const std::size_t n = element.size();
    if (n % 2 != 0)
        eng::log::error(fmt::format(
            "ZMCoinRushManager - formation {0} has an odd count ({1}); the last number is dropped", index,
            n));
    // A bad number discards its whole pair, which keeps the remaining x and y values aligned:
    // [3,0,20,1,4,2] becomes {3,0,4,2}, as column 20 is past 14. Rows have no upper limit beyond
    // 32 bits.
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        const std::optional<std::int64_t> x = wholeNumber(element[i]), y = wholeNumber(element[i + 1]);
        if (!x || !y || *x < 0 || *x > k_MaxColumn || *y < 0) {
            eng::log::error(fmt::format(
                "ZMCoinRushManager - formation {0}: point {1} ({2}, {3}) is not a grid cell; skipped", index,
                i / 2, element[i].dump(), element[i + 1].dump()));
            continue;
        }
        out.push_back(static_cast<std::int32_t>(*x));
        out.push_back(static_cast<std::int32_t>(*y));
    }
    return out;
}

std::optional<std::vector<std::vector<std::int32_t>>>
ZMCoinRushManager::ParseFormationList(const std::string& text) {
    nlohmann::json j;
    try {
        // Reading through a stream stops after the first value, where json::parse would throw on
        // trailing text. Empty text throws as well and ends in the handler below.
        std::istringstream in(text);
        in >> j;
    } catch (const nlohmann::json::exception& e) {
        eng::log::error(fmt::format("ZMCoinRushManager - the formations cannot be read: {0}", e.what()));
        return std::nullopt;
    }
    if (!j.is_array()) {
        eng::log::error("ZMCoinRushManager - the formations are not a list");
        return std::nullopt;
    }
    std::vector<std::vector<std::int32_t>> list;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (auto f = ReadFormation(j[i], i)) list.push_back(std::move(*f));
    return list;
}

void ZMCoinRushManager::SaveData(const std::vector<std::vector<std::int32_t>>& list) {
    // Dumped to a string first, because GetData expects text under the key. Whole numbers, commas
    // and brackets need no JSON escaping, so the text can be cut out of the table as it stands.
    const std::string text = nlohmann::json(list).dump();
    fileData = std::make_shared<BRVFileData>(k_OutputPath);
    fileData->Set(k_DataKey, text);
    if (!fileData->Save()) eng::log::error("ZMCoinRushManager - the formations could not be written");
    fileData.reset();
}

void ZMCoinRushManager::LogData() {
    // Logging replaces the formations in memory with a fresh load.
    LoadFormations();
    for (const ZMCoinRushFormation& f : CoinRushFormations())
        eng::log::info(f.ToString());
}

void ZMCoinRushManager::LogDataArray(const std::vector<std::vector<std::int32_t>>& list) {
    for (const auto& e : list)
        eng::log::info(nlohmann::json(e).dump());
}

// ----- ZMCoinRushTextureConverter --------------------------------------------------------------

std::vector<BRVPoint>
ZMCoinRushTextureConverter::ConvertTextureToPoints(const eng::render::Texture& texture) {
    int w = texture.width();
    const int h = texture.height();
    if (w > k_MaxWidth) {
        eng::log::error(fmt::format(
            "Texture[{0}] is over the maximum width of {1}px - it is {2}px wide. It will be clipped",
            texture.name, k_MaxWidth, w));
        // Clipping to 15 leaves columns 0 to 14, the range ReadFormation accepts.
        w = k_MaxWidth;
    }
    std::vector<BRVPoint> points;
    // Only the red channel counts, so pure blue is dark and makes a coin, and transparency plays
    // no part.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (texture.GetPixel(x, y).r < 0.5f) points.emplace_back(x, y);
    return points;
}

std::vector<std::int32_t>
ZMCoinRushTextureConverter::ConvertPointsToInlinePointArray(const std::vector<BRVPoint>& points) {
    std::vector<std::int32_t> out;
    out.reserve(points.size() * 2);
    for (const BRVPoint& p : points) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

std::vector<std::vector<std::int32_t>> ZMCoinRushTextureConverter::GetData() const {
    std::vector<std::vector<std::int32_t>> data;
    // Null entries are passed over and take no index, but a picture without dark pixels still adds
    // an empty formation.
    for (const auto& t : patternTextures)
        if (t) data.push_back(ConvertPointsToInlinePointArray(ConvertTextureToPoints(*t)));
    return data;
}

// Replaces the stored list as a whole; the formations in memory stay as they are until the next
// LoadFormations.
void ZMCoinRushTextureConverter::Save() { ZMCoinRushManager::SaveData(GetData()); }
