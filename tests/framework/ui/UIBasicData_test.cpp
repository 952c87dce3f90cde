// Text widgets: labels bound to stored integers, counting texts, fitted texts and panels, motion blur
// and gradient shadows, and the gradient bounds of a text.
#include <gtest/gtest.h>

#include "eng/font.hpp"
#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "framework/ui/BVUIDynamicGradientText.hpp"
#include "framework/ui/FitText.hpp"
#include "framework/ui/GradientShadow.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "framework/ui/UITextField.hpp"
#include "framework/ui/UITextFitter.hpp"
#include "framework/ui/UITextMotionBlur.hpp"
#include "support/harness.hpp"
#include "widget_helpers.hpp"

using widgettest::element;

namespace {
// Checks widgets that write, measure or decorate a UI text. A write through BRVBasicData reaches
// the UIBasicData labels on that key, which rewrite their text and announce it with OnTextUpdated;
// the fitting components answer that message by resizing a panel or scaling the label. The other
// tests drive counting, blur, gradient shadows and gradient bounds directly or by frames. Expected
// widths are derived from the text's own preferredWidth, so they hold for whatever font is loaded.
eng::EngineConfig withData(const std::string& name) {
    eng::EngineConfig c;
    c.dataFolder = testing_support::tempFolder(name);
    return c;
}

// Binds a label to a stored key before its first frame. The text doubles as the template in which
// the value is placed, and format turns the thousands separators on or off.
UIBasicData* boundLabel(eng::Transform& parent, const std::string& text, const std::string& key,
                        bool format = true) {
    UIBasicData* d = nullptr;
    element(parent, "label", {400, 60}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>()->text = text;
        d = go.AddComponent<UIBasicData>();
        d->dataField = key;
        d->formatNumber = format;
    });
    return d;
}

// Accepts any component and reads the Text beside it; that Text must exist, because the result is
// used unchecked.
std::string textOf(eng::Component* c) { return c->GetComponent<eng::ui::Text>()->text; }
} // namespace

// One label template with its format flag and the text expected for the stored value 12345.
struct BoundCase {
    std::string name, initial;
    bool format;
    std::string shown;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of BoundCase.
// Failures then print the case name instead of raw bytes.
inline void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }
class UIBasicDataShows : public ::testing::TestWithParam<BoundCase> {};

TEST_P(UIBasicDataShows, TheStoredValueInItsText) {
    testing_support::Harness h(withData("basicdata"));
    // Stored before the label exists, so the value shown must come from the read at its start and
    // not from a change notice.
    BRVBasicData::SetInt("best", 12345);
    auto* c = widgettest::canvas();
    UIBasicData* d = boundLabel(c->transform(), GetParam().initial, "best", GetParam().format);
    h.frame();
    EXPECT_EQ(textOf(d), GetParam().shown);
}

// Each exact marker is replaced, and a text with no marker is replaced whole by the number. The
// marker in capitals is neither filled nor treated as absent, so that text stays as it is. The
// case names become test names and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Markers, UIBasicDataShows,
    ::testing::Values(BoundCase{"MarkerGrouped", "Best: @{value}", true, "Best: 12,345"},
                      BoundCase{"MarkerPlain", "Best: @{value}", false, "Best: 12345"},
                      BoundCase{"NoMarker", "Best", true, "12,345"},
                      BoundCase{"TwoMarkers", "@{value} of @{value}", true, "12,345 of 12,345"},
                      BoundCase{"CapitalMarkerKeepsText", "Best: @{VALUE}", true, "Best: @{VALUE}"}),
    [](const ::testing::TestParamInfo<BoundCase>& i) { return i.param.name; });

TEST(UIBasicData, AWriteOfTheKeyUpdatesTheLabelBeforeItReturns) {
    testing_support::Harness h(withData("basicdata-write"));
    auto* c = widgettest::canvas();
    UIBasicData* d = boundLabel(c->transform(), "Coins: @{value}", "coins");
    h.frame();
    EXPECT_EQ(textOf(d), "Coins: 0"); // a missing key reads 0 and is written with 0
    EXPECT_TRUE(eng::prefs::hasKey("coins"));
    BRVBasicData::SetInt("coins", 1000000);
    // No frame runs between the write and this check. The marker was already replaced by 0, so the
    // label must keep its template apart from the text on show.
    EXPECT_EQ(textOf(d), "Coins: 1,000,000");
    BRVBasicData::SetInt("other", 5);
    EXPECT_EQ(textOf(d), "Coins: 1,000,000");
}

TEST(UIBasicData, AnEmptyKeyLeavesTheLabelAndAllValuesCanBeRefreshed) {
    testing_support::Harness h(withData("basicdata-all"));
    auto* c = widgettest::canvas();
    UIBasicData* none = boundLabel(c->transform(), "as is", "");
    UIBasicData* d = boundLabel(c->transform(), "@{value}", "games");
    // Turns off following the key; the static refresh below still reaches this label.
    d->autoUpdate = false;
    h.frame();
    EXPECT_EQ(textOf(none), "as is");
    eng::prefs::setInt("games", 7); // behind the store's back: no responder hears it
    UIBasicData::UpdateAllValues();
    EXPECT_EQ(textOf(d), "7");
}

TEST(UIBasicData, TheTextUpdateReachesAFittedPanel) {
    testing_support::Harness h(withData("basicdata-fit"));
    auto* c = widgettest::canvas();
    auto* panel = element(c->transform(), "panel", {100, 80}, {0, 0}, nullptr);
    FitText* fit = nullptr;
    UIBasicData* d = nullptr;
    element(panel->transform(), "label", {100, 60}, {0, 0}, [&](eng::GameObject& go) {
        auto* t = go.AddComponent<eng::ui::Text>();
        t->text = "@{value}";
        t->fontSize = 40;
        d = go.AddComponent<UIBasicData>();
        d->dataField = "score";
        fit = go.AddComponent<FitText>();
        fit->parent = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(*panel));
    });
    // One write runs the whole chain: the label takes the number, announces its new text, and
    // FitText widens the panel, all before SetInt returns.
    BRVBasicData::SetInt("score", 123456789);
    const float change = d->GetComponent<eng::ui::Text>()->preferredWidth() - 100.0f;
    // Without shrink a narrower text would leave the panel alone, so the sum below holds only for
    // a text wider than its label.
    ASSERT_GT(change, 0.0f);
    // The panel takes half of the excess: a text 140 too wide would turn 100 into 170.
    EXPECT_NEAR(eng::ui::RectTransform::of(*panel)->sizeDelta().x, 100.0f + change * 0.5f, 1e-3f);
}

TEST(BVUICountingText, CountsByProgressWithGroupSeparatorsAndGrows) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUICountingText* ct = nullptr;
    element(c->transform(), "count", {400, 60}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>();
        ct = go.AddComponent<BVUICountingText>();
    });
    // The target comes first and the start second: half way from 0 to 100 is 50. The scale grows
    // with progress, by 0.1 at one half and 0.2 at the end.
    ct->Setup(100, 0);
    ct->SetProgress(0.5f);
    EXPECT_EQ(ct->text()->text, "50");
    EXPECT_NEAR(ct->transform().localScale.x, 1.1f, 1e-6f);
    ct->Setup(20000, 10000);
    // Sent by name, the float arrives as the argument. Progress 1 gives the first Setup value, so
    // swapped arguments would show 10,000.
    ct->gameObject().SendMessage("SetProgress", 1.0f);
    EXPECT_EQ(ct->text()->text, "20,000");
    EXPECT_NEAR(ct->transform().localScale.y, 1.2f, 1e-6f);
}

TEST(FitText, WidensEveryTimeTheWideTextComesAndIgnoresNarrowerOnesWithoutShrink) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    auto* panel = element(c->transform(), "panel", {100, 80}, {0, 0}, nullptr);
    auto* prt = eng::ui::RectTransform::of(*panel);
    FitText* fit = nullptr;
    eng::ui::Text* t = nullptr;
    element(panel->transform(), "label", {100, 60}, {0, 0}, [&](eng::GameObject& go) {
        t = go.AddComponent<eng::ui::Text>();
        t->fontSize = 40;
        fit = go.AddComponent<FitText>();
        fit->parent = eng::Ref<eng::ui::RectTransform>(prt);
        fit->leftAlign = true;
    });
    t->text = "a wide wide label";
    const float change = t->preferredWidth() - 100.0f;
    // The excess is measured against the label's own width of 100, which does not change, so each
    // message adds the same half again. An excess of 200 takes the panel from 100 to 400 in three
    // steps.
    for (int i = 0; i < 3; ++i)
        t->gameObject().SendMessage("OnTextUpdated");
    EXPECT_NEAR(prt->sizeDelta().x, 100.0f + 3 * change * 0.5f, 1e-3f);
    // Moving by a quarter of the excess is half of each widening, which holds the left edge still.
    // With an excess of 200, x is 150 and the width 400, so the edge stays at 150 - 200 = -50.
    EXPECT_NEAR(prt->anchoredPosition().x, 3 * change * 0.25f, 1e-3f);
    t->text = "a";
    const float before = prt->sizeDelta().x;
    t->gameObject().SendMessage("OnTextUpdated");
    EXPECT_FLOAT_EQ(prt->sizeDelta().x, before);
    // The same short text, ignored a moment ago, now narrows the panel.
    fit->shrink = true;
    t->gameObject().SendMessage("OnTextUpdated");
    EXPECT_LT(prt->sizeDelta().x, before);
}

TEST(UITextFitter, ScalesTheLabelDownToItsWidth) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    eng::ui::Text* t = nullptr;
    element(c->transform(), "label", {200, 60}, {0, 0}, [&](eng::GameObject& go) {
        t = go.AddComponent<eng::ui::Text>();
        t->fontSize = 40;
        go.AddComponent<UITextFitter>();
    });
    t->text = "much too long for two hundred";
    t->gameObject().SendMessage("OnTextUpdated");
    // The scale is label width over text width, so a text of 400 in this label of 200 would get
    // 0.5. A text that fits goes back to 1 and is not enlarged.
    EXPECT_NEAR(t->transform().localScale.x, 200.0f / t->preferredWidth(), 1e-5f);
    EXPECT_FLOAT_EQ(t->transform().localScale.z, 1.0f);
    t->text = "ok";
    t->gameObject().SendMessage("OnTextUpdated");
    EXPECT_FLOAT_EQ(t->transform().localScale.x, 1.0f);
}

TEST(UITextMotionBlur, TwoOppositeShadowsTrailTheMove) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UITextMotionBlur* blur = nullptr;
    element(c->transform(), "label", {200, 60}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>()->color = {1, 1, 0, 1};
        blur = go.AddComponent<UITextMotionBlur>();
    });
    ASSERT_EQ(blur->gameObject().GetComponents<eng::ui::Shadow>().size(), 2u);
    // The shadow takes the text's colour with alpha halved, from 1 to 0.5.
    EXPECT_EQ(blur->leftShadow->effectColor, eng::Color(1, 1, 0, 0.5f));
    auto* rt = eng::ui::RectTransform::of(blur->gameObject());
    rt->setAnchoredPosition({3, 0});
    h.frame();
    // The distance is the move since the last position seen, here 3, and the right shadow mirrors
    // it.
    EXPECT_EQ(blur->leftShadow->effectDistance, glm::vec2(3, 0));
    EXPECT_EQ(blur->rightShadow->effectDistance, glm::vec2(-3, 0));
    rt->setAnchoredPosition({103, 0});
    h.frame();
    // This move is 100, from 3 to 103, but the trail is cut to a length of 5.
    EXPECT_NEAR(glm::length(blur->leftShadow->effectDistance), 5.0f, 1e-4f);
}

TEST(GradientShadow, MakesItsStepsOfShadowsAlongTheGradient) {
    testing_support::Harness h;
    auto* camGo = eng::GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<eng::render::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2.0f;
    auto* c = widgettest::canvas();
    c->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    c->worldCamera = eng::Ref<eng::render::Camera>(cam);
    GradientShadow* gs = nullptr;
    element(c->transform(), "title", {200, 60}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>();
        gs = go.AddComponent<GradientShadow>();
        // Red at 0 and blue at 1, with a single alpha key that keeps the whole gradient opaque.
        gs->gradient.setKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}});
    });
    h.frame();
    // An ASSERT, because the lines below index up to the tenth shadow. The first sits at the
    // gradient's start and the last at its end.
    ASSERT_EQ(gs->shadowComponents.size(), 10u);
    EXPECT_EQ(gs->shadowComponents[0]->effectColor, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(gs->shadowComponents[9]->effectColor, eng::Color(0, 0, 1, 1));
    // After a frame the shadows spread by the pulse: the last reaches 10/9 of the offset at its widest.
    const float p = (std::sin((eng::time::time() + gs->delay) * 4.0f) + 1.0f) * 0.5f;
    EXPECT_NEAR(gs->shadowComponents[9]->effectDistance.x, 5.0f * (10.0f / 9.0f) * p, 1e-4f);
    // The label shifts against the spread. With p at 1 the last shadow is about 5.56 away and the
    // label is at -9; with p at 0 both are at zero.
    EXPECT_NEAR(eng::ui::RectTransform::of(gs->gameObject())->anchoredPosition().x, -5.0f * p * 2.0f * 0.9f,
                1e-4f);
}

TEST(BVUIDynamicGradientText, WritesTheViewportHeightsOfItsTopAndBottom) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUIDynamicGradientText* g = nullptr;
    element(c->transform(), "score", {400, 192}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>();
        g = go.AddComponent<BVUIDynamicGradientText>();
    });
    g->UpdateGradientBounds();
    auto mat = g->material();
    ASSERT_TRUE(mat);
    // The text is 192 high and centred on a screen of 1920, so its top is at 1056 / 1920 = 0.55
    // and its bottom at 864 / 1920 = 0.45.
    EXPECT_NEAR(mat->GetFloat("_GrdTop"), (960.0f + 96.0f) / 1920.0f, 1e-5f);
    EXPECT_NEAR(mat->GetFloat("_GrdBtm"), (960.0f - 96.0f) / 1920.0f, 1e-5f);
    // Baking switches the component off.
    g->Bake();
    EXPECT_FALSE(g->enabled());
}

TEST(UITextField, FindsItsLabelOrSaysItIsMissing) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UITextField* withText = nullptr;
    UITextField* without = nullptr;
    element(c->transform(), "a", {1, 1}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>();
        withText = go.AddComponent<UITextField>();
    });
    element(c->transform(), "b", {1, 1}, {0, 0},
            [&](eng::GameObject& go) { without = go.AddComponent<UITextField>(); });
    EXPECT_NE(withText->Text(), nullptr);
    // A missing label gives null as well as the log line, so callers have to check for it.
    EXPECT_EQ(without->Text(), nullptr);
    EXPECT_TRUE(h.logged("UITextField: the UI text is missing on b"));
}
