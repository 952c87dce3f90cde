// Reading the platform's user-info text: well-formed pairs kept, malformed parts logged and skipped,
// a repeated key logged with the first value kept.
#include <gtest/gtest.h>

#include "services/Notify/Util.hpp"
#include "support/harness.hpp"

namespace {
using BRV::Notify::Util::Dictionary;
using BRV::Notify::Util::ParseUserInfoString;
using BRV::Notify::Util::TryParseUserInfoString;
} // namespace

// Runs user-info texts through both parsers and compares the pairs kept and the errors logged. The
// text is split at "&" and each part at "=", and a part counts only if that gives exactly two
// pieces. So "=v" and "k=" are kept with an empty side, while the nothing after the last "&" in
// "name=x&" is an error.
TEST(NotifyUtil, ParsesPairsAndSkipsWhatIsMalformed) {
    const struct {
        const char* text;
        Dictionary pairs;
        std::vector<const char*> errors;
    } cases[] = {
        {"name=reminder&action=play", {{"name", "reminder"}, {"action", "play"}}, {}},
        {"a=b=c&name=x",
         {{"name", "x"}},
         {"Error parsing string, incorrect key value count 3, with string \"a=b=c\""}},
        {"lonely", {}, {"Error parsing string, incorrect key value count 1, with string \"lonely\""}},
        {"name=x&", {{"name", "x"}}, {"Error parsing string, incorrect key value count 1, with string \"\""}},
        {"=v&k=", {{"", "v"}, {"k", ""}}, {}},
        {"name=first&name=second", {{"name", "first"}}, {"repeated key name"}},
    };
    for (const auto& c : cases) {
        testing_support::Harness h;
        Dictionary d;
        // Success means that there was text to read, not that a pair was found: "lonely" returns
        // true with an empty dictionary.
        EXPECT_TRUE(TryParseUserInfoString(c.text, d)) << c.text;
        EXPECT_EQ(d, c.pairs) << c.text;
        for (const char* e : c.errors)
            EXPECT_TRUE(h.logged(e)) << c.text << ": " << e;
        if (c.errors.empty()) {
            EXPECT_EQ(testing_support::countLogged("Error parsing string"), 0) << c.text;
        }
        // This form returns an optional, which equals the expected pairs only if it holds a value.
        EXPECT_EQ(ParseUserInfoString(c.text), c.pairs) << c.text;
    }
}

TEST(NotifyUtil, AnEmptyTextIsNotParsed) {
    // Filled beforehand to show that a refused text leaves the caller's dictionary alone.
    Dictionary d{{"kept", "1"}};
    EXPECT_FALSE(TryParseUserInfoString("", d));
    EXPECT_EQ(d.size(), 1u);
    EXPECT_FALSE(ParseUserInfoString("").has_value());
}
