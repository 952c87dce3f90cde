// The menu panel's slide to its height: at start and on every scene load, eased out over 0.7 s, with
// two slides started together sharing one timer; at once when asked or when the panel is off.
#include <gtest/gtest.h>

#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/BRVEase.hpp"
#include "game/screens/ZMMenuUI.hpp"
#include "support/harness.hpp"

namespace {
ZMMenuUI* makePanel(bool active = true) {
    auto* go = eng::GameObject::Create("MenuPanel");
    go->SetActive(active);
    eng::ui::RectTransform::of(*go)->setAnchoredPosition({30.0f, 0.0f});
    return go->AddComponent<ZMMenuUI>();
}
float y(ZMMenuUI* p) { return p->rectTransform()->anchoredPosition().y; }
} // namespace

TEST(ZMMenuUI, AtStartThePanelSlidesToTheSignedOutHeightEasedOut) {
    testing_support::Harness h;
    ZMMenuUI* p = makePanel();
    h.frame(); // start
    h.seconds(0.35f);
    const float progress = p->animationTimer / p->animationDuration;
    EXPECT_NEAR(progress, 0.5f, 0.05f);
    EXPECT_NEAR(y(p), 250.0f * BRVEase::QuadOut(progress), 1.0f);
    EXPECT_FLOAT_EQ(p->rectTransform()->anchoredPosition().x, 30.0f);
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(y(p), 250.0f);
}

TEST(ZMMenuUI, ASceneLoadSlidesAgainAndTwoSlidesTogetherEndInHalfTheTime) {
    testing_support::Harness h;
    eng::scene::registerScene("MenuUITestScene", [](eng::Scene&) {});
    ZMMenuUI* p = makePanel();
    h.frame(); // start: the first slide
    ASSERT_TRUE(eng::scene::load("MenuUITestScene", eng::scene::LoadMode::Additive)); // the second
    h.seconds(0.4f); // both advance the one timer: 0.7 s of slide in 0.35 s
    EXPECT_FLOAT_EQ(y(p), 250.0f);
}

TEST(ZMMenuUI, ALaterSceneLoadSlidesFromWhereThePanelIs) {
    testing_support::Harness h;
    eng::scene::registerScene("MenuUITestScene2", [](eng::Scene&) {});
    ZMMenuUI* p = makePanel();
    h.frame();
    h.seconds(1.0f);
    p->rectTransform()->setAnchoredPosition({30.0f, 0.0f});
    ASSERT_TRUE(eng::scene::load("MenuUITestScene2", eng::scene::LoadMode::Additive));
    EXPECT_FLOAT_EQ(p->startY, 0.0f);
    EXPECT_FLOAT_EQ(p->targetY, 250.0f);
    h.seconds(0.8f);
    EXPECT_FLOAT_EQ(y(p), 250.0f);
}

TEST(ZMMenuUI, SkippingTheAnimationOrAnInactivePanelSetsTheHeightAtOnce) {
    testing_support::Harness h;
    ZMMenuUI* p = makePanel();
    h.frame();
    h.seconds(1.0f);
    p->OnLoginStateChange(true, true);
    EXPECT_FLOAT_EQ(y(p), 160.0f);
    p->gameObject().SetActive(false);
    p->OnLoginStateChange(false, false);
    EXPECT_FLOAT_EQ(y(p), 250.0f);
}
