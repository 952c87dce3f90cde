// The golden score: its text and font by the size of the score.
#include <gtest/gtest.h>

#include "framework/ZMStats.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"

using namespace endtest;

// Checks that the end screen's golden score writes the current score, with thousands separators,
// into its text and its shadow, picks the font by the score's size and bursts its particles on
// impact. The score goes in through ZMStats, and a heads-up display must exist before
// UpdateScoreText for the font to change.
struct FontCase {
    int score;
    const char* text;
    int fontSize;
    bool bold;
};

// Makes gtest name a failing case by its score instead of dumping the bytes of the struct.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.score; }

class ZMGameOverScoreTextFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(ZMGameOverScoreTextFont, TheLargeNumberFontIsFromOneThousandOn) {
    const FontCase c = GetParam();
    testing_support::Harness h;
    makeHud();
    EndScreen e = makeEndScreen();
    ZMStats::CurrentScore(c.score);
    e.gold->UpdateScoreText();
    EXPECT_EQ(e.goldText->text, c.text);
    EXPECT_EQ(e.goldShadow->text, c.text);
    EXPECT_EQ(e.goldText->fontSize, c.fontSize);
    EXPECT_EQ(e.goldShadow->fontSize, c.fontSize);
    EXPECT_EQ(e.goldText->bold, c.bold);
}

// 999 and 1000 sit on either side of the switch. The heads-up display differs here: it still draws
// 1000 in its normal font.
INSTANTIATE_TEST_SUITE_P(Scores, ZMGameOverScoreTextFont,
                         ::testing::Values(FontCase{999, "999", 100, false},
                                           FontCase{1000, "1,000", 80, true},
                                           FontCase{1234567, "1,234,567", 80, true}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST(ZMGameOverScoreText, WithoutTheHeadsUpDisplayTheFontStays) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    // Neither 100 nor 80, so a switch to either font would show.
    e.goldText->fontSize = 33;
    ZMStats::CurrentScore(5000);
    e.gold->UpdateScoreText();
    EXPECT_EQ(e.goldText->text, "5,000");
    EXPECT_EQ(e.goldText->fontSize, 33);
}

TEST(ZMGameOverScoreText, TheImpactBurstsEveryParticleSystem) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    auto* ps = eng::GameObject::Create("Sparks")->AddComponent<eng::ParticleSystem>();
    // Stopped beforehand, so that the particles counted later come from the impact.
    ps->Stop(true, true);
    e.gold->impactParticleSystems = {eng::Ref<eng::ParticleSystem>(ps)};
    int done = 0;
    e.gold->TriggerImpactAnimation([&] { ++done; });
    h.seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_GE(ps->particleCount(), 1);
}
