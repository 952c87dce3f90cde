/*
 * Builds a small scene for each diagnostics component and registers it under a name. A builder
 * usually sets up a camera and light, places a few props or a canvas, and attaches the component
 * under test, which then does the work. The 3D props stand round one common place, while the UI
 * tests put a button on a canvas and bind it to a method of the component. Builders run only when
 * their scene is loaded; registering just stores the name and function. The example screen is
 * registered apart from the tests.
 */
#include "scenes/TestPrototypeScenes.hpp"

#include <memory>
#include <utility>

#include "diagnostics/BRVScreenTest.hpp"
#include "diagnostics/BRVShareTest.hpp"
#include "diagnostics/BRVUIScreenLoaderTest.hpp"
#include "diagnostics/GCTest.hpp"
#include "diagnostics/LavaHoleTest.hpp"
#include "diagnostics/LavaTest.hpp"
#include "diagnostics/NotificationTest.hpp"
#include "diagnostics/PhysicsTester.hpp"
#include "diagnostics/PlatformInputTest.hpp"
#include "diagnostics/TemplatePoolTest.hpp"
#include "diagnostics/VertMapTest.hpp"
#include "diagnostics/ZMPlatformTest.hpp"
#include "diagnostics/ZMQuickPlayHelper.hpp"
#include "diagnostics/ZMShareImageTest.hpp"
#include "diagnostics/ZMSwipePlatform.hpp"
#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "game/core/Platform.hpp"
#include "game/core/QVLiquid.hpp"
#include "game/core/ZMPlatformMomentumController.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXLiquid.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace prototype_test_scenes {
namespace {

// The 3D tests place camera, light and props relative to this point, so changing kPlaceX moves a
// whole stage without altering how it looks.
const glm::vec3 kPlace{kPlaceX, 0.0f, 0.0f};

// The scene's own camera, looking down at its place from the front.
void stageCamera(glm::vec3 offset = {0.0f, 7.0f, -8.0f}) {
    auto* go = make("TestCamera", nullptr, kPlace + offset);
    go->tag = "MainCamera";
    // Aimed after the position is set, since the direction depends on it. The default offset, 7 up
    // and 8 back, gives a view about 41 degrees downwards.
    go->transform().LookAt(kPlace);
    auto* cam = go->AddComponent<Camera>();
    // A high depth draws this camera after those with a lower one, and its solid clear then covers
    // what they drew, such as a scene still loaded beside the test.
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.08f, 0.06f, 0.12f, 1.0f};
    auto* light = make("TestLight", nullptr, kPlace + glm::vec3(0.0f, 8.0f, 0.0f));
    light->transform().setLocalEulerAngles({50.0f, 30.0f, 0.0f});
    light->AddComponent<Light>()->type = LightType::Directional;
}

// A flat square slab with a white front edge, so its turn can be seen.
GameObject* slab(const char* name, const glm::vec4& color) {
    auto* go = make(name, nullptr, kPlace);
    drawn(go, game_meshes::Box({3.0f, 0.3f, 3.0f}), game_meshes::Lit(color));
    // The strip is a child and so turns with the slab. The slab's top is at 0.15 and the strip
    // spans 0.15 to 0.25, resting on it; in depth it ends at 1.4 + 0.1 = 1.5, flush with the
    // slab's edge.
    auto* front = make("Front", &go->transform(), {0.0f, 0.2f, 1.4f});
    drawn(front, game_meshes::Box({3.0f, 0.1f, 0.2f}), game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f}));
    return go;
}

Transform& canvas(const char* name) {
    auto* go = GameObject::Create(name);
    ui::RectTransform::of(*go)->setSizeDelta({1080, 1920});
    auto* c = go->AddComponent<ui::Canvas>();
    // Above the example screen's order of 45, so a test's button stays visible and can be pressed
    // while that screen is open.
    c->sortingOrder = 50;
    c->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {1080.0f, 1920.0f};
    // Without the raycaster the canvas would be drawn but its buttons would get no clicks.
    go->AddComponent<ui::GraphicRaycaster>();
    return go->transform();
}

// A captioned button low on the screen whose click calls the operation of the component.
template <class S> void operationButton(const char* name, S& target, void (S::*op)()) {
    Transform& c = canvas("TestCanvas");
    // The one name serves twice, as the object's name and as the caption, so what a script presses
    // and what a tester reads are the same word. The target has to exist already, as the click is
    // bound to that instance.
    auto* b =
        ui_parts::faceButton(c, name, {420, 140}, {0, -700}, ui_parts::kYellow, ui_parts::call(target, op));
    ui_parts::addCaption(b->gameObject(), {420, 140}, ui_parts::kYellow,
                         ui_parts::Caption::Fixed(name, 56, true));
}

void BuildPlatformTest(Scene&) {
    stageCamera();
    slab(kPlatformObject, {0.95f, 0.55f, 0.2f, 1.0f})->AddComponent<ZMPlatformTest>();
}

void BuildSwipePlatformTest(Scene&) {
    stageCamera();
    slab(kPlatformObject, {0.3f, 0.6f, 0.95f, 1.0f})->AddComponent<ZMSwipePlatform>();
}

void BuildPlatformInputTest(Scene&) {
    stageCamera();
    auto* go = slab(kPlatformObject, {0.4f, 0.85f, 0.35f, 1.0f});
    go->AddComponent<Platform>();
    go->AddComponent<ZMPlatformMomentumController>();
    auto* test = go->AddComponent<PlatformInputTest>();
    // The angle comes from the type's numeric value and not from its place in this list: value 2
    // gives 180 degrees wherever it stands. Reordering the list changes no angle, but renumbering
    // the enum does.
    for (QXMatchType type : {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Green, QXMatchType::Blue})
        test->testData.push_back({type, game_templates::ColorOf(type), 90.0f * static_cast<float>(type)});
    Transform& c = canvas("TargetCanvas");
    test->targetLabel = Ref<ui::Text>(ui_parts::label(c, kTargetLabel, {900, 200}, {0, 300}, 120, true));
}

void BuildPhysicsTest(Scene&) {
    stageCamera();
    // The ground is 1 thick and centred at -0.5, so its top is at height 0. The cube, 1 high and
    // centred at 0.5, starts exactly on it, neither falling nor overlapping.
    auto* ground = make("Ground", nullptr, kPlace + glm::vec3(0.0f, -0.5f, 0.0f));
    drawn(ground, game_meshes::Box({8.0f, 1.0f, 8.0f}), game_meshes::Lit({0.35f, 0.3f, 0.4f, 1.0f}));
    // The collider's size repeats the drawn box's, and the two have to be changed together. With
    // no Rigidbody the ground stays put while the cube is simulated.
    ground->AddComponent<BoxCollider>(BoxColliderDef{.size = {8.0f, 1.0f, 8.0f}});
    auto* cube = make("PhysicsCube", nullptr, kPlace + glm::vec3(0.0f, 0.5f, 0.0f));
    drawn(cube, game_meshes::Box({1.0f, 1.0f, 1.0f}), game_meshes::Lit({0.95f, 0.3f, 0.3f, 1.0f}));
    cube->AddComponent<BoxCollider>();
    cube->AddComponent<Rigidbody>();
    cube->AddComponent<PhysicsTester>();
}

void BuildLavaHoleTest(Scene&) {
    stageCamera();
    auto* platform = slab(kPlatformObject, {0.95f, 0.55f, 0.2f, 1.0f});
    platform->AddComponent<ZMPlatformTest>(); // Space turns it
    // Lies at -0.3, under the slab, whose lower face is at -0.15, so the two surfaces do not cut
    // into each other while the slab turns flat.
    auto* hole = make(kLavaHoleObject, nullptr, kPlace + glm::vec3(0.0f, -0.3f, 0.0f));
    hole->transform().localScale = {5.0f, 1.0f, 5.0f};
    auto mat = game_meshes::Unlit({0.95f, 0.32f, 0.08f, 1.0f});
    // Sine 0 and cosine 1 describe an angle of zero, so the material starts unturned.
    mat->declareFloat("_Sin", 0.0f);
    mat->declareFloat("_Cos", 1.0f);
    drawn(hole, meshgen::makeFlatGrid({.cellsAcross = 4, .cellsDown = 4}), mat);
    hole->AddComponent<LavaHoleTest>()->platform = Ref<Transform>(&platform->transform());
}

void BuildLavaTest(Scene&) {
    stageCamera();
    auto* lava = make("LavaSurface", nullptr, kPlace);
    lava->transform().localScale = {6.0f, 2.0f, 6.0f};
    // Cells share their corners here, so 10 cells a side have 11 vertices a side, the number given
    // to res below. Changing the cell count means changing res with it.
    drawn(lava,
          meshgen::makeFlatGrid(
              {.cellsAcross = 10, .cellsDown = 10, .splitVertices = false, .color = {255, 96, 24, 255}}),
          std::make_shared<Material>("Lit/VertexColor"));
    lava->AddComponent<QVLiquid>()->res = 11; // one vertex a cell; the boil strikes cells 0 .. 9
    lava->AddComponent<LavaTest>();
}

void BuildTemplatePoolTest(Scene&) {
    // Comes first because the test names its coin template by key, and the key has to be
    // registered before the pool can make copies.
    game_templates::RegisterGameTemplates();
    auto* go = GameObject::Create("TemplatePoolTest");
    go->AddComponent<TemplatePoolTest>()->coinTemplate = game_templates::kCoin;
}

// A rippling liquid surface with a collider of its own grid, picked by the pointer.
void BuildVertMapTest(Scene&) {
    stageCamera();
    auto* surface = make("PickedLiquid", nullptr, kPlace);
    surface->transform().localScale = {6.0f, 1.0f, 6.0f};
    // Inactive while it is put together, so the liquid and the test wake with the mesh, the
    // collider and the grid size already in place.
    surface->SetActive(false);
    auto mesh = meshgen::makeFlatGrid({.cellsAcross = 11, .cellsDown = 11});
    drawn(surface, mesh, game_meshes::Unlit({0.95f, 0.32f, 0.08f, 1.0f}));
    // Made from the very mesh that is drawn, so a picked triangle belongs to the same grid. It is
    // taken before the liquid is added, from the surface at rest.
    surface->AddComponent<MeshCollider>(MeshColliderDef{.mesh = game_meshes::CollisionOf(*mesh)});
    surface->AddComponent<QXLiquid>();
    auto* test = surface->AddComponent<VertMapTest>();
    // Width and height repeat the cell counts given to makeFlatGrid above; the test has no other
    // source for them here, so both places change together.
    test->width = 11;
    test->height = 11;
    surface->SetActive(true);
}

void BuildVertAnchorMapTest(Scene&) {
    stageCamera();
    auto* grid = make("AnchoredGrid", nullptr, kPlace);
    grid->transform().localScale = {3.0f, 1.0f, 3.0f};
    drawn(grid, meshgen::makeFlatGrid({.cellsAcross = 4, .cellsDown = 4, .color = {255, 200, 80, 255}}),
          std::make_shared<Material>("Lit/VertexColor"));
    auto* test = grid->AddComponent<VertAnchorMapTest>();
    // Again the cell counts of the grid above. Unlike the picked liquid, this object is already
    // active when the test is added, so the sizes arrive just after the component.
    test->width = 4;
    test->height = 4;
}

void BuildQuickPlayTest(Scene&) { GameObject::Create("QuickPlayHelper")->AddComponent<ZMQuickPlayHelper>(); }

// A small picture made here: a diagonal gradient from the game's orange to its purple.
std::shared_ptr<Texture> sharePicture() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Runs from 0 at the first pixel to 1 at the last: (63 + 63) / (2 * 63) = 1. Red goes
            // from 250 to 70, green from 120 to 30 and blue from 30 to 180, so the casts to a byte
            // never overflow; halfway the colour is 160, 75, 105.
            const float t = static_cast<float>(x + y) / (2.0f * (kSize - 1));
            tex->SetPixel32(x, y,
                            {static_cast<std::uint8_t>(250 - 180 * t),
                             static_cast<std::uint8_t>(120 - 90 * t), static_cast<std::uint8_t>(30 + 150 * t),
                             255});
        }
    // The pixels written above take effect for drawing only once they are applied, so this follows
    // the loops.
    tex->Apply();
    tex->name = kShareImageName;
    return tex;
}

void BuildShareTest(Scene&) {
    auto* test = GameObject::Create("ShareTest")->AddComponent<BRVShareTest>();
    // The picture is in place before the button exists, so a press cannot reach Share without one.
    test->shareImage = sharePicture();
    operationButton(kShareButton, *test, &BRVShareTest::Share);
    // Beside it, a listener on the share stage's finished pictures.
    GameObject::Create("ShareImageTest")->AddComponent<ZMShareImageTest>();
}

void BuildScreenTest(Scene&) {
    auto* test = GameObject::Create("ScreenTest")->AddComponent<BRVScreenTest>();
    operationButton(kRevealButton, *test, &BRVScreenTest::Reveal);
}

// The screen loader's test: it loads the simple end screen by its scene name.
void BuildScreenLoaderTest(Scene&) {
    GameObject::Create("ScreenLoaderTest")->AddComponent<BRVUIScreenLoaderTest>();
}

// The example screen: a card with a title that slides in from below.
void BuildExampleScreen(Scene&) {
    ui_parts::ScreenShell s = ui_parts::screenShell(
        kExampleScreen,
        {.sortingOrder = 45, .panelColor = {0.0f, 0.0f, 0.0f, 0.5f}, .keptAcrossScenes = false});
    // The screen component is added before the transition, which needs a reference to it.
    auto* screen = ui_parts::addScreen<BRVScreen>(s);
    ui::Image* card = ui_parts::image(s.panelTransform(), "Card", {800, 600}, {0, 0}, ui_parts::kCard);
    ui_parts::label(card->transform(), kExampleScreenLabel, {760, 200}, {0, 0}, 80, true)->text =
        "Example Screen";
    auto* slide = s.go->AddComponent<BRVScreenTransition>();
    slide->screen = Ref<BRVScreen>(screen);
    // The card is a child of the panel, so handing over the panel takes the card and its title
    // along.
    slide->container = Ref<ui::Graphic>(s.panel);
    // The last step: the references above are set by the time the screen and its transition wake.
    s.go->SetActive(true);
}

void BuildNotificationTest(Scene&) {
    GameObject::Create("NotificationTest")->AddComponent<NotificationTest>();
}

void BuildGCTest(Scene&) { GameObject::Create("GCTest")->AddComponent<GCTest>(); }

} // namespace

void RegisterDevelopmentScenes() {
    // A new test needs a name constant, a builder of this signature and a row here.
    const std::pair<const char*, void (*)(Scene&)> scenes[] = {{kPlatformTest, BuildPlatformTest},
                                                               {kSwipePlatformTest, BuildSwipePlatformTest},
                                                               {kPlatformInputTest, BuildPlatformInputTest},
                                                               {kPhysicsTest, BuildPhysicsTest},
                                                               {kLavaHoleTest, BuildLavaHoleTest},
                                                               {kLavaTest, BuildLavaTest},
                                                               {kTemplatePoolTest, BuildTemplatePoolTest},
                                                               {kVertMapTest, BuildVertMapTest},
                                                               {kVertAnchorMapTest, BuildVertAnchorMapTest},
                                                               {kQuickPlayTest, BuildQuickPlayTest},
                                                               {kShareTest, BuildShareTest},
                                                               {kScreenTest, BuildScreenTest},
                                                               {kScreenLoaderTest, BuildScreenLoaderTest},
                                                               {kNotificationTest, BuildNotificationTest},
                                                               {kGCTest, BuildGCTest}};
    // Names already taken are skipped, so a second call changes nothing and an earlier
    // registration under the same name wins.
    for (const auto& [name, build] : scenes)
        if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, build);
}

// Kept separate from the development scenes so the example screen can be registered without them;
// it can also be called repeatedly.
void Register() {
    if (!eng::scene::isRegistered(kExampleScreen))
        eng::scene::registerScene(kExampleScreen, BuildExampleScreen);
}

} // namespace prototype_test_scenes
