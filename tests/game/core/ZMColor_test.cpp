/*
 * Checks how a match type is turned into something to show: a display colour, an entry of a set,
 * or the one active child of a shape controller. All of these key on the same enum, whose colour
 * and shape names share values, with 0 to 3 for the four ordinary shapes and Fire apart from them.
 * A lookup that finds nothing answers with null, and an unknown type gets a visible fallback
 * colour, so callers of the set lookups must be ready for null. The tests that create game objects
 * build their harness first and share no state.
 */
#include "game/core/ZMColor.hpp"

#include <gtest/gtest.h>

#include "game/core/ZMMatchType.hpp"
#include "game/core/ZMTypeSet.hpp"
#include "support/harness.hpp"

namespace {

// Rounds to the nearest byte, because a channel stored as 69/255 can come back as 68.9999 and a
// plain cast would cut it to 68. Alpha is left out and checked separately.
glm::ivec3 bytes(const glm::vec4& c) {
    return glm::ivec3(static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                      static_cast<int>(std::lround(c.b * 255)));
}

TEST(ZMColor, PaletteAndCrossedDisplayColours) {
    EXPECT_EQ(bytes(displayColorOf(QXMatchType::Yellow)), glm::ivec3(240, 253, 69));
    EXPECT_EQ(bytes(displayColorOf(QXMatchType::Red)), glm::ivec3(252, 33, 111));
    // The crossing is intended: the type named Green shows a mostly blue colour, and Blue a mostly
    // green one.
    EXPECT_EQ(bytes(displayColorOf(QXMatchType::Green)), glm::ivec3(30, 149, 246));
    EXPECT_EQ(bytes(displayColorOf(QXMatchType::Blue)), glm::ivec3(41, 189, 121));
    EXPECT_EQ(bytes(displayColorOf(QXMatchType::Fire)), glm::ivec3(255, 133, 34));
    // A value outside the enum yields opaque magenta rather than an invalid read.
    EXPECT_EQ(displayColorOf(static_cast<QXMatchType>(9)), glm::vec4(1, 0, 1, 1));
    // Equal addresses mean the palette hands out references to lasting objects, which is what lets
    // the loop below keep pointers to them.
    EXPECT_EQ(&ZMColor::Orange(), &ZMColor::Orange());
    EXPECT_FLOAT_EQ(ZMColor::ClearWhite().a, 0.0f);
    for (const glm::vec4* c : {&ZMColor::Orange(), &ZMColor::Yellow(), &ZMColor::Blue(), &ZMColor::Red(),
                               &ZMColor::Green(), &ZMColor::SkyLight()})
        EXPECT_FLOAT_EQ(c->a, 1.0f);
    EXPECT_EQ(static_cast<int>(QXMatchType::Hexagon), 3);
    EXPECT_EQ(QXMatchType::Circle, QXMatchType::Green);
}

TEST(ZMTypeSet, LookupsByType) {
    testing_support::Harness h;
    ZMTypeSet set;
    auto* tri = eng::GameObject::Create("tri");
    tri->AddComponent<ZMShapeTag>();
    set.triangle = eng::ObjectRef(tri);
    EXPECT_EQ(set.GetWithType(QXMatchType::Triangle), tri);
    EXPECT_EQ(set.GetWithType(QXMatchType::Fire), nullptr);
    // The enum can hold any cast integer, so values below and above the range must give null, not
    // index outside the set.
    EXPECT_EQ(set.GetWithType(static_cast<QXMatchType>(-1)), nullptr);
    EXPECT_EQ(set.GetWithType(static_cast<QXMatchType>(5)), nullptr);
    EXPECT_NE(set.GetWithType<ZMShapeTag>(QXMatchType::Triangle), nullptr);
    EXPECT_EQ(set.GetWithType<ZMShapeTag>(QXMatchType::Square), nullptr);

    ZMShapeInfoSet infos;
    EXPECT_EQ(infos.GetWithType(QXMatchType::Red), nullptr);
    infos.shapes.push_back({QXMatchType::Red, "a", "b", {1, 0, 0, 1}});
    // A second entry of the same type is ignored: the first one added wins, so the lookup returns
    // template "a".
    infos.shapes.push_back({QXMatchType::Red, "c", "d", {0, 1, 0, 1}});
    EXPECT_EQ(infos.GetWithType(QXMatchType::Red)->shapeTemplate, "a");
}

TEST(ZMShapeController, ShowsOnlyTheChildrenOfTheType) {
    testing_support::Harness h;
    auto* display = eng::GameObject::Create("Display")->AddComponent<ZMShapeController>();
    std::vector<ZMShapeTag*> tags;
    for (int i = 0; i < 4; ++i) {
        auto* t = eng::GameObject::Create("s" + std::to_string(i), &display->transform())
                      ->AddComponent<ZMShapeTag>();
        t->type = static_cast<QXMatchType>(i);
        display->shapes.emplace_back(t);
        tags.push_back(t);
    }
    display->SetShape(QXMatchType::Circle);
    // Circle has the value 2, so only the third child stays active.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tags[i]->gameObject().activeSelf(), i == 2);
    // No child carries Fire, so this also hides the circle shown just before.
    display->SetShape(QXMatchType::Fire);
    for (auto* t : tags)
        EXPECT_FALSE(t->gameObject().activeSelf());

    std::vector<ZMMatchType*> list;
    // m1 keeps its default type, and the Red lookup below relies on that default being Red.
    auto* m1 = eng::GameObject::Create("m1")->AddComponent<ZMMatchType>();
    auto* m2 = eng::GameObject::Create("m2")->AddComponent<ZMMatchType>();
    m2->type = QXMatchType::Blue;
    list = {m1, m2};
    EXPECT_EQ(ZMMatchType::GetFromListWithType(list, QXMatchType::Blue), m2);
    EXPECT_EQ(ZMMatchType::GetFromListWithType(list, QXMatchType::Red), m1);
    EXPECT_EQ(ZMMatchType::GetFromListWithType(list, QXMatchType::Fire), nullptr);
}

} // namespace
