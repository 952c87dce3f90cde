// The whole game drawn in a real window (Xvfb), played from launch: the menu with its Play button,
// scored play with the heads-up display's score and the platform's colours, and the end screen with its
// title and Play button. The screenshots stay in the test output folder (menu.png, play.png, end.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "app/AppScript.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuMessageManager.hpp"
#include "game/screens/ZMPlayButton.hpp"
#include "scenes/MenuArt.hpp"
#include "scenes/ScreenContent.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;
using test_player::match;
using test_player::miss;
using test_player::score;
using test_player::scored;
using test_player::shown;

// Whether two colours differ by more than a faint flicker.
bool differ(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return d.r + d.g + d.b > 60;
}

// Pixels of the rectangle whose colour differs between two pictures of the same size.
int changed(const Picture& a, const Picture& b, const PixelRect& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (differ(a.at(x, y), b.at(x, y))) ++n;
    return n;
}

// The share of the picture taken by its commonest colour.
float commonestShare(const Picture& pic) {
    std::map<int, int> counts;
    int best = 0;
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const glm::ivec3 c = pic.at(x, y);
            best = std::max(best, ++counts[(c.r << 16) | (c.g << 8) | c.b]);
        }
    return static_cast<float>(best) / static_cast<float>(std::max(1, pic.w * pic.h));
}

// The game from its first scene in the window.
class GameDrawing : public DrawingTest {
  protected:
    GameDrawing() : DrawingTest("game-drawing", "game drawing") {}
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        game_->load();
    }

    // The pixels of the label's rectangle that its drawing changes: those that differ between the screen
    // with the label and the next frame without it, leaving out those the world's own motion changes
    // from one frame to the next (the frame after, still without the label). The first picture without
    // it is kept as `name`.
    int inkOf(eng::ui::Text& label, const Picture& with, const std::string& name) {
        label.setEnabled(false);
        const Picture without = shot(name);
        const Picture stillWithout = shot("still-" + name);
        label.setEnabled(true);
        if (without.w != with.w || without.h != with.h || stillWithout.w != with.w) return 0;
        const PixelRect r = rectOf(label.gameObject(), with);
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (differ(with.at(x, y), without.at(x, y)) &&
                    !differ(without.at(x, y), stillWithout.at(x, y)))
                    ++n;
        return n;
    }
};

// Whether the whole text is drawn: wrapped to its rectangle's width, its lines fit the rectangle's
// height (a line that does not fit is cut off).
bool fitsItsRectangle(eng::ui::Text& t) {
    return t.preferredHeight() <= t.rectTransform().rect().height + 0.5f;
}

// The colour a button shows: its face with the images of its children laid over it in drawing order
// (the menu's Play wears its turning ring).
glm::vec3 shownColour(eng::GameObject& button) {
    auto* face = button.GetComponent<eng::ui::Image>();
    glm::vec3 c = face ? rgb255(face->color) : glm::vec3(0.0f);
    for (eng::ui::Image* over : button.GetComponentsInChildren<eng::ui::Image>())
        if (over != face && over->enabled()) c = glm::mix(c, rgb255(over->color), over->color.a);
    return c;
}

// A button's colour covers most of its rectangle on the picture.
void expectButtonDrawn(const Picture& pic, const char* name) {
    eng::GameObject* button = eng::FindGameObject(name);
    ASSERT_TRUE(button && button->activeInHierarchy()) << name;
    const PixelRect r = rectOf(*button, pic);
    ASSERT_GT(r.area(), 100 * 40) << name << " is not on the screen";
    EXPECT_GT(countLike(pic, r, shownColour(*button), 0.05f), r.area() * 2 / 3)
        << name << ": its colour does not fill its rectangle";
}

// A see-through panel (the end screen's score container, a shade over the world) lets what is under it
// show: at most half of its rectangle in its own colour.
void expectSeeThrough(const Picture& pic, const char* name) {
    eng::GameObject* go = eng::FindGameObject(name);
    ASSERT_TRUE(go && go->activeInHierarchy()) << name;
    auto* img = go->GetComponent<eng::ui::Image>();
    ASSERT_NE(img, nullptr) << name;
    const PixelRect r = rectOf(*go, pic);
    ASSERT_GT(r.area(), 100 * 40) << name << " is not on the screen";
    const glm::ivec3 own(rgb255(img->color));
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::ivec3 d = glm::abs(pic.at(x, y) - own);
            if (d.r + d.g + d.b < 30) ++n;
        }
    EXPECT_LT(n, r.area() / 2) << name << " is drawn solid (its alpha now " << img->color.a << ")";
}

// The menu: the Play button drawn, over a screen of more than one colour.
void checkMenu(const Picture& menu) {
    expectButtonDrawn(menu, screen_content::kMenuPlay);
    EXPECT_LT(commonestShare(menu), 0.6f) << "the menu is (nearly) one flat colour";
}

// Whether any piece of the platform is lit by a landing's flash.
bool aPieceFlashes() {
    QXPlatform* p = QXGameManager::Platform();
    if (!p) return false;
    return std::any_of(p->platformPieces.begin(), p->platformPieces.end(), [](const auto& ref) {
        const QXPlatformPiece* piece = ref.get();
        return piece && piece->FlashProgress() > 0.0f;
    });
}

// Scored play: the four pieces of the platform in their colours (the light brightens a colour until a
// channel is full, which turns its hue a little).
void checkPlatformColours(const Picture& play) {
    QXPlatform* p = QXGameManager::Platform();
    ASSERT_NE(p, nullptr);
    for (const auto& ref : p->platformPieces) {
        QXPlatformPiece* piece = ref.get();
        ASSERT_NE(piece, nullptr);
        EXPECT_GT(countLike(play, whole(play), rgb255(piece->PieceColor()), 0.1f), 1500)
            << "piece colour of type " << static_cast<int>(piece->type);
    }
}

} // namespace

TEST_F(GameDrawing, TheMenuScoredPlayWithItsScoreAndTheEndScreen) {
    ASSERT_TRUE(until(
        [] { return ZMGameStateManager::IsMenu() && shown(BRVUI::GetScreen<ZMMainMenuScreen>()); }, 10.0f))
        << "the menu never came";
    h_->seconds(1.0f); // the menu's widgets settle
    const Picture menu = shot("menu.png");
    ASSERT_EQ(menu.w, kW);
    ASSERT_EQ(menu.h, kH);
    checkMenu(menu);

    // Play, the first game's tutorial, then scored landings until the display shows a settled score.
    ASSERT_EQ(app_script::Press(screen_content::kMenuPlay), "");
    h_->frames(3);
    ASSERT_TRUE(test_player::PlayPlatformLesson([this] { h_->frame(); }));
    ASSERT_TRUE(until(scored, 60.0f, match)) << "the tutorial never handed over";
    ASSERT_TRUE(until([] { return !shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f, match));
    ZMGameUIScreen* hud = BRVUI::GetScreen<ZMGameUIScreen>();
    ASSERT_NE(hud, nullptr);
    const auto settled = [hud] {
        return score() >= 12 && hud->IsVisible() && hud->currentScore == score() &&
               hud->scoreLabel->text == std::to_string(score()) && !aPieceFlashes();
    };
    Picture play;
    for (int attempt = 0; attempt < 5; ++attempt) { // again when a landing came in the shot's frame
        ASSERT_TRUE(until(settled, 40.0f, match)) << "the display never showed a settled score of 12 or more";
        play = shot("play.png");
        if (settled()) break;
    }
    ASSERT_EQ(play.w, kW);
    checkPlatformColours(play);
    eng::ui::Text* scoreLabel = hud->scoreLabel.get();
    ASSERT_NE(scoreLabel, nullptr);
    const PixelRect scoreRect = rectOf(scoreLabel->gameObject(), play);
    ASSERT_GT(scoreRect.area(), 100 * 50) << "the score label is not on the screen";
    EXPECT_GT(inkOf(*scoreLabel, play, "play-without-score.png"), 1500)
        << "the score " << scoreLabel->text << " draws no digits";
    EXPECT_TRUE(fitsItsRectangle(*scoreLabel)) << "the score " << scoreLabel->text << " is cut off";

    // The colours lost one by one, the game-over transition, the end screen with its title and Play.
    ASSERT_TRUE(until([] { return shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f, miss))
        << "the game never ended";
    h_->seconds(3.0f); // the end screen's slides come in
    const Picture end = shot("end.png");
    ASSERT_EQ(end.w, kW);
    expectButtonDrawn(end, screen_content::kEndPlay);
    expectSeeThrough(end, "ScoreContainer");
    auto* end_ = BRVUI::GetScreen<ZMEndScreenOverlay>();
    eng::ui::Text* title = end_->scoreLabel.get();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text.empty());
    EXPECT_TRUE(fitsItsRectangle(*title)) << "the title '" << title->text << "' does not fit its rectangle: "
                                          << title->layout().lineWidths.size() << " lines, the last cut off";
    EXPECT_GT(inkOf(*title, end, "end-without-title.png"), 2000)
        << "the title '" << title->text << "' draws nothing";
    EXPECT_GT(changed(play, end, whole(end)), end.w * end.h / 5) << "the end screen looks like play";
}

namespace {

// Where a scene object's mesh lies in a picture of the screen: the corners of its own bounds placed by
// its transform, through the main camera, scaled to the picture and clipped to it.
PixelRect rectOfMesh(eng::GameObject& go, const Picture& pic) {
    const eng::render::Camera* cam = eng::render::Camera::main();
    auto* filter = go.GetComponent<eng::render::MeshFilter>();
    if (!cam || !filter || !filter->sharedMesh()) return {};
    const eng::render::Bounds b = filter->sharedMesh()->bounds();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 p = cam->WorldToScreenPoint(go.transform().TransformPoint(corner));
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    const float sx = static_cast<float>(pic.w) / static_cast<float>(eng::input::screenWidth());
    const float sy = static_cast<float>(pic.h) / static_cast<float>(eng::input::screenHeight());
    PixelRect out;
    out.x0 = std::clamp(static_cast<int>(lo.x * sx), 0, pic.w);
    out.x1 = std::clamp(static_cast<int>(hi.x * sx), 0, pic.w);
    out.y0 = std::clamp(pic.h - static_cast<int>(hi.y * sy), 0, pic.h);
    out.y1 = std::clamp(pic.h - static_cast<int>(lo.y * sy), 0, pic.h);
    return out;
}

ZMMenuMessage* activeBubble() {
    auto* m = eng::FindObjectOfType<ZMMenuMessageManager>();
    return m ? m->activeMessage.get() : nullptr;
}

} // namespace

TEST_F(GameDrawing, TheMenuShowsThePlayButtonsHeartsAndAnIslandersSpeechBubble) {
    ASSERT_TRUE(until(
        [] { return ZMGameStateManager::IsMenu() && shown(BRVUI::GetScreen<ZMMainMenuScreen>()); }, 10.0f))
        << "the menu never came";
    ASSERT_TRUE(until([] { return activeBubble() != nullptr; }, 3.0f)) << "no bubble came";
    h_->seconds(0.5f); // the panel's slide and the bubble's tail settle
    ZMMenuMessage* bubble = activeBubble();
    ASSERT_NE(bubble, nullptr);
    const Picture with = shot("menu-bubble.png");
    ASSERT_EQ(with.w, kW);

    // Each heart container drawn in the heart's colour over a good part of its rectangle.
    ZMPlayButton* play = BRVUI::GetScreen<ZMMainMenuScreen>()->playButton.get();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->heartContainers.size(), 3u);
    for (auto& ref : play->heartContainers) {
        eng::GameObject* heart = ref.get();
        ASSERT_TRUE(heart && heart->activeInHierarchy());
        const PixelRect r = rectOf(*heart, with);
        ASSERT_GT(r.area(), 20 * 20) << "a heart is not on the screen";
        EXPECT_GT(countLike(with, r, rgb255(menu_art::kHeartRed), 0.08f), r.area() * 2 / 5)
            << "a heart container does not show the heart";
    }

    // The bubble: its white body where it stands, and the dark letters of its cry on it; gone from the
    // picture when it is put away.
    const PixelRect r = rectOfMesh(bubble->gameObject(), with);
    ASSERT_GT(r.area(), 60 * 30) << "the bubble is not on the screen";
    int white = 0, ink = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::ivec3 c = with.at(x, y);
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
            if (c.r < 110 && c.g < 70 && c.b < 130) ++ink;
        }
    EXPECT_GT(white, r.area() / 3) << "the bubble's body is not drawn";
    EXPECT_GT(ink, 60) << "the bubble's text '" << bubble->speechLabel->text << "' draws nothing";
    bubble->gameObject().SetActive(false);
    const Picture without = shot("menu-without-bubble.png");
    EXPECT_GT(changed(with, without, r), r.area() / 3) << "the bubble draws nothing of its own";
    bubble->gameObject().SetActive(true);

    // Play: the heart flies to the middle of the screen, grown, in front of the world.
    ASSERT_EQ(app_script::Press(screen_content::kMenuPlay), "");
    h_->seconds(0.85f);
    ASSERT_NE(eng::FindGameObject("HeartWrap"), nullptr);
    const Picture flight = shot("menu-heart-flight.png");
    const PixelRect middle{flight.w / 2 - 100, flight.h / 2 - 100, flight.w / 2 + 100, flight.h / 2 + 100};
    EXPECT_GT(countLike(flight, middle, rgb255(menu_art::kHeartRed), 0.08f), 4000)
        << "the flying heart is not drawn in the middle of the screen";
}
