// The end screen's hat panel, as the end screen builds it: the next locked hat revealed with its score,
// unlocked in turn while the game's score reaches it (stored, worn, its achievement reported), the panel
// taking the touches meanwhile; the no-next-hat label once all are unlocked; and the hide.
#include "game/screens/ZMHatUnlockAnimationController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/ui.hpp"
#include "framework/ZMStats.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"

namespace {

// Drives the end screen's hat panel through whole reveal, unlock and hide runs and checks what it
// shows, stores and raises. Panel sets the score before it builds the panel under a fresh canvas,
// then records each raise of OnHatUnlocked. The tests call TriggerReveal or TriggerHide and let
// harness time pass, reading the animator's state, the labels and captureInput between steps. The
// harness is the first member, so it exists before the panel is built and goes last.
struct Panel {
    testing_support::Harness h;
    ZMHatUnlockAnimationController* hat = nullptr;
    std::vector<std::string> unlocks; // the hats unlocked when each unlock was raised
    eng::ListenerId listener = 0;
    explicit Panel(int score) {
        ZMStats::CurrentScore(score);
        auto* canvas = eng::GameObject::Create("EndScreen");
        canvas->AddComponent<eng::ui::Canvas>();
        hat = hat_scenery::BuildHatPanel(canvas->transform());
        // The unlocked hats are read inside the event, so an entry proves the hat was already
        // stored when its listeners were told. Each name is followed by a space: after viking and
        // fez the second entry is "viking fez ".
        listener = ZMEventManager::OnHatUnlocked.add([this] {
            std::string now;
            for (const ZMHatUnlockData& row : ZMHatUnlockManager::hatUnlockData())
                if (row.IsUnlocked()) now += row.name + " ";
            unlocks.push_back(now);
        });
    }
    // The listener captures this and the event belongs to the class, not to the panel, so it has
    // to go before the Panel does.
    ~Panel() { ZMEventManager::OnHatUnlocked.remove(listener); }
    // An empty string stands for a missing or disabled animator, which lets a test tell "off" from
    // any state that is playing.
    std::string state() const {
        eng::Animator* a = hat->animator();
        return a && a->enabled() ? a->GetCurrentAnimatorStateInfo(0).name : "";
    }
    // Reads the last child, so a hat appended by a later reveal wins over an earlier one still
    // under the parent.
    std::string shownHat() const {
        const auto& c = hat->hatParent->children();
        return c.empty() ? "" : c.back()->gameObject().name;
    }
    std::string number() const { return hat->unlockNumberLabel->text; }
    bool noNextShown() const { return hat->noNextHatLabel->enabled(); }
};

TEST(ZMHatUnlockAnimationController, TheAnimatorStaysOffUntilTheFirstReveal) {
    Panel p(0);
    p.h.frame();
    EXPECT_EQ(p.state(), "");
    EXPECT_FALSE(p.hat->IsRaycastLocationValid({0, 0}, nullptr));
}

TEST(ZMHatUnlockAnimationController, AScoreBelowTheNextHatLeavesItOnShowAsTheGoal) {
    // 29 is one short of viking's 30, the near side of the boundary; the next test takes 30
    // itself.
    Panel p(29);
    p.hat->TriggerReveal();
    EXPECT_EQ(p.state(), "HatReveal");
    EXPECT_EQ(p.number(), "30");
    EXPECT_FALSE(p.noNextShown());
    EXPECT_FALSE(p.hat->captureInput);
    p.h.seconds(2.0f);
    EXPECT_TRUE(p.h.logged("OnRevealVisible - Is score higher than unlock score? 29 >= 30 ? == False"));
    EXPECT_EQ(p.shownHat(), "viking");
    EXPECT_TRUE(p.unlocks.empty());
    EXPECT_FALSE(ZMHatUnlockManager::hatUnlockData()[0].IsUnlocked());
    EXPECT_EQ(p.hat->hatParent->children().front()->gameObject().layer, eng::layerFromName("UI"));
}

TEST(ZMHatUnlockAnimationController, AScoreExactlyAtTheHatsScoreUnlocksItThenRevealsTheNext) {
    // The comparison is "at least", so 30 >= 30 unlocks; the touches are taken from the start of
    // the reveal, before the unlock is stored.
    Panel p(30);
    p.hat->TriggerReveal();
    EXPECT_TRUE(p.hat->captureInput) << "the reached hat's reveal takes the touches";
    EXPECT_TRUE(p.hat->IsRaycastLocationValid({0, 0}, nullptr));
    // At 0.55 s the hat has come into view: it is stored and HatUnlock plays, but the next reveal
    // has not begun.
    p.h.seconds(0.55f);
    EXPECT_TRUE(ZMHatUnlockManager::hatUnlockData()[0].IsUnlocked());
    EXPECT_EQ(p.state(), "HatUnlock");
    EXPECT_TRUE(p.hat->captureInput);
    // About 2.05 s in, fez is on show as the new goal. 30 is below its 100, so the chain stops and
    // the touches are given back.
    p.h.seconds(1.5f);
    EXPECT_EQ(p.unlocks, std::vector<std::string>{"viking "});
    EXPECT_EQ(p.shownHat(), "fez");
    EXPECT_EQ(p.number(), "100");
    EXPECT_FALSE(p.hat->captureInput);
    EXPECT_TRUE(p.h.logged("Google play report progress for id zumi.achievement.hat_viking, success: True"));
}

TEST(ZMHatUnlockAnimationController, AFirstGameOf250UnlocksThreeHatsInOrderThenRevealsTheCrown) {
    Panel p(250);
    p.hat->TriggerReveal();
    // Eight seconds leave room for three rounds of reveal and unlock, and for the crown's reveal,
    // which ends the chain because 250 < 500.
    p.h.seconds(8.0f);
    EXPECT_EQ(p.unlocks,
              (std::vector<std::string>{"viking ", "viking fez ", "viking fez feather_headband "}));
    EXPECT_EQ(p.shownHat(), "crown");
    EXPECT_EQ(p.number(), "500");
    EXPECT_EQ(p.state(), "HatReveal");
    EXPECT_FALSE(p.hat->captureInput);
    for (const char* id : {"hat_viking", "hat_fez", "hat_feather_headband"})
        EXPECT_TRUE(p.h.logged(std::string("Google play report progress for id zumi.achievement.") + id +
                               ", success: True"));
}

TEST(ZMHatUnlockAnimationController, WithEveryHatUnlockedItShowsTheNoNextHatLabelAndNoScore) {
    Panel p(5000);
    // Set after the score and before the reveal, so the reveal finds no locked hat and the high
    // score has nothing left to unlock.
    ZMHatUnlockManager::SetAllHatsUnlocked(true);
    p.hat->TriggerReveal();
    EXPECT_EQ(p.hat->nextUnlockHatData, nullptr);
    EXPECT_TRUE(p.noNextShown());
    EXPECT_EQ(p.number(), "");
    EXPECT_EQ(p.state(), "") << "nothing is played";
    EXPECT_EQ(p.shownHat(), "");
    EXPECT_FALSE(p.hat->captureInput);
}

TEST(ZMHatUnlockAnimationController, TheHideEndsAnUnlockAndSwitchesTheAnimatorOff) {
    Panel p(30);
    p.hat->TriggerReveal();
    // 0.2 s is before the point where the reveal compares the scores, so the hide also cancels the
    // unlock that a score of 30 had earned.
    p.h.seconds(0.2f);
    p.hat->TriggerHide();
    EXPECT_EQ(p.state(), "HatHide");
    EXPECT_TRUE(p.hat->captureInput);
    // The touches stay captured while HatHide plays and are released only when it has ended and
    // the animator is off.
    p.h.seconds(0.5f);
    EXPECT_EQ(p.state(), "");
    EXPECT_FALSE(p.hat->captureInput);
    EXPECT_TRUE(p.unlocks.empty()) << "hidden before the hat came into view";
}

} // namespace
