// One entry of the score ribbons' queue: a target score and the text its ribbon shows. Entries order by
// score, ascending; a missing entry (a null pointer) sorts after any entry. Only entries compare with
// entries: the type says so, so no comparison with anything else can be asked for. Depends on: nothing.
#pragma once

#include <string>
#include <utility>

class ZMRibbonData {
  public:
    int score = 0;
    std::string text;

    ZMRibbonData() = default;
    ZMRibbonData(int score_, std::string text_) : score(score_), text(std::move(text_)) {}

    // Negative, zero or positive as this entry sorts before, with or after `other`; 1 against none.
    int CompareTo(const ZMRibbonData* other) const {
        if (!other) return 1;
        return score < other->score ? -1 : (score > other->score ? 1 : 0);
    }
    int CompareTo(const ZMRibbonData& other) const { return CompareTo(&other); }
    bool operator<(const ZMRibbonData& other) const { return CompareTo(other) < 0; }
};
