// Pointer routing: raycasting per canvas, sorting, raycasters switched off one by one, raycast filters,
// canvas groups, and the down/up/click/enter/exit/drag calls of the event system.
#include <gtest/gtest.h>

#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"
#include "ui_helpers.hpp"

using namespace eng;
using namespace eng::ui;
using uitest::RectDef;

namespace {
// Anchored and pivoted at the middle of its parent and 200 by 100 in size, so on a full-screen
// canvas it reaches 100 pixels left and right of kMid and 50 above and below. The tap offsets in
// the tests are chosen against those two numbers.
const RectDef kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
// The middle of a 1080 by 1920 screen, in pixels counted from the bottom left.
const glm::vec2 kMid{540, 960};

// A button with its click count. The listener added in makeButton writes the count, so the object
// has to stay at one address for as long as the button can be clicked.
struct Clickable {
    Button* button = nullptr;
    int clicks = 0;
};

// Builds an Image with a Button on the same object and returns its counter. The counters are kept
// in a static list that is not emptied between tests, so a test can hold the plain pointer without
// owning it.
Clickable* makeButton(Canvas* c, const std::string& name, const RectDef& d = kCentre) {
    static std::vector<std::unique_ptr<Clickable>> kept;
    // Each counter is its own heap object: when the vector grows it moves the unique_ptrs, not the
    // counters, and the pointer captured by the listener stays valid.
    kept.push_back(std::make_unique<Clickable>());
    Clickable* cl = kept.back().get();
    auto* img = uitest::makeGraphic<Image>(c->transform(), name, d);
    cl->button = img->gameObject().AddComponent<Button>();
    cl->button->onClick.add([cl] { ++cl->clicks; });
    return cl;
}

// Accepts hits on the right half of its rectangle only.
class RightHalfOnly : public Behaviour, public ICanvasRaycastFilter {
  public:
    // The local point is measured from the pivot. With the centred pivot of kCentre, x = 0 is the
    // vertical middle line: a tap at kMid.x - 50 gives -50 and is refused, one at kMid.x + 50
    // gives 50 and is accepted. With another pivot the border would not be in the middle.
    bool IsRaycastLocationValid(glm::vec2 p, const render::Camera* cam) override {
        glm::vec2 local;
        screenPointToLocalPoint(*gameObject().GetComponent<RectTransform>(), p, cam, local);
        return local.x >= 0.0f;
    }
};

// Records the calls it gets.
struct Recorder {
    std::vector<std::string> calls;
    // Adds one listener for each of the eight kinds. They capture this, so the recorder must not
    // be copied, moved or destroyed while the trigger can still call it. The names land in one
    // list, which lets a test compare the order across kinds and not just the counts.
    void attach(EventTrigger& t) {
        const std::pair<EventTriggerType, const char*> kinds[] = {
            {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
            {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
            {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
            {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"}};
        for (auto [k, n] : kinds) {
            std::string name = n;
            t.on(k).add([this, name](PointerEventData&) { calls.push_back(name); });
        }
    }
};
} // namespace

TEST(PointerEvents, ATapOnAButtonClicksItAndATapBesideItDoesNot) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    // One pixel inside the top right corner: the half size is 100 by 50, and the offset is 99 by
    // 49.
    uitest::tap({kMid.x + 99, kMid.y + 49});
    EXPECT_EQ(b->clicks, 1);
    // One pixel past the right edge, at the button's own height, so only x can make it miss.
    uitest::tap({kMid.x + 101, kMid.y});
    EXPECT_EQ(b->clicks, 1);
    // The finger is up again after the tap, and the tap itself landed on nothing.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

// Both buttons fill the same rectangle on separate canvases, so the sorting order, 5 against 0,
// picks the receiver.
TEST(PointerEvents, TheCanvasWithTheHigherSortingOrderTakesTheTap) {
    testing_support::Harness h;
    Canvas* low = uitest::makeCanvas("low", 0);
    Canvas* high = uitest::makeCanvas("high", 5);
    Clickable* under = makeButton(low, "under");
    Clickable* over = makeButton(high, "over");
    uitest::tap(kMid);
    EXPECT_EQ(over->clicks, 1);
    EXPECT_EQ(under->clicks, 0);
    // Switching off the top canvas's raycaster alone lets the tap through to the one below.
    high->gameObject().GetComponent<GraphicRaycaster>()->setEnabled(false);
    uitest::tap(kMid);
    EXPECT_EQ(over->clicks, 1);
    EXPECT_EQ(under->clicks, 1);
}

TEST(PointerEvents, LaterSiblingsAreOnTopWithinOneCanvas) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* first = makeButton(c, "first");
    Clickable* second = makeButton(c, "second");
    uitest::tap(kMid);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(first->clicks, 0);
    // Changes the sibling order only. Both buttons keep their rectangles, so the second tap shows
    // that hits follow the current order in the hierarchy.
    second->button->transform().SetAsFirstSibling();
    uitest::tap(kMid);
    EXPECT_EQ(first->clicks, 1);
}

TEST(PointerEvents, ACustomRaycastFilterRefusesPartOfTheRectangle) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    b->button->gameObject().AddComponent<RightHalfOnly>();
    uitest::tap({kMid.x - 50, kMid.y});
    EXPECT_EQ(b->clicks, 0);
    uitest::tap({kMid.x + 50, kMid.y});
    EXPECT_EQ(b->clicks, 1);
    // A disabled filter is no longer asked. The same left-half point that was refused above now
    // counts, which brings the total to 2.
    b->button->gameObject().GetComponent<RightHalfOnly>()->setEnabled(false);
    uitest::tap({kMid.x - 50, kMid.y});
    EXPECT_EQ(b->clicks, 2);
}

// A refusal removes only the graphic that carries the filter from the hits. The point 50 pixels
// left of the middle lies in both buttons, so the lower one gets the tap.
TEST(PointerEvents, ARefusedHitFallsThroughToTheElementBelow) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* below = makeButton(c, "below");
    Clickable* above = makeButton(c, "above");
    above->button->gameObject().AddComponent<RightHalfOnly>();
    uitest::tap({kMid.x - 50, kMid.y});
    EXPECT_EQ(below->clicks, 1);
    EXPECT_EQ(above->clicks, 0);
}

// The two flags of a group act at different stages: blocksRaycasts decides whether its elements
// are hit, interactable whether a hit element reacts. The second canvas underneath makes the
// difference visible.
TEST(PointerEvents, CanvasGroupsSwitchHitsAndInteractionForEverythingUnderThem) {
    testing_support::Harness h;
    Canvas* low = uitest::makeCanvas("low", 0);
    Canvas* high = uitest::makeCanvas("high", 1);
    Clickable* under = makeButton(low, "under");
    Clickable* over = makeButton(high, "over");
    auto* group = high->gameObject().AddComponent<CanvasGroup>();
    // The group sits on the canvas object, above the button, and the tap passes through to the
    // lower canvas.
    group->blocksRaycasts = false;
    uitest::tap(kMid);
    EXPECT_EQ(under->clicks, 1);
    EXPECT_EQ(over->clicks, 0);
    group->blocksRaycasts = true;
    group->interactable = false;
    uitest::tap(kMid);
    EXPECT_EQ(under->clicks, 1); // the tap stops at the group's button, which does not click
    EXPECT_EQ(over->clicks, 0);
    // The button's own interactable flag was not touched; the state comes from the group above it.
    EXPECT_EQ(over->button->currentSelectionState(), SelectionState::Disabled);
}

TEST(PointerEvents, AGraphicTurnedAwayTakesNoHits) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    // Half a turn about the vertical axis through the centred pivot leaves the same screen
    // rectangle covered, so the tap misses because of the facing and not the position.
    b->button->transform().setLocalEulerAngles({0, 180, 0});
    uitest::tap(kMid);
    EXPECT_EQ(b->clicks, 0);
    b->button->transform().setLocalEulerAngles({0, 0, 0});
    uitest::tap(kMid);
    EXPECT_EQ(b->clicks, 1);
}

TEST(PointerEvents, NonInteractableAndDisabledButtonsDoNotClick) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    b->button->setInteractable(false);
    uitest::tap(kMid);
    EXPECT_EQ(b->clicks, 0);
    // The button is made interactable again before the canvas is switched off, so each missed
    // click has a single cause. The last tap shows that neither switch left anything behind.
    b->button->setInteractable(true);
    c->setEnabled(false);
    uitest::tap(kMid);
    EXPECT_EQ(b->clicks, 0);
    c->setEnabled(true);
    uitest::tap(kMid);
    EXPECT_EQ(b->clicks, 1);
}

// A touch has no position once it is lifted, so the release also ends the hover: exit follows the
// click without any move off the pad.
TEST(PointerEvents, PressAndReleaseCallsInOrderAndExitOnRelease) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "pad", kCentre);
    Recorder rec;
    rec.attach(*img->gameObject().AddComponent<EventTrigger>());
    uitest::tap(kMid);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(PointerEvents, ReleasingAwayFromThePressedElementGivesNoClick) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    input::touchDown(0, kMid);
    stepFrame();
    EXPECT_EQ(b->button->currentSelectionState(), SelectionState::Pressed);
    // 300 pixels to the right is well past the half width of 100. The move gets a frame of its
    // own, so the pointer has left the button before the release arrives.
    input::touchMove(0, {kMid.x + 300, kMid.y});
    stepFrame();
    input::touchUp(0, {kMid.x + 300, kMid.y});
    stepFrame();
    EXPECT_EQ(b->clicks, 0);
    EXPECT_EQ(b->button->currentSelectionState(), SelectionState::Normal);
}

// The pad reaches 300 pixels to each side, so the whole 80 pixel drag stays on it. That is why the
// release still gives a click here, between up and end.
TEST(PointerEvents, DragBeginsPastTheThresholdAndEndsOnRelease) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "pad",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}});
    Recorder rec;
    rec.attach(*img->gameObject().AddComponent<EventTrigger>());
    input::touchDown(0, kMid);
    stepFrame();
    input::touchMove(0, kMid + glm::vec2(5, 0)); // under the 10 pixel threshold
    stepFrame();
    // 40 pixels from the press passes the threshold, and this one frame delivers both begin and
    // the first drag. The move to 80 adds the second drag.
    input::touchMove(0, kMid + glm::vec2(40, 0));
    stepFrame();
    input::touchMove(0, kMid + glm::vec2(80, 0));
    stepFrame();
    input::touchUp(0, kMid + glm::vec2(80, 0));
    stepFrame();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "click",
                                                   "end", "exit"}));
}

// A graphic is tested by the raycaster of its nearest canvas. The root canvas has a raycaster too,
// but it does not pick up the inner button when the inner raycaster is off.
TEST(PointerEvents, ANestedCanvasBelongsToItsOwnRaycaster) {
    testing_support::Harness h;
    Canvas* root = uitest::makeCanvas("root");
    auto* inner =
        uitest::makeRect(root->transform(), "inner", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // This component is what makes the rectangle a canvas of its own. It is stretched over the
    // root, so kCentre inside it still lies around kMid.
    inner->gameObject().AddComponent<Canvas>();
    auto* innerCaster = inner->gameObject().AddComponent<GraphicRaycaster>();
    auto* img = uitest::makeGraphic<Image>(inner->transform(), "button", kCentre);
    auto* button = img->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    uitest::tap(kMid);
    EXPECT_EQ(clicks, 1);
    innerCaster->setEnabled(false);
    uitest::tap(kMid);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, AToggleFlipsOnEveryClickAndTellsItsListeners) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "toggle", kCentre);
    // The mark is a child with the same rectangle as the toggle, so the taps at kMid land where
    // both are.
    auto* mark = uitest::makeGraphic<Image>(img->transform(), "mark", kCentre);
    auto* toggle = img->gameObject().AddComponent<Toggle>();
    toggle->graphic = Ref<Graphic>(mark);
    std::vector<bool> seen;
    toggle->onValueChanged.add([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(toggle->isOn());
    uitest::tap(kMid);
    uitest::tap(kMid);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle->setIsOn(true); // no change, no call
    EXPECT_EQ(seen.size(), 2u);
    // Skips the listeners but still updates the mark, whose alpha drops to 0 below.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(mark->crossFadeAlpha, 0.0f);
}

TEST(PointerEvents, AColourTintFollowsPressAndRelease) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    Clickable* b = makeButton(c, "button");
    // Without a fade the tint reaches its target within the frame, so the colours can be compared
    // exactly after one step.
    b->button->colors.fadeDuration = 0.0f;
    // The test does not set this graphic: the button took it up when it was added to the Image's
    // object.
    Graphic* g = b->button->targetGraphic.get();
    ASSERT_NE(g, nullptr);
    input::touchDown(0, kMid);
    stepFrame();
    EXPECT_EQ(g->tint, b->button->colors.pressedColor);
    input::touchUp(0, kMid);
    stepFrame();
    EXPECT_EQ(g->tint, b->button->colors.normalColor);
}

// The content is 1000 high in a view of 400, which leaves 600 to scroll. It hangs from the view's
// top edge by its own top, so an anchored y of 0 shows the top (normalized 1) and 600 shows the
// bottom (normalized 0).
TEST(PointerEvents, AScrollViewMovesItsContentByDragAndHoldsItInside) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* view = uitest::makeGraphic<Image>(c->transform(), "view",
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    auto* content =
        uitest::makeRect(view->transform(), "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(content);
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    // With inertia the content could glide on after the release, and the exact positions below
    // would not hold.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
    input::touchDown(0, kMid);
    stepFrame();
    // Ten moves of 30 pixels, a frame each, 300 in all. The content follows by 270, so the
    // normalized position becomes 1 - 270 / 600 = 0.55.
    for (int i = 1; i <= 10; ++i) {
        input::touchMove(0, kMid + glm::vec2(0, 30.0f * i));
        stepFrame();
    }
    input::touchUp(0, kMid + glm::vec2(0, 300));
    stepFrame();
    // The drag starts where it passed the threshold (the first 30 pixels), and follows from there.
    EXPECT_NEAR(content->anchoredPosition().y, 270.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 270.0f / 600.0f, 1e-4f);
    scroll->setNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
    // Dragging past the end holds the content at its bottom.
    input::touchDown(0, kMid);
    stepFrame();
    input::touchMove(0, kMid + glm::vec2(0, 400));
    stepFrame();
    input::touchUp(0, kMid + glm::vec2(0, 400));
    stepFrame();
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);
}
