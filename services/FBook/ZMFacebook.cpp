/*
 * Picks post texts at random and fills the score into the title.
 */
#include "services/FBook/ZMFacebook.hpp"

#include "framework/BRVNumber.hpp"
#include "framework/BRVRandom.hpp"

namespace {
// The list must not be empty, since an element is read in every case.
const std::string& RandomOf(const std::vector<std::string>& texts) {
    return texts[static_cast<std::size_t>(BRVRandom::RandomIndex(static_cast<int>(texts.size())))];
}
} // namespace

std::string ZMFacebook::GetPostTitle(int score) {
    static const std::string kScore = "@{score}";
    std::string title = RandomOf(PostTitles);
    const std::string number = BRVNumber::FormattedNumberString(score);
    // The search resumes behind the inserted number: a marker at 14 replaced by 500 continues at
    // 17, so inserted text is never scanned again.
    for (std::size_t at = title.find(kScore); at != std::string::npos;
         at = title.find(kScore, at + number.size()))
        title.replace(at, kScore.size(), number);
    return title;
}

std::string ZMFacebook::GetPostCaption() { return RandomOf(PostCaptions); }
