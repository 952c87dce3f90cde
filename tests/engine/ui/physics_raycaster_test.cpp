// Pointers into the 3D world: a physics raycaster on a camera turns a screen point into hits on the
// colliders it sees, behind every canvas hit, nearest first, and the event system delivers its calls to
// components on 3D objects as it does to UI elements.
#include <gtest/gtest.h>

#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"
#include "ui_helpers.hpp"

using namespace eng;
using namespace eng::ui;
using uitest::RectDef;

namespace {
const glm::vec2 kMid{540, 960};
// A 2-unit box 10 units before the camera: its front face covers about 370 pixels of the 1920-pixel-high
// view.
const glm::vec2 kOnBoxBesideButton{kMid.x + 130, kMid.y};
const glm::vec2 kBesideBox{kMid.x + 300, kMid.y};
constexpr int kBoxLayer = 9;

// Records the calls its trigger gets.
struct Recorder {
    std::vector<std::string> calls;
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

// A camera at (0, 0, -10) looking along +z, with a physics raycaster.
struct World {
    render::Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    World() {
        auto* go = GameObject::Create("Camera");
        go->transform().setPosition({0, 0, -10});
        camera = go->AddComponent<render::Camera>();
        raycaster = go->AddComponent<PhysicsRaycaster>();
    }
};

// A box collider of side 2 at `pos` on `layer`, with an event trigger whose calls `rec` keeps.
GameObject* makeBox(const std::string& name, glm::vec3 pos, Recorder* rec, int layer = kBoxLayer) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().setPosition(pos);
    go->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(2.0f)});
    if (rec) rec->attach(*go->AddComponent<EventTrigger>());
    return go;
}

int clicksOf(const Recorder& r) {
    return static_cast<int>(std::count(r.calls.begin(), r.calls.end(), "click"));
}
} // namespace

TEST(PhysicsRaycaster, AClickOnAColliderReachesItsEventTrigger) {
    testing_support::Harness h;
    World w;
    Recorder rec;
    GameObject* box = makeBox("box", {0, 0, 0}, &rec);
    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(kMid);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), box);
    EXPECT_EQ(hits[0].module.get(), w.raycaster);
    EXPECT_FALSE(hits[0].overlay);
    EXPECT_FALSE(hits[0].graphic);
    EXPECT_NEAR(hits[0].worldPosition.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hits[0].worldNormal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hits[0].distance, 10.0f - 1.0f - w.camera->nearClipPlane, 1e-3f);
    uitest::tap(kMid);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(PhysicsRaycaster, TheNearestColliderTakesTheClickAndAChildsHitReachesItsParent) {
    testing_support::Harness h;
    World w;
    Recorder nearRec, farRec;
    makeBox("far", {0, 0, 6}, &farRec);
    GameObject* nearBox = makeBox("near", {0, 0, 0}, &nearRec);
    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(kMid);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), nearBox);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    uitest::tap(kMid);
    EXPECT_EQ(clicksOf(nearRec), 1);
    EXPECT_EQ(clicksOf(farRec), 0);
    // A collider on a child without a trigger of its own: the call goes up to the parent's trigger.
    Recorder parentRec;
    auto* parent = GameObject::Create("parent");
    parentRec.attach(*parent->AddComponent<EventTrigger>());
    makeBox("child", {0, 0, -4}, nullptr)->transform().SetParent(&parent->transform(), true);
    uitest::tap(kMid);
    EXPECT_EQ(clicksOf(parentRec), 1);
    EXPECT_EQ(clicksOf(nearRec), 1);
}

TEST(PhysicsRaycaster, TheHitsOfTheCameraDrawnLastComeFirst) {
    testing_support::Harness h;
    World back, front;
    front.camera->depth = 1.0f;
    front.camera->cullingMask = 1u << 10; // it draws only the far box's layer
    Recorder nearRec, farRec;
    makeBox("near", {0, 0, 0}, &nearRec);
    GameObject* farBox = makeBox("far", {0, 0, 6}, &farRec, 10);
    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(kMid);
    ASSERT_EQ(hits.size(), 3u); // the back camera sees both boxes, the front camera the far one
    EXPECT_EQ(hits[0].gameObject.get(), farBox);
    EXPECT_EQ(hits[0].module.get(), front.raycaster);
    uitest::tap(kMid);
    EXPECT_EQ(clicksOf(farRec), 1);
    EXPECT_EQ(clicksOf(nearRec), 0);
}

TEST(PhysicsRaycaster, AUIGraphicOverAColliderTakesTheClickInstead) {
    testing_support::Harness h;
    World w;
    w.camera->depth = 5.0f; // even a camera drawn after the canvas's camera stays behind the canvas
    Recorder rec;
    makeBox("box", {0, 0, 0}, &rec);
    // An overlay canvas's button, and a camera-space canvas on a camera drawn earlier.
    Canvas* overlay = uitest::makeCanvas("overlay");
    auto* img = uitest::makeGraphic<Image>(overlay->transform(), "button",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    int buttonClicks = 0;
    img->gameObject().AddComponent<Button>()->onClick.add([&] { ++buttonClicks; });
    auto* uiCamGo = GameObject::Create("UICamera");
    uiCamGo->transform().setPosition({0, 0, -10});
    auto* uiCam = uiCamGo->AddComponent<render::Camera>();
    uiCam->depth = -1.0f;
    Canvas* camSpace = uitest::makeCanvas("cameraSpace");
    camSpace->renderMode = RenderMode::ScreenSpaceCamera;
    camSpace->worldCamera = Ref<render::Camera>(uiCam);
    camSpace->planeDistance = 50.0f; // farther than the box, still drawn over it
    Recorder padRec;
    auto* pad = uitest::makeGraphic<Image>(camSpace->transform(), "pad",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    padRec.attach(*pad->gameObject().AddComponent<EventTrigger>());

    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(kMid);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.get(), &img->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), &pad->gameObject());
    EXPECT_FALSE(hits[2].graphic);
    uitest::tap(kMid);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(clicksOf(rec), 0);
    EXPECT_EQ(clicksOf(padRec), 0);
    // Beside the button the box takes it.
    uitest::tap(kOnBoxBesideButton);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(clicksOf(rec), 1);
}

TEST(PhysicsRaycaster, AMissAndALayerOutsideTheMaskHitNothing) {
    struct Case {
        const char* what;
        glm::vec2 point;
        int eventMask;
        std::uint32_t cullingMask;
        int layer;
        bool hit;
    };
    const Case cases[] = {
        {"on the box", kMid, kDefaultRaycastLayers, ~0u, kBoxLayer, true},
        {"beside the box", kBesideBox, kDefaultRaycastLayers, ~0u, kBoxLayer, false},
        {"box layer left out of the event mask", kMid, ~(1 << kBoxLayer), ~0u, kBoxLayer, false},
        {"box layer not drawn by the camera", kMid, kDefaultRaycastLayers, ~(1u << kBoxLayer), kBoxLayer,
         false},
        {"box on the Ignore Raycast layer", kMid, kDefaultRaycastLayers, ~0u, kIgnoreRaycastLayer, false},
        {"only the box layer in the mask", kMid, 1 << kBoxLayer, 1u << kBoxLayer, kBoxLayer, true},
        {"outside the screen", {-5, kMid.y}, kDefaultRaycastLayers, ~0u, kBoxLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::Harness h;
        World w;
        w.raycaster->eventMask = c.eventMask;
        w.camera->cullingMask = c.cullingMask;
        Recorder rec;
        makeBox("box", {0, 0, 0}, &rec, c.layer);
        EXPECT_EQ(EventSystem::current()->RaycastAll(c.point).size(), c.hit ? 1u : 0u);
        uitest::tap(c.point);
        EXPECT_EQ(clicksOf(rec), c.hit ? 1 : 0);
        EXPECT_EQ(rec.calls.empty(), !c.hit);
    }
}

TEST(PhysicsRaycaster, APointOutsideTheCamerasViewportOrPastItsFarPlaneHitsNothing) {
    testing_support::Harness h;
    World w;
    Recorder rec;
    makeBox("box", {0, 0, 0}, &rec);
    w.camera->farClipPlane = 5.0f;
    EXPECT_TRUE(EventSystem::current()->RaycastAll(kMid).empty());
    w.camera->farClipPlane = 1000.0f;
    w.camera->rect = render::Rect{0.0f, 0.0f, 0.25f, 1.0f}; // the left quarter of the screen only
    EXPECT_TRUE(EventSystem::current()->RaycastAll(kMid).empty());
    w.camera->rect = render::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    EXPECT_EQ(EventSystem::current()->RaycastAll(kMid).size(), 1u);
}

TEST(PhysicsRaycaster, ADisabledRaycasterOrCameraHitsNothing) {
    testing_support::Harness h;
    World w;
    Recorder rec;
    makeBox("box", {0, 0, 0}, &rec);
    w.raycaster->setEnabled(false);
    EXPECT_TRUE(PhysicsRaycaster::enabledRaycasters().empty());
    uitest::tap(kMid);
    EXPECT_TRUE(rec.calls.empty());
    w.raycaster->setEnabled(true);
    w.camera->setEnabled(false);
    uitest::tap(kMid);
    EXPECT_TRUE(rec.calls.empty());
    w.camera->setEnabled(true);
    uitest::tap(kMid);
    EXPECT_EQ(clicksOf(rec), 1);
    // A camera without a raycaster sees nothing either.
    w.raycaster->gameObject().SetActive(false);
    uitest::tap(kMid);
    EXPECT_EQ(clicksOf(rec), 1);
}

TEST(PhysicsRaycaster, ADragThatStartsOnAColliderIsDeliveredToIt) {
    testing_support::Harness h;
    World w;
    Recorder rec;
    makeBox("box", {0, 0, 0}, &rec);
    input::touchDown(0, kMid);
    stepFrame();
    for (int i = 1; i <= 3; ++i) {
        input::touchMove(0, kMid + glm::vec2(100.0f * i, 0));
        stepFrame();
    }
    input::touchUp(0, kMid + glm::vec2(300, 0));
    stepFrame();
    // Off the box from the second move: the pointer leaves it, the drag goes on, no click at the end.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "drag", "drag",
                                                   "up", "end"}));
}
