// The dialogs drawn in a real window (Xvfb): over the menu, the error message's card and its OK button
// show in their own colours once the card has slid in, and the menu is dimmed around the card; the
// leaderboard's card, opened from its development scene, shows its list. The screenshots stay in the
// test output folder (error-modal.png, leaderboard.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "scenes/ModalScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

// The share of the rectangle's pixels within `tolerance` (0..255 per channel) of the colour.
float shareOf(const Picture& pic, const PixelRect& r, const eng::Color& c, int tolerance = 24) {
    const glm::ivec3 want(static_cast<int>(c.r * 255.0f), static_cast<int>(c.g * 255.0f),
                          static_cast<int>(c.b * 255.0f));
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::ivec3 d = glm::abs(pic.at(x, y) - want);
            if (std::max({d.r, d.g, d.b}) <= tolerance) ++n;
        }
    return static_cast<float>(n) / static_cast<float>(std::max(1, r.area()));
}

eng::GameObject* named(eng::GameObject& root, const std::string& name) {
    for (eng::Transform* t : root.GetComponentsInChildren<eng::Transform>())
        if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
}

// The game's scenes in the window; each test loads the one it draws.
class ModalDrawing : public DrawingTest {
  protected:
    ModalDrawing() : DrawingTest("modal-drawing", "modal drawing") {}
};

} // namespace

TEST_F(ModalDrawing, TheErrorMessageOverTheMenuShowsItsCardAndItsButton) {
    game_->load();
    ASSERT_TRUE(until(ZMGameStateManager::IsMenu, 15.0f)) << "the menu never came";
    ZMErrorModal::Present();
    h_->frames(90); // loaded and slid in
    ZMErrorModal* modal = BRVUI::GetScreen<ZMErrorModal>();
    ASSERT_NE(modal, nullptr);
    const Picture pic = shot("error-modal.png");
    ASSERT_EQ(pic.w, kW);
    eng::GameObject* card = named(modal->gameObject(), "Card");
    eng::GameObject* close = named(modal->gameObject(), modal_scenes::kErrorClose);
    ASSERT_TRUE(card && close);
    const PixelRect cardRect = rectOf(*card, pic), closeRect = rectOf(*close, pic);
    ASSERT_GT(cardRect.area(), kW * kH / 6) << "the card is a large part of the screen";
    EXPECT_GT(shareOf(pic, cardRect, card->GetComponent<eng::ui::Image>()->color), 0.5f);
    EXPECT_GT(shareOf(pic, closeRect, close->GetComponent<eng::ui::Image>()->color), 0.5f);
}

TEST_F(ModalDrawing, TheLeaderboardFromItsDevelopmentSceneShowsItsCardAndList) {
    eng::scene::load(modal_scenes::kLeaderboardTest);
    h_->frames(90);
    ZMLeaderboardScreen* modal = BRVUI::GetScreen<ZMLeaderboardScreen>();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsVisible());
    const Picture pic = shot("leaderboard.png");
    ASSERT_EQ(pic.w, kW);
    eng::GameObject* card = named(modal->gameObject(), "Card");
    ASSERT_NE(card, nullptr);
    const PixelRect cardRect = rectOf(*card, pic);
    ASSERT_GT(cardRect.area(), kW * kH / 3);
    // The list's darker view covers the middle of the card; the card's colour shows around it.
    EXPECT_GT(shareOf(pic, cardRect, card->GetComponent<eng::ui::Image>()->color), 0.1f);
    const PixelRect listRect = rectOf(*named(modal->gameObject(), "LeaderboardScroll"), pic);
    EXPECT_GT(listRect.area(), cardRect.area() / 3);
    // The close button's caption is light on its see-through face.
    eng::GameObject* close = named(modal->gameObject(), modal_scenes::kLeaderboardClose);
    ASSERT_NE(close, nullptr);
    EXPECT_GT(shareOf(pic, rectOf(*close, pic), eng::Color(1.0f), 40), 0.02f);
}
