// Weighted sets: progress to entry by half-even rounding over the slots, the top folded into the last.
#include "render/WeightedColorSet.hpp"

#include <gtest/gtest.h>

#include "render/TriGrid.hpp"

namespace {

WeightedColor32Set fireRamp() {
    WeightedColor32Set s;
    TriGrid32::FillDefaultFireRamp(s, 1);
    s.Setup();
    return s;
}

TEST(WeightedColorSet, FireRampSlotsByProgress) {
    const WeightedColor32Set s = fireRamp();
    EXPECT_EQ(s.totalWeight, 35);
    // The 35 slots fall to the entries as 0-4 for entry 1, 5-13 for 2, 14-23 for 3, 24-31 for 4,
    // 32-33 for 5 and 34 for 6. Entry 0 owns no slot, so even progress 0 gives 1.
    ASSERT_EQ(s.normalisedWeightIndices.size(), 35u);
    struct Row {
        float progress;
        int index;
    };
    const Row rows[] = {{-1.0f, 1},      {0.0f, 1},       {0.001f, 1},     {4.0f / 35, 1},  {5.0f / 35, 2},
                        {13.0f / 35, 2}, {14.0f / 35, 3}, {23.0f / 35, 3}, {24.0f / 35, 4}, {31.0f / 35, 4},
                        {32.0f / 35, 5}, {33.0f / 35, 5}, {34.0f / 35, 6}, {1.0f, 6},       {7.0f, 6}};
    // Progress below 0 acts as 0. Progress 1 gives k = 35, one past the last slot, and is folded
    // back to 34, which is entry 6.
    for (const Row& r : rows)
        EXPECT_EQ(s.GetIndexWithProgress(r.progress), r.index) << r.progress;
    EXPECT_EQ(s.GetColorWithProgress(1.0f), eng::Color32(255, 255, 169, 1));
}

TEST(WeightedColorSet, AnExactHalfGoesToTheEvenSlot) {
    WeightedColorSet s;
    s.colors = {{eng::Color(1, 0, 0, 1), 5}, {eng::Color(0, 1, 0, 1), 3}}; // slots 0-4 and 5-7
    s.Setup();
    // Eighths are exact in binary, so the product is a true half and the rounding rule alone
    // decides the entry.
    EXPECT_EQ(s.GetIndexWithProgress(4.5f / 8), 0); // k = 4, not 5
    EXPECT_EQ(s.GetIndexWithProgress(5.5f / 8), 1); // k = 6
    EXPECT_EQ(s.GetIndexWithProgress(0.5f / 8), 0); // k = 0
    EXPECT_EQ(s.GetColorWithProgress(1.0f), eng::Color(0, 1, 0, 1));
}

TEST(WeightedColorSet, EmptySetAndOutOfRangeIndexGiveNothing) {
    WeightedColorSet s;
    s.Setup();
    EXPECT_EQ(s.totalWeight, 0);
    EXPECT_EQ(s.GetIndexWithProgress(0.5f), -1);
    EXPECT_EQ(s.GetColorWithIndex(-1), eng::Color(0.0f));
    EXPECT_EQ(s.GetColorWithIndex(3), eng::Color(0.0f));
    WeightedColor32Set b = fireRamp();
    EXPECT_EQ(b.GetColorWithIndex(7), eng::Color32(0, 0, 0, 0));
}

TEST(WeightedColorSet, OneWeightedEntryTakesEveryProgress) {
    WeightedObjectSet<int> s;
    s.typedObjects = {{10, 0}, {20, 1}, {30, 0}};
    s.Setup();
    // The zero weights get no slots, leaving a single slot for entry 1. 0.5 rounds to slot 0, and
    // 0.99 rounds to 1 and is folded back to 0.
    for (float p : {0.0f, 0.3f, 0.5f, 0.99f, 1.0f})
        EXPECT_EQ(s.GetObjectWithProgress(p), 20) << p;
    EXPECT_EQ(s.GetObjectWithIndex(5), 0);
}

TEST(WeightedColorSet, SetupRebuildsTheSlotsFromScratch) {
    WeightedColorSet s;
    s.colors = {{eng::Color(1), 2}};
    s.Setup();
    s.colors.push_back({eng::Color(0.5f), 2});
    s.Setup();
    // If the second Setup appended to the old slots, the list would be 0, 0, 0, 0, 1, 1 and the
    // weight 6.
    EXPECT_EQ(s.normalisedWeightIndices, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(s.totalWeight, 4);
}

} // namespace
