/*
 * Checks that a shape coming back from the moon wears an unlocked hat of its own colour, or none.
 * The hat holder below the shape decides the colour, and the unlock table decides which hat may
 * appear. Templates and unlocks therefore have to be ready before the shape is built, since it
 * dresses itself as it becomes active.
 */
#include "game/world/ZMMoonReturnShape.hpp"

#include <gtest/gtest.h>

#include "game/world/ZMHat.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"

namespace {

// A show copy as the light beam brings it down: a hat holder of its colour under its visual.
ZMMoonReturnShape* returnShape(QXMatchType type) {
    auto* root = eng::GameObject::Create("Return");
    // Inactive until the holder has its colour; the shape looks for its hat on activation and
    // would otherwise find none or the wrong type.
    root->SetActive(false);
    auto* holder =
        eng::GameObject::Create("Hat", &eng::GameObject::Create("Visual", &root->transform())->transform());
    holder->AddComponent<ZMHat>()->type = type;
    auto* shape = root->AddComponent<ZMMoonReturnShape>();
    root->SetActive(true);
    return shape;
}

TEST(ZMMoonReturnShape, WearsAndShowsTheBestUnlockedHatOfItsColour) {
    testing_support::Harness h;
    hat_scenery::RegisterHatTemplates();
    const ZMHatUnlockData* viking = nullptr;
    for (const ZMHatUnlockData& row : ZMHatUnlockManager::hatUnlockData())
        if (row.name == "viking") viking = &row;
    // Stops here if the table has no such row, because the pointer is used right after.
    ASSERT_NE(viking, nullptr);
    viking->IsUnlocked(true);
    ZMMoonReturnShape* shape = returnShape(viking->type);
    ZMHat* hat = shape->Hat();
    ASSERT_NE(hat, nullptr);
    h.frame(); // the holder's earlier hat goes at the frame's end
    ASSERT_EQ(hat->transform().children().size(), 1u);
    EXPECT_EQ(hat->transform().children().front()->gameObject().name, "viking");
    ASSERT_FALSE(hat->renderers.empty());
    for (const auto& r : hat->renderers)
        EXPECT_TRUE(r.get() && r->enabled()) << "the hat is shown";
}

TEST(ZMMoonReturnShape, ComesBackBareWithoutAHatHolderOrAnUnlockedHat) {
    testing_support::Harness h;
    hat_scenery::RegisterHatTemplates();
    auto* bare = eng::GameObject::Create("Return")->AddComponent<ZMMoonReturnShape>();
    EXPECT_EQ(bare->Hat(), nullptr);
    ZMMoonReturnShape* shape = returnShape(QXMatchType::Blue);
    // This shape has a holder, so Hat() is not null; the holder stays without children.
    h.frame();
    ASSERT_NE(shape->Hat(), nullptr);
    EXPECT_TRUE(shape->Hat()->transform().children().empty()) << "no hat of its colour is unlocked";
}

} // namespace
