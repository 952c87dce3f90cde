// The islanders' speech bubbles: one at a time on their timer while the menu lasts, the chain ended by
// leaving the menu, the text and messenger drawn at random, the tail pointing at the islander.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/screens/ZMMenuMessageManager.hpp"
#include "support/harness.hpp"

namespace {

// Lets the message manager run on virtual time and checks when bubbles appear, what they say and
// where their tails point. Bubbles registers a small bubble template, enters the Menu state and
// wires a manager to a row of islanders. The manager's first frame makes its pool, and from then
// on its timers show and hide the one pooled bubble. Tests that change the manager's settings do
// so before that frame. The tests of a single message or messenger work without a manager.
const char* const kBubble = "Test/MenuBubble";

void registerBubble() {
    // The template stays registered from one test to the next, so later calls have nothing to do.
    if (eng::resources::hasTemplate(kBubble)) return;
    eng::resources::registerTemplate(kBubble, [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Bubble", parent);
        // Inactive until the label and the tail are set, so the message comes to life with both in
        // place.
        go->SetActive(false);
        auto* label =
            eng::GameObject::Create("Speech", &go->transform())->AddComponent<eng::render::TextMesh>();
        auto* tail = eng::GameObject::Create("Tail", &go->transform());
        auto* m = go->AddComponent<ZMMenuMessage>();
        m->speechLabel = eng::Ref<eng::render::TextMesh>(label);
        m->speechBubbleTail = eng::Ref<eng::Transform>(&tail->transform());
        go->SetActive(true);
        return go;
    });
}

struct Bubbles {
    testing_support::Harness h;
    ZMMenuMessageManager* manager = nullptr;
    std::vector<ZMMenuMessenger*> islanders;
    explicit Bubbles(int messengers = 2) {
        registerBubble();
        // Set before the manager wakes, because spawning depends on the state.
        ZMGameStateManager::SetGameState(ZMGameState::Menu);
        auto* parent = eng::GameObject::Create("Messages");
        auto* go = eng::GameObject::Create("MessageManager");
        go->SetActive(false);
        manager = go->AddComponent<ZMMenuMessageManager>();
        manager->messageParent = eng::Ref<eng::Transform>(&parent->transform());
        manager->messageTemplate = kBubble;
        for (int i = 0; i < messengers; ++i) {
            auto* islander = eng::GameObject::Create("Islander");
            // Islanders stand 4 apart, at x 0, 4, 8, so their spawn points differ and a bubble at
            // the wrong islander would be noticed.
            islander->transform().localPosition = {4.0f * static_cast<float>(i), 0.0f, 0.0f};
            auto* m = islander->AddComponent<ZMMenuMessenger>();
            m->messageSource = {0.0f, 1.0f, 0.0f};
            m->messageSpawn = {0.0f, 3.0f, 0.0f};
            manager->messengers.emplace_back(m);
            islanders.push_back(m);
        }
        go->SetActive(true);
    }
    // The bubbles on show.
    std::vector<ZMMenuMessage*> shown() const { return eng::FindObjectsOfType<ZMMenuMessage>(); }
};

} // namespace

TEST(ZMMenuMessageManager, TheFirstBubbleComesAfterASecondStaysTenAndTheNextFollowsFiveLater) {
    Bubbles b;
    b.h.frame(); // start: the pool of one is made (idle, off)
    EXPECT_TRUE(b.shown().empty());
    // The first bubble is due at 1 s, and this stops just before it. With 10 s on show and a 5 s
    // gap, the next is due at 1 + 10 + 5 = 16 s.
    b.h.seconds(0.9f);
    EXPECT_TRUE(b.shown().empty());
    b.h.seconds(0.2f);
    ASSERT_EQ(b.shown().size(), 1u);
    EXPECT_EQ(b.manager->activeMessage.get(), b.shown()[0]);
    b.h.seconds(9.8f); // 10.9 s
    EXPECT_EQ(b.shown().size(), 1u);
    b.h.seconds(0.3f); // 11.2 s: gone
    EXPECT_TRUE(b.shown().empty());
    EXPECT_EQ(b.manager->activeMessage.get(), nullptr);
    b.h.seconds(4.6f); // 15.8 s
    EXPECT_TRUE(b.shown().empty());
    b.h.seconds(0.3f); // 16.1 s: the next one
    EXPECT_EQ(b.shown().size(), 1u);
}

TEST(ZMMenuMessageManager, TwoBubblesNeverShowAtOnceAndThePoolStaysOne) {
    Bubbles b(3);
    b.h.frame();
    int shows = 0;
    bool wasShowing = false;
    for (int i = 0; i < 60 * 70; ++i) { // 70 s
        b.h.frame();
        const std::size_t n = b.shown().size();
        ASSERT_LE(n, 1u);
        // Counts only the change from none to one; a bubble that stays for 600 frames is one show.
        if (n == 1 && !wasShowing) ++shows;
        wasShowing = n == 1;
    }
    EXPECT_EQ(shows, 5); // at 1, 16, 31, 46 and 61 s
    // Passing true includes inactive objects, so this counts the whole pool and not just the
    // bubble on show.
    EXPECT_EQ(eng::FindObjectsOfType<ZMMenuMessage>(true).size(), 1u);
    EXPECT_FALSE(b.h.logged("Pool capacity exceeded"));
}

TEST(ZMMenuMessageManager, LeavingTheMenuWhileABubbleShowsEndsTheChainAfterItsTenSeconds) {
    Bubbles b;
    b.h.frame();
    b.h.seconds(2.0f);
    ASSERT_EQ(b.shown().size(), 1u);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // Leaving the menu does not cut the bubble short: it stays until its own end at 11 s.
    b.h.seconds(8.8f); // 10.8 s: still there
    EXPECT_EQ(b.shown().size(), 1u);
    b.h.seconds(0.5f);
    EXPECT_TRUE(b.shown().empty());
    b.h.seconds(5.0f); // the spawn at 16 s finds the Game state
    EXPECT_TRUE(b.shown().empty());
    ZMGameStateManager::SetGameState(ZMGameState::Menu); // back in the menu without a reload
    // The spawn that found the Game state set no further timer, so coming back to Menu alone does
    // not revive the chain.
    b.h.seconds(40.0f);
    EXPECT_TRUE(b.shown().empty());
}

TEST(ZMMenuMessageManager, TheBubbleCarriesAListedTextAtItsMessengersSpawnPointUnderTheParent) {
    Bubbles b(2);
    // A list of one makes the random draw certain.
    b.manager->listOfMessages = {"SAVE US!"};
    b.h.frame();
    b.h.seconds(1.1f);
    ASSERT_EQ(b.shown().size(), 1u);
    ZMMenuMessage* m = b.shown()[0];
    EXPECT_EQ(m->speechLabel->text, "SAVE US!");
    ASSERT_NE(m->messenger.get(), nullptr);
    // The islander is still drawn at random, so the spawn point is taken from the messenger the
    // bubble names.
    const glm::vec3 spawn = m->messenger->WorldSpawn();
    EXPECT_NEAR(glm::length(m->transform().position() - spawn), 0.0f, 1e-4f);
    EXPECT_EQ(m->transform().parent(), b.manager->messageParent.get());
    EXPECT_EQ(m->transform().localScale, glm::vec3(1.0f));
}

TEST(ZMMenuMessageManager, TheTextsAndMessengersAreDrawnUniformly) {
    Bubbles b(2);
    // A fixed seed makes the draws the same on every run.
    eng::random::seed(7);
    // Half a second on show and half a second off give one bubble a second. Both are set before
    // the first frame, when the chain begins.
    b.manager->messageDuration = 0.5f;
    b.manager->messageInterval = 0.5f;
    b.h.frame();
    b.h.seconds(0.25f); // a quarter second into each bubble from here on
    std::map<std::string, int> texts;
    std::map<ZMMenuMessenger*, int> speakers;
    for (int i = 0; i < 60; ++i) { // 60 bubbles, one a second
        // Samples fall at 1.25 s, 2.25 s and so on, while bubbles show from 1 to 1.5 s, 2 to 2.5
        // s. Each sample is thus well away from a change.
        b.h.seconds(1.0f);
        if (ZMMenuMessage* m = b.manager->activeMessage.get()) {
            ++texts[m->speechLabel->text];
            ++speakers[m->messenger.get()];
        }
    }
    EXPECT_EQ(texts.size(), 3u);
    // count on a map gives 0 or 1 per key, so a sum of 3 means that all three texts came up, and
    // with the size check no others did.
    EXPECT_EQ(texts.count("HELP!") + texts.count("HELP US!") + texts.count("SAVE US!"), 3u);
    EXPECT_EQ(speakers.size(), 2u);
}

TEST(ZMMenuMessage, TheTailPointsAtTheIslander) {
    // With one islander the bubble's messenger is known, and the angles can be worked out by hand.
    Bubbles b(1);
    b.h.frame();
    b.h.seconds(1.1f);
    ZMMenuMessage* m = b.manager->activeMessage.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->HasTail);
    // The source (y 1) is straight under the bubble (y 3): atan2 gives -90, the tail turns by 0.
    b.h.frame();
    EXPECT_NEAR(m->speechBubbleTail->localEulerAngles().z, 0.0f, 0.01f);
    // The islander off to the right at the bubble's height: angle 0, the tail turns by 90.
    m->messenger->movingSource = true;
    m->messenger->messageSource = {6.0f, 3.0f, 0.0f};
    b.h.frame();
    EXPECT_NEAR(m->speechBubbleTail->localEulerAngles().z, 90.0f, 0.01f);
}

TEST(ZMMenuMessenger, TheWorldPointsAreKeptUnlessTheSourceMoves) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Islander");
    auto* m = go->AddComponent<ZMMenuMessenger>();
    m->messageSource = {0, 1, 0};
    m->messageSpawn = {0, 2, 0};
    EXPECT_EQ(m->WorldSource(), glm::vec3(0, 1, 0));
    EXPECT_EQ(m->WorldSpawn(), glm::vec3(0, 2, 0));
    // Moved after the first reads, which have already fixed both points.
    go->transform().localPosition = {5, 0, 0};
    EXPECT_EQ(m->WorldSource(), glm::vec3(0, 1, 0));
    EXPECT_EQ(m->WorldSpawn(), glm::vec3(0, 2, 0));
    m->movingSource = true;
    // The flag makes both points follow the object: 5 + 0 in x, with the heights unchanged.
    EXPECT_EQ(m->WorldSource(), glm::vec3(5, 1, 0));
    EXPECT_EQ(m->WorldSpawn(), glm::vec3(5, 2, 0));
}

TEST(ZMMenuMessage, ATouchWritesToThePlatformLogAndATailLessBubbleKeepsStill) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Bubble");
    auto* m = go->AddComponent<ZMMenuMessage>();
    EXPECT_FALSE(m->HasTail);
    go->SendMessage("OnMessageTouch");
    EXPECT_TRUE(h.logged("Message touch"));
    h.frame(); // no messenger, no tail: nothing to turn, nothing logged
}

TEST(ZMMenuMessageManager, ASpawnDueWhileTheGameIsStillLoadingWaitsForTheMenu) {
    Bubbles b;
    // Changed after the fixture has entered Menu but before the manager's first frame, so the
    // spawn at 1 s comes due during loading.
    ZMGameStateManager::SetGameState(ZMGameState::Loading);
    b.h.frame();
    b.h.seconds(1.5f);
    EXPECT_TRUE(b.shown().empty());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    // Unlike the Game state, Loading does not end the chain: the overdue spawn is held and goes
    // ahead within two frames of the menu's arrival, with no new wait of a second.
    b.h.frames(2);
    EXPECT_EQ(b.shown().size(), 1u);
}
