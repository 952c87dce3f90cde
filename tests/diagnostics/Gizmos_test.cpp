// The gizmo boxes and lines, and the screen-facts panel.
#include "diagnostics/BRVGizmos.hpp"

#include <gtest/gtest.h>

#include "diagnostics/ScreenInfoDump.hpp"
#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "support/harness.hpp"

namespace {

using Kind = BRVGizmos::Shape::Kind;

TEST(BRVGizmos, BarsAndRectsAreBoxesAtTheirCentres) {
    testing_support::Harness h;
    // Shapes are kept only in development mode, and their list is static, so each test switches
    // the mode on and clears the list before it draws.
    eng::app::setDevelopment(true);
    BRVGizmos::Clear();
    BRVGizmos::DrawBar({1.0f, 2.0f, 3.0f}, 4.0f, 1.0f, 0.5f);
    BRVGizmos::DrawRect(eng::ui::Rect{0.0f, 0.0f, 2.0f, 4.0f}, 2.0f);
    BRVGizmos::DrawWireRect({5.0f, 5.0f}, 1.0f, 1.0f, 1.0f);
    const auto& d = BRVGizmos::Drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].kind, Kind::Box);
    // A bar is given by its left end: starting at x = 1 with length 4 it has its centre at x = 3,
    // while y and z stay as passed.
    EXPECT_EQ(d[0].a, glm::vec3(3.0f, 2.0f, 3.0f));
    EXPECT_EQ(d[0].b, glm::vec3(4.0f, 1.0f, 0.5f));
    EXPECT_EQ(d[1].a, glm::vec3(1.0f, 2.0f, -1.0f)); // from z = -depth to z = 0
    EXPECT_EQ(d[2].kind, Kind::WireBox);
}

TEST(BRVGizmos, OnlyABoxColliderDrawsAndOnDeviceNothingIsKept) {
    testing_support::Harness h;
    eng::app::setDevelopment(true);
    BRVGizmos::Clear();
    auto* go = eng::GameObject::Create("Box");
    go->transform().localPosition = {2.0f, 3.0f, 0.0f};
    go->transform().localScale = {2.0f, 3.0f, 1.0f};
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->offset = {1.0f, 0.0f};
    box->size = {1.0f, 1.0f};
    auto* circle = eng::GameObject::Create("Circle")->AddComponent<eng::CircleCollider2D>();
    // A circle adds no shape, even when a filled one is asked for. For the box below, false
    // selects the wire form.
    BRVGizmos::DrawCollider(*circle, 1.0f, true);
    EXPECT_TRUE(BRVGizmos::Drawn().empty());
    BRVGizmos::DrawCollider(*box, 1.0f, false);
    ASSERT_EQ(BRVGizmos::Drawn().size(), 1u);
    EXPECT_EQ(BRVGizmos::Drawn()[0].kind, Kind::WireBox);
    EXPECT_EQ(BRVGizmos::Drawn()[0].a, glm::vec3(3.0f, 3.0f, -0.5f));
    // The collider's size is multiplied by the object's scale, so 1 by 1 becomes 2 by 3; the depth
    // of 1 comes from the argument and puts the centre at z = -0.5.
    EXPECT_EQ(BRVGizmos::Drawn()[0].b, glm::vec3(2.0f, 3.0f, 1.0f));
    BRVGizmos::DrawRect2D({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // The flat rectangle adds four shapes to the one box already there.
    EXPECT_EQ(BRVGizmos::Drawn().size(), 5u);
    eng::app::setDevelopment(false);
    // Cleared after the mode is switched off, so that an empty list can only mean the bar was not
    // kept.
    BRVGizmos::Clear();
    BRVGizmos::DrawBar({0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(BRVGizmos::Drawn().empty());
}

TEST(ScreenInfoDump, TellsTheScreensFactsAndItsResolutionLabel) {
    testing_support::Harness h;
    EXPECT_EQ(ScreenInfoDump::CreateResolutionLabel(1080, 1920, 60, "Current Resolution"),
              "Current Resolution: (1080x1920) @60");
    const auto lines = ScreenInfoDump::Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Width: " + std::to_string(eng::input::screenWidth()));
    EXPECT_EQ(lines[2], "Height: " + std::to_string(eng::input::screenHeight()));
    // The DPI and target rate lines are checked by their labels alone, and the fifth line only
    // through the count.
    EXPECT_EQ(lines[0].rfind("DPI: ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("TargetFPS: ", 0), 0u);
}

} // namespace
