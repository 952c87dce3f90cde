// The desktop's publisher back-end: the full-screen advert button that the player clicks to go on (each
// advert's callback exactly once, the sound ducked while it shows), the volumes and the master-volume
// handler, the flags from the preference store, and the log lines of the remaining calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/resources.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/FernhubPlatformEditor.hpp"
#include "services/publisher/FernhubSettings.hpp"
#include "support/harness.hpp"

namespace {
// Also makes the layer if there is none yet, since instance() does so on demand. Null means that
// another back-end is selected.
Fernhub::PlatformEditor* editor() { return dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance()); }

// Null without the editor back-end or before an advert screen exists. The screen outlives its
// advert, so a button returned here doesn't mean that an advert is showing; the tests use that to
// press it again after completion. The pointer is borrowed from the screen.
eng::ui::Button* adButton() {
    Fernhub::PlatformEditor* e = editor();
    return e && e->adScreen() ? e->adScreen()->button.get() : nullptr;
}

// A touch down and up at a screen pixel, through the normal input path.
void tap(testing_support::Harness& h, glm::vec2 p) {
    // Down and up each get a frame of their own, so the UI sees the press before the release.
    eng::input::touchDown(0, p);
    h.frame();
    eng::input::touchUp(0, p);
    h.frame();
}

glm::vec2 screenCentre() {
    return {static_cast<float>(eng::input::screenWidth()) * 0.5f,
            static_cast<float>(eng::input::screenHeight()) * 0.5f};
}

float parameter(const std::string& name) {
    // Starts at a value that none of the tests expects, so a failed read cannot pass for a right
    // attenuation.
    float db = 1.0f;
    EXPECT_TRUE(eng::audio::getParameter(name, db)) << name;
    return db;
}
} // namespace

// Nothing is selected here, so this checks the default choice.
TEST(FernhubPlatformEditor, TheDesktopTakesTheEditorBackEnd) {
    testing_support::Harness h;
    EXPECT_EQ(Fernhub::SelectedPlatform(), "editor");
    EXPECT_NE(editor(), nullptr);
}

TEST(FernhubPlatformEditor, AClickOnTheAdvertButtonRunsTheCallbackOnceAndThenRestoresTheVolume) {
    testing_support::Harness h;
    h.frame();
    int calls = 0;
    // Not a possible volume, so it would show if the callback had never stored one.
    float volumeInCallback = -1.0f;
    Fernhub::ShowAd("{fernhub:ad.startgame}", [&] {
        ++calls;
        volumeInCallback = eng::audio::listenerVolume();
    });
    ASSERT_NE(adButton(), nullptr);
    EXPECT_TRUE(editor()->adScreen()->IsVisible());
    EXPECT_EQ(editor()->adScreen()->caption->text,
              "Fernhub Ad: {fernhub:ad.startgame}\n\n(click to complete)");
    // The sound is ducked to 0.2 as soon as the advert shows, without waiting for a frame.
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.2f);
    h.frames(30);
    EXPECT_EQ(calls, 0); // nothing goes on until the player clicks
    tap(h, screenCentre());
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(volumeInCallback, 0.2f); // the callback first, then the volume
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 1.0f);
    EXPECT_FALSE(editor()->adScreen()->IsVisible());
    EXPECT_FALSE(editor()->IsShowingAd());
    EXPECT_TRUE(h.logged("AdComplete received, calling callback Fernhub.ShowAd({fernhub:ad.startgame}) and "
                         "resetting!"));
    // With the advert gone, neither a tap at the same place nor a direct completion finds a
    // callback to run.
    tap(h, screenCentre());
    editor()->adComplete();
    EXPECT_EQ(calls, 1);
}

TEST(FernhubPlatformEditor, TheButtonCoversTheScreenButATenPixelMargin) {
    testing_support::Harness h;
    int calls = 0;
    Fernhub::ShowAd("tag", [&] { ++calls; });
    const float w = static_cast<float>(eng::input::screenWidth()),
                hgt = static_cast<float>(eng::input::screenHeight());
    // Points 5, 5 and 4 pixels from an edge, all within the margin of ten, must miss the button.
    for (glm::vec2 outside : {glm::vec2(5, 5), glm::vec2(w - 5, hgt - 5), glm::vec2(w * 0.5f, 4)}) {
        tap(h, outside);
        EXPECT_EQ(calls, 0) << outside.x << "," << outside.y;
    }
    // Five pixels inside the button's corner, so the margin is no wider than fifteen.
    tap(h, {15, 15});
    EXPECT_EQ(calls, 1);
}

TEST(FernhubPlatformEditor, ASecondAdvertOnShowIsAnErrorButBothCallersGoOnOnceAtTheClick) {
    testing_support::Harness h;
    std::vector<std::string> order;
    Fernhub::ShowAd("first", [&] { order.push_back("first"); });
    // The second call takes over the tag and the caption, but its callback is added to the first
    // one's instead of replacing it. Dropping either would leave its caller waiting forever.
    Fernhub::ShowAd("second", [&] { order.push_back("second"); });
    EXPECT_TRUE(h.logged("You can only show one ad at a time"));
    EXPECT_EQ(editor()->fernhubTag, "second");
    EXPECT_EQ(editor()->adScreen()->caption->text, "Fernhub Ad: second\n\n(click to complete)");
    // One click answers both, in the order in which they asked.
    adButton()->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // The callbacks were used up by the first press, so this one adds nothing.
    adButton()->Press();
    EXPECT_EQ(order.size(), 2u);
}

TEST(FernhubPlatformEditor, ACallbackThatShowsTheNextAdvertKeepsTheSoundDuckedForIt) {
    testing_support::Harness h;
    int second = 0;
    // The second advert is shown from inside the first one's completion, before that completion
    // has finished its own clean-up.
    Fernhub::ShowAd("one", [&] { Fernhub::ShowAd("two", [&] { ++second; }); });
    adButton()->Press();
    // Hiding the screen and restoring the volume for "one" must not undo what "two" has just set
    // up: it stays visible, at 0.2, until its own click.
    EXPECT_TRUE(editor()->adScreen()->IsVisible());
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.2f);
    adButton()->Press();
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 1.0f);
}

TEST(FernhubPlatformEditor, TheMasterVolumeOfOneIsAppliedOnceAtStartUp) {
    testing_support::Harness h;
    // Registered before the layer is made, so the settings are there when the start-up volume is
    // applied.
    FernhubSettings::RegisterGameSettings();
    Fernhub::instance();
    // Several frames, because a volume applied anew in each frame would be logged more than once.
    h.frames(3);
    EXPECT_EQ(testing_support::countLogged("Setting master volume to 1"), 1);
}

TEST(FernhubPlatformEditor, SettingAVolumeReappliesTheMixerAttenuationAtOnce) {
    testing_support::Harness h;
    FernhubSettings::RegisterGameSettings();
    struct Case {
        float volume, decibels;
    };
    // The middle and both ends of the range. The decibels follow (volume - 1) * 80: 0.5 gives -40,
    // silence gives -80, and full volume gives 0, no attenuation.
    for (const Case c : {Case{0.5f, -40.0f}, Case{0.0f, -80.0f}, Case{1.0f, 0.0f}}) {
        // No frame runs between setting and checking, so the setter itself has to bring the mixer
        // up to date.
        Fernhub::SetGameMusicVolume(c.volume);
        EXPECT_FLOAT_EQ(Fernhub::GameMusicVolume(), c.volume);
        EXPECT_NEAR(parameter("GameMusicAttn"), c.decibels, 0.01f) << c.volume;
        Fernhub::SetGameSoundFxVolume(c.volume);
        EXPECT_NEAR(parameter("GameSoundFxAttn"), c.decibels, 0.01f) << c.volume;
    }
}

// No settings are registered, so there is no mixer to adjust; the missing settings are logged, but
// the listener volume doesn't depend on them.
TEST(FernhubPlatformEditor, WithoutSettingsTheListenerVolumeIsStillSet) {
    testing_support::Harness h;
    Fernhub::ApplyMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.4f);
    EXPECT_TRUE(h.logged("Setting master volume to 0.4"));
    EXPECT_TRUE(h.logged("No FernhubSettings!"));
}

TEST(FernhubPlatformEditor, AMissingMixerOrParameterIsLoggedAndTheOtherParameterStillSet) {
    testing_support::Harness h;
    // Settings that exist but have no mixer: a different case, with its own message, from having
    // no settings at all.
    auto noMixer = std::make_shared<FernhubSettings>();
    eng::resources::registerAsset<FernhubSettings>("FernhubSettings", noMixer);
    Fernhub::ApplyMasterVolume(1.0f);
    EXPECT_TRUE(h.logged("No mixer specified in FernhubSettings!"));

    // Registered under the same name, these settings take the place of the ones without a mixer.
    auto settings = std::make_shared<FernhubSettings>();
    settings->mixer = std::make_shared<FernhubMixer>();
    // Only the effects parameter is exposed below, so the music name leads nowhere.
    settings->mixerMusicAttn = "NotExposed";
    eng::audio::exposeParameter("GameSoundFxAttn", eng::AudioGroup::Effects);
    eng::resources::registerAsset<FernhubSettings>("FernhubSettings", settings);
    // Setting the effects volume reapplies both attenuations. The music one fails and is logged,
    // and the effects one must still reach -40.
    Fernhub::SetGameSoundFxVolume(0.5f);
    EXPECT_TRUE(h.logged("Mixer does not expose parameter [NotExposed] for music attenuation"));
    EXPECT_NEAR(parameter("GameSoundFxAttn"), -40.0f, 0.01f);
}

TEST(FernhubPlatformEditor, SetVolumeCallbackReplacesTheMasterVolumeHandler) {
    testing_support::Harness h;
    std::vector<float> heard;
    // Takes over from the handler that sets the listener volume, so the advert's ducking and
    // restoring arrive here as plain numbers.
    Fernhub::SetVolumeCallback([&](float v) { heard.push_back(v); });
    Fernhub::ShowAd("t", [] {});
    adButton()->Press();
    // 0.2 when the advert shows, 1 when it completes.
    EXPECT_EQ(heard, (std::vector<float>{0.2f, 1.0f}));
    EXPECT_FALSE(h.logged("Setting master volume to"));
}

TEST(FernhubPlatformEditor, TheCheatAndScreenshotFlagsComeFromThePreferenceStoreUnwritten) {
    testing_support::Harness h;
    EXPECT_FALSE(Fernhub::CheatMode());
    EXPECT_FALSE(Fernhub::ScreenshotMode());
    // Reading a flag that is not stored gives false and must not leave a default behind in the
    // store.
    EXPECT_FALSE(eng::prefs::hasKey("fh.editor.cheatmode"));
    EXPECT_FALSE(eng::prefs::hasKey("fh.editor.screenshotmode"));
    eng::prefs::setString("fh.editor.cheatmode", "true");
    eng::prefs::setString("fh.editor.screenshotmode", "TRUE");
    EXPECT_TRUE(Fernhub::CheatMode());
    EXPECT_FALSE(Fernhub::ScreenshotMode()); // only "true" itself
    eng::prefs::setString("fh.editor.screenshotmode", "true");
    EXPECT_TRUE(Fernhub::ScreenshotMode());
}

TEST(FernhubPlatformEditor, TheRemainingCallsWriteTheirLines) {
    testing_support::Harness h;
    // Outlives the cases, one of which refers to it; its text ends up in the brackets of
    // "failed(boom)".
    const std::runtime_error boom("boom");
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[] { Fernhub::LogEvent("onboarding.complete", 0, 0, 0, "", "", ""); },
         "Fernhub: LogEvent(onboarding.complete,0,0,0,,,)"},
        {[] { Fernhub::RequestReview(); }, "Fernhub: RequestReview() (when on mobile platform)"},
        {[] { EXPECT_TRUE(Fernhub::RequestReviewIfRelevant()); },
         "Fernhub: RequestReviewIfRelevant() (when on mobile platform)"},
        {[] { Fernhub::OpenMoreGames(); }, "Fernhub: OpenMoreGames() (when on mobile platform)"},
        {[] { Fernhub::Share("cap", "txt", "/p.png"); },
         "Fernhub: Share(\"cap\",\"txt\",\"/p.png\") (when on mobile platform)"},
        {[] {
             // The arguments are joined by commas inside the brackets.
             Fernhub::Event("level", {"1", "two"});
         },
         "level(1,two)"},
        {[&] { Fernhub::LogError("failed", &boom); }, "failed(boom)"},
        {[] { Fernhub::LogInfo("an info line"); }, "an info line"},
        {[] { Fernhub::SetIconSize(Fernhub::IconSize::Small); }, "Fernhub: SetIconSize(Small) (when on iOS)"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a line can only be found if this very call wrote it.
        eng::log::clearCaptured();
        c.call();
        EXPECT_TRUE(h.logged(c.line)) << c.line;
    }
    // Without an experiment service the control value comes back as the answer.
    EXPECT_EQ(Fernhub::GetExperiment("exp", "control-a"), "control-a");
}

TEST(Fernhub, EveryCallWritesOneTraceLineWithItsArguments) {
    testing_support::Harness h;
    // Switched on before the first call, so that the advert's own line is kept too.
    eng::trace::keepInMemory(true);
    Fernhub::ShowAd("{fernhub:ad.endscreenrestart}", [] {});
    Fernhub::OpenMoreGames();
    Fernhub::SetIconSize(Fernhub::IconSize::Large);
    Fernhub::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    (void)Fernhub::ScreenshotMode();
    // The click adds the last two expected lines: the completion, and the volume going back to 1.
    adButton()->Press();
    std::vector<std::string> texts;
    // Keeps what follows the channel name. The searched text is 9 characters long with its two
    // spaces, hence at + 9; lines of other channels are skipped.
    for (const auto& l : eng::trace::lines())
        if (auto at = l.find(" fernhub "); at != std::string::npos) texts.push_back(l.substr(at + 9));
    // Switched off before the checks, so that the setting doesn't carry over into later tests.
    eng::trace::keepInMemory(false);
    const std::vector<std::string> want = {
        "ShowAd {fernhub:ad.endscreenrestart}",    "OpenMoreGames",        "SetIconSize Large",
        "LogEvent onboarding.complete,0,0,0,,,",   "ScreenshotMode false", "ApplyMasterVolume 1",
        "AdComplete {fernhub:ad.endscreenrestart}"};
    // Each line must occur exactly once. Further lines, such as one for the ducked volume, are
    // allowed.
    for (const auto& w : want)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), w), 1) << w;
}
