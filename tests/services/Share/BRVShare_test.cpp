// Sharing on the desktop: the picture file in the data folder, the caption beside it, the editor's
// completion, and the platform's completion text read defensively.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "services/Share/BRVOpenURL.hpp"
#include "services/Share/BRVShare.hpp"
#include "services/Share/BRViOSNativeCall.hpp"
#include "support/harness.hpp"

namespace {
// Records what a share reports back, so that the tests can check how often the callback ran and
// with what. Text and picture shares complete through the editor within the call itself, while
// platform completions are played by sending their text to the share object. Both routes end in
// one static callback, which a newer request replaces and a completion leaves set. The remaining
// tests cover the screen position handed to the native side and the profile pages that may be
// opened.
struct Result {
    int calls = 0;
    bool complete = false;
    std::string activity;
    // The callback holds a pointer to this object, so the object must stay alive and in place for
    // as long as a completion may arrive.
    BRVShare::BRVShareCallback callback() {
        return [this](bool c, const std::string& a) {
            ++calls;
            complete = c;
            activity = a;
        };
    }
};

// Opened in binary mode because a PNG starts with line-end bytes that text mode may change. A file
// that cannot be opened reads as empty.
std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(BRVShare, ATextShareCompletesAtOnceThroughTheEditor) {
    testing_support::Harness h;
    Result r;
    BRVShare::ShareText("I just scored 7 on ZUMI!", "ZUMI", r.callback());
    EXPECT_TRUE(h.logged("Share Text: 'I just scored 7 on ZUMI!' - 'ZUMI'"));
    // Checked without running a frame: the completion has already come when the share call
    // returns.
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.activity, BRVShare::kEditorActivity);
}

TEST(BRVShare, APictureWithCaptionIsAPngInTheDataFolderWithItsCaptionBesideItAndSharingAgainReplacesIt) {
    testing_support::Harness h;
    // A new folder, so that the count of files at the end covers just what this test wrote.
    eng::app::setDataFolder(testing_support::tempFolder("share"));
    eng::render::Texture red(4, 4, {255, 0, 0, 255});
    Result r;
    BRVShare::ShareImageAndCaption(&red, "#zumigame", r.callback(), glm::vec2(10, 20), "Share");
    const std::string path = BRVShare::ImagePath("Share");
    EXPECT_EQ(std::filesystem::path(path).filename(), "Share.png");
    const auto first = readAll(path);
    // Must stop the test on failure, because the next check reads eight bytes from the start.
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(std::vector<unsigned char>(first.begin(), first.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    EXPECT_EQ(readText((std::filesystem::path(path).replace_extension(".txt")).string()), "#zumigame");
    EXPECT_TRUE(h.logged("Writing image to disk..." + path));
    EXPECT_TRUE(h.logged("Image written to disk"));
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.complete);

    // Another size and colour, so the encoded bytes cannot match those of the first picture.
    eng::render::Texture big(32, 32, {0, 0, 255, 255});
    BRVShare::ShareImage(&big, nullptr, std::nullopt, "Share");
    EXPECT_NE(readAll(path), first); // the same file, now the second picture
    // The distance to a default-made iterator, which marks the end, is the number of entries. The
    // second share brings no caption, yet the text file of the first is still there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(eng::app::dataFolder()),
                            std::filesystem::directory_iterator()),
              2); // Share.png and Share.txt
}

TEST(BRVShare, NoPictureIsALogLineAndNoCompletion) {
    testing_support::Harness h;
    eng::app::setDataFolder(testing_support::tempFolder("share-none"));
    Result r;
    BRVShare::ShareImageAndCaption(nullptr, "#zumigame", r.callback(), std::nullopt, "Share");
    EXPECT_TRUE(h.logged("BRVShare: there is no picture to share"));
    // A caller cannot count on a completion here: without a picture the callback is not run at
    // all, not even to report failure.
    EXPECT_EQ(r.calls, 0);
    EXPECT_FALSE(std::filesystem::exists(BRVShare::ImagePath("Share")));
}

// One completion text and what the callback should have seen. Where no call is expected, the other
// fields hold the starting values of the recorder.
struct CompletionCase {
    const char* text;
    int calls;
    bool complete;
    const char* activity;
};

// Adds nothing of its own; it exists to give the test below its parameter.
class BRVShareCompletion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(BRVShareCompletion, TheCompletionTextIsReadDefensively) {
    testing_support::Harness h;
    Result r;
    // Set directly instead of through a share, whose own completion would add a call to the count.
    BRVShare::shareCallback = r.callback();
    BRVShare::LazyInstance()->gameObject().SendMessage("OnShareComplete", std::string(GetParam().text));
    EXPECT_TRUE(h.logged(std::string("ShareComplete: ") + GetParam().text));
    EXPECT_EQ(r.calls, GetParam().calls);
    EXPECT_EQ(r.complete, GetParam().complete);
    EXPECT_EQ(r.activity, GetParam().activity);
}

// The first piece decides success and the second names the activity: "0&twitter" is a failure from
// "twitter". Without a second piece the activity is empty, a third is ignored, and an empty text
// does not reach the callback.
INSTANTIATE_TEST_SUITE_P(Texts, BRVShareCompletion,
                         ::testing::Values(CompletionCase{"1&com.apple.UIKit.activity.Mail", 1, true,
                                                          "com.apple.UIKit.activity.Mail"},
                                           CompletionCase{"0&twitter", 1, false, "twitter"},
                                           CompletionCase{"", 0, false, ""}, CompletionCase{"1", 1, true, ""},
                                           CompletionCase{"1&mail&extra", 1, true, "mail"}));

TEST(BRVShare, ALateCompletionReachesTheNewestRequestsCallbackWhichStaysSet) {
    testing_support::Harness h;
    Result first, second;
    BRVShare::ShareText("one", "ZUMI", first.callback());
    BRVShare::ShareText("two", "ZUMI", second.callback());
    BRVShare::LazyInstance()->OnShareComplete("0&late");
    EXPECT_EQ(first.calls, 1);
    // One call came from the second share's own completion and one from the late text, whose "0"
    // then overwrites the earlier success. The first recorder stays at one because its callback
    // had been replaced.
    EXPECT_EQ(second.calls, 2);
    EXPECT_FALSE(second.complete);
    EXPECT_TRUE(h.logged("ShareCallback(?True) [False@late]"));
}

TEST(BRViOSNativeCall, SetXYGivesTheFractionOfTheScreenAndWarnsWithoutAPosition) {
    testing_support::Harness h;
    float x = -1, y = -1;
    // Half of each side: 540 of 1080 and 960 of 1920 both give 0.5.
    BRViOSNativeCall::SetXY(glm::vec2(540, 960), x, y, glm::vec2(1080, 1920));
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Without a position both outputs are still written, so the 0.5 from the call above must not
    // survive.
    BRViOSNativeCall::SetXY(std::nullopt, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(h.logged("defaulting to 0,0 for position"));
    EXPECT_FALSE(BRViOSNativeCall::AreLocalNotificationsEnabled());
}

TEST(BRVOpenURL, OnlyAPlainPageNameOpensThePage) {
    testing_support::Harness h;
    eng::trace::keepInMemory(true);
    // Drops lines recorded earlier, since the test counts all that are there.
    eng::trace::clear();
    BRVOpenURL::OpenFacebookProfile("zumigame");
    BRVOpenURL::OpenTwitterProfile("zumi_game");
    for (const char* bad : {"", "evil.com/x", "a?b", "..", "a b", "me@x"})
        BRVOpenURL::OpenTwitterProfile(bad);
    // Copied out before recording is switched off, so the checks do not depend on what happens to
    // the recorder's own lines.
    const auto lines = eng::trace::lines();
    eng::trace::keepInMemory(false);
    // Two lines for the two plain names mean that no other name opened a page; the checks below
    // also index into the list, so a wrong size must end the test.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("openURL https://www.facebook.com/zumigame"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("openURL https://twitter.com/zumi_game"), std::string::npos) << lines[1];
    EXPECT_EQ(testing_support::countLogged("is not a plain page name"), 5);
}
