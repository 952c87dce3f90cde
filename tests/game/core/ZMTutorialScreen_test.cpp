// The tutorial screen and its labels: which labels each stage shows, the buttons of a warm-up and of a
// full tutorial, the visibility event, fades, the reward effect around the score display, the finger
// loops of the platform lesson, and the small tutorial components.
#include <gtest/gtest.h>

#include "framework/BRVBasicData.hpp"
#include "game/core/ZMTutorialComponents.hpp"
#include "tests/game/core/TutorialWorld.hpp"

using namespace eng;

namespace {
// A heads-up display with a score display whose visibility wish is recorded.
class FakeHud : public BRVScreen, public IZMTutorialHud {
  public:
    // Tests write this flag directly to set the starting state, and such a write does not count in
    // sets.
    bool scoreVisible = true;
    int sets = 0;
    bool HasGameScoreUI() override { return true; }
    bool IsGameScoreUIVisible() override { return scoreVisible; }
    // Counts every call, even one that repeats the current value, so a needless switch shows up in
    // sets.
    void SetGameScoreUIVisible(bool v) override {
        scoreVisible = v;
        ++sets;
    }
};

// Filled by position both in labelsOf and in the stage table, so a new or moved field must be
// changed in all three places.
struct Labels {
    bool match, skip, learn, fireInstruction, tilt;
};
Labels labelsOf(TutorialWorld& w) {
    return {TutorialWorld::shown(w.ui->matchToGo), TutorialWorld::shown(w.ui->skipTutorialButton),
            TutorialWorld::shown(w.ui->learnToPlayButton), TutorialWorld::shown(w.ui->fireInstructionLabel),
            TutorialWorld::shown(w.ui->tiltInstructionLabel)};
}
} // namespace

TEST(ZMTutorialScreen, EachStageShowsItsLabels) {
    struct Case {
        int stage;
        bool full;
        Labels expected;
    };
    // The flags run match, skip, learn, fireInstruction, tilt. Stage 2 appears twice because the
    // kind of tutorial picks its button: a full one offers skip, a warm-up offers learn to play.
    const Case cases[] = {
        {1, true, {false, true, false, false, false}}, {2, true, {true, true, false, false, false}},
        {2, false, {true, false, true, false, false}}, {3, true, {false, false, false, true, false}},
        {4, true, {false, false, false, true, true}},  {5, false, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        // A new world for each case, because setting a stage that is already current leaves the
        // labels alone, and two neighbouring cases both use stage 2.
        TutorialWorld w;
        w.tm->fullTutorial = c.full;
        // Every label on first, so that "left as they are" and "hidden" can be told apart.
        for (auto* a : {&w.ui->matchToGo, &w.ui->skipTutorialButton, &w.ui->learnToPlayButton,
                        &w.ui->fireInstructionLabel, &w.ui->tiltInstructionLabel, &w.ui->goLabel})
            (*a)->SetVisible(true);
        // The platform part starts hidden, unlike the labels above, so a tap label seen at stage 1
        // must have been switched on by the stage change.
        w.ui->platformUIController->Hide();
        w.ui->SetTutorialStage(c.stage);
        const Labels l = labelsOf(w);
        EXPECT_EQ(l.match, c.expected.match) << c.stage;
        EXPECT_EQ(l.skip, c.expected.skip) << c.stage;
        EXPECT_EQ(l.learn, c.expected.learn) << c.stage;
        EXPECT_EQ(l.fireInstruction, c.expected.fireInstruction) << c.stage;
        EXPECT_EQ(l.tilt, c.expected.tilt) << c.stage;
        EXPECT_FALSE(TutorialWorld::shown(w.ui->goLabel));
        EXPECT_EQ(TutorialWorld::shown(w.ui->platformUIController->tapInstructionLabel), c.stage == 1);
    }
}

TEST(ZMTutorialScreen, TheSameStageTwiceSetsTheLabelsOnce) {
    TutorialWorld w;
    w.ui->SetTutorialStage(2);
    ASSERT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
    // Hiding the label by hand leaves a mark: if the second SetTutorialStage(2) applied the labels
    // again, it would come back. UpdateLabels has no such check and does bring it back.
    w.ui->matchToGo->SetVisible(false);
    w.ui->SetTutorialStage(2);
    EXPECT_FALSE(TutorialWorld::shown(w.ui->matchToGo));
    w.ui->UpdateLabels();
    EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
}

TEST(ZMTutorialScreen, HideAllLabelsHidesEveryInstruction) {
    TutorialWorld w;
    w.ui->SetTutorialStage(1);
    // Switched on by hand so that the loop below proves they were hidden, rather than finding them
    // never shown.
    w.ui->matchToGo->SetVisible(true);
    w.ui->tiltVisual->SetVisible(true);
    w.ui->HideAllLabels(true);
    for (auto* a :
         {&w.ui->matchToGo, &w.ui->goLabel, &w.ui->fireWarningLabel, &w.ui->fireInstructionLabel,
          &w.ui->tiltInstructionLabel, &w.ui->tiltVisual, &w.ui->platformUIController->tapInstructionLabel,
          &w.ui->platformUIController->swipeInstructionLabel})
        EXPECT_FALSE(TutorialWorld::shown(*a)) << (*a)->gameObject().name;
}

TEST(ZMTutorialScreen, ShowingAndHidingTellsTheScoreDisplay) {
    TutorialWorld w;
    // The handler writes to this list by reference, so the list is declared before the
    // subscription and outlives it.
    std::vector<bool> told;
    Subscription s =
        subscribe(ZMTutorialManager::OnTutorialScreenVisiblityChanged, [&](bool v) { told.push_back(v); });
    w.screen->Show(true);
    w.screen->Hide(true);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST(ZMTutorialScreen, MatchTextTakesTheShapesColour) {
    TutorialWorld w;
    w.ui->matchToGo->SetVisible(false);
    w.ui->UpdateMatchText(QXMatchType::Red, true, true);
    EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_EQ(w.ui->matchToGo->color(), QXGameManager::GetColor(QXMatchType::Red));
    // In a full tutorial without a forced colour update the colour is left alone.
    w.tm->fullTutorial = true;
    // The last argument forces the colour. With it false in a full tutorial, asking for Blue
    // leaves the Red set above.
    w.ui->UpdateMatchText(QXMatchType::Blue, true, false);
    EXPECT_EQ(w.ui->matchToGo->color(), QXGameManager::GetColor(QXMatchType::Red));
}

TEST(ZMTutorialScreen, FadeMovesOnlyTheVisibleElements) {
    TutorialWorld w;
    w.screen->Show(true);
    w.ui->matchToGo->SetVisible(true);
    w.ui->skipTutorialButton->SetVisible(false);
    // The target alpha comes first, then the starting alpha, then the duration. Going from 0 to 1
    // over 2 s gives 0.5 after 1 s, and the next wait runs 0.1 s past the end so that the final
    // value is reached.
    w.screen->Fade(1.0f, 0.0f, 2.0f);
    w.h.seconds(1.0f);
    EXPECT_NEAR(w.ui->matchToGo->Alpha(), 0.5f, 0.05f);
    w.h.seconds(1.1f);
    EXPECT_NEAR(w.ui->matchToGo->Alpha(), 1.0f, 1e-3f);
    // A fade must not switch on an element that was hidden when it began.
    EXPECT_FALSE(TutorialWorld::shown(w.ui->skipTutorialButton));
    w.screen->OnTutorialLockedIn(); // Fade(0, 1) over the default half second
    EXPECT_TRUE(w.screen->isLockedIn);
    w.h.seconds(0.6f);
    EXPECT_NEAR(w.ui->matchToGo->Alpha(), 0.0f, 1e-3f);
    // Starting the tutorial clears the locked-in state but leaves the screen up, even though the
    // fade has just taken its labels to alpha 0.
    w.screen->OnTutorialStart();
    EXPECT_FALSE(w.screen->isLockedIn);
    EXPECT_TRUE(w.screen->IsVisible());
}

TEST(ZMTutorialScreen, TheRewardEffectKeepsTheScoreDisplayOutOfTheWay) {
    struct Case {
        bool scoreVisible, autoHandle;
        int expectedSets;
        bool visibleDuring, visibleAfter;
    };
    // A visible display is hidden and then restored, which makes two sets. One that was already
    // hidden gets none and must not appear afterwards. Without autoHandle the effect leaves the
    // display alone, so it stays visible throughout.
    const Case cases[] = {
        {true, true, 2, false, true},
        {false, true, 0, false, false},
        {true, false, 0, true, true},
    };
    for (const Case& c : cases) {
        TutorialWorld w;
        auto* hud = screentest::makeScreen<FakeHud>("Hud");
        BRVUI::AddScreen(hud);
        hud->scoreVisible = c.scoreVisible;
        w.screen->Show(true);
        int calls = 0;
        w.ui->TriggerRewardEffect([&calls] { ++calls; }, c.autoHandle);
        EXPECT_TRUE(w.h.logged("TriggerRewardEffect"));
        EXPECT_EQ(hud->scoreVisible, c.visibleDuring);
        // The two waits bracket the callback: it has not run at 1.4 s and has run once by 1.6 s.
        // The display is back by that second check as well.
        w.h.seconds(1.4f);
        EXPECT_EQ(calls, 0) << "the text holds for a second after its reveal";
        w.h.seconds(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(hud->scoreVisible, c.visibleAfter);
        EXPECT_EQ(hud->sets, c.expectedSets);
        // The callback is used up by its first run, so ending the hide again must leave the count
        // at 1.
        w.reward->OnHideComplete(); // a second end of the hide calls nothing
        EXPECT_EQ(calls, 1);
    }
}

TEST(ZMTutorialScreen, ARewardOffScreenGoesOnAtOnce) {
    TutorialWorld w;
    // With the screen hidden there is no effect to wait for. The callback has to run inside
    // TriggerRewardEffect itself, as no frame is advanced before the check; otherwise the tutorial
    // would wait on a text nobody sees.
    ASSERT_FALSE(w.screen->IsVisible());
    int calls = 0;
    w.ui->TriggerRewardEffect([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(ZMTutorialScreen, ANewRewardReplacesThePendingCallback) {
    TutorialWorld w;
    w.screen->Show(true);
    int first = 0, second = 0;
    w.reward->Trigger(0.0f, [&] { ++first; });
    // The second Trigger comes before any frame has run and drops the first callback instead of
    // queueing or calling it. The 3 s wait is well beyond the length of one effect, so a late call
    // to the first would be caught.
    w.reward->Trigger(0.0f, [&] { ++second; });
    w.h.seconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(w.reward->IsShowing());
    EXPECT_FALSE(w.reward->text()->enabled());
}

TEST(ZMTutorialScreen, TheSweepRunsAcrossACentredText) {
    TutorialWorld w;
    auto* rt = ui::RectTransform::of(w.reward->gameObject());
    rt->setSizeDelta({400.0f, 100.0f});
    // The bounds are worked out on request, so they are taken again here after the rectangle's
    // size was changed.
    w.reward->UpdateTextBounds();
    // Corners 0 and 1 make up the left edge, 2 and 3 the right one. Their midpoints give the line
    // at half height along which the sweep runs.
    const auto c = w.reward->WorldCorners();
    const glm::vec3 left = (c[0] + c[1]) * 0.5f, right = (c[2] + c[3]) * 0.5f;
    const float width = w.reward->maxWidth;
    ASSERT_NEAR(width, 400.0f, 1e-3f);
    const float textWidth = w.reward->text()->preferredWidth();
    // These are the text's edges as fractions of the rectangle's width. A text 200 wide centred in
    // 400 would run from (200 - 100) / 400 = 0.25 to 0.75, so the sweep covers the text and not
    // the empty margins.
    const float from = (width / 2 - textWidth / 2) / width, to = (width / 2 + textWidth / 2) / width;
    EXPECT_NEAR(w.reward->textLeadingPosition.x, left.x + (right.x - left.x) * from, 1e-3f);
    EXPECT_NEAR(w.reward->textTrailingPosition.x, left.x + (right.x - left.x) * to, 1e-3f);
    EXPECT_NEAR(w.reward->textLeadingPosition.y, left.y, 1e-3f);
}

TEST(ZMTutorialPlatformUIController, TheTapLoopRepeatsAndEndsAtItsNextStep) {
    TutorialWorld w;
    w.screen->Show(true);
    auto* p = w.ui->platformUIController.get();
    auto* burst = GameObject::Create("TapBurst")->AddComponent<ParticleSystem>();
    p->tapEffect = Ref<ParticleSystem>(burst);
    p->StartTapEffectLoop();
    EXPECT_TRUE(burst->isPlaying()) << "the first burst plays at once";
    // A second start while the loop runs only logs; it does not start another loop beside the
    // first.
    p->StartTapEffectLoop();
    EXPECT_TRUE(w.h.logged("Tap effect already playing"));
    int done = 0;
    w.h.seconds(0.3f);
    // Stopping is a request that the loop answers at its next step. Asked at 0.3 s, it is still
    // unanswered at 0.8 s and done by 1.1 s, so code that follows the lesson must wait for the
    // callback.
    p->StopTapEffectLoop([&] { ++done; });
    EXPECT_EQ(done, 0) << "not at once";
    w.h.seconds(0.5f);
    EXPECT_EQ(done, 0);
    w.h.seconds(0.3f);
    EXPECT_EQ(done, 1) << "at the loop's next step, one interval after its last burst";
    // Starting the swipe loop ends the tap loop and clears a pending completion.
    p->StartTapEffectLoop();
    // This completion is still pending when the swipe loop starts, and it is dropped without being
    // called: done stays at 1 even after 2 s.
    p->StopTapEffectLoop([&] { ++done; });
    p->StartSwipeEffectLoop();
    w.h.seconds(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(p->swipeEffectLoop);
}

TEST(ZMTutorialPlatformUIController, TapColourNeedsItsParticles) {
    TutorialWorld w;
    auto* p = w.ui->platformUIController.get();
    // Missing particles are logged but do not stop the label from taking the colour.
    p->SetTapColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(w.h.logged("tapEffect is missing"));
    EXPECT_EQ(p->tapInstructionLabel->color(), Color(1, 0, 0, 1));
    auto* burst = GameObject::Create("TapBurst")->AddComponent<ParticleSystem>();
    p->tapEffect = Ref<ParticleSystem>(burst);
    p->SetTapColor(Color(0, 1, 0, 1));
    // The particles take the colour at half opacity: an alpha of 1 passed in becomes 0.5.
    EXPECT_EQ(burst->startColor.min, Color(0, 1, 0, 0.5f));
}

TEST(ZMTutorialScreen, ItsButtonsSkipAndStartTheTutorial) {
    TutorialWorld w;
    // Starts with the tutorial off and the manager set up as not full, so the full tutorial and
    // its first stage can only come from the button press.
    ZMTutorial::Enabled(false);
    ZMTutorialManager::Setup(false);
    w.screen->OnPlayTutorialPressed();
    EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl);
    EXPECT_TRUE(w.h.logged("OnPlatformControl")) << "the platform lesson begins";
}

TEST(ZMTutorialComponents, TheToggleAndTheResetDriveTheStoredFlag) {
    testing_support::Harness h;
    ZMTutorial::Enabled(false);
    ZMTutorial::Message_AvoidFireball(false);
    auto* go = GameObject::Create("Toggle");
    // Built inactive so that ZMTutorialToggle first runs with the ui::Toggle already beside it,
    // and can take the stored flag from the start.
    go->SetActive(false);
    auto* toggle = go->AddComponent<ui::Toggle>();
    auto* t = go->AddComponent<ZMTutorialToggle>();
    go->SetActive(true);
    h.frame();
    EXPECT_FALSE(toggle->isOn());
    toggle->setIsOn(true);
    EXPECT_TRUE(ZMTutorial::Enabled());
    EXPECT_TRUE(ZMTutorial::Message_AvoidFireball()) << "turning it on resets the messages";
    EXPECT_TRUE(h.logged("ZMTutorial.Enabled: True"));
    (void)t;
    ZMTutorial::Enabled(false);
    GameObject::Create("Reset")->AddComponent<ZMTutorialReset>()->ResetTutorial();
    EXPECT_TRUE(ZMTutorial::Enabled());
    EXPECT_FALSE(ZMTutorial::HasCheckpoint());
    // Without a ui::Toggle on its object the handler has nothing to read, so it logs and returns.
    auto* bare = GameObject::Create("NoToggle")->AddComponent<ZMTutorialToggle>();
    bare->OnToggleValueChanged();
    EXPECT_TRUE(h.logged("UIGraphic.Toggle missing"));
}

TEST(ZMTutorialComponents, TheHighlightGoesWhenScoredPlayBeginsAndTheHintNeedsItsFlag) {
    testing_support::Harness h;
    auto* highlight = GameObject::Create("Highlight");
    highlight->AddComponent<ZMTutorialPlatformHighlight>();
    h.frame();
    QXGameManager::OnTutorialComplete.raise();
    // The lookup waits a frame, which leaves room for a removal that is not immediate.
    h.frame();
    EXPECT_EQ(FindObjectOfType<ZMTutorialPlatformHighlight>(), nullptr);

    auto* hint = GameObject::Create("Hint");
    hint->AddComponent<ZMTutorialUIAnimation>();
    h.frame();
    EXPECT_EQ(FindObjectOfType<ZMTutorialUIAnimation>(), nullptr) << "the default key is false";
    // The fallback passed here is true, so reading false proves that the key was really written
    // and not merely absent.
    EXPECT_FALSE(BRVBasicData::GetBool("__zumi_", true)) << "and stored as false";
    BRVBasicData::SetBool("__zumi_hint", true);
    auto* kept = GameObject::Create("Kept");
    // Inactive until enableKey is set; otherwise the hint could check the default key, which is
    // false, and remove itself.
    kept->SetActive(false);
    auto* a = kept->AddComponent<ZMTutorialUIAnimation>();
    a->enableKey = "__zumi_hint";
    kept->SetActive(true);
    h.frame();
    EXPECT_NE(FindObjectOfType<ZMTutorialUIAnimation>(), nullptr);
}

TEST(QXGameManagerTutorial, TheHandOverShowsTheHeadsUpDisplayAfterTheTutorialScreen) {
    struct Case {
        bool tutorialScreenVisible;
        const char* log;
        float shownAfter;
    };
    const Case cases[] = {
        {true, "Tutorial screen visible, showing score ui with a delay", 1.0f},
        {false, "Tutorial screen not visible, showing score ui now", 0.0f},
    };
    for (const Case& c : cases) {
        TutorialWorld w;
        auto* hud = screentest::makeScreen<FakeHud>("Hud");
        BRVUI::AddScreen(hud);
        if (c.tutorialScreenVisible) w.screen->Show(true);
        // Ball and platform start on different colours, so Green at the front can only come from
        // the hand-over turning the platform.
        w.ball->UpdateShape(QXMatchType::Green);
        w.platform->SetActivePlatform(QXMatchType::Yellow, 0);
        QXGameManager::EndTutorial(true);
        EXPECT_TRUE(w.h.logged(c.log));
        EXPECT_EQ(w.frontType(), QXMatchType::Green) << "the shape's colour turned to the front";
        EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
        EXPECT_EQ(w.tutorialCompletes, 1);
        if (c.shownAfter > 0.0f) {
            EXPECT_FALSE(hud->IsVisible());
            // For the 1 s delay the display is checked at 0.9 s and again at 1.1 s. Without a
            // delay no time passes at all, so it must be visible as soon as EndTutorial returns.
            w.h.seconds(c.shownAfter - 0.1f);
            EXPECT_FALSE(hud->IsVisible());
            w.h.seconds(0.2f);
        }
        EXPECT_TRUE(hud->IsVisible());
    }
}
