// The expandable menu fans its items out along their curves and folds them back; a toggle halfway
// reverses them in the time already spent.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "game/screens/ZMExpandableMenu.hpp"
#include "support/harness.hpp"

namespace {

// Checks a menu whose items travel between a closed and an open local position along curves, timed
// by a progress timer. makeMenu builds a menu with one item; the tests toggle it with OnPress,
// advance the harness clock and read the item's position and active flag. The item goes from y 0
// closed to y -10 open on linear curves, so its y shows directly how far the timer has run.
struct Menu {
    ZMExpandableMenu* menu = nullptr;
    eng::GameObject* item = nullptr;
};

Menu makeMenu(float duration) {
    Menu m;
    auto* go = eng::GameObject::Create("Menu");
    // Inactive until the fields are filled, so that the menu starts up with its item, positions,
    // curves and timer in place.
    go->SetActive(false);
    m.item = eng::GameObject::Create("Item", &go->transform());
    m.menu = go->AddComponent<ZMExpandableMenu>();
    m.menu->m_Items = {m.item->ref()};
    m.menu->m_ClosedLocalPositions = {{0.0f, 0.0f, 0.0f}};
    m.menu->m_OpenLocalPositions = {{0.0f, -10.0f, 0.0f}};
    m.menu->m_OpenCurves = {eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
    m.menu->m_CloseCurves = {eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
    m.menu->m_Timer = BRVProgressTimer(duration);
    go->SetActive(true);
    return m;
}

TEST(ZMExpandableMenu, ItemsStartClosedAndOffThenOpenAndCloseAlongTheirCurves) {
    testing_support::Harness h;
    Menu m = makeMenu(1.0f);
    EXPECT_FALSE(m.item->activeSelf());
    EXPECT_FLOAT_EQ(m.menu->m_AnimationDuration, 1.0f);
    m.menu->OnPress();
    EXPECT_TRUE(m.menu->m_isOpen);
    EXPECT_TRUE(m.item->activeSelf());
    h.seconds(0.5f);
    // Half of the one second on a linear curve is half of -10; the tolerance allows for about two
    // frames.
    EXPECT_NEAR(m.item->transform().localPosition.y, -5.0f, 0.4f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(m.item->transform().localPosition.y, -10.0f);
    m.menu->OnPress();
    h.seconds(1.1f);
    EXPECT_FLOAT_EQ(m.item->transform().localPosition.y, 0.0f);
    EXPECT_FALSE(m.item->activeSelf()) << "a closed item is switched off";
}

TEST(ZMExpandableMenu, ASecondToggleReturnsTheItemsInTheTimeTheFirstHadRun) {
    testing_support::Harness h;
    Menu m = makeMenu(1.0f);
    m.menu->OnPress();
    h.seconds(0.3f);
    const float reached = m.item->transform().localPosition.y;
    EXPECT_LT(reached, -1.5f);
    m.menu->OnPress();
    EXPECT_FALSE(m.menu->m_isOpen);
    // The way back gets the 0.3 s already spent, not the full second, since the item is only at
    // about -3.
    EXPECT_NEAR(m.menu->m_Timer.m_Duration, 0.3f, 0.02f);
    h.seconds(0.2f);
    EXPECT_LT(m.item->transform().localPosition.y, 0.0f) << "still on its way back";
    // 0.2 + 0.15 = 0.35 s, just past the 0.3 s return.
    h.seconds(0.15f);
    EXPECT_FLOAT_EQ(m.item->transform().localPosition.y, 0.0f);
    EXPECT_FALSE(m.item->activeSelf());
}

} // namespace
