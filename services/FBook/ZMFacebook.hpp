// The game's social posts: the titles and captions a score post would carry (posting itself does
// nothing in this edition). Depends on: BRVNumber, BRVRandom.
#pragma once

#include <string>
#include <vector>

class ZMFacebook {
  public:
    static inline const std::vector<std::string> PostTitles = {"I just scored @{score} playing ZUMI!"};
    static inline const std::vector<std::string> PostCaptions = {"Try your luck \u2013 it's free!"};

    // A title chosen at random, with every "@{score}" replaced by the score with group separators.
    static std::string GetPostTitle(int score);
    // A caption chosen at random.
    static std::string GetPostCaption();
    // Does nothing in this edition.
    static void PostScore(int score) { (void)score; }
};
